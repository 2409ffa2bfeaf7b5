#pragma once

#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"
#include "import/Quelle.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A font opened for import, whatever its source (import/sources/: PSF by our own reader, the
// export's table by the table decoder, a PNG sheet, everything else through FreeType). The
// import asks it for one code's glyph at a time; it asks its source, never which one it is.
namespace Import {

class Schrift {
public:
    using Art = Import::Art;
    using Bogenangabe = Import::Bogenangabe;
    using Masse = Import::Masse;

    // Reads the file (unpacking .gz) and recognises the format by content; with `tabelle`,
    // a C or asm table of fixed cells in that layout.
    [[nodiscard]] static Ergebnis<Schrift> laden(const std::string& pfad, const Tabellenangabe* tabelle = nullptr);
    // The same from standard input, with the bound of a file.
    [[nodiscard]] static Ergebnis<Schrift> ausStandardeingabe(const Tabellenangabe* tabelle = nullptr);
    // A PNG sheet of glyphs of glyphBreite x glyphHoehe (see Bogenangabe).
    [[nodiscard]] static Ergebnis<Schrift> ausBogen(std::string_view png, const Bogenangabe& angabe, int glyphBreite,
                                                    int glyphHoehe, const std::string& name);
    // From bytes already read and unpacked; `name` appears in messages.
    [[nodiscard]] static Ergebnis<Schrift> ausDaten(std::string daten, const std::string& name);

    Schrift(Schrift&&) noexcept;
    Schrift& operator=(Schrift&&) noexcept;
    ~Schrift();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Art art() const { return quelle_->art(); }
    // Family and format, e.g. "Terminus Medium (PCF)".
    [[nodiscard]] std::string beschreibung() const { return quelle_->beschreibung(); }
    // The family, e.g. "DejaVu Sans Mono", as Windows-1252 bytes ("?" for a character it
    // cannot hold); empty when the font names none (PSF, the table).
    [[nodiscard]] std::string familie() const { return quelle_->familie(); }
    // Where the font has no Unicode map and its glyphs are taken by position, the encoding
    // it is in ("ISO 8859-2", "KOI8-R", or what FreeType names); empty otherwise.
    [[nodiscard]] std::string kodierung() const { return quelle_->kodierung(); }
    // Rows from the ascent line down to the baseline at the chosen size: FreeType's
    // ascender, a PSF's cell height (PSF states no baseline), the table's 24.
    [[nodiscard]] int aufstieg() const { return quelle_->aufstieg(); }
    // The height of each strike in pixels, in the font's order: every size of a bitmap
    // font, and the strikes an outline font carries beside its outlines (TerminusTTF).
    [[nodiscard]] std::vector<int> schnitte() const { return quelle_->schnitte(); }
    // Whether the project takes the font's metrics (the table has none).
    [[nodiscard]] bool mitMetrik() const { return quelle_->mitMetrik(); }
    // A grid the font's glyphs cannot go into is a message naming both.
    [[nodiscard]] Status rasterPruefen(int breite, int hoehe) const { return quelle_->rasterPruefen(breite, hoehe); }

    // At the size chosen: FreeType's ascender and descender (rounded up), and the widest
    // advance among the glyphs of `codes`, in pixels. Zero where the font is no FreeType font.
    [[nodiscard]] Masse masse(const std::vector<int>& codes) const { return quelle_->masse(codes); }
    // The font's kerning pairs between the glyphs of `codes`, at the size chosen.
    [[nodiscard]] std::vector<Glyphen::Kernpaar> kerning(const std::vector<int>& codes)
    {
        return quelle_->kerning(codes);
    }
    // The widest advance among the glyphs of these characters, as masse gives it for codes.
    [[nodiscard]] int zeichenVorschub(const std::vector<char32_t>& zeichen) const
    {
        return quelle_->zeichenVorschub(zeichen);
    }
    // The smallest cell holding every glyph at the font's baseline (device fonts, tables);
    // nothing where the font states none.
    [[nodiscard]] std::optional<Export::Zellgroesse> eigeneZelle() const { return quelle_->eigeneZelle(); }
    // The font's glyphs no code of the chosen code page reaches, and whether they are named
    // by Unicode character (else by the font's code).
    [[nodiscard]] std::vector<std::uint32_t> ohneCode() const { return quelle_->ohneCode(); }
    [[nodiscard]] bool nachUnicode() const { return quelle_->nachUnicode(); }

    // The size the following glyphs are taken in: a strike by its index, or an outline
    // font's pixel size (FreeType's pixel height), which then draws its outlines even
    // where a strike of that size exists.
    [[nodiscard]] Status schnittWaehlen(int index);
    [[nodiscard]] Status pixelGroesseSetzen(int pixel);

    // The code page the following glyphs are looked up by (Windows-1252 until chosen).
    void codeseiteWaehlen(Glyphen::Codeseite seite) { quelle_->codeseiteWaehlen(seite); }
    // The Unicode characters listed beside the codes (--codes U+0410-U+044F).
    void zeichenWaehlen(std::vector<Codeauswahl::Bereich> zeichen) { quelle_->zeichenWaehlen(std::move(zeichen)); }
    // The code page the font says its characters came from (our BDF's CODEPAGE property).
    [[nodiscard]] std::optional<Glyphen::Codeseite> eigeneCodeseite() const { return quelle_->eigeneCodeseite(); }

    // The glyph of a code in the chosen size: looked up by the code's character on the
    // chosen code page, or by the font's own encoding when it has no Unicode map. Nothing when
    // the font has none. The pixels stay valid until the next call.
    [[nodiscard]] std::optional<GlyphBild> glyph(int code);
    // The glyph of a Unicode character in the chosen size; nothing where the font has no
    // Unicode map or no glyph for it.
    [[nodiscard]] std::optional<GlyphBild> zeichenGlyph(char32_t zeichen) { return quelle_->zeichenGlyph(zeichen); }
    // Every character the font's Unicode map names, rising; nothing where it has none.
    [[nodiscard]] std::optional<std::vector<char32_t>> zeichenListe() const { return quelle_->zeichenListe(); }

private:
    Schrift(std::unique_ptr<Quelle> quelle, std::string name);
    [[nodiscard]] static Ergebnis<Schrift> oeffnen(Schriftdaten daten, const Anfrage& anfrage);
    std::unique_ptr<Quelle> quelle_;
    std::string name_;
};

} // namespace Import
