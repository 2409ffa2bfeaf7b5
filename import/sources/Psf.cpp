#include "import/sources/Psf.hpp"

#include "export/formats/PsfLesen.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Zusatzglyphen.hpp"
#include "import/Quelle.hpp"

#include <algorithm>

namespace Import {
namespace {

// The table, each character with the first glyph listed for it. Kept by character in one
// array over all code points, so a table of any length costs at most one entry a
// character: a hostile one of 64 MiB is read once and kept no larger than a real one.
class Zuordnung {
public:
    Zuordnung() : glyph_(static_cast<std::size_t>(Glyphen::MAX_CODEPUNKT) + 1, -1) {}

    void eintragen(char32_t zeichen, int glyph)
    {
        if (Glyphen::unicodeSkalar(zeichen) && glyph_[zeichen] < 0) {
            glyph_[zeichen] = glyph;
        }
    }

    // Sorted by character, as the lookup needs it.
    [[nodiscard]] std::vector<std::pair<char32_t, int>> tabelle() const
    {
        std::vector<std::pair<char32_t, int>> t;
        for (std::size_t z = 0; z < glyph_.size(); ++z) {
            if (glyph_[z] >= 0) {
                t.emplace_back(static_cast<char32_t>(z), glyph_[z]);
            }
        }
        return t;
    }

private:
    std::vector<int> glyph_;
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
        return zeichen ? bild(code) : std::nullopt;
    }
    [[nodiscard]] std::optional<GlyphBild> zeichenGlyph(char32_t zeichen) override
    {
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
        for (const auto& [zeichen, glyph] : psf_.unicode) {
            liste.push_back(zeichen);
        }
        return liste;
    }

private:
    [[nodiscard]] std::optional<GlyphBild> bild(int glyph) const
    {
        if (glyph < 0 || glyph >= psf_.anzahl) {
            return std::nullopt;
        }
        GlyphBild b;
        b.breite = psf_.breite;
        b.hoehe = psf_.hoehe;
        b.erste = psf_.glyphDaten(glyph);
        b.abstand = psf_.zeilenBytes;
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
        return Ergebnis<std::unique_ptr<Quelle>>::fehler(psf.meldung());
    }
    return std::unique_ptr<Quelle>(std::make_unique<PsfQuelle>(std::move(*psf)));
}

} // namespace

extern const Quellenart quellePsf{"PSF", erkennt, oeffnen};

std::optional<int> PsfSchrift::glyphFuer(char32_t zeichen) const
{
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
    if (auto t =
            Export::psfTabelleLesen(*datei, [&zuordnung](int glyph, char32_t z) { zuordnung.eintragen(z, glyph); });
        !t) {
        return E::fehler(schriftFehler(name, t.meldung()));
    }
    s.unicode = zuordnung.tabelle();
    return s;
}

} // namespace Import
