#pragma once

#include "export/formats/Bogen.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"
#include "glyphs/Kerning.hpp"
#include "import/Einlesen.hpp"
#include "import/Platzierung.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What every import source is: a font opened from its bytes that hands out one glyph at a
// time, by a code of the project or by a Unicode character, and tells its name, metrics and
// strikes. Each source (import/sources/) is one implementation and one entry in the list of
// sources; the entry recognises the source's bytes.
namespace Import {

enum class Art {
    Bitmap, // fixed strikes: PSF, BDF, PCF, OTB, FNT/FON, the table, a sheet
    Umriss, // scalable outlines: TrueType, OpenType, Type 1
};

// A PNG sheet of spalten x zeilen cells in code order from `ersterCode` on; a cell of
// `zelle` picture pixels, else of the glyph's size at the scale the picture's size tells.
struct Bogenangabe {
    int spalten = 16;
    int zeilen = 16;
    std::optional<Export::Zellgroesse> zelle{};
    int ersterCode = 0;
};

// At the size chosen: the ascender and descender (rounded up), and the widest advance
// among the glyphs of the codes asked about, in pixels.
struct Masse {
    int aufstieg = 0;
    int abstieg = 0;
    int vorschub = 0;
};

// What a source is opened with besides its bytes.
struct Anfrage {
    std::string name{};                 // in messages
    const Bogenangabe* bogen = nullptr; // the bytes are a sheet of this geometry
    int glyphBreite = 0;                // a sheet's glyphs
    int glyphHoehe = 0;
};

class Quelle {
public:
    Quelle() = default;
    Quelle(const Quelle&) = delete;
    Quelle& operator=(const Quelle&) = delete;
    virtual ~Quelle() = default;

    [[nodiscard]] virtual Art art() const { return Art::Bitmap; }
    // The format and what it holds, e.g. "Terminus Medium (PCF)".
    [[nodiscard]] virtual std::string beschreibung() const = 0;
    // The family as Windows-1252 bytes; empty when the font names none.
    [[nodiscard]] virtual std::string familie() const { return {}; }
    // Where the font has no Unicode map and its glyphs are taken by position, the encoding
    // it is in; empty otherwise.
    [[nodiscard]] virtual std::string kodierung() const { return {}; }
    // The code page the font says its characters came from.
    [[nodiscard]] virtual std::optional<Glyphen::Codeseite> eigeneCodeseite() const { return std::nullopt; }
    // Rows from the ascent line down to the baseline at the size chosen.
    [[nodiscard]] virtual int aufstieg() const = 0;
    // The height of each strike in pixels, in the font's order.
    [[nodiscard]] virtual std::vector<int> schnitte() const = 0;
    // Whether the font states metrics (ascent, advances, family) the project takes over.
    [[nodiscard]] virtual bool mitMetrik() const { return true; }
    // A grid the glyphs cannot be taken into (the table's glyphs have one size only).
    [[nodiscard]] virtual Status rasterPruefen(int /*breite*/, int /*hoehe*/) const { return erledigt(); }
    // Zero where the font states none.
    [[nodiscard]] virtual Masse masse(std::span<const int> /*codes*/) const { return {}; }

    // A strike by its index within schnitte() (checked by the caller), or an outline font's
    // pixel size (1..1000, an outline font only).
    [[nodiscard]] virtual Status schnittWaehlen(int /*index*/) { return erledigt(); }
    [[nodiscard]] virtual Status pixelGroesseSetzen(int /*pixel*/) { return erledigt(); }

    // The glyph of a code of the chosen code page at the chosen size; nothing when the font
    // has none. The pixels stay valid until the next call.
    [[nodiscard]] virtual std::optional<GlyphBild> glyph(int code) = 0;
    // The glyph a Unicode character has; nothing where the font has no Unicode map.
    [[nodiscard]] virtual std::optional<GlyphBild> zeichenGlyph(char32_t /*zeichen*/) { return std::nullopt; }
    // The kerning pairs between the glyphs of `codes` at the chosen size, in whole pixels;
    // none where the font has none.
    [[nodiscard]] virtual std::vector<Glyphen::Kernpaar> kerning(std::span<const int> /*codes*/) { return {}; }

    void codeseiteWaehlen(Glyphen::Codeseite seite) { seite_ = seite; }
    [[nodiscard]] Glyphen::Codeseite codeseite() const { return seite_; }

private:
    Glyphen::Codeseite seite_ = Glyphen::STANDARD_CODESEITE;
};

// One kind of source: whether some bytes are its, and how it opens them. A source that keeps
// the bytes (FreeType reads them while it is open) moves them out of `daten`.
struct Quellenart {
    std::string_view name;
    bool (*erkennt)(std::string_view daten, const Anfrage& anfrage);
    Ergebnis<std::unique_ptr<Quelle>> (*oeffnen)(Schriftdaten& daten, const Anfrage& anfrage);
};

} // namespace Import
