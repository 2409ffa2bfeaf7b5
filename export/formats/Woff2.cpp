#include "export/formats/Woff2.hpp"

#include "export/formats/Ttf.hpp"

#include <woff2/decode.h>
#include <woff2/encode.h>
#include <woff2/output.h>

#include <cstdint>

namespace Export {
namespace {

// A font the decoder unpacks beyond this is refused rather than filling the memory: the
// largest font of the writer (65,535 glyphs of 255 x 255 checkered pixels) stays far below.
constexpr std::size_t MAX_ENTPACKT = std::size_t{512} << 20;

[[nodiscard]] const std::uint8_t* bytes(std::string_view s)
{
    return reinterpret_cast<const std::uint8_t*>(s.data());
}

} // namespace

bool istWoff2(std::string_view inhalt)
{
    return inhalt.substr(0, 4) == "wOF2";
}

Ergebnis<std::string> woff2AusTtf(std::string_view ttf)
{
    std::string aus(woff2::MaxWOFF2CompressedSize(bytes(ttf), ttf.size()), '\0');
    std::size_t laenge = aus.size();
    if (!woff2::ConvertTTFToWOFF2(bytes(ttf), ttf.size(), reinterpret_cast<std::uint8_t*>(aus.data()), &laenge)) {
        return Ergebnis<std::string>::fehler("Der WOFF2-Kodierer hat die TrueType-Schrift nicht angenommen.");
    }
    aus.resize(laenge);
    return aus;
}

Ergebnis<std::string> woff2Schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const PixelschriftOptionen& optionen)
{
    const auto ttf = ttfSchreiben(satz, optionen);
    if (!ttf) {
        return ttf;
    }
    return woff2AusTtf(*ttf);
}

Ergebnis<std::string> woff2Entpacken(std::string_view woff2)
{
    using E = Ergebnis<std::string>;
    const std::size_t groesse = woff2::ComputeWOFF2FinalSize(bytes(woff2), woff2.size());
    if (groesse == 0 || groesse > MAX_ENTPACKT) {
        return E::fehler("Keine lesbare WOFF2-Datei: ihr Kopf nennt keine gültige Größe der Schrift.");
    }
    std::string aus;
    woff2::WOFF2StringOut ausgabe(&aus);
    ausgabe.SetMaxSize(MAX_ENTPACKT);
    if (!woff2::ConvertWOFF2ToTTF(bytes(woff2), woff2.size(), &ausgabe)) {
        return E::fehler("Die WOFF2-Datei lässt sich nicht entpacken: sie ist beschädigt.");
    }
    aus.resize(ausgabe.Size());
    return aus;
}

} // namespace Export
