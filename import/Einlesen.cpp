#include "import/Einlesen.hpp"

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

namespace Import {

bool istGzip(std::string_view daten)
{
    return daten.size() >= 2 && static_cast<unsigned char>(daten[0]) == 0x1F &&
           static_cast<unsigned char>(daten[1]) == 0x8B;
}

namespace {

// Why a font cannot be opened, as the system says it: a loop of symbolic links or an
// over-long name is no missing file.
[[nodiscard]] std::string oeffnenGrund(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT:
        return "Datei nicht vorhanden";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case ELOOP:
        return "symbolische Verweise bilden eine Schleife";
    case ENAMETOOLONG:
        return "Name zu lang";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    default:
        return "Lesefehler (Systemfehler " + std::to_string(fehlernummer) + ")";
    }
}

} // namespace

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

namespace {

struct Schliessen {
    int fd;
    ~Schliessen() { ::close(fd); }
};

// Reads `fd` to its end, never more than the bound plus the one byte that tells a larger
// input: so no input, however long it runs, holds more memory than that.
[[nodiscard]] Ergebnis<Schriftdaten> bisZurGrenze(int fd, const std::string& name, bool standardeingabe)
{
    using E = Ergebnis<Schriftdaten>;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return E::fehler(schriftFehler(name, "Lesefehler"));
    }
    if (S_ISDIR(info.st_mode)) {
        return E::fehler(schriftFehler(name, "ist ein Ordner"));
    }
    const bool regulaer = S_ISREG(info.st_mode);
    // A device could be read forever; standard input is what the user sends, a pipe too.
    if (!regulaer && !standardeingabe) {
        return E::fehler(schriftFehler(name, "keine gewöhnliche Datei"));
    }
    if (regulaer && static_cast<std::uintmax_t>(info.st_size) > MAX_DATEI_BYTES) {
        return E::fehler(schriftFehler(name, "größer als 64 MiB"));
    }
    constexpr std::size_t GRENZE = MAX_DATEI_BYTES + 1;
    std::unique_ptr<char[]> bytes;
    std::size_t platz = 0;
    std::size_t gelesen = 0;
    try {
        // A file: its size (read to the end whatever the size said, as it may shrink or
        // grow meanwhile). A pipe tells no size: room for the bound, which costs address
        // space only, as the memory is not cleared and read() touches only what it fills.
        platz = regulaer ? std::min<std::size_t>(static_cast<std::size_t>(info.st_size) + 1, GRENZE) : GRENZE;
        bytes = std::make_unique_for_overwrite<char[]>(platz);
        for (;;) {
            if (gelesen == platz) {
                if (gelesen > MAX_DATEI_BYTES) {
                    return E::fehler(schriftFehler(name, "größer als 64 MiB"));
                }
                // A file that grew.
                const std::size_t mehr = std::min(2 * gelesen, GRENZE);
                auto neu = std::make_unique_for_overwrite<char[]>(mehr);
                std::memcpy(neu.get(), bytes.get(), gelesen);
                bytes = std::move(neu);
                platz = mehr;
            }
            const ssize_t n = ::read(fd, bytes.get() + gelesen, platz - gelesen);
            if (n == 0) {
                break;
            }
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return E::fehler(schriftFehler(name, "Lesefehler"));
            }
            gelesen += static_cast<std::size_t>(n);
        }
    } catch (const std::bad_alloc&) {
        return E::fehler(schriftFehler(name, "zu wenig Arbeitsspeicher"));
    }
    if (gelesen == 0) {
        return E::fehler(schriftFehler(name, standardeingabe ? "die Eingabe ist leer" : "die Datei ist leer"));
    }
    return Schriftdaten(std::move(bytes), gelesen);
}

[[nodiscard]] Ergebnis<Schriftdaten> entpacktWennGzip(Ergebnis<Schriftdaten> roh, const std::string& name)
{
    using E = Ergebnis<Schriftdaten>;
    if (!roh) {
        return E::fehler(roh.meldung());
    }
    if (istGzip(roh->ansicht())) {
        auto entpackt = entpacken(roh->ansicht(), name);
        if (!entpackt) {
            return E::fehler(entpackt.meldung());
        }
        return Schriftdaten(std::move(*entpackt));
    }
    return roh;
}

} // namespace

Ergebnis<Schriftdaten> rohLesen(const std::string& pfad)
{
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return Ergebnis<Schriftdaten>::fehler(schriftFehler(pfad, oeffnenGrund(errno)));
    }
    const Schliessen schliessen{fd};
    return bisZurGrenze(fd, pfad, false);
}

Ergebnis<Schriftdaten> rohAusStandardeingabe()
{
    const std::string name(STANDARDEINGABE);
    // A copy of the descriptor: closing it leaves the process's standard input as it was.
    const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        return Ergebnis<Schriftdaten>::fehler(schriftFehler(name, oeffnenGrund(errno)));
    }
    const Schliessen schliessen{fd};
    return bisZurGrenze(fd, name, true);
}

Ergebnis<Schriftdaten> Schriftdaten::lesen(const std::string& pfad)
{
    return entpacktWennGzip(rohLesen(pfad), pfad);
}

Ergebnis<Schriftdaten> Schriftdaten::ausStandardeingabe()
{
    return entpacktWennGzip(rohAusStandardeingabe(), std::string(STANDARDEINGABE));
}

} // namespace Import
