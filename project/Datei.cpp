#include "project/Datei.hpp"

#include "project/Dateifehler.hpp"
#include "project/Fd.hpp"
#include "project/Pfadweg.hpp"
#include "project/Tempdatei.hpp"

// With Pfadweg and Tempdatei the place the core talks to the operating system directly:
// the standard library has no way to flush a file to disk or to create a file exclusively.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>
#include <thread>

namespace Datei {
namespace {

std::optional<std::size_t> volleFestplatteNach;

constexpr std::size_t BLOCK = 1 << 16;

constexpr std::string_view SCHREIBGESCHUETZT = "die Datei ist schreibgeschützt";
constexpr std::string_view ORDNER_GESCHUETZT = "keine Schreibberechtigung im Ordner";
constexpr std::string_view ZU_WENIG_SPEICHER = "zu wenig Arbeitsspeicher";
[[nodiscard]] std::string fehlerText(std::string_view was, const std::string& pfad, int fehlernummer,
                                     std::string_view grundText = {})
{
    return Dateifehler::text(was, pfad, fehlernummer, grundText);
}

[[nodiscard]] std::string schreibFehler(const std::string& pfad, int fehlernummer)
{
    return Dateifehler::schreiben(pfad, fehlernummer);
}

[[nodiscard]] std::string leseFehler(const std::string& pfad, int fehlernummer)
{
    return Dateifehler::lesen(pfad, fehlernummer);
}

Systemaufrufe aufrufe;

// Makes what was written to `fd` survive a power cut.
[[nodiscard]] bool sichern(int fd)
{
    return (aufrufe.fsync != nullptr ? aufrufe.fsync : ::fsync)(fd) == 0;
}

[[nodiscard]] bool umbenennen(int ordnerFd, const char* von, const char* nach)
{
    return (aufrufe.renameat != nullptr ? aufrufe.renameat : ::renameat)(ordnerFd, von, ordnerFd, nach) == 0;
}

// `platzReserviert`: the blocks are already there, so a full disk cannot stop the write.
[[nodiscard]] bool allesSchreiben(int fd, std::string_view inhalt, bool platzReserviert = false)
{
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        std::size_t stueck = inhalt.size() - geschrieben;
        if (volleFestplatteNach && !platzReserviert) {
            if (geschrieben >= *volleFestplatteNach) {
                errno = ENOSPC;
                return false;
            }
            stueck = std::min(stueck, *volleFestplatteNach - geschrieben);
        }
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, stueck);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode a new file gets: 0666 less the umask, read without changing it (setting the
// umask to read it would affect files other threads create meanwhile).
[[nodiscard]] mode_t neuerModus()
{
    mode_t maske = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        std::array<char, 256> zeile{};
        while (std::fgets(zeile.data(), static_cast<int>(zeile.size()), status) != nullptr) {
            unsigned wert = 0;
            if (std::sscanf(zeile.data(), "Umask: %o", &wert) == 1) {
                maske = static_cast<mode_t>(wert);
                break;
            }
        }
        std::fclose(status);
    }
    return 0666 & ~maske;
}

// A device or a pipe (/dev/null, /dev/stdout) is written into, never replaced: renaming
// over it would put a plain file where the device was. Non-blocking open, so a pipe
// without a reader is an error rather than a wait.
[[nodiscard]] Status hineinSchreiben(const std::string& pfad, const Pfadweg::Ziel& ziel, std::string_view inhalt)
{
    const int folgen = ziel.verfolgen ? 0 : O_NOFOLLOW;
    Fd fd(::openat(ziel.ordner.get(), ziel.name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | folgen));
    if (!fd.offen()) {
        return Status::fehler(schreibFehler(pfad, errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return Status::fehler(schreibFehler(pfad, errno));
    }
    if (!ziel.verfolgen) {
        if (auto verboten = Pfadweg::schreibenVerboten(ziel.ordner.get(), info, pfad); !verboten.empty()) {
            return Status::fehler(std::move(verboten));
        }
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    bool ok = flags >= 0 && ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) == 0;
    ok = ok && allesSchreiben(fd.get(), inhalt);
    const int nummer = errno;
    if (!fd.schliessenMitPruefung() && ok) {
        return Status::fehler(schreibFehler(pfad, errno));
    }
    if (!ok) {
        return Status::fehler(schreibFehler(pfad, nummer));
    }
    return erledigt();
}

// How long a save waits for another program's lock on its target before it gives up.
constexpr std::chrono::milliseconds SPERRE_HOECHSTENS = std::chrono::seconds(10);
std::optional<std::chrono::milliseconds> sperrfrist;

// Locks the file now at `name` (`fd`, open for writing) against the other saves of it, so
// that an in-place write and a rename never meet: waits while another holds it, and takes
// the new file when another save replaced the one `fd` holds meanwhile. False with errno
// set when it cannot; ENOENT when the name is gone.
[[nodiscard]] bool zielSperren(const std::string& pfad, int ordnerFd, const std::string& name, Fd& fd,
                               std::string& verboten)
{
    const auto frist = std::chrono::steady_clock::now() + sperrfrist.value_or(SPERRE_HOECHSTENS);
    for (;;) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            struct stat offen {};
            struct stat jetzt {};
            if (::fstat(fd.get(), &offen) != 0 || ::fstatat(ordnerFd, name.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) != 0) {
                return false;
            }
            if (offen.st_ino == jetzt.st_ino && offen.st_dev == jetzt.st_dev) {
                return true;
            }
            fd = ::openat(ordnerFd, name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (!fd.offen() || ::fstat(fd.get(), &offen) != 0) {
                return false;
            }
            if (!S_ISREG(offen.st_mode)) {
                errno = EINVAL;
                return false;
            }
            verboten = Pfadweg::schreibenVerboten(ordnerFd, offen, pfad);
            if (!verboten.empty()) {
                errno = EPERM;
                return false;
            }
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        if (std::chrono::steady_clock::now() > frist) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Where no temporary file may replace the target (the folder forbids new files, or a
// sticky folder forbids replacing another user's file) but the target is writable, it is
// overwritten in place. The space for the new length is reserved first: on a full disk
// the save is refused and the old file stays whole. Written over from the start and cut
// to length only afterwards.
[[nodiscard]] Status anOrtSchreiben(const std::string& pfad, int ordnerFd, const std::string& name, Fd& fd,
                                    std::string_view inhalt)
{
    std::string verboten;
    if (!zielSperren(pfad, ordnerFd, name, fd, verboten)) {
        return Status::fehler(verboten.empty() ? schreibFehler(pfad, errno) : verboten);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return Status::fehler(schreibFehler(pfad, errno));
    }
    const auto alteLaenge = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    if (inhalt.size() > alteLaenge) {
        int rc = 0;
        if (volleFestplatteNach && inhalt.size() - alteLaenge > *volleFestplatteNach) {
            rc = ENOSPC;
        } else {
            rc = ::posix_fallocate(fd.get(), 0, static_cast<off_t>(inhalt.size()));
        }
        if (rc != 0) {
            // A reservation cut short may have made the file longer; its old bytes are intact.
            struct stat danach {};
            if (::fstat(fd.get(), &danach) == 0 && danach.st_size != info.st_size) {
                (void)::ftruncate(fd.get(), info.st_size);
            }
            return Status::fehler(schreibFehler(pfad, rc));
        }
    }
    bool ok = ::lseek(fd.get(), 0, SEEK_SET) == 0 && allesSchreiben(fd.get(), inhalt, true) &&
              ::ftruncate(fd.get(), static_cast<off_t>(inhalt.size())) == 0 && sichern(fd.get());
    if (!ok) {
        return Status::fehler(schreibFehler(pfad, errno));
    }
    return erledigt();
}

// A file the user may not write stays as it is, exactly as a plain write would leave it:
// the open itself asks the system (mode, ACLs, read-only mounts, immutable files). The
// open changes nothing; its descriptor `fd` serves an in-place save and the lock against
// one, `alt` gets what it is. No link is followed any more: one put there since the path
// was walked is refused.
[[nodiscard]] Status zielOeffnen(const std::string& pfad, int ordnerFd, const std::string& name, Fd& fd,
                                 struct stat& alt)
{
    fd = ::openat(ordnerFd, name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (!fd.offen()) {
        const int nummer = errno;
        return Status::fehler(
            fehlerText("geschrieben", pfad, nummer, nummer == EACCES || nummer == EPERM ? SCHREIBGESCHUETZT : ""));
    }
    if (::fstat(fd.get(), &alt) != 0 || !S_ISREG(alt.st_mode)) {
        return Status::fehler(schreibFehler(pfad, EINVAL));
    }
    if (auto verboten = Pfadweg::schreibenVerboten(ordnerFd, alt, pfad); !verboten.empty()) {
        return Status::fehler(std::move(verboten));
    }
    return erledigt();
}

// Gives the new file the replaced one's owner and group, as far as the saver may (root
// always; others may pick one of their groups), then its mode, which a change of owner
// would otherwise clear of set-id bits.
[[nodiscard]] bool rechteUebernehmen(int fd, const struct stat& alt)
{
    if (alt.st_uid != ::geteuid() || alt.st_gid != ::getegid()) {
        if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
            (void)::fchown(fd, static_cast<uid_t>(-1), alt.st_gid);
        }
    }
    return ::fchmod(fd, alt.st_mode & 07777) == 0;
}

// Room for a text of `bisher` bytes and what the reading will still add, so that the text
// is not copied again and again as it grows: for the lines still to come as many bytes as
// the lines so far took each, at least twice what there is, at most the rest of the file.
// Long lines so get the whole file at once, short ones about what they use.
[[nodiscard]] std::size_t naechsteKapazitaet(std::size_t bisher, std::size_t zeilen, std::size_t hoechstensZeilen,
                                             std::size_t dateiGroesse)
{
    if (zeilen >= hoechstensZeilen) {
        return bisher;
    }
    std::size_t ziel = 2 * bisher + BLOCK;
    if (hoechstensZeilen == static_cast<std::size_t>(-1)) {
        ziel = std::max(ziel, dateiGroesse);
    } else {
        const std::size_t jeZeile = bisher / std::max<std::size_t>(zeilen, 1) + 1;
        const std::size_t rest = hoechstensZeilen - zeilen;
        ziel = std::max(ziel, bisher + std::min(rest, dateiGroesse / jeZeile + 1) * jeZeile);
    }
    // A file that grows while it is read is taken as it comes.
    return dateiGroesse > bisher ? std::min(ziel, std::max(dateiGroesse, bisher + BLOCK)) : ziel;
}

} // namespace

std::string tempPraefix(const std::string& zielName)
{
    return Tempdatei::praefix(zielName);
}

Status schreibenAtomar(const std::string& pfad, std::string_view inhalt)
{
    auto weg = Pfadweg::aufloesen(pfad);
    if (!weg) {
        return Status::fehler(weg.meldung());
    }
    if (weg->geraet) {
        return hineinSchreiben(pfad, *weg, inhalt);
    }
    // Names relative to the folder, so a temporary name never makes a path too long.
    const int ordnerFd = weg->ordner.get();
    const std::string& zielName = weg->name;

    struct stat alt = weg->info;
    const bool gabEs = weg->vorhanden;
    Fd zielFd;
    if (gabEs) {
        if (auto offen = zielOeffnen(pfad, ordnerFd, zielName, zielFd, alt); !offen) {
            return offen;
        }
    }

    std::string tempName;
    bool unbenannt = false;
    Fd fd(Tempdatei::anlegen(ordnerFd, zielName, tempName, unbenannt));
    if (!fd.offen()) {
        const int nummer = errno;
        const bool ordnerGeschuetzt = nummer == EACCES || nummer == EPERM;
        if (ordnerGeschuetzt && zielFd.offen()) {
            return anOrtSchreiben(pfad, ordnerFd, zielName, zielFd, inhalt);
        }
        return Status::fehler(fehlerText("geschrieben", pfad, nummer, ordnerGeschuetzt ? ORDNER_GESCHUETZT : ""));
    }

    // A replaced file keeps its owner, group and mode; a new one gets what the umask
    // allows. Set before the rename, so the content is never open to more users than
    // the old file was.
    bool ok = allesSchreiben(fd.get(), inhalt);
    if (ok) {
        ok = gabEs ? rechteUebernehmen(fd.get(), alt) : ::fchmod(fd.get(), neuerModus()) == 0;
    }
    ok = ok && sichern(fd.get());
    // The target is locked for the rename, so it never replaces a file an in-place save is
    // writing; a target gone meanwhile needs no lock.
    std::string verboten;
    if (ok && zielFd.offen() && !zielSperren(pfad, ordnerFd, zielName, zielFd, verboten) && errno != ENOENT) {
        ok = false;
    }
    int nummer = errno;
    // The rename happens while the temporary's lock is held, so no other save takes this
    // file for one a killed save left.
    if (ok && !umbenennen(ordnerFd, tempName.c_str(), zielName.c_str())) {
        ok = false;
        nummer = errno;
        // A sticky folder forbids replacing another user's file even where it may be
        // written: then it is written where it is, as in a folder without write access.
        if ((nummer == EPERM || nummer == EACCES) && zielFd.offen()) {
            ::unlinkat(ordnerFd, tempName.c_str(), 0);
            return anOrtSchreiben(pfad, ordnerFd, zielName, zielFd, inhalt);
        }
    }
    if (!ok) {
        ::unlinkat(ordnerFd, tempName.c_str(), 0);
        return Status::fehler(verboten.empty() ? schreibFehler(pfad, nummer) : verboten);
    }
    zielFd = -1;
    // Makes the rename itself survive a power cut; failing here changes nothing written.
    const int lesbar = ::openat(ordnerFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lesbar >= 0) {
        (void)sichern(lesbar);
        ::close(lesbar);
    }
    Tempdatei::verwaisteEntfernen(ordnerFd, zielName, unbenannt);
    return erledigt();
}

void systemaufrufeErsetzen(const Systemaufrufe& ersatz)
{
    aufrufe = ersatz;
}

Ergebnis<std::string> lesen(const std::string& pfad, std::size_t hoechstensZeilen, bool bisNullByte)
{
    // "-" is standard input, as command-line tools take it; a pipe there is what the user
    // asked for, so it is read to its end (or the lines wanted).
    const bool eingabe = pfad == STANDARD_STROM;
    // Non-blocking open, so a named pipe cannot stall the editor; only regular files
    // are read, which also keeps devices without an end from being read forever.
    Fd fd(eingabe ? ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)
                  : ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.offen()) {
        return Ergebnis<std::string>::fehler(leseFehler(eingabe ? "die Standardeingabe" : pfad, errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || (!eingabe && !S_ISREG(info.st_mode)) || S_ISDIR(info.st_mode)) {
        return Ergebnis<std::string>::fehler(leseFehler(pfad, S_ISDIR(info.st_mode) ? EISDIR : EINVAL));
    }
    // Grows with what is read, never with the file's size: only the first lines count,
    // and a huge file must cost no more than they do.
    const auto groesse = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    std::string gelesen;
    try {
        std::array<char, BLOCK> puffer; // filled by read, so not cleared first
        std::size_t zeilen = 0;
        while (zeilen < hoechstensZeilen) {
            const ssize_t n = ::read(fd.get(), puffer.data(), puffer.size());
            if (n == 0) {
                break;
            }
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return Ergebnis<std::string>::fehler(leseFehler(eingabe ? "die Standardeingabe" : pfad, errno));
            }
            std::string_view stueck(puffer.data(), static_cast<std::size_t>(n));
            for (auto p = stueck.find('\n'); p != std::string_view::npos; p = stueck.find('\n', p + 1)) {
                if (++zeilen == hoechstensZeilen) {
                    stueck = stueck.substr(0, p + 1);
                    break;
                }
            }
            const auto null = bisNullByte ? stueck.find('\0') : std::string_view::npos;
            if (null != std::string_view::npos) {
                stueck = stueck.substr(0, null + 1);
                zeilen = hoechstensZeilen;
            }
            if (gelesen.capacity() - gelesen.size() < stueck.size()) {
                gelesen.reserve(naechsteKapazitaet(gelesen.size() + stueck.size(), zeilen, hoechstensZeilen, groesse));
            }
            gelesen.append(stueck);
        }
    } catch (const std::bad_alloc&) {
        // One line larger than the memory there is.
        return Ergebnis<std::string>::fehler(fehlerText("gelesen", pfad, ENOMEM, ZU_WENIG_SPEICHER));
    }
    return gelesen;
}

Status stueckweiseLesen(const std::string& pfad, const std::function<bool(std::string_view)>& nimm)
{
    // "-" is standard input, read as far as it goes (see lesen()).
    const bool eingabe = pfad == STANDARD_STROM;
    const std::string name = eingabe ? "die Standardeingabe" : pfad;
    // Non-blocking open, so a named pipe cannot stall the editor; only regular files.
    Fd fd(eingabe ? ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)
                  : ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.offen()) {
        return Status::fehler(leseFehler(name, errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || (!eingabe && !S_ISREG(info.st_mode)) || S_ISDIR(info.st_mode)) {
        return Status::fehler(leseFehler(name, S_ISDIR(info.st_mode) ? EISDIR : EINVAL));
    }
    std::array<char, BLOCK> puffer; // filled by read, so not cleared first
    for (;;) {
        const ssize_t n = ::read(fd.get(), puffer.data(), puffer.size());
        if (n == 0) {
            return erledigt();
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Status::fehler(leseFehler(name, errno));
        }
        if (!nimm(std::string_view(puffer.data(), static_cast<std::size_t>(n)))) {
            return erledigt();
        }
    }
}

std::optional<std::uintmax_t> laenge(const std::string& pfad)
{
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(pfad, ec);
    if (ec) {
        return std::nullopt;
    }
    return groesse;
}

void simuliereSperrfrist(std::optional<std::chrono::milliseconds> frist)
{
    sperrfrist = frist;
}

void simuliereVolleFestplatte(std::optional<std::size_t> bytes)
{
    volleFestplatteNach = bytes;
}

} // namespace Datei
