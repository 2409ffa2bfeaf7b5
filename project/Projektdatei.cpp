#include "project/Projektdatei.hpp"

#include "glyphs/DimensionLesen.hpp"

#include <new>

namespace Projektdatei {
namespace {

constexpr std::string_view ZEILENENDE = "\r\n";

// Hands out the lines of a text one after another, without their line ends.
class Zeilen {
public:
    explicit Zeilen(std::string_view inhalt) : rest_(inhalt) {}

    [[nodiscard]] bool naechste(std::string_view& zeile)
    {
        if (rest_.empty()) {
            return false;
        }
        const auto ende = rest_.find('\n');
        if (ende == std::string_view::npos) {
            zeile = rest_;
            rest_ = {};
        } else {
            zeile = rest_.substr(0, ende);
            rest_.remove_prefix(ende + 1);
        }
        // Also at the very end: a file cut right after the CR of its last CR LF.
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.remove_suffix(1);
        }
        return true;
    }

private:
    std::string_view rest_;
};

} // namespace

std::string text(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    std::size_t groesse = 16;
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        groesse += satz.SYMBOLE[code].size() + satz.BEMERKUNGEN[code].size() + 3;
    }
    std::string aus;
    aus.reserve(groesse);
    aus += MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2);
    aus += ZEILENENDE;
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        aus += satz.SYMBOLE[code];
        aus += ';';
        aus += satz.BEMERKUNGEN[code];
        aus += ZEILENENDE;
    }
    return aus;
}

int einlesen(MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view inhalt)
{
    Zeilen zeilen(inhalt);
    std::string_view zeile;
    if (!zeilen.naechste(zeile)) {
        return 0;
    }
    int k = 0;
    for (; k < MODUL_ALLGEMEIN::ANZAHL_CODES && zeilen.naechste(zeile); ++k) {
        const auto trenner = zeile.find(';');
        if (trenner == std::string_view::npos) {
            satz.SYMBOLE[k] = std::string(zeile);
            satz.BEMERKUNGEN[k] = std::to_string(k);
        } else {
            satz.SYMBOLE[k] = std::string(zeile.substr(0, trenner));
            satz.BEMERKUNGEN[k] = std::string(zeile.substr(trenner + 1));
        }
    }
    return k;
}

Status schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad)
{
    return Datei::schreibenAtomar(pfad, text(satz));
}

Ergebnis<std::string> anfangLesen(const std::string& pfad)
{
    // A binary file is recognised at its first NUL, without reading all of it.
    auto inhalt = Datei::lesen(pfad, ZEILEN, true);
    if (inhalt && inhalt->find('\0') != std::string::npos) {
        std::string meldung = pfad;
        meldung.append(" ist keine Projektdatei (sie enth\xC3\xA4lt Null-Bytes).");
        return Ergebnis<std::string>::fehler(std::move(meldung));
    }
    return inhalt;
}

Status lesen(MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad)
{
    const auto inhalt = anfangLesen(pfad);
    if (!inhalt) {
        return Status::fehler(inhalt.meldung());
    }
    // Read into a copy, so that running out of memory halfway changes nothing.
    try {
        MODUL_ALLGEMEIN::Zeichensatz neu = satz;
        einlesen(neu, *inhalt);
        satz = std::move(neu);
    } catch (const std::bad_alloc&) {
        std::string meldung = "Die Datei kann nicht gelesen werden (zu wenig Arbeitsspeicher): ";
        meldung.append(pfad);
        return Status::fehler(std::move(meldung));
    }
    return erledigt();
}

std::string_view ersteZeile(std::string_view inhalt)
{
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    if (inhalt.substr(0, BOM.size()) == BOM) {
        inhalt.remove_prefix(BOM.size());
    }
    Zeilen zeilen(inhalt);
    std::string_view zeile;
    return zeilen.naechste(zeile) ? zeile : std::string_view{};
}

Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> mitEigenerDimension(std::string_view inhalt, int* datensaetze)
{
    if (inhalt.empty()) {
        // Would read as dimension 0x0 and fail on the glyph lengths; say what it is.
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler("die Projektdatei ist leer");
    }
    const auto antwort = MODUL_ALLGEMEIN::dimensionLesen(ersteZeile(inhalt));
    if (antwort.fehler) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(*antwort.fehler);
    }
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = antwort.dimension;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    const int gelesen = einlesen(satz, inhalt);
    if (datensaetze != nullptr) {
        *datensaetze = gelesen;
    }
    return satz;
}

bool nenntDimension(std::string_view ersteZeile)
{
    return ersteZeile.find_first_of("0123456789") != std::string_view::npos;
}

Ergebnis<MODUL_ALLGEMEIN::Dimension> dimension(std::string_view inhalt)
{
    const std::string_view zeile = ersteZeile(inhalt);
    if (!nenntDimension(zeile)) {
        return Ergebnis<MODUL_ALLGEMEIN::Dimension>::fehler(std::string(MELDUNG_KEINE_DIMENSION));
    }
    auto antwort = MODUL_ALLGEMEIN::dimensionLesen(zeile);
    if (antwort.fehler) {
        return Ergebnis<MODUL_ALLGEMEIN::Dimension>::fehler(std::move(*antwort.fehler));
    }
    return antwort.dimension;
}

Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> mitEigenerDimensionLesen(const std::string& pfad)
{
    const auto inhalt = anfangLesen(pfad);
    if (!inhalt) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(inhalt.meldung());
    }
    if (const auto d = dimension(*inhalt); !d) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(pfad + ": " + d.meldung());
    }
    auto satz = mitEigenerDimension(*inhalt);
    if (!satz) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(pfad + ": " + satz.meldung());
    }
    return satz;
}

} // namespace Projektdatei
