// The PSF reader on arbitrary bytes: every size it reports is backed by bytes that are
// there, every table entry names a glyph that exists; then the whole import.
#include "fuzz/ImportPruefen.hpp"
#include "import/sources/Psf.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    const auto psf = Import::psfLesen(eingabe, fuzzimport::NAME);
    if (!psf) {
        fuzzimport::meldungPruefen(psf.meldung());
    } else {
        const auto erwartet = static_cast<std::size_t>(psf->anzahl) * static_cast<std::size_t>(psf->hoehe) *
                              static_cast<std::size_t>(psf->zeilenBytes);
        if (psf->bitmaps.size() != erwartet || psf->bitmaps.size() > groesse) {
            fuzzimport::falsch("Glyphdaten passen nicht zu Anzahl und Größe");
        }
        for (const auto& [zeichen, glyph] : psf->unicode) {
            if (glyph < 0 || glyph >= psf->anzahl || psf->glyphFuer(zeichen) != glyph) {
                fuzzimport::falsch("die Unicode-Tabelle nennt einen Glyph, den es nicht gibt");
            }
        }
    }
    fuzzimport::importieren(std::string(eingabe));
    return 0;
}
