#include "project/Tempdatei.hpp"

#include "project/Fd.hpp"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <random>
#include <vector>

namespace Tempdatei {
namespace {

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
} // namespace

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
    const std::string anfang = praefix(zielName);
    std::vector<std::string> verwaist;
    while (const dirent* e = ::readdir(liste)) {
        if (istTempVon(e->d_name, anfang)) {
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
int anlegen(int ordnerFd, const std::string& zielName, std::string& name, bool& unbenannt)
{
    static thread_local std::mt19937_64 zufall{std::random_device{}()};
    const std::string anfang = praefix(zielName);
    const auto neuerName = [&] {
        name = anfang;
        name.append(hex(zufall(), ZUFALL_STELLEN)).append(TEMP_ENDE);
    };
    unbenannt = false;
    Fd ohneName(::openat(ordnerFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!ohneName.offen() &&
        (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC || errno == EDQUOT)) {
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

std::string praefix(const std::string& zielName)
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

} // namespace Tempdatei
