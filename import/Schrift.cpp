/*
 * Opens a font from a file, standard input, a PNG sheet or bytes in memory, and checks the numbers
 * callers pass before the source sees them. Each way in pairs a Schriftdaten with an Anfrage and
 * hands both to oeffnen, which keeps the resulting Quelle for later questions.
 */
#include "import/Schrift.hpp"

#include "import/sources/Liste.hpp"

namespace Import {
namespace {

// The message in pixelGroesseSetzen spells this number out, so both must change together.
constexpr int MAX_PIXELGROESSE = 1000;

} // namespace

Schrift::Schrift(std::unique_ptr<Quelle> quelle, std::string name) : quelle_(std::move(quelle)), name_(std::move(name))
{
}
// Leaves the moved-from object with a null quelle_, which nearly every other member dereferences.
Schrift::Schrift(Schrift&&) noexcept = default;
Schrift& Schrift::operator=(Schrift&&) noexcept = default;
Schrift::~Schrift() = default;

Ergebnis<Schrift> Schrift::oeffnen(Schriftdaten daten, const Anfrage& anfrage)
{
    auto quelle = quelleOeffnen(std::move(daten), anfrage);
    if (!quelle) {
        return Ergebnis<Schrift>::fehler(quelle.meldung());
    }
    return Schrift(std::move(*quelle), anfrage.name);
}

Ergebnis<Schrift> Schrift::laden(const std::string& pfad, const Tabellenangabe* tabelle)
{
    auto daten = Schriftdaten::lesen(pfad);
    if (!daten) {
        return Ergebnis<Schrift>::fehler(daten.meldung());
    }
    Anfrage anfrage{pfad};
    anfrage.tabelle = tabelle;
    return oeffnen(std::move(*daten), anfrage);
}

Ergebnis<Schrift> Schrift::ausStandardeingabe(const Tabellenangabe* tabelle)
{
    auto daten = Schriftdaten::ausStandardeingabe();
    if (!daten) {
        return Ergebnis<Schrift>::fehler(daten.meldung());
    }
    Anfrage anfrage{std::string(STANDARDEINGABE)};
    anfrage.tabelle = tabelle;
    return oeffnen(std::move(*daten), anfrage);
}

Ergebnis<Schrift> Schrift::ausBogen(std::string_view png, const Bogenangabe& angabe, int glyphBreite, int glyphHoehe,
                                    const std::string& name)
{
    // Passing &angabe selects the sheet source, which tests only that pointer and not the bytes.
    return oeffnen(Schriftdaten(std::string(png)), Anfrage{name, &angabe, glyphBreite, glyphHoehe});
}

Ergebnis<Schrift> Schrift::ausDaten(std::string daten, const std::string& name)
{
    return oeffnen(Schriftdaten(std::move(daten)), Anfrage{name});
}

Status Schrift::schnittWaehlen(int index)
{
    const auto anzahl = static_cast<int>(schnitte().size());
    // The FreeType source indexes its strikes unchecked; a font without strikes refuses every
    // index here.
    if (index < 0 || index >= anzahl) {
        return Status::fehler(schriftFehler(name_, "diesen Bitmap-Schnitt gibt es nicht"));
    }
    return quelle_->schnittWaehlen(index);
}

Status Schrift::pixelGroesseSetzen(int pixel)
{
    // In a FreeType bitmap font no face is active until a strike is chosen, so this must come
    // first.
    if (art() != Art::Umriss) {
        return Status::fehler(schriftFehler(name_, "eine Pixelgröße gibt es nur für Umrissschriften"));
    }
    if (pixel < 1 || pixel > MAX_PIXELGROESSE) {
        return Status::fehler(
            schriftFehler(name_, "Pixelgröße " + std::to_string(pixel) + " liegt nicht zwischen 1 und 1000"));
    }
    return quelle_->pixelGroesseSetzen(pixel);
}

std::optional<GlyphBild> Schrift::glyph(int code)
{
    // The FreeType source narrows the code to eight bits: 321 would otherwise look up 65, an "A".
    if (code < 0 || code > 255) {
        return std::nullopt;
    }
    return quelle_->glyph(code);
}

} // namespace Import
