#pragma once

#include "export/Layout.hpp"
#include "export/formats/Bogen.hpp"
#include "glyphs/Codeauswahl.hpp"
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
// Beside the codes a sheet may hold characters by a stated list: from cell `ersteZeichenzelle`
// on, one cell each for the characters of `zeichen` in rising order (surrogates, no
// characters, have none), as the export draws the extra glyphs after the codes.
struct Bogenangabe {
    int spalten = 16;
    int zeilen = 16;
    std::optional<Export::Zellgroesse> zelle{};
    int ersterCode = 0;
    std::vector<Codeauswahl::Bereich> zeichen{};
    int ersteZeichenzelle = 0;
};

// At the size chosen: the ascender and descender (rounded up), and the widest advance
// among the glyphs of the codes asked about, in pixels.
struct Masse {
    int aufstieg = 0;
    int abstieg = 0;
    int vorschub = 0;
};

// A table of fixed cells in C or asm (`sft import --layout`): how its bytes lay out a glyph,
// the cell (0: the file's own macros tell it) and the codes it holds in order (empty: the
// file's, else from 0 on).
struct Tabellenangabe {
    Export::Layout layout{};
    int breite = 0;
    int hoehe = 0;
    std::vector<int> codes{};
};

// What a source is opened with besides its bytes.
struct Anfrage {
    std::string name{};                 // in messages
    const Bogenangabe* bogen = nullptr; // the bytes are a sheet of this geometry
    int glyphBreite = 0;                // a sheet's glyphs
    int glyphHoehe = 0;
    const Tabellenangabe* tabelle = nullptr; // the bytes are a table of fixed cells of this layout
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
    // The widest advance among the glyphs of these Unicode characters at the size chosen, in
    // pixels; zero where the font states none.
    [[nodiscard]] virtual int zeichenVorschub(std::span<const char32_t> /*zeichen*/) const { return 0; }
    // The smallest cell that holds every glyph at the font's own baseline, for a project made
    // of the font alone; nothing where the font states no cell of its own.
    [[nodiscard]] virtual std::optional<Export::Zellgroesse> eigeneZelle() const { return std::nullopt; }
    // The font's glyphs that no code of the chosen code page reaches, by the font's own key
    // (a Unicode character, or a code beyond 255), rising; they cannot be taken.
    [[nodiscard]] virtual std::vector<std::uint32_t> ohneCode() const { return {}; }
    // Whether those keys are Unicode characters.
    [[nodiscard]] virtual bool nachUnicode() const { return false; }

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
    // Every character the font's Unicode map names, rising, each once; nothing where the
    // font has no Unicode map.
    [[nodiscard]] virtual std::optional<std::vector<char32_t>> zeichenListe() const { return std::nullopt; }

    void codeseiteWaehlen(Glyphen::Codeseite seite) { seite_ = seite; }
    [[nodiscard]] Glyphen::Codeseite codeseite() const { return seite_; }
    // The Unicode characters listed beside the codes, taken as extra glyphs: a font of its
    // own cell makes the cell hold their glyphs too.
    void zeichenWaehlen(std::vector<Codeauswahl::Bereich> zeichen) { zeichen_ = std::move(zeichen); }
    [[nodiscard]] const std::vector<Codeauswahl::Bereich>& gewaehlteZeichen() const { return zeichen_; }

private:
    Glyphen::Codeseite seite_ = Glyphen::STANDARD_CODESEITE;
    std::vector<Codeauswahl::Bereich> zeichen_{};
};

// One kind of source: whether some bytes are its, and how it opens them. A source that keeps
// the bytes (FreeType reads them while it is open) moves them out of `daten`.
struct Quellenart {
    std::string_view name;
    bool (*erkennt)(std::string_view daten, const Anfrage& anfrage);
    Ergebnis<std::unique_ptr<Quelle>> (*oeffnen)(Schriftdaten& daten, const Anfrage& anfrage);
};

} // namespace Import
