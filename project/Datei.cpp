#include "project/Datei.hpp"

// The one place the core talks to the operating system directly: the standard library
// has no way to flush a file to disk or to create a file exclusively.
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>
#include <system_error>

namespace Datei {
namespace {

std::optional<std::size_t> volleFestplatteNach;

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

[[nodiscard]] std::string fehlerText(std::string_view was, const std::string& pfad, int fehlernummer)
{
    // Built by appending: GCC 12 warns falsely about chained std::string operator+.
    std::string text = "Die Datei kann nicht ";
    text.append(was).append(" werden (").append(grund(fehlernummer)).append("): ").append(pfad);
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

// A device or a pipe (/dev/null, /dev/stdout) is written into, never replaced: renaming
// over it would put a plain file where the device was. Non-blocking open, so a pipe
// without a reader is an error rather than a wait.
[[nodiscard]] Status hineinSchreiben(const std::string& pfad, std::string_view inhalt)
{
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return Status::fehler(schreibFehler(pfad, errno));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    bool ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    ok = ok && allesSchreiben(fd, inhalt);
    const int nummer = errno;
    if (::close(fd) != 0 && ok) {
        return Status::fehler(schreibFehler(pfad, errno));
    }
    if (!ok) {
        return Status::fehler(schreibFehler(pfad, nummer));
    }
    return erledigt();
}

} // namespace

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

    // A new file gets the permissions the umask allows; a replaced one keeps its own.
    struct stat alt {};
    const bool gabEs = ::stat(zielPfad.c_str(), &alt) == 0;

    static thread_local std::mt19937_64 zufall{std::random_device{}()};
    int fd = -1;
    std::filesystem::path temp;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        std::string name = ".";
        name.append(zielPfad.filename().string()).append(".tmp").append(std::to_string(zufall() % 1000000000ULL));
        temp = ordner / name;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return Status::fehler(schreibFehler(pfad, errno));
    }

    bool ok = allesSchreiben(fd, inhalt);
    if (ok && gabEs) {
        ok = ::fchmod(fd, alt.st_mode & 07777) == 0;
    }
    if (ok) {
        ok = ::fsync(fd) == 0;
    }
    const int fehlerNachSchreiben = errno;
    const bool geschlossen = ::close(fd) == 0;
    if (!ok || !geschlossen) {
        const int nummer = ok ? errno : fehlerNachSchreiben;
        ::unlink(temp.c_str());
        return Status::fehler(schreibFehler(pfad, nummer));
    }
    if (::rename(temp.c_str(), zielPfad.c_str()) != 0) {
        const int nummer = errno;
        ::unlink(temp.c_str());
        return Status::fehler(schreibFehler(pfad, nummer));
    }
    // Makes the rename itself survive a power cut; failing here changes nothing written.
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        (void)::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return erledigt();
}

Ergebnis<std::string> lesen(const std::string& pfad)
{
    // Non-blocking open, so a named pipe cannot stall the editor; only regular files
    // are read, which also keeps devices without an end from being read forever.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return Ergebnis<std::string>::fehler(leseFehler(pfad, errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int nummer = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return Ergebnis<std::string>::fehler(leseFehler(pfad, nummer));
    }
    std::string gelesen;
    if (info.st_size > 0) {
        gelesen.reserve(static_cast<std::size_t>(info.st_size));
    }
    std::array<char, 1 << 16> puffer{};
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int nummer = errno;
            ::close(fd);
            return Ergebnis<std::string>::fehler(leseFehler(pfad, nummer));
        }
        gelesen.append(puffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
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
