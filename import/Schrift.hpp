#pragma once

#include "export/formats/Bogen.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"
#include "import/Einlesen.hpp"
#include "import/Platzierung.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A font opened for import, whatever its format: PSF by our own reader, the export's
// table by the table decoder, everything else (BDF, PCF, OTB, TrueType, OpenType,
// Windows FNT/FON) through FreeType. The import asks it for one code's glyph at a time.
namespace Import {

class Schrift {
public:
    enum class Art {
        Bitmap, // fixed strikes: PSF, BDF, PCF, OTB, FNT/FON, the table
        Umriss, // scalable outlines: TrueType, OpenType, Type 1
    };

    // Reads the file (unpacking .gz) and recognises the format by content.
    [[nodiscard]] static Ergebnis<Schrift> laden(const std::string& pfad);
    // The same from standard input, with the bound of a file.
    [[nodiscard]] static Ergebnis<Schrift> ausStandardeingabe();
    // A PNG sheet of spalten x zeilen cells in code order from `ersterCode` on; a cell of
    // `zelle` picture pixels, else of glyphBreite x glyphHoehe at the scale the picture's size tells.
    struct Bogenangabe {
        int spalten = 16;
        int zeilen = 16;
        std::optional<Export::Zellgroesse> zelle{};
        int ersterCode = 0;
    };
    [[nodiscard]] static Ergebnis<Schrift> ausBogen(std::string_view png, const Bogenangabe& angabe, int glyphBreite,
                                                    int glyphHoehe, const std::string& name);
    // From bytes already read and unpacked; `name` appears in messages.
    [[nodiscard]] static Ergebnis<Schrift> ausDaten(std::string daten, const std::string& name);

    Schrift(Schrift&&) noexcept;
    Schrift& operator=(Schrift&&) noexcept;
    ~Schrift();

    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] Art art() const;
    [[nodiscard]] bool istTabelle() const;
    // Family and format, e.g. "Terminus Medium (PCF)".
    [[nodiscard]] std::string beschreibung() const;
    // The family, e.g. "DejaVu Sans Mono", as Windows-1252 bytes ("?" for a character it
    // cannot hold); empty when the font names none (PSF, the table).
    [[nodiscard]] std::string familie() const;
    // Where the font has no Unicode map and its glyphs are taken by position, the encoding
    // it is in ("ISO 8859-2", "KOI8-R", or what FreeType names); empty otherwise.
    [[nodiscard]] std::string kodierung() const;
    // Rows from the ascent line down to the baseline at the chosen size: FreeType's
    // ascender, a PSF's cell height (PSF states no baseline), the table's 24.
    [[nodiscard]] int aufstieg() const;
    // The height of each strike in pixels, in the font's order: every size of a bitmap
    // font, and the strikes an outline font carries beside its outlines (TerminusTTF).
    [[nodiscard]] std::vector<int> schnitte() const;

    // At the size chosen: FreeType's ascender and descender (rounded up), and the widest
    // advance among the glyphs of `codes`, in pixels. Zero where the font is no FreeType font.
    struct Masse {
        int aufstieg = 0;
        int abstieg = 0;
        int vorschub = 0;
    };
    [[nodiscard]] Masse masse(const std::vector<int>& codes) const;

    // The size the following glyphs are taken in: a strike by its index, or an outline
    // font's pixel size (FreeType's pixel height), which then draws its outlines even
    // where a strike of that size exists.
    [[nodiscard]] Status schnittWaehlen(int index);
    [[nodiscard]] Status pixelGroesseSetzen(int pixel);

    // The code page the following glyphs are looked up by (Windows-1252 until chosen).
    void codeseiteWaehlen(Glyphen::Codeseite seite);
    // The code page the font says its characters came from (our BDF's CODEPAGE property).
    [[nodiscard]] std::optional<Glyphen::Codeseite> eigeneCodeseite() const;

    // The glyph of a code in the chosen size: looked up by the code's character on the
    // chosen code page, or by the font's own encoding when it has no Unicode map. Nothing when
    // the font has none. The pixels stay valid until the next call.
    [[nodiscard]] std::optional<GlyphBild> glyph(int code);

    struct Impl;

private:
    explicit Schrift(std::unique_ptr<Impl> impl);
    [[nodiscard]] static Ergebnis<Schrift> oeffnen(Schriftdaten daten, const std::string& name);
    std::unique_ptr<Impl> impl_;
};

} // namespace Import
