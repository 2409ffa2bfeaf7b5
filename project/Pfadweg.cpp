/*
 * Resolves the path of a file to be written one component at a time, holding an open descriptor of
 * the folder reached and looking up each next name relative to it. The components still to go wait
 * in a queue: a folder is opened and becomes the new position, while a link puts its target's
 * components at the front of the queue. The walk ends at the last component, as an existing file,
 * a new name or a device, or with a message built from an errno value.
 */
#include "project/Pfadweg.hpp"

#include "project/Dateifehler.hpp"

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <string_view>

namespace Pfadweg {
namespace {

constexpr int MAX_VERWEISE = 40; // as the kernel allows in one path

constexpr std::string_view FREMDER_VERWEIS =
    "der symbolische Verweis gehört einem anderen Nutzer in einem Ordner, in den alle schreiben dürfen";

// The components of a path, in order; empty ones and "." left out.
void zerlegen(std::string_view pfad, std::deque<std::string>& vorne)
{
    // Collected apart and inserted as one block, so the parts keep their order ahead of what is
    // left: with "c" still to go, a link target "a/b" gives a, b, c. A ".." is kept and later
    // opened like a folder, so it leads up from the folder really reached, even after a link.
    std::deque<std::string> teile;
    std::size_t anfang = 0;
    while (anfang <= pfad.size()) {
        const auto ende = std::min(pfad.find('/', anfang), pfad.size());
        const auto teil = pfad.substr(anfang, ende - anfang);
        if (!teil.empty() && teil != ".") {
            teile.emplace_back(teil);
        }
        anfang = ende + 1;
    }
    vorne.insert(vorne.begin(), teile.begin(), teile.end());
}

// True in a sticky, world-writable folder when the entry belongs neither to the effective user nor
// to the folder's owner. In a folder of mode 1777 owned by 0, a saver with uid 1000 gets true for
// an entry of 1001, false for one of 0 or 1000.
[[nodiscard]] bool fremdImOffenenOrdner(const struct stat& ordner, const struct stat& eintrag)
{
    return (ordner.st_mode & S_ISVTX) != 0 && (ordner.st_mode & S_IWOTH) != 0 && eintrag.st_uid != ::geteuid() &&
           eintrag.st_uid != ordner.st_uid;
}

// Falls back to the bare number when the lookup fails or finds no entry; otherwise the number
// follows the name in parentheses.
[[nodiscard]] std::string nutzerName(uid_t uid)
{
    std::array<char, 1024> puffer{};
    struct passwd eintrag {};
    struct passwd* gefunden = nullptr;
    std::string name = std::to_string(uid);
    if (::getpwuid_r(uid, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden != nullptr) {
        name = std::string(gefunden->pw_name).append(" (").append(name).append(")");
    }
    return name;
}

[[nodiscard]] std::string verbunden(const std::string& ordner, const std::string& name)
{
    if (ordner.empty()) {
        return name;
    }
    std::string pfad = ordner;
    if (pfad.back() != '/') {
        pfad += '/';
    }
    return pfad.append(name);
}

// The walk so far: the folder reached, its path for messages, the components still to go
// and the links followed.
struct Weg {
    Ziel ziel{};
    // Stays empty at the start of a relative path, so messages then show the name alone.
    std::string ordnerText{};
    std::deque<std::string> rest{};
    int verweise = 0;
};

// Follows the link `name` of the folder reached, as the protection rule allows: its target's
// components go first in the rest. A last link to a device or a pipe (/dev/stdout) leads
// where the system takes it and ends the walk (`verfolgen`). The message when it may not.
[[nodiscard]] std::string verweisFolgen(Weg& weg, std::string& name, const struct stat& info, const std::string& pfad)
{
    Ziel& ziel = weg.ziel;
    struct stat ordner {};
    if (::fstat(ziel.ordner.get(), &ordner) != 0) {
        return Dateifehler::schreiben(pfad, errno);
    }
    if (fremdImOffenenOrdner(ordner, info)) {
        return Dateifehler::text("geschrieben", verbunden(weg.ordnerText, name), EPERM, FREMDER_VERWEIS);
    }
    // Counted over the whole walk, so links that point at each other end here at the 41st.
    if (++weg.verweise > MAX_VERWEISE) {
        return Dateifehler::schreiben(pfad, ELOOP);
    }
    struct stat ende {};
    // Flags 0 make this call look through the link. Regular files, folders and dangling links fall
    // through to be walked by their components, so the target gets the same checks as a path typed
    // directly.
    if (weg.rest.empty() && ::fstatat(ziel.ordner.get(), name.c_str(), &ende, 0) == 0 && !S_ISREG(ende.st_mode) &&
        !S_ISDIR(ende.st_mode)) {
        ziel.name = std::move(name);
        ziel.vorhanden = true;
        ziel.info = ende;
        ziel.geraet = true;
        ziel.verfolgen = true;
        return {};
    }
    std::array<char, 4096> verweis{};
    const ssize_t n = ::readlinkat(ziel.ordner.get(), name.c_str(), verweis.data(), verweis.size());
    // readlinkat cuts a long target without an error, so a completely filled buffer counts as too
    // long.
    if (n < 0 || static_cast<std::size_t>(n) == verweis.size()) {
        return Dateifehler::schreiben(pfad, n < 0 ? errno : ENAMETOOLONG);
    }
    const std::string_view weiter(verweis.data(), static_cast<std::size_t>(n));
    // An absolute target starts again at the root; a relative one continues from the folder
    // holding the link, which is still open.
    if (!weiter.empty() && weiter.front() == '/') {
        ziel.ordner = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        weg.ordnerText.assign(1, '/');
    }
    zerlegen(weiter, weg.rest);
    if (weg.rest.empty()) {
        return Dateifehler::schreiben(pfad, EISDIR); // the link names "/" or its own folder
    }
    return {};
}

} // namespace

std::string schreibenVerboten(int ordnerFd, const struct stat& datei, const std::string& pfad)
{
    struct stat ordner {};
    if (!(S_ISREG(datei.st_mode) || S_ISFIFO(datei.st_mode)) || ::fstat(ordnerFd, &ordner) != 0 ||
        !fremdImOffenenOrdner(ordner, datei)) {
        return {};
    }
    // Built by appending: GCC 12 warns falsely about chained std::string operator+.
    std::string grund = "sie gehört dem Nutzer ";
    grund.append(nutzerName(datei.st_uid)).append(" in einem Ordner, in den alle schreiben dürfen");
    return Dateifehler::text("geschrieben", pfad, EPERM, grund);
}

Ergebnis<Ziel> aufloesen(const std::string& pfad)
{
    const auto fehler = [&pfad](int nummer) { return Ergebnis<Ziel>::fehler(Dateifehler::schreiben(pfad, nummer)); };
    if (pfad.empty()) {
        return fehler(ENOENT);
    }
    Weg weg;
    weg.ziel.ordner = ::open(pfad.front() == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (pfad.front() == '/') {
        weg.ordnerText.assign(1, '/');
    }
    zerlegen(pfad, weg.rest);
    // The split drops a trailing slash, so "a/b/" has to be recognised in the string itself. Past
    // this check the queue holds at least one component, which the loop relies on in every round.
    if (weg.rest.empty() || pfad.back() == '/') {
        return fehler(EISDIR);
    }
    Ziel& ziel = weg.ziel;
    while (ziel.ordner.offen()) {
        std::string name = std::move(weg.rest.front());
        weg.rest.pop_front();
        struct stat info {};
        // Looks at the entry itself, so that a link is seen as a link and goes through the
        // ownership check.
        if (::fstatat(ziel.ordner.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && weg.rest.empty()) {
                ziel.name = std::move(name); // a new file
                return std::move(ziel);
            }
            return fehler(errno);
        }
        if (S_ISLNK(info.st_mode)) {
            if (auto warum = verweisFolgen(weg, name, info, pfad); !warum.empty()) {
                return Ergebnis<Ziel>::fehler(std::move(warum));
            }
            if (ziel.verfolgen) {
                return std::move(ziel);
            }
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            if (weg.rest.empty()) {
                return fehler(EISDIR);
            }
            // O_NOFOLLOW makes the open fail if the folder was replaced by a link since it was
            // looked at.
            ziel.ordner = ::openat(ziel.ordner.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            weg.ordnerText = verbunden(weg.ordnerText, name);
            continue;
        }
        if (!weg.rest.empty()) {
            return fehler(ENOTDIR);
        }
        if (auto verboten = schreibenVerboten(ziel.ordner.get(), info, pfad); !verboten.empty()) {
            return Ergebnis<Ziel>::fehler(std::move(verboten));
        }
        ziel.name = std::move(name);
        ziel.vorhanden = true;
        ziel.info = info;
        ziel.geraet = !S_ISREG(info.st_mode);
        return std::move(ziel);
    }
    // Reached only when the start folder, the root of an absolute link or a folder on the way did
    // not open.
    return fehler(errno);
}

} // namespace Pfadweg
