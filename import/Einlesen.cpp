#include "import/Einlesen.hpp"

#include <zlib.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace Import {

bool istGzip(std::string_view daten)
{
    return daten.size() >= 2 && static_cast<unsigned char>(daten[0]) == 0x1F &&
           static_cast<unsigned char>(daten[1]) == 0x8B;
}

std::string schriftFehler(const std::string& name, std::string_view grund)
{
    std::string text = "Die Schrift ";
    text.append(name).append(" kann nicht gelesen werden: ").append(grund);
    return text;
}

Ergebnis<std::string> entpacken(std::string_view daten, const std::string& name, std::size_t grenze)
{
    z_stream strom{};
    // 16 + MAX_WBITS: gzip framing only.
    if (inflateInit2(&strom, 16 + MAX_WBITS) != Z_OK) {
        return Ergebnis<std::string>::fehler(schriftFehler(name, "gzip kann nicht entpackt werden"));
    }
    const std::unique_ptr<z_stream, int (*)(z_stream*)> aufraeumen(&strom, inflateEnd);
    std::string aus;
    // The trailer's length (modulo 2^32) is only a hint: a hostile file may lie, so it is
    // held to what deflate can expand to (about 1032 : 1).
    if (daten.size() >= 18) {
        const auto* ende = reinterpret_cast<const unsigned char*>(daten.data() + daten.size() - 4);
        const std::size_t laenge =
            ende[0] | (ende[1] << 8U) | (ende[2] << 16U) | (static_cast<std::size_t>(ende[3]) << 24U);
        aus.reserve(std::min({laenge + 1, grenze, daten.size() * 1032}));
    }
    strom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(daten.data()));
    strom.avail_in = static_cast<uInt>(daten.size());
    constexpr std::size_t STUECK = 64 * 1024;
    for (;;) {
        if (aus.size() >= grenze) {
            return Ergebnis<std::string>::fehler(schriftFehler(name, "entpackt größer als 64 MiB"));
        }
        const std::size_t alt = aus.size();
        const std::size_t mehr = std::min(std::max(STUECK, aus.capacity() - alt), grenze - alt);
        aus.resize(alt + mehr);
        strom.next_out = reinterpret_cast<Bytef*>(aus.data() + alt);
        strom.avail_out = static_cast<uInt>(mehr);
        const int rc = inflate(&strom, Z_NO_FLUSH);
        aus.resize(alt + mehr - strom.avail_out);
        if (rc == Z_STREAM_END) {
            return aus;
        }
        if (rc == Z_BUF_ERROR && strom.avail_in == 0) {
            return Ergebnis<std::string>::fehler(schriftFehler(name, "gzip-Daten sind abgeschnitten"));
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            return Ergebnis<std::string>::fehler(schriftFehler(name, "gzip-Daten sind beschädigt"));
        }
    }
}

Schriftdaten::Schriftdaten(Schriftdaten&& andere) noexcept
    : eigen_(std::move(andere.eigen_)), abbild_(std::exchange(andere.abbild_, nullptr)),
      laenge_(std::exchange(andere.laenge_, 0))
{
}

Schriftdaten& Schriftdaten::operator=(Schriftdaten&& andere) noexcept
{
    if (this != &andere) {
        if (abbild_ != nullptr) {
            ::munmap(abbild_, laenge_);
        }
        eigen_ = std::move(andere.eigen_);
        abbild_ = std::exchange(andere.abbild_, nullptr);
        laenge_ = std::exchange(andere.laenge_, 0);
    }
    return *this;
}

Schriftdaten::~Schriftdaten()
{
    if (abbild_ != nullptr) {
        ::munmap(abbild_, laenge_);
    }
}

Ergebnis<Schriftdaten> Schriftdaten::lesen(const std::string& pfad)
{
    using E = Ergebnis<Schriftdaten>;
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return E::fehler(schriftFehler(pfad, errno == EACCES ? "keine Berechtigung" : "Datei nicht vorhanden"));
    }
    // The mapping stays valid once the descriptor is closed.
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return E::fehler(schriftFehler(pfad, "Lesefehler"));
    }
    if (S_ISDIR(info.st_mode)) {
        return E::fehler(schriftFehler(pfad, "ist ein Ordner"));
    }
    if (!S_ISREG(info.st_mode)) {
        return E::fehler(schriftFehler(pfad, "keine gewöhnliche Datei"));
    }
    if (info.st_size == 0) {
        return E::fehler(schriftFehler(pfad, "die Datei ist leer"));
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MAX_DATEI_BYTES) {
        return E::fehler(schriftFehler(pfad, "größer als 64 MiB"));
    }
    const auto laenge = static_cast<std::size_t>(info.st_size);
    void* abbild = ::mmap(nullptr, laenge, PROT_READ, MAP_PRIVATE, fd, 0);
    if (abbild == MAP_FAILED) {
        return E::fehler(schriftFehler(pfad, "Lesefehler"));
    }
    Schriftdaten daten(abbild, laenge);
    if (istGzip(daten.ansicht())) {
        auto entpackt = entpacken(daten.ansicht(), pfad);
        if (!entpackt) {
            return E::fehler(entpackt.meldung());
        }
        return Schriftdaten(std::move(*entpackt));
    }
    return daten;
}

} // namespace Import
