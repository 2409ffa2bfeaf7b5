#pragma once

// Small helpers the core tests share: a scratch folder, whole-file access, lines.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testhilfen {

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

    // Names of everything in the folder, hidden files included.
    [[nodiscard]] std::vector<std::string> eintraege() const
    {
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(pfad_)) {
            namen.push_back(e.path().filename().string());
        }
        return namen;
    }

private:
    std::filesystem::path pfad_;
};

[[nodiscard]] inline std::string dateiLesen(const std::string& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) {
        throw std::runtime_error("kann nicht lesen: " + pfad);
    }
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

inline void dateiSchreiben(const std::string& pfad, std::string_view inhalt)
{
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (!aus) {
        throw std::runtime_error("kann nicht schreiben: " + pfad);
    }
}

// Splits at CR LF; a text that does not end in CR LF keeps its rest as a last line.
[[nodiscard]] inline std::vector<std::string> crlfZeilen(std::string_view text)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string_view::npos; p = text.find("\r\n", anfang)) {
        zeilen.emplace_back(text.substr(anfang, p - anfang));
        anfang = p + 2;
    }
    if (anfang < text.size()) {
        zeilen.emplace_back(text.substr(anfang));
    }
    return zeilen;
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

} // namespace testhilfen
