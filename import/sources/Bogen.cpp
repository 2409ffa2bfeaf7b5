// A PNG sheet of glyphs in code order, as the export draws one: opened when its geometry is given.
#include "export/formats/Bogen.hpp"
#include "export/formats/Png.hpp"
#include "glyphs/Zusatzglyphen.hpp"
#include "import/Quelle.hpp"

#include <algorithm>

namespace Import {
namespace {

class BogenQuelle final : public Quelle {
public:
    BogenQuelle(Export::Graubild bild, Export::Bogenraster raster, const Bogenangabe& angabe, int glyphBreite,
                int glyphHoehe)
        : bild_(std::move(bild)), raster_(raster), ersterCode_(angabe.ersterCode), codes_(angabe.codes),
          glyphBreite_(glyphBreite), glyphHoehe_(glyphHoehe), ersteZeichenzelle_(angabe.ersteZeichenzelle)
    {
        // The listed characters as far as the sheet has cells for them.
        const long long zellen = static_cast<long long>(raster_.spalten) * raster_.zeilen;
        for (const Codeauswahl::Bereich& b : angabe.zeichen) {
            for (char32_t z = b.von;
                 z <= b.bis && ersteZeichenzelle_ + static_cast<long long>(zeichen_.size()) < zellen; ++z) {
                if (Glyphen::unicodeSkalar(z)) {
                    zeichen_.push_back(z);
                }
            }
        }
    }

    [[nodiscard]] std::string beschreibung() const override
    {
        return "PNG-Bogen " + std::to_string(raster_.spalten) + " × " + std::to_string(raster_.zeilen) +
               " Zellen von " + std::to_string(raster_.zelleBreite) + " × " + std::to_string(raster_.zelleHoehe) +
               " Pixeln" + (raster_.gitter ? " mit Gitter" : "");
    }
    [[nodiscard]] int aufstieg() const override { return glyphHoehe_; }
    [[nodiscard]] std::vector<int> schnitte() const override { return {glyphHoehe_}; }

    // A cell by position: at a whole multiple of the glyph size scaled down (each pixel
    // set when its square is darker than half), otherwise as it stands, grey.
    [[nodiscard]] std::optional<GlyphBild> glyph(int code) override
    {
        if (codes_.empty()) {
            return zelle(code - ersterCode_);
        }
        const auto it = std::lower_bound(codes_.begin(), codes_.end(), code);
        if (it == codes_.end() || *it != code) {
            return std::nullopt;
        }
        return zelle(static_cast<int>(it - codes_.begin()));
    }
    // A listed character: its cell after the codes'.
    [[nodiscard]] std::optional<GlyphBild> zeichenGlyph(char32_t zeichen) override
    {
        const auto it = std::lower_bound(zeichen_.begin(), zeichen_.end(), zeichen);
        if (it == zeichen_.end() || *it != zeichen) {
            return std::nullopt;
        }
        return zelle(ersteZeichenzelle_ + static_cast<int>(it - zeichen_.begin()));
    }
    // The sheet's map is the stated list; without one it has none.
    [[nodiscard]] std::optional<std::vector<char32_t>> zeichenListe() const override
    {
        return zeichen_.empty() ? std::nullopt : std::optional(zeichen_);
    }

private:
    [[nodiscard]] std::optional<GlyphBild> zelle(int z)
    {
        if (z < 0 || z >= raster_.spalten * raster_.zeilen) {
            return std::nullopt;
        }
        GlyphBild bild;
        if (const auto g = Export::zelleAlsGlyph(bild_, raster_, z, glyphBreite_, glyphHoehe_)) {
            zelle_.assign(static_cast<std::size_t>(glyphBreite_) * static_cast<std::size_t>(glyphHoehe_), 0);
            for (int r = 0; r < glyphHoehe_; ++r) {
                for (int c = 0; c < glyphBreite_; ++c) {
                    zelle_[static_cast<std::size_t>(r * glyphBreite_ + c)] = g->pixel(r, c) ? 0xFF : 0;
                }
            }
            bild.breite = glyphBreite_;
            bild.hoehe = glyphHoehe_;
        } else {
            zelle_ = Export::zellDunkelheit(bild_, raster_, z);
            bild.breite = raster_.zelleBreite;
            bild.hoehe = raster_.zelleHoehe;
        }
        bild.erste = zelle_.data();
        bild.abstand = bild.breite;
        bild.grau = true;
        bild.vorschub = bild.breite;
        return bild;
    }

    Export::Graubild bild_;
    Export::Bogenraster raster_;
    int ersterCode_;
    std::vector<int> codes_; // the listed codes in their cells' order; empty: from ersterCode_ on
    int glyphBreite_;
    int glyphHoehe_;
    std::vector<std::uint8_t> zelle_; // the last cell handed out
    int ersteZeichenzelle_;
    std::vector<char32_t> zeichen_; // rising: the stated list, one cell each
};

// A sheet is no font a file's bytes could be told from: it is one when its geometry is given.
[[nodiscard]] bool erkennt(std::string_view /*daten*/, const Anfrage& anfrage)
{
    return anfrage.bogen != nullptr;
}

[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& a)
{
    using E = Ergebnis<std::unique_ptr<Quelle>>;
    auto bild = Export::pngLesen(daten.ansicht());
    if (!bild) {
        return E::fehler(schriftFehler(a.name, bild.meldung()));
    }
    auto raster =
        Export::bogenRaster(*bild, a.bogen->spalten, a.bogen->zeilen, a.bogen->zelle, a.glyphBreite, a.glyphHoehe);
    if (!raster) {
        return E::fehler(schriftFehler(a.name, raster.meldung()));
    }
    return std::unique_ptr<Quelle>(
        std::make_unique<BogenQuelle>(std::move(*bild), *raster, *a.bogen, a.glyphBreite, a.glyphHoehe));
}

} // namespace

extern const Quellenart quelleBogen{"PNG-Bogen", erkennt, oeffnen};

} // namespace Import
