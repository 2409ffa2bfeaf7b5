/*
 * Computes an identity for the content of a regular file and compares it with an earlier one.
 * lesen() runs the file through weiter() block by block, and geaendert() calls it afresh for each
 * comparison, so one check costs a full read of the file.
 */
#include "project/Dateikennung.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Dateikennung {
namespace {

constexpr std::uint64_t FNV_ANFANG = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIMZAHL = 1099511628211ULL;

// `h` carries the state from piece to piece, so hashing in blocks of any size gives the same sum
// as pruefsumme() over the whole content.
void weiter(std::uint64_t& h, std::string_view stueck)
{
    for (const char c : stueck) {
        h ^= static_cast<unsigned char>(c);
        h *= FNV_PRIMZAHL;
    }
}

// Closes the descriptor on every way out.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

std::uint64_t pruefsumme(std::string_view inhalt)
{
    std::uint64_t h = FNV_ANFANG;
    weiter(h, inhalt);
    return h;
}

std::optional<Kennung> lesen(const std::string& pfad)
{
    // Without O_NONBLOCK, opening a fifo that nobody writes to would hang here, before the fstat
    // below can turn it away.
    Deskriptor d{::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (d.fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    // A fifo or device has no content to compare; only regular files have an identity.
    if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    Kennung k;
    k.groesse = static_cast<std::uintmax_t>(st.st_size);
    k.geaendertNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    std::uint64_t h = FNV_ANFANG;
    std::array<char, 65536> puffer{};
    std::uintmax_t gelesen = 0;
    for (;;) {
        const ssize_t n = ::read(d.fd, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        weiter(h, std::string_view(puffer.data(), static_cast<std::size_t>(n)));
        gelesen += static_cast<std::uintmax_t>(n);
    }
    // Written to while we read: the size we report is the content we hashed.
    k.groesse = gelesen;
    k.pruefsumme = h;
    return k;
}

bool geaendert(const std::optional<Kennung>& bekannt, const std::string& pfad)
{
    const auto jetzt = lesen(pfad);
    // Known before and now gone or unreadable is a change, and so is the reverse; nothing on both
    // sides is none.
    if (!jetzt || !bekannt) {
        return jetzt.has_value() != bekannt.has_value();
    }
    return jetzt->groesse != bekannt->groesse || jetzt->pruefsumme != bekannt->pruefsumme;
}

} // namespace Dateikennung
