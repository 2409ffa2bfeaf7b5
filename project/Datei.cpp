#include "project/Datei.hpp"

// The one place the core talks to the operating system directly: the standard library
// has no way to flush a file to disk or to create a file exclusively.
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <new>
#include <random>
#include <system_error>
#include <vector>

namespace Datei {
namespace {

std::optional<std::size_t> volleFestplatteNach;

constexpr std::size_t BLOCK = 1 << 16;

[[nodiscard]] std::string grund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return "kein Platz auf dem Datenträger";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "Datenträger ist schreibgeschützt";
    case ENOENT:
        return "Datei oder Ordner nicht vorhanden";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "ist ein Ordner";
    case ENAMETOOLONG:
        return "Name zu lang";
    case ELOOP:
        return "symbolische Verweise bilden eine Schleife";
    case EINVAL:
        return "keine gewöhnliche Datei";
    case ENXIO:
        return "niemand liest aus der Pipe";
    default:
        return "Systemfehler " + std::to_string(fehlernummer);
    }
}

constexpr std::string_view SCHREIBGESCHUETZT = "die Datei ist schreibgeschützt";
constexpr std::string_view ORDNER_GESCHUETZT = "keine Schreibberechtigung im Ordner";
constexpr std::string_view ZU_WENIG_SPEICHER = "zu wenig Arbeitsspeicher";
constexpr std::string_view FREMDER_VERWEIS =
    "der symbolische Verweis gehört einem anderen Nutzer in einem Ordner, in den alle schreiben dürfen";

// `grundText` names the cause where the error number alone would mislead.
[[nodiscard]] std::string fehlerText(std::string_view was, const std::string& pfad, int fehlernummer,
                                     std::string_view grundText = {})
{
    // Built by appending: GCC 12 warns falsely about chained std::string operator+.
    std::string text = "Die Datei kann nicht ";
    text.append(was).append(" werden (");
    if (grundText.empty()) {
        text.append(grund(fehlernummer));
    } else {
        text.append(grundText);
    }
    text.append("): ").append(pfad);
    return text;
}

[[nodiscard]] std::string schreibFehler(const std::string& pfad, int fehlernummer)
{
    return fehlerText("geschrieben", pfad, fehlernummer);
}

[[nodiscard]] std::string leseFehler(const std::string& pfad, int fehlernummer)
{
    return fehlerText("gelesen", pfad, fehlernummer);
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

// Where a save goes once the symbolic links at `pfad` are followed.
struct Ziel {
    std::filesystem::path pfad;
    bool geraet = false; // a device or a pipe: written into, never replaced
};

constexpr int MAX_VERWEISE = 40; // as the kernel allows in one path

// Follows symbolic links, so that saving through one replaces the linked file and keeps
// the link, but only as the kernel's protected-symlinks rule would: in a sticky folder
// everyone may write (/tmp), a link is followed only when it belongs to the saver or to
// the folder's owner, so another user cannot point a save at a file of their choice.
[[nodiscard]] Ergebnis<Ziel> zielAufloesen(const std::string& pfad)
{
    std::filesystem::path p(pfad);
    for (int tiefe = 0;; ++tiefe) {
        struct stat info {};
        if (::lstat(p.c_str(), &info) != 0) {
            const int nummer = errno;
            if (nummer == ELOOP || nummer == ENAMETOOLONG) {
                return Ergebnis<Ziel>::fehler(schreibFehler(pfad, nummer));
            }
            return Ziel{p}; // a new file; a missing folder is reported when it is opened
        }
        if (!S_ISLNK(info.st_mode)) {
            return Ziel{p, !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)};
        }
        if (tiefe == MAX_VERWEISE) {
            return Ergebnis<Ziel>::fehler(schreibFehler(pfad, ELOOP));
        }
        const std::filesystem::path ordner = p.has_parent_path() ? p.parent_path() : ".";
        struct stat o {};
        if (::stat(ordner.c_str(), &o) == 0 && (o.st_mode & S_ISVTX) != 0 && (o.st_mode & S_IWOTH) != 0 &&
            info.st_uid != ::geteuid() && info.st_uid != o.st_uid) {
            return Ergebnis<Ziel>::fehler(fehlerText("geschrieben", p.string(), EPERM, FREMDER_VERWEIS));
        }
        // A link to a device or a pipe (/dev/stdout) leads where the system takes it.
        struct stat ende {};
        if (::stat(p.c_str(), &ende) == 0 && !S_ISREG(ende.st_mode) && !S_ISDIR(ende.st_mode)) {
            return Ziel{p, true};
        }
        std::array<char, 4096> verweis{};
        const ssize_t n = ::readlink(p.c_str(), verweis.data(), verweis.size());
        if (n < 0 || static_cast<std::size_t>(n) == verweis.size()) {
            return Ergebnis<Ziel>::fehler(schreibFehler(pfad, n < 0 ? errno : ENAMETOOLONG));
        }
        const std::filesystem::path weiter(std::string(verweis.data(), static_cast<std::size_t>(n)));
        p = weiter.is_absolute() ? weiter : ordner / weiter;
    }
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

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { schliessen(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(int fd)
    {
        schliessen();
        fd_ = fd;
        return *this;
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool offen() const { return fd_ >= 0; }
    // Hands the descriptor on; it is no longer closed here.
    void loslassen() { fd_ = -1; }
    // Closes now, so the caller sees whether the close itself failed.
    [[nodiscard]] bool schliessenMitPruefung()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    void schliessen()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }
    int fd_;
};

// A device or a pipe (/dev/null, /dev/stdout) is written into, never replaced: renaming
// over it would put a plain file where the device was. Non-blocking open, so a pipe
// without a reader is an error rather than a wait.
[[nodiscard]] Status hineinSchreiben(const std::string& pfad, std::string_view inhalt)
{
    Fd fd(::open(pfad.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.offen()) {
        return Status::fehler(schreibFehler(pfad, errno));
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

// Temporary files are named ".zs_" + 16 hex digits of a hash of the target's name +
// "_" + 8 random hex digits + ".tmp": 33 bytes whatever the target is called, so every
// name the file system takes for the target also works here, and a later save finds
// what a killed save of the same target left.
constexpr std::string_view TEMP_ANFANG = ".zs_";
constexpr std::string_view TEMP_ENDE = ".tmp";
constexpr std::size_t HASH_STELLEN = 16;
constexpr std::size_t ZUFALL_STELLEN = 8;

[[nodiscard]] std::string hex(std::uint64_t wert, std::size_t stellen)
{
    static constexpr std::string_view ZIFFERN = "0123456789abcdef";
    std::string text(stellen, '0');
    for (std::size_t i = stellen; i-- > 0; wert >>= 4U) {
        text[i] = ZIFFERN[wert & 15U];
    }
    return text;
}

[[nodiscard]] bool istTempVon(std::string_view name, std::string_view praefix)
{
    if (name.size() != praefix.size() + ZUFALL_STELLEN + TEMP_ENDE.size() ||
        name.substr(0, praefix.size()) != praefix || name.substr(name.size() - TEMP_ENDE.size()) != TEMP_ENDE) {
        return false;
    }
    const auto zufall = name.substr(praefix.size(), ZUFALL_STELLEN);
    return zufall.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A named temporary younger than this may belong to a save that has created it but not
// yet locked it (only where files cannot be made without a name first).
constexpr int JUNG_SEKUNDEN = 5;

// Removes temporaries of this target that no running save holds: every save keeps its
// temporary locked (flock) until the rename, and a killed process loses its locks. Only
// the saver's own files are touched: in a shared folder a file of that name may be
// another user's. `alleGesperrt`: temporaries here are locked before they get their name,
// so even a young unlocked one is left over.
void verwaisteEntfernen(int ordnerFd, const std::string& zielName, bool alleGesperrt)
{
    const int lesbar = ::openat(ordnerFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lesbar < 0) {
        return; // a folder that cannot be listed is left as it is
    }
    DIR* liste = ::fdopendir(lesbar);
    if (liste == nullptr) {
        ::close(lesbar);
        return;
    }
    const std::string praefix = tempPraefix(zielName);
    std::vector<std::string> verwaist;
    while (const dirent* e = ::readdir(liste)) {
        if (istTempVon(e->d_name, praefix)) {
            verwaist.emplace_back(e->d_name);
        }
    }
    const uid_t ich = ::geteuid();
    const std::time_t jetzt = std::time(nullptr);
    for (const auto& name : verwaist) {
        struct stat vorab {};
        if (::fstatat(ordnerFd, name.c_str(), &vorab, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(vorab.st_mode) ||
            vorab.st_uid != ich) {
            continue;
        }
        Fd fd(::openat(ordnerFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat offen {};
        struct stat nachher {};
        if (fd.offen() && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(fd.get(), &offen) == 0 &&
            S_ISREG(offen.st_mode) && offen.st_uid == ich &&
            (alleGesperrt || jetzt - offen.st_mtim.tv_sec >= JUNG_SEKUNDEN) &&
            ::fstatat(ordnerFd, name.c_str(), &nachher, AT_SYMLINK_NOFOLLOW) == 0 && nachher.st_ino == offen.st_ino &&
            nachher.st_dev == offen.st_dev) {
            ::unlinkat(ordnerFd, name.c_str(), 0);
        }
    }
    ::closedir(liste);
}

// Creates and locks a new temporary file in the folder, mode 0600 so nobody else can read
// it before it has the target's mode, or gives -1 with errno set. Where the file system
// allows it the file is made without a name, locked, and only then named: no other save's
// cleanup can ever see it unlocked. `unbenannt` tells whether that was so.
[[nodiscard]] int tempAnlegen(int ordnerFd, const std::string& zielName, std::string& name, bool& unbenannt)
{
    static thread_local std::mt19937_64 zufall{std::random_device{}()};
    const std::string praefix = tempPraefix(zielName);
    const auto neuerName = [&] {
        name = praefix;
        name.append(hex(zufall(), ZUFALL_STELLEN)).append(TEMP_ENDE);
    };
    unbenannt = false;
    Fd ohneName(::openat(ordnerFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!ohneName.offen() && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC ||
                              errno == EDQUOT)) {
        return -1; // the folder refuses any new file
    }
    if (ohneName.offen() && ::flock(ohneName.get(), LOCK_EX) == 0) {
        const std::string selbst = "/proc/self/fd/" + std::to_string(ohneName.get());
        for (int versuch = 0; versuch < 100; ++versuch) {
            neuerName();
            if (::linkat(AT_FDCWD, selbst.c_str(), ordnerFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                unbenannt = true;
                const int fd = ohneName.get();
                ohneName.loslassen();
                return fd;
            }
            if (errno != EEXIST) {
                break; // no /proc, or the link refused: a named file instead
            }
        }
    }
    for (int versuch = 0; versuch < 100; ++versuch) {
        neuerName();
        const int fd = ::openat(ordnerFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            (void)::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

// Where no temporary file may replace the target (the folder forbids new files, or a
// sticky folder forbids replacing another user's file) but the target is writable, it is
// overwritten in place. The space for the new length is reserved first: on a full disk
// the save is refused and the old file stays whole. Written over from the start and cut
// to length only afterwards.
[[nodiscard]] Status anOrtSchreiben(const std::string& pfad, int fd, std::string_view inhalt)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return Status::fehler(schreibFehler(pfad, errno));
    }
    const auto alteLaenge = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    if (inhalt.size() > alteLaenge) {
        int rc = 0;
        if (volleFestplatteNach && inhalt.size() - alteLaenge > *volleFestplatteNach) {
            rc = ENOSPC;
        } else {
            rc = ::posix_fallocate(fd, 0, static_cast<off_t>(inhalt.size()));
        }
        if (rc != 0) {
            // A reservation cut short may have made the file longer; its old bytes are intact.
            struct stat danach {};
            if (::fstat(fd, &danach) == 0 && danach.st_size != info.st_size) {
                (void)::ftruncate(fd, info.st_size);
            }
            return Status::fehler(schreibFehler(pfad, rc));
        }
    }
    bool ok = ::lseek(fd, 0, SEEK_SET) == 0 && allesSchreiben(fd, inhalt, true) &&
              ::ftruncate(fd, static_cast<off_t>(inhalt.size())) == 0 && ::fsync(fd) == 0;
    if (!ok) {
        return Status::fehler(schreibFehler(pfad, errno));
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
    // FNV-1a over the name's bytes: stable from run to run.
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : zielName) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    std::string praefix(TEMP_ANFANG);
    praefix.append(hex(h, HASH_STELLEN)).append("_");
    return praefix;
}

Status schreibenAtomar(const std::string& pfad, std::string_view inhalt)
{
    const auto aufgeloest = zielAufloesen(pfad);
    if (!aufgeloest) {
        return Status::fehler(aufgeloest.meldung());
    }
    if (aufgeloest->geraet) {
        return hineinSchreiben(aufgeloest->pfad.string(), inhalt);
    }
    const std::filesystem::path& zielPfad = aufgeloest->pfad;
    std::error_code ec;
    if (std::filesystem::is_directory(zielPfad, ec)) {
        return Status::fehler(schreibFehler(pfad, EISDIR));
    }
    const std::filesystem::path ordner = zielPfad.has_parent_path() ? zielPfad.parent_path() : ".";
    const std::string zielName = zielPfad.filename().string();
    // Names relative to the folder, so a temporary name never makes a path too long.
    Fd ordnerFd(::open(ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!ordnerFd.offen()) {
        return Status::fehler(schreibFehler(pfad, errno));
    }

    // A file the user may not write stays as it is, exactly as a plain write would
    // leave it: the open itself asks the system (mode, ACLs, read-only mounts,
    // immutable files). The open changes nothing; its descriptor serves an in-place save.
    // No link is followed any more: one put there since it was resolved is refused.
    struct stat alt {};
    const bool gabEs = ::fstatat(ordnerFd.get(), zielName.c_str(), &alt, AT_SYMLINK_NOFOLLOW) == 0;
    Fd zielFd;
    if (gabEs) {
        zielFd = ::openat(ordnerFd.get(), zielName.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (!zielFd.offen()) {
            const int nummer = errno;
            return Status::fehler(
                fehlerText("geschrieben", pfad, nummer, nummer == EACCES || nummer == EPERM ? SCHREIBGESCHUETZT : ""));
        }
        if (::fstat(zielFd.get(), &alt) != 0 || !S_ISREG(alt.st_mode)) {
            return Status::fehler(schreibFehler(pfad, EINVAL));
        }
    }

    std::string tempName;
    bool unbenannt = false;
    Fd fd(tempAnlegen(ordnerFd.get(), zielName, tempName, unbenannt));
    if (!fd.offen()) {
        const int nummer = errno;
        const bool ordnerGeschuetzt = nummer == EACCES || nummer == EPERM;
        if (ordnerGeschuetzt && zielFd.offen()) {
            return anOrtSchreiben(pfad, zielFd.get(), inhalt);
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
    if (ok) {
        ok = ::fsync(fd.get()) == 0;
    }
    int nummer = errno;
    // The rename happens while the lock is held, so no other save takes this file for
    // one a killed save left.
    if (ok && ::renameat(ordnerFd.get(), tempName.c_str(), ordnerFd.get(), zielName.c_str()) != 0) {
        ok = false;
        nummer = errno;
        // A sticky folder forbids replacing another user's file even where it may be
        // written: then it is written where it is, as in a folder without write access.
        if ((nummer == EPERM || nummer == EACCES) && zielFd.offen()) {
            ::unlinkat(ordnerFd.get(), tempName.c_str(), 0);
            return anOrtSchreiben(pfad, zielFd.get(), inhalt);
        }
    }
    if (!ok) {
        ::unlinkat(ordnerFd.get(), tempName.c_str(), 0);
        return Status::fehler(schreibFehler(pfad, nummer));
    }
    zielFd = -1;
    // Makes the rename itself survive a power cut; failing here changes nothing written.
    const int lesbar = ::openat(ordnerFd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lesbar >= 0) {
        (void)::fsync(lesbar);
        ::close(lesbar);
    }
    verwaisteEntfernen(ordnerFd.get(), zielName, unbenannt);
    return erledigt();
}

Ergebnis<std::string> lesen(const std::string& pfad, std::size_t hoechstensZeilen, bool bisNullByte)
{
    // "-" is standard input, as command-line tools take it; a pipe there is what the user
    // asked for, so it is read to its end (or the lines wanted).
    const bool eingabe = pfad == STANDARD_STROM;
    // Non-blocking open, so a named pipe cannot stall the editor; only regular files
    // are read, which also keeps devices without an end from being read forever.
    Fd fd(eingabe ? ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0) : ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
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
    Fd fd(eingabe ? ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0) : ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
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

void simuliereVolleFestplatte(std::optional<std::size_t> bytes)
{
    volleFestplatteNach = bytes;
}

} // namespace Datei
