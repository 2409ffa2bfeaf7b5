#include "project/Projektdatei.hpp"

#include "glyphs/DimensionLesen.hpp"
#include "project/Metrikzeilen.hpp"

#include <array>
#include <charconv>
#include <new>
#include <vector>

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

// One record of a project text, as views into it.
struct Datensatz {
    std::string_view symbol;
    std::string_view bemerkung;
    bool ohneTrenner; // no ';': the remark is the code
};

struct Inhalt {
    std::vector<Datensatz> saetze;
    std::vector<std::string_view> metrik; // the lines after the 257th
};

[[nodiscard]] Inhalt zerlegen(std::string_view inhalt)
{
    Inhalt aus;
    auto& saetze = aus.saetze;
    Zeilen zeilen(inhalt);
    std::string_view zeile;
    if (!zeilen.naechste(zeile)) {
        return aus;
    }
    saetze.reserve(MODUL_ALLGEMEIN::ANZAHL_CODES);
    while (saetze.size() < MODUL_ALLGEMEIN::ANZAHL_CODES && zeilen.naechste(zeile)) {
        const auto trenner = zeile.find(';');
        if (trenner == std::string_view::npos) {
            saetze.push_back({zeile, {}, true});
        } else {
            saetze.push_back({zeile.substr(0, trenner), zeile.substr(trenner + 1), false});
        }
    }
    while (aus.metrik.size() <= Metrikzeilen::MAX_ZEILEN + 1 && zeilen.naechste(zeile)) {
        aus.metrik.push_back(zeile);
    }
    return aus;
}

// Whether a string has no fitting room for `laenge` bytes: too little, or so much more that
// keeping it would hold on to the memory of a huge line read before.
[[nodiscard]] bool brauchtNeuenPlatz(const std::string& s, std::size_t laenge)
{
    return s.capacity() < laenge || s.capacity() > 2 * laenge + 64;
}

// Where the 257th line ends (after its line feed), or the content's end when it has fewer.
[[nodiscard]] std::size_t endeDerDatensaetze(std::string_view inhalt)
{
    std::size_t pos = 0;
    for (std::size_t zeile = 0; zeile < ZEILEN; ++zeile) {
        const auto lf = inhalt.find('\n', pos);
        if (lf == std::string_view::npos) {
            return inhalt.size();
        }
        pos = lf + 1;
    }
    return pos;
}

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
    aus += Metrikzeilen::text(satz.METRIK);
    return aus;
}

int einlesen(MODUL_ALLGEMEIN::Zeichensatz& satz, std::string_view inhalt, std::vector<std::string>* hinweise)
{
    const auto zerlegt = zerlegen(inhalt);
    const auto& saetze = zerlegt.saetze;
    const std::size_t anzahl = saetze.size();
    std::array<char, 4> nummer{};
    const auto bemerkung = [&](std::size_t k) {
        if (!saetze[k].ohneTrenner) {
            return saetze[k].bemerkung;
        }
        const auto ende = std::to_chars(nummer.data(), nummer.data() + nummer.size(), k).ptr;
        return std::string_view(nummer.data(), static_cast<std::size_t>(ende - nummer.data()));
    };
    // First all the memory the records need, which is the only step that can fail and
    // changes no glyph; then the copying, which can no longer fail. Strings that fit are
    // reused, so reading a file again usually allocates nothing.
    std::vector<std::string> neu;
    for (std::size_t k = 0; k < anzahl; ++k) {
        const bool symbol = brauchtNeuenPlatz(satz.SYMBOLE[k], saetze[k].symbol.size());
        const bool text = brauchtNeuenPlatz(satz.BEMERKUNGEN[k], bemerkung(k).size());
        if ((symbol || text) && neu.empty()) {
            neu.resize(2 * anzahl);
        }
        if (symbol) {
            neu[2 * k].reserve(saetze[k].symbol.size());
        }
        if (text) {
            neu[2 * k + 1].reserve(bemerkung(k).size());
        }
    }
    auto metrik = Metrikzeilen::lesen(zerlegt.metrik);
    const auto uebernehmen = [&neu](std::string& ziel, std::size_t platz, std::string_view text) {
        if (brauchtNeuenPlatz(ziel, text.size())) {
            ziel.swap(neu[platz]);
        }
        ziel.assign(text);
    };
    for (std::size_t k = 0; k < anzahl; ++k) {
        uebernehmen(satz.SYMBOLE[k], 2 * k, saetze[k].symbol);
        uebernehmen(satz.BEMERKUNGEN[k], 2 * k + 1, bemerkung(k));
    }
    satz.METRIK = std::move(metrik.metrik);
    if (hinweise != nullptr) {
        *hinweise = std::move(metrik.hinweise);
    }
    return static_cast<int>(anzahl);
}

Status schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad)
{
    return Datei::schreibenAtomar(pfad, text(satz));
}

Ergebnis<std::string> anfangLesen(const std::string& pfad)
{
    // A binary file is recognised at its first NUL, without reading all of it.
    auto inhalt = Datei::lesen(pfad, ZEILEN + Metrikzeilen::MAX_ZEILEN + 2, true);
    // The reading stops at a NUL, so one can only be the last byte.
    if (inhalt && !inhalt->empty() && inhalt->back() == '\0') {
        // After the glyphs it only ends the metrics, at the line before it.
        if (endeDerDatensaetze(*inhalt) < inhalt->size()) {
            inhalt->resize(inhalt->rfind('\n') + 1);
            return inhalt;
        }
        std::string meldung = pfad;
        meldung.append(" ist keine Projektdatei (sie enth\xC3\xA4lt Null-Bytes).");
        return Ergebnis<std::string>::fehler(std::move(meldung));
    }
    return inhalt;
}

Status lesen(MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad, std::vector<std::string>* hinweise)
{
    const auto inhalt = anfangLesen(pfad);
    if (!inhalt) {
        return Status::fehler(inhalt.meldung());
    }
    // Only moving the finished records in can no longer fail.
    try {
        einlesen(satz, *inhalt, hinweise);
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

Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> mitEigenerDimension(std::string_view inhalt, int* datensaetze,
                                                            std::vector<std::string>* hinweise)
{
    if (inhalt.empty()) {
        // Would read as dimension 0x0 and fail on the glyph lengths; say what it is.
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler("die Projektdatei ist leer");
    }
    const auto antwort = MODUL_ALLGEMEIN::dimensionLesen(ersteZeile(inhalt));
    if (!antwort) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(antwort.meldung());
    }
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = *antwort;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    const int gelesen = einlesen(satz, inhalt, hinweise);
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
    return MODUL_ALLGEMEIN::dimensionLesen(zeile);
}

Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> mitEigenerDimensionLesen(const std::string& pfad,
                                                                 std::vector<std::string>* hinweise)
{
    const auto inhalt = anfangLesen(pfad);
    if (!inhalt) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(inhalt.meldung());
    }
    if (const auto d = dimension(*inhalt); !d) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(pfad + ": " + d.meldung());
    }
    auto satz = mitEigenerDimension(*inhalt, nullptr, hinweise);
    if (!satz) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(pfad + ": " + satz.meldung());
    }
    if (hinweise != nullptr) {
        for (auto& h : *hinweise) {
            h = pfad + ": " + h;
        }
    }
    // The font's name defaults to the file's.
    satz->PROJEKT_DATEI = pfad;
    return satz;
}

} // namespace Projektdatei
