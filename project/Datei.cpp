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

[[nodiscard]] bool allesSchreiben(int fd, std::string_view inhalt)
{
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        std::size_t stueck = inhalt.size() - geschrieben;
        if (volleFestplatteNach) {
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

// Follows a symbolic link, so that saving through it replaces the linked file and
// keeps the link.
[[nodiscard]] std::filesystem::path ziel(const std::string& pfad)
{
    std::error_code ec;
    std::filesystem::path p(pfad);
    for (int tiefe = 0; tiefe < 16 && std::filesystem::is_symlink(p, ec); ++tiefe) {
        const auto verweis = std::filesystem::read_symlink(p, ec);
        if (ec) {
            break;
        }
        p = verweis.is_absolute() ? verweis : p.parent_path() / verweis;
    }
    return p;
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

// Removes temporaries of this target that no running save holds: every save keeps its
// temporary locked (flock) until the rename, and a killed process loses its locks.
void verwaisteEntfernen(int ordnerFd, const std::string& zielName)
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
    for (const auto& name : verwaist) {
        Fd fd(::openat(ordnerFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat offen {};
        struct stat jetzt {};
        if (fd.offen() && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(fd.get(), &offen) == 0 &&
            S_ISREG(offen.st_mode) && ::fstatat(ordnerFd, name.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0 &&
            jetzt.st_ino == offen.st_ino && jetzt.st_dev == offen.st_dev) {
            ::unlinkat(ordnerFd, name.c_str(), 0);
        }
    }
    ::closedir(liste);
}

// Creates and locks a new temporary file in the folder, or gives -1 with errno set.
[[nodiscard]] int tempAnlegen(int ordnerFd, const std::string& zielName, std::string& name)
{
    static thread_local std::mt19937_64 zufall{std::random_device{}()};
    const std::string praefix = tempPraefix(zielName);
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = praefix;
        name.append(hex(zufall(), ZUFALL_STELLEN)).append(TEMP_ENDE);
        const int fd = ::openat(ordnerFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

// Where the folder forbids a temporary file but the target is writable, the target is
// overwritten in place. (A full disk or no inodes left is refused instead: the old file
// stays whole.) Written over
// from the start and cut to length only afterwards, so that a same-size save, the usual
// case, needs no new blocks and cannot run out of space halfway.
[[nodiscard]] Status anOrtSchreiben(const std::string& pfad, int fd, std::string_view inhalt)
{
    bool ok = ::lseek(fd, 0, SEEK_SET) == 0 && allesSchreiben(fd, inhalt) &&
              ::ftruncate(fd, static_cast<off_t>(inhalt.size())) == 0 && ::fsync(fd) == 0;
    if (!ok) {
        return Status::fehler(schreibFehler(pfad, errno));
    }
    return erledigt();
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
    struct stat vorhanden {};
    if (::stat(pfad.c_str(), &vorhanden) == 0 && !S_ISREG(vorhanden.st_mode) && !S_ISDIR(vorhanden.st_mode)) {
        return hineinSchreiben(pfad, inhalt);
    }
    const std::filesystem::path zielPfad = ziel(pfad);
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
    struct stat alt {};
    const bool gabEs = ::fstatat(ordnerFd.get(), zielName.c_str(), &alt, 0) == 0;
    Fd zielFd;
    if (gabEs) {
        zielFd = ::openat(ordnerFd.get(), zielName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (!zielFd.offen()) {
            const int nummer = errno;
            return Status::fehler(
                fehlerText("geschrieben", pfad, nummer, nummer == EACCES || nummer == EPERM ? SCHREIBGESCHUETZT : ""));
        }
    }

    std::string tempName;
    Fd fd(tempAnlegen(ordnerFd.get(), zielName, tempName));
    if (!fd.offen()) {
        const int nummer = errno;
        const bool ordnerGeschuetzt = nummer == EACCES || nummer == EPERM;
        if (ordnerGeschuetzt && zielFd.offen()) {
            return anOrtSchreiben(pfad, zielFd.get(), inhalt);
        }
        return Status::fehler(fehlerText("geschrieben", pfad, nummer, ordnerGeschuetzt ? ORDNER_GESCHUETZT : ""));
    }
    zielFd = -1;

    // A new file gets the permissions the umask allows; a replaced one keeps its own.
    bool ok = allesSchreiben(fd.get(), inhalt);
    if (ok && gabEs) {
        ok = ::fchmod(fd.get(), alt.st_mode & 07777) == 0;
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
    }
    if (!ok) {
        ::unlinkat(ordnerFd.get(), tempName.c_str(), 0);
        return Status::fehler(schreibFehler(pfad, nummer));
    }
    // Makes the rename itself survive a power cut; failing here changes nothing written.
    const int lesbar = ::openat(ordnerFd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lesbar >= 0) {
        (void)::fsync(lesbar);
        ::close(lesbar);
    }
    verwaisteEntfernen(ordnerFd.get(), zielName);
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
