#pragma once

// What the import tests share: the Debian fonts they read and opening them, a glyph
// drawn as rows of "#" and ".", and a glyph set preset for a dimension.
#include "glyphs/Bitmap.hpp"
#include "glyphs/Textbild.hpp"
#include "glyphs/Zeichensatz.hpp"
#include "import/Import.hpp"
#include "import/Schrift.hpp"
#include "tests/support/Hilfen.hpp"

#include <stdexcept>

#include <string>
#include <vector>

namespace importhilfen {

inline const std::string TERMINUS_PSF = "/usr/share/consolefonts/Lat15-Terminus24x12.psf.gz";
inline const std::string TERMINUS_PCF = "/usr/share/fonts/X11/misc/ter-u24n_unicode.pcf.gz";
inline const std::string TERMINUS_OTB = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
inline const std::string DEJAVU_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

[[nodiscard]] inline MODUL_ALLGEMEIN::Zeichensatz vorbelegt(std::int16_t breite, std::int16_t hoehe)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {breite, hoehe};
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    return satz;
}

// A font the test relies on; one that cannot be read fails the test with its message.
[[nodiscard]] inline Import::Schrift laden(const std::string& pfad)
{
    auto s = Import::Schrift::laden(pfad);
    if (!s) {
        throw std::runtime_error(s.meldung());
    }
    return std::move(*s);
}

// A font imported into `ziel`; a refusal fails the test with its message.
[[nodiscard]] inline Import::Importiert importiert(const std::string& pfad, const MODUL_ALLGEMEIN::Zeichensatz& ziel,
                                                   const Import::Optionen& o = {})
{
    auto schrift = laden(pfad);
    auto e = Import::importieren(schrift, ziel, o);
    if (!e) {
        throw std::runtime_error(e.meldung());
    }
    return std::move(*e);
}

// The glyph of a code as rows of "#" (set) and "." (clear), as the export sets its bits.
[[nodiscard]] inline std::vector<std::string> zeilen(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    const auto bild = Glyphen::Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], satz.DIMENSION2.BREITE,
                                                  satz.DIMENSION2.HOEHE, Glyphen::Regel::Export);
    return testhilfen::zeilen(Textbild::zeilen(bild), "\n");
}

} // namespace importhilfen
