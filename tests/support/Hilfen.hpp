#pragma once

// Small helpers every test target shares: a scratch folder, whole-file access, folder
// listings, lines, work as an ordinary user. Starting programs is in tests/support/Prozess.hpp.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testhilfen {

// Names of everything in a folder, hidden files included, sorted.
[[nodiscard]] inline std::vector<std::string> eintraege(const std::filesystem::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        namen.push_back(e.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempOrdner {
public:
    TempOrdner()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "zeichensatz-test-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        pfad_ = muster;
    }
    ~TempOrdner()
    {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    [[nodiscard]] const std::filesystem::path& pfad() const { return pfad_; }
    [[nodiscard]] std::string datei(std::string_view name) const { return (pfad_ / name).string(); }

    [[nodiscard]] std::vector<std::string> eintraege() const { return testhilfen::eintraege(pfad_); }

private:
    std::filesystem::path pfad_;
};

// The whole file; nothing when it cannot be opened (for a test that a file is missing).
[[nodiscard]] inline std::optional<std::string> dateiFallsVorhanden(const std::string& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) {
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The whole file; one that cannot be opened fails the test with an exception.
[[nodiscard]] inline std::string dateiLesen(const std::string& pfad)
{
    auto inhalt = dateiFallsVorhanden(pfad);
    if (!inhalt) {
        throw std::runtime_error("kann nicht lesen: " + pfad);
    }
    return std::move(*inhalt);
}

inline void dateiSchreiben(const std::string& pfad, std::string_view inhalt)
{
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (!aus) {
        throw std::runtime_error("kann nicht schreiben: " + pfad);
    }
}

// Splits at each `ende`; a text that does not end in it keeps its rest as a last line.
[[nodiscard]] inline std::vector<std::string> zeilen(std::string_view text, std::string_view ende)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (std::size_t p = text.find(ende); p != std::string_view::npos; p = text.find(ende, anfang)) {
        teile.emplace_back(text.substr(anfang, p - anfang));
        anfang = p + ende.size();
    }
    if (anfang < text.size()) {
        teile.emplace_back(text.substr(anfang));
    }
    return teile;
}

// The lines of a project file or an export.
[[nodiscard]] inline std::vector<std::string> crlfZeilen(std::string_view text)
{
    return zeilen(text, "\r\n");
}

[[nodiscard]] inline std::string wiederholt(std::string_view stueck, std::size_t mal)
{
    std::string s;
    s.reserve(stueck.size() * mal);
    for (std::size_t i = 0; i < mal; ++i) {
        s += stueck;
    }
    return s;
}

// Joins texts by appending (chained operator+ on std::string trips a false GCC 12 warning).
[[nodiscard]] inline std::string verketten(std::initializer_list<std::string_view> teile)
{
    std::string s;
    for (const auto t : teile) {
        s.append(t);
    }
    return s;
}

inline const std::string STREIFEN_16x24 = wiederholt("0101010101010101", 24);

// Makes the calling process an ordinary user ("nobody") when it runs as root, so that
// file permissions apply to it as they do to a user. True when it is no root afterwards.
[[nodiscard]] inline bool gewoehnlicherNutzerWerden()
{
    if (::geteuid() == 0) {
        constexpr uid_t NOBODY = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) {
            return false;
        }
    }
    return ::geteuid() != 0;
}

// Runs `arbeit` in a child process and gives what it returned; nothing when the child
// did not end normally.
[[nodiscard]] inline std::optional<std::string> imKindprozess(const std::function<std::string()>& arbeit)
{
    int rohr[2];
    if (::pipe(rohr) != 0) {
        return std::nullopt;
    }
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        const std::string antwort = arbeit();
        const bool ok = ::write(rohr[1], antwort.data(), antwort.size()) == static_cast<ssize_t>(antwort.size());
        ::_exit(ok ? 0 : 4);
    }
    ::close(rohr[1]);
    std::string antwort;
    std::array<char, 4096> puffer{};
    for (ssize_t n = 0; (n = ::read(rohr[0], puffer.data(), puffer.size())) > 0;) {
        antwort.append(puffer.data(), static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return antwort;
}

// Runs `arbeit` in a child process as an ordinary user and gives what it returned;
// nothing when the child could not become one. Folders it works in must be open to
// that user (chmod 0777).
[[nodiscard]] inline std::optional<std::string> alsGewoehnlicherNutzer(const std::function<std::string()>& arbeit)
{
    return imKindprozess([&] {
        if (!gewoehnlicherNutzerWerden()) {
            ::_exit(3);
        }
        return arbeit();
    });
}

} // namespace testhilfen
