// The export's table read back (or a text cut from one): 256 glyphs of 16 x 24 pixels.
#include "export/seed/Tabelle.hpp"
#include "import/Quelle.hpp"

#include <array>

namespace Import {
namespace {

// Opens an export table as a font source and hands its glyphs out as packed one-bit rows. The text
// is first matched by its opening characters, then decoded as a whole, and the result is kept in
// the source object. Each valid glyph request packs one table bitmap into a single row buffer
// shared by all requests, so a returned picture holds only until the next such request.
class TabellenQuelle final : public Quelle {
public:
    TabellenQuelle(Export::TabellenGlyphen tabelle, std::string name) : tabelle_(tabelle), name_(std::move(name)) {}

    [[nodiscard]] std::string beschreibung() const override { return "Export-Tabelle 16 × 24"; }
    [[nodiscard]] int aufstieg() const override { return Export::TABELLEN_HOEHE; }
    [[nodiscard]] std::vector<int> schnitte() const override { return {Export::TABELLEN_HOEHE}; }
    // The table holds glyphs only: the project's metrics stay.
    [[nodiscard]] bool mitMetrik() const override { return false; }
    [[nodiscard]] Status rasterPruefen(int breite, int hoehe) const override
    {
        if (breite == Export::TABELLEN_BREITE && hoehe == Export::TABELLEN_HOEHE) {
            return erledigt();
        }
        return Status::fehler("Die Export-Tabelle " + name_ + " hat Glyphen von 16 × 24 Pixeln; die Dimension ist " +
                              std::to_string(breite) + " × " + std::to_string(hoehe) + ".");
    }

    // By position: the table's codes are the project's.
    [[nodiscard]] std::optional<GlyphBild> glyph(int code) override
    {
        if (code < 0 || code >= Export::TABELLEN_CODES) {
            return std::nullopt;
        }
        const Glyphen::Bitmap& b = tabelle_[static_cast<std::size_t>(code)];
        // Bits are only OR-ed in below, so without this the pixels of the previous glyph would
        // stay.
        zeilen_.fill(0);
        for (int z = 0; z < Export::TABELLEN_HOEHE; ++z) {
            for (int s = 0; s < Export::TABELLEN_BREITE; ++s) {
                if (b.pixel(z, s)) {
                    // Two bytes a row, the leftmost pixel in the top bit: row 3, column 10 is byte
                    // 3 * 2 + 1 = 7, mask 0x80 >> 2 = 0x20.
                    zeilen_[static_cast<std::size_t>(z * 2 + s / 8)] |=
                        static_cast<std::uint8_t>(0x80U >> static_cast<unsigned>(s % 8));
                }
            }
        }
        GlyphBild bild;
        bild.breite = Export::TABELLEN_BREITE;
        bild.hoehe = Export::TABELLEN_HOEHE;
        // Points into this object, so the picture must not outlive the source.
        bild.erste = zeilen_.data();
        bild.abstand = 2;
        bild.vorschub = Export::TABELLEN_BREITE;
        return bild;
    }

private:
    Export::TabellenGlyphen tabelle_;
    std::string name_;
    std::array<std::uint8_t, Export::TABELLEN_HOEHE * 2> zeilen_{}; // the last glyph handed out
};

// Lines that only an export table (or a text cut from one) starts with.
[[nodiscard]] bool erkennt(std::string_view d, const Anfrage& /*anfrage*/)
{
    // Only the local view is shortened; the text itself keeps its leading blanks for the decoder.
    while (!d.empty() && (d.front() == ' ' || d.front() == '\t' || d.front() == '\r' || d.front() == '\n')) {
        d.remove_prefix(1);
    }
    return d.starts_with("FONT:") || d.starts_with(".db ") || d.starts_with(";");
}

[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& anfrage)
{
    auto tabelle = Export::tabelleDecodieren(daten.ansicht());
    if (!tabelle) {
        return Ergebnis<std::unique_ptr<Quelle>>::fehler(schriftFehler(anfrage.name, tabelle.meldung()));
    }
    return std::unique_ptr<Quelle>(std::make_unique<TabellenQuelle>(*tabelle, anfrage.name));
}

} // namespace

// `extern` gives the object external linkage, which a const at namespace scope does not have by
// default.
extern const Quellenart quelleTabelle{"Export-Tabelle", erkennt, oeffnen};

} // namespace Import
