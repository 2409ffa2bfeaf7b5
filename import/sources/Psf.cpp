/*
 * Reads a PSF console font and serves its glyphs as an import source. psfLesen() takes over the
 * file's measures and bitmaps and, where there is a Unicode table, turns it into a list sorted by
 * character. PsfQuelle then finds glyphs through that list by bisection, or by plain position when
 * the file has no table. Both ways end in one range check before a bitmap is handed out.
 */
#include "import/sources/Psf.hpp"

#include "export/formats/PsfLesen.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Zusatzglyphen.hpp"
#include "import/Quelle.hpp"

#include <algorithm>

namespace Import {
namespace {

// The table, each character with the first glyph listed for it. A bit a code point tells
// which were seen, so a table of any length costs at most one entry a character: a hostile
// one of 64 MiB is read once and kept no larger than a real one.
class Zuordnung {
public:
    // One more than the highest code point, so that this one has a place as well.
    Zuordnung() : gesehen_(static_cast<std::size_t>(Glyphen::MAX_CODEPUNKT) + 1) {}

    void eintragen(char32_t zeichen, int glyph)
    {
        // The validity test stands first because the character is the index into gesehen_. Later
        // entries for a character already seen are ignored, which makes the first glyph win.
        if (Glyphen::unicodeSkalar(zeichen) && !gesehen_[zeichen]) {
            gesehen_[zeichen] = true;
            paare_.emplace_back(zeichen, glyph);
        }
    }

    // Sorted by character, as the lookup needs it.
    [[nodiscard]] std::vector<std::pair<char32_t, int>> tabelle() &&
    {
        // No character occurs twice, so the glyph number never decides the order. The method gives
        // the list away and is therefore callable only on an object being given up.
        std::sort(paare_.begin(), paare_.end());
        return std::move(paare_);
    }

private:
    std::vector<bool> gesehen_;
    std::vector<std::pair<char32_t, int>> paare_;
};

class PsfQuelle final : public Quelle {
public:
    explicit PsfQuelle(PsfSchrift psf) : psf_(std::move(psf)) {}

    [[nodiscard]] std::string beschreibung() const override
    {
        return "PSF-Konsolenschrift " + std::to_string(psf_.breite) + " × " + std::to_string(psf_.hoehe) +
               (psf_.hatTabelle ? "" : " (ohne Unicode-Tabelle)");
    }
    [[nodiscard]] std::string kodierung() const override
    {
        return psf_.hatTabelle ? std::string{} : std::string("die der PSF-Datei (ohne Unicode-Tabelle)");
    }
    // PSF states no baseline: the cell's height.
    [[nodiscard]] int aufstieg() const override { return psf_.hoehe; }
    [[nodiscard]] std::vector<int> schnitte() const override { return {psf_.hoehe}; }

    // By the code's character where the font has a table, else by position.
    [[nodiscard]] std::optional<GlyphBild> glyph(int code) override
    {
        const auto zeichen = Glyphen::zeichen(codeseite(), static_cast<std::uint8_t>(code));
        if (psf_.hatTabelle) {
            return zeichen ? zeichenGlyph(*zeichen) : std::nullopt;
        }
        // Even without a table the code must have a character in the chosen page; the position in
        // the font is then the code itself, not that character.
        return zeichen ? bild(code) : std::nullopt;
    }
    [[nodiscard]] std::optional<GlyphBild> zeichenGlyph(char32_t zeichen) override
    {
        // Without a table psfLesen() fills in no characters, so nothing is found here.
        const auto g = psf_.glyphFuer(zeichen);
        return g ? bild(*g) : std::nullopt;
    }
    [[nodiscard]] std::optional<std::vector<char32_t>> zeichenListe() const override
    {
        if (!psf_.hatTabelle) {
            return std::nullopt;
        }
        std::vector<char32_t> liste;
        liste.reserve(psf_.unicode.size());
        // Several characters may share one glyph, and each is listed, in ascending order.
        for (const auto& [zeichen, glyph] : psf_.unicode) {
            liste.push_back(zeichen);
        }
        return liste;
    }

private:
    [[nodiscard]] std::optional<GlyphBild> bild(int glyph) const
    {
        // Table entries and codes can both name a glyph the font lacks: with 128 glyphs, code 200
        // ends here, before any bitmap is touched.
        if (glyph < 0 || glyph >= psf_.anzahl) {
            return std::nullopt;
        }
        GlyphBild b;
        b.breite = psf_.breite;
        b.hoehe = psf_.hoehe;
        b.erste = psf_.glyphDaten(glyph);
        b.abstand = psf_.zeilenBytes;
        // The font has fixed cells, so the advance is the cell's width for every glyph.
        b.vorschub = psf_.breite;
        return b;
    }

    PsfSchrift psf_;
};

[[nodiscard]] bool erkennt(std::string_view daten, const Anfrage& /*anfrage*/)
{
    return Export::istPsf(daten);
}

[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& anfrage)
{
    auto psf = psfLesen(daten.ansicht(), anfrage.name);
    if (!psf) {
        // The message already names the file, as psfLesen() puts it in, so it is passed on
        // unchanged.
        return Ergebnis<std::unique_ptr<Quelle>>::fehler(psf.meldung());
    }
    return std::unique_ptr<Quelle>(std::make_unique<PsfQuelle>(std::move(*psf)));
}

} // namespace

// A const object at namespace scope is local to its file unless declared extern, and the list of
// sources refers to this one by name.
extern const Quellenart quellePsf{"PSF", erkennt, oeffnen};

std::optional<int> PsfSchrift::glyphFuer(char32_t zeichen) const
{
    // Needs the list sorted by character, which tabelle() sees to. The search gives the first
    // entry not below the character, so equality is still to be tested.
    const auto it = std::lower_bound(unicode.begin(), unicode.end(), zeichen,
                                     [](const auto& eintrag, char32_t z) { return eintrag.first < z; });
    if (it == unicode.end() || it->first != zeichen) {
        return std::nullopt;
    }
    return it->second;
}

Ergebnis<PsfSchrift> psfLesen(std::string_view daten, const std::string& name)
{
    using E = Ergebnis<PsfSchrift>;
    const auto datei = Export::psfDateiLesen(daten);
    if (!datei) {
        return E::fehler(schriftFehler(name, datei.meldung()));
    }
    PsfSchrift s;
    s.breite = datei->breite;
    s.hoehe = datei->hoehe;
    s.anzahl = datei->anzahl;
    s.zeilenBytes = datei->zeilenBytes;
    s.bitmaps.assign(datei->glyphen);
    s.hatTabelle = datei->hatTabelle;
    if (!s.hatTabelle) {
        return s;
    }
    Zuordnung zuordnung;
    // The reader reports glyph before character, while eintragen() takes them the other way round.
    // If the table cannot be read, the whole font is refused rather than kept without one.
    if (auto t =
            Export::psfTabelleLesen(*datei, [&zuordnung](int glyph, char32_t z) { zuordnung.eintragen(z, glyph); });
        !t) {
        return E::fehler(schriftFehler(name, t.meldung()));
    }
    s.unicode = std::move(zuordnung).tabelle();
    return s;
}

} // namespace Import
