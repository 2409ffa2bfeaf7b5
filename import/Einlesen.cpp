#include "import/Einlesen.hpp"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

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
    strom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(daten.data()));
    strom.avail_in = static_cast<uInt>(daten.size());
    constexpr std::size_t STUECK = 64 * 1024;
    for (;;) {
        if (aus.size() >= grenze) {
            return Ergebnis<std::string>::fehler(schriftFehler(name, "entpackt größer als 64 MiB"));
        }
        const std::size_t alt = aus.size();
        const std::size_t mehr = std::min(STUECK, grenze - alt);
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

Ergebnis<std::string> schriftdateiLesen(const std::string& pfad)
{
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0) {
        return Ergebnis<std::string>::fehler(
            schriftFehler(pfad, errno == EACCES ? "keine Berechtigung" : "Datei nicht vorhanden"));
    }
    if (S_ISDIR(info.st_mode)) {
        return Ergebnis<std::string>::fehler(schriftFehler(pfad, "ist ein Ordner"));
    }
    if (!S_ISREG(info.st_mode)) {
        return Ergebnis<std::string>::fehler(schriftFehler(pfad, "keine gewöhnliche Datei"));
    }
    if (info.st_size == 0) {
        return Ergebnis<std::string>::fehler(schriftFehler(pfad, "die Datei ist leer"));
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MAX_DATEI_BYTES) {
        return Ergebnis<std::string>::fehler(schriftFehler(pfad, "größer als 64 MiB"));
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(std::fopen(pfad.c_str(), "rb"), std::fclose);
    if (!datei) {
        return Ergebnis<std::string>::fehler(schriftFehler(pfad, "keine Berechtigung oder nicht lesbar"));
    }
    std::string daten(static_cast<std::size_t>(info.st_size), '\0');
    const std::size_t gelesen = std::fread(daten.data(), 1, daten.size(), datei.get());
    if (gelesen != daten.size() || std::ferror(datei.get()) != 0) {
        return Ergebnis<std::string>::fehler(schriftFehler(pfad, "Lesefehler"));
    }
    if (istGzip(daten)) {
        return entpacken(daten, pfad);
    }
    return daten;
}

} // namespace Import
