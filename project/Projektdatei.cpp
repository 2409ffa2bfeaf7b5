#include "project/Projektdatei.hpp"

#include "glyphs/DimensionLesen.hpp"
#include "project/Metrikzeilen.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <new>
#include <vector>

namespace Projektdatei {
namespace {

constexpr std::string_view ZEILENENDE = "\r\n";

// Hands out the lines of a text one after another, without their line ends: CR LF, LF
// and a lone CR (old Mac files) each end a line. Two single-byte searches (memchr), the
// LF found once per LF, not per line: a search for either byte would look at each byte in
// turn, and a search for LF per line would scan a CR-only text again for every line.
class Zeilen {
public:
    explicit Zeilen(std::string_view inhalt) : text_(inhalt), lf_(inhalt.find('\n')) {}

    [[nodiscard]] bool naechste(std::string_view& zeile)
    {
        if (pos_ >= text_.size()) {
            return false;
        }
        if (lf_ != std::string_view::npos && lf_ < pos_) {
            lf_ = text_.find('\n', pos_);
        }
        const auto cr = text_.substr(0, lf_).find('\r', pos_);
        const auto ende = cr != std::string_view::npos ? cr : lf_;
        if (ende == std::string_view::npos) {
            zeile = text_.substr(pos_);
            pos_ = text_.size();
            return true;
        }
        zeile = text_.substr(pos_, ende - pos_);
        const bool crlf = text_[ende] == '\r' && ende + 1 < text_.size() && text_[ende + 1] == '\n';
        pos_ = ende + (crlf ? 2 : 1);
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t lf_;
};

// Takes a file's bytes block by block and keeps its first lines, each cut to the length a
// line of its kind can sensibly have, so that no file costs more memory than about
// ZEILEN * (MAX_BITTEXT + MAX_BEMERKUNG) bytes. The bytes kept are the file's own, line
// ends included. A NUL byte in those lines marks the file as no project.
class Begrenzer {
public:
    Begrenzer(std::size_t zeilen, std::vector<std::string>* warnungen)
        : zeilen_(zeilen), warnungen_(warnungen), zeilenGrenzeFest_(zeilen < ZEILEN_MIT_METRIK)
    {
    }

    // False once enough is read.
    [[nodiscard]] bool nimm(std::string_view stueck)
    {
        std::size_t i = 0;
        std::size_t lf = stueck.find('\n');                         // the next LF at or after i, found once per LF
        nullImBlock_ = stueck.find('\0') != std::string_view::npos; // so lines need no search of their own
        while (i < stueck.size() && !fertig()) {
            if (nachCr_) {
                // The LF of a CR LF belongs to the line the CR ended.
                nachCr_ = false;
                if (stueck[i] == '\n') {
                    text_.push_back('\n');
                    ++i;
                }
                continue;
            }
            // Two single-byte searches (memchr) instead of one for either byte, which looks at
            // each byte in turn: a gigabyte line is read at the disk's speed.
            if (lf != std::string_view::npos && lf < i) {
                lf = stueck.find('\n', i);
            }
            const auto cr = stueck.substr(0, lf).find('\r', i);
            const auto ende = cr != std::string_view::npos ? cr : lf;
            inhalt(stueck.substr(i, ende == std::string_view::npos ? std::string_view::npos : ende - i));
            if (ende == std::string_view::npos || nullByte_ || nachNull_) {
                break;
            }
            text_.push_back(stueck[ende]);
            nachCr_ = stueck[ende] == '\r';
            zeileBeenden();
            i = ende + 1;
        }
        return !fertig() && !nullByte_;
    }

    // The text once the file has ended (or enough was read).
    [[nodiscard]] std::string abschliessen()
    {
        if (!fertig() && (bitsGekuerzt_ || restGekuerzt_)) {
            warnen(); // a last line without a line end
        }
        return std::move(text_);
    }

    void reservieren(std::size_t bytes) { text_.reserve(bytes); }
    [[nodiscard]] bool nullByte() const { return nullByte_; }

private:
    [[nodiscard]] bool fertig() const { return gelesen_ >= zeilen_ && !nachCr_; }
    [[nodiscard]] bool datensatz() const { return gelesen_ >= 1 && gelesen_ < ZEILEN; }

    void anhaengen(std::string_view teil, std::size_t& laenge, std::size_t grenze, bool& gekuerzt)
    {
        const std::size_t platz = grenze - std::min(laenge, grenze);
        if (teil.size() > platz) {
            gekuerzt = true;
            teil = teil.substr(0, platz);
        }
        text_.append(teil);
        laenge += teil.size();
    }

    void inhalt(std::string_view teil)
    {
        if (nullImBlock_ && teil.find('\0') != std::string_view::npos) {
            if (gelesen_ < ZEILEN) {
                nullByte_ = true;
            } else {
                // After the glyphs a NUL only ends the metrics and extras, at the line before it.
                text_.resize(zeilenAnfang_);
                gelesen_ = zeilen_;
                nachNull_ = true;
            }
            return;
        }
        if (nachNull_) {
            return;
        }
        if (datensatz() && !inBemerkung_) {
            const auto trenner = teil.find(';');
            anhaengen(teil.substr(0, trenner), bitLaenge_, bitGrenze_, bitsGekuerzt_);
            if (trenner == std::string_view::npos) {
                return;
            }
            text_.push_back(';');
            inBemerkung_ = true;
            teil.remove_prefix(trenner + 1);
        }
        anhaengen(teil, restLaenge_, grenze(), restGekuerzt_);
    }

    [[nodiscard]] std::size_t grenze() const
    {
        return datensatz() ? MAX_BEMERKUNG : (imZusatz_ ? Zusatzzeilen::MAX_ZEILE : MAX_ZEILE);
    }

    // A first line naming a cell larger than the grid lets its bit texts be read whole.
    void bitGrenzeSetzen()
    {
        const auto d = MODUL_ALLGEMEIN::dimensionLesen(ersteZeile(text_));
        if (d) {
            const auto pixel = static_cast<std::size_t>(d->BREITE) * static_cast<std::size_t>(d->HOEHE);
            bitGrenze_ = std::max(MAX_BITTEXT, std::min(pixel + 1, MAX_BITTEXT_GROSS));
        }
    }

    // A marker of extra glyphs among the metrics lines lets the lines it announces be read.
    void zusatzErkennen()
    {
        if (gelesen_ < ZEILEN || zeilenGrenzeFest_ || text_.size() <= zeilenAnfang_) {
            return;
        }
        // The line without its end, and without the LF of the CR LF before it.
        std::string_view zeile = std::string_view(text_).substr(zeilenAnfang_, text_.size() - zeilenAnfang_ - 1);
        if (!zeile.empty() && zeile.front() == '\n') {
            zeile.remove_prefix(1);
        }
        const auto k = Zusatzzeilen::kennung(zeile);
        if (k) {
            imZusatz_ = true;
            zeilen_ = std::max(zeilen_, gelesen_ + 1 + std::min(k->anzahl, Glyphen::MAX_ZUSATZGLYPHEN));
        }
    }

    void warnen()
    {
        if (warnungen_ == nullptr) {
            return;
        }
        std::string kopf = "Zeile " + std::to_string(gelesen_ + 1);
        if (datensatz()) {
            kopf.append(" (Code ").append(std::to_string(gelesen_ - 1)).append(")");
        }
        if (bitsGekuerzt_) {
            warnungen_->push_back(kopf + ": der Bit-Text ist länger als " + std::to_string(bitGrenze_) +
                                  " Zeichen und wurde gekürzt");
        }
        if (restGekuerzt_) {
            warnungen_->push_back(kopf + (datensatz() ? ": die Bemerkung ist länger als " : ": länger als ") +
                                  std::to_string(grenze()) + " Bytes, gekürzt");
        }
    }

    void zeileBeenden()
    {
        if (bitsGekuerzt_ || restGekuerzt_) {
            warnen();
        }
        zusatzErkennen();
        if (gelesen_ == 0) {
            bitGrenzeSetzen();
        }
        ++gelesen_;
        zeilenAnfang_ = text_.size();
        bitLaenge_ = restLaenge_ = 0;
        bitsGekuerzt_ = restGekuerzt_ = inBemerkung_ = false;
    }

    std::size_t zeilen_;
    std::vector<std::string>* warnungen_;
    std::string text_;
    std::size_t gelesen_ = 0;      // lines ended so far
    std::size_t zeilenAnfang_ = 0; // where the line being read starts in text_
    std::size_t bitLaenge_ = 0;
    std::size_t restLaenge_ = 0;
    bool inBemerkung_ = false;
    bool bitsGekuerzt_ = false;
    bool restGekuerzt_ = false;
    bool nachCr_ = false;
    bool nullByte_ = false;
    bool nachNull_ = false; // a NUL after the glyphs ended the reading
    bool nullImBlock_ = false;
    bool zeilenGrenzeFest_; // the caller wants only the lines it named
    std::size_t bitGrenze_ = MAX_BITTEXT;
    bool imZusatz_ = false; // past a marker of extra glyphs
};

// One record of a project text, as views into it.
struct Datensatz {
    std::string_view symbol;
    std::string_view bemerkung;
    bool ohneTrenner; // no ';': the remark is the code
};

struct Inhalt {
    std::vector<Datensatz> saetze;
    std::vector<std::string_view> metrik; // the lines after the 257th, up to a marker of extras
    std::vector<std::string_view> zusatz; // from that marker on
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
        if (Zusatzzeilen::kennung(zeile)) {
            aus.zusatz.push_back(zeile);
            break;
        }
        aus.metrik.push_back(zeile);
    }
    if (!aus.zusatz.empty()) {
        while (aus.zusatz.size() <= Glyphen::MAX_ZUSATZGLYPHEN + 1 && zeilen.naechste(zeile)) {
            aus.zusatz.push_back(zeile);
        }
    }
    return aus;
}

// Whether a string has no fitting room for `laenge` bytes: too little, or so much more that
// keeping it would hold on to the memory of a huge line read before.
[[nodiscard]] bool brauchtNeuenPlatz(const std::string& s, std::size_t laenge)
{
    return s.capacity() < laenge || s.capacity() > 2 * laenge + 64;
}

} // namespace

std::string text(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    // The lines after the records first, so the whole text gets its room at once: growing
    // it at the end would copy the records into fresh memory twice their size.
    const std::string metrik = Metrikzeilen::text(satz.METRIK, satz.DIMENSION2);
    const std::string zusatz = Zusatzzeilen::text(satz.ZUSATZ, satz.DIMENSION2);
    std::size_t groesse = 16 + metrik.size() + zusatz.size();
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
    aus += metrik;
    aus += zusatz;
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
    auto zusatz = Zusatzzeilen::lesen(zerlegt.zusatz, static_cast<int>(ZEILEN + zerlegt.metrik.size() + 1),
                                      satz.DIMENSION2, metrik.metrik.codeseite);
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
    satz.ZUSATZ = std::move(zusatz.glyphen);
    if (hinweise != nullptr) {
        *hinweise = std::move(metrik.hinweise);
        hinweise->insert(hinweise->end(), zusatz.hinweise.begin(), zusatz.hinweise.end());
    }
    return static_cast<int>(anzahl);
}

Status schreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad)
{
    return Datei::schreibenAtomar(pfad, text(satz));
}

std::size_t hoechstensBytes(std::size_t zeilen)
{
    // The first line and those after the records at most MAX_ZEILE and CR LF; a record
    // its bit text, ";", its remark and CR LF.
    const std::size_t saetze = std::min(zeilen, ZEILEN) - std::min<std::size_t>(zeilen, 1);
    return (zeilen - saetze) * (MAX_ZEILE + 2) + saetze * (MAX_BITTEXT_GROSS + MAX_BEMERKUNG + 3);
}

namespace {

[[nodiscard]] Ergebnis<std::string> ergebnis(Begrenzer& begrenzer, std::string_view name)
{
    if (begrenzer.nullByte()) {
        std::string meldung(name);
        meldung.append(" ist keine Projektdatei (sie enth\xC3\xA4lt Null-Bytes).");
        return Ergebnis<std::string>::fehler(std::move(meldung));
    }
    return begrenzer.abschliessen();
}

[[nodiscard]] Ergebnis<std::string> zuWenigSpeicher(std::string_view name)
{
    std::string meldung = "Die Datei kann nicht gelesen werden (zu wenig Arbeitsspeicher): ";
    meldung.append(name);
    return Ergebnis<std::string>::fehler(std::move(meldung));
}

} // namespace

Ergebnis<std::string> anfangLesen(const std::string& pfad, std::vector<std::string>* warnungen, std::size_t zeilen)
{
    Begrenzer begrenzer(zeilen, warnungen);
    try {
        // As much room as the file can fill, at most what the caps allow ("-" is standard
        // input, not a file of that name in the working folder).
        begrenzer.reservieren(static_cast<std::size_t>(std::min<std::uintmax_t>(
            (pfad == Datei::STANDARD_STROM ? 0 : Datei::laenge(pfad).value_or(0)) + 1, hoechstensBytes(zeilen))));
        const auto gelesen =
            Datei::stueckweiseLesen(pfad, [&](std::string_view stueck) { return begrenzer.nimm(stueck); });
        if (!gelesen) {
            return Ergebnis<std::string>::fehler(gelesen.meldung());
        }
        return ergebnis(begrenzer, pfad);
    } catch (const std::bad_alloc&) {
        return zuWenigSpeicher(pfad);
    }
}

Ergebnis<std::string> anfangAus(const std::vector<std::string_view>& bloecke, std::string_view name,
                                std::vector<std::string>* warnungen, std::size_t zeilen)
{
    Begrenzer begrenzer(zeilen, warnungen);
    try {
        for (const auto block : bloecke) {
            if (!begrenzer.nimm(block)) {
                break;
            }
        }
        return ergebnis(begrenzer, name);
    } catch (const std::bad_alloc&) {
        return zuWenigSpeicher(name);
    }
}

std::string zuWenigDatensaetze(int datensaetze)
{
    if (datensaetze >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return {};
    }
    return "nur " + std::to_string(datensaetze) + " von " + std::to_string(MODUL_ALLGEMEIN::ANZAHL_CODES) +
           " Datens\xC3\xA4tzen gelesen";
}

Status lesen(MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& pfad, std::vector<std::string>* hinweise)
{
    std::vector<std::string> gekuerzt;
    const auto inhalt = anfangLesen(pfad, &gekuerzt);
    if (!inhalt) {
        return Status::fehler(inhalt.meldung());
    }
    // Only moving the finished records in can no longer fail.
    try {
        std::vector<std::string> metrik;
        const int gelesen = einlesen(satz, *inhalt, &metrik);
        if (hinweise != nullptr) {
            *hinweise = std::move(gekuerzt);
            hinweise->insert(hinweise->end(), metrik.begin(), metrik.end());
            if (const auto zuWenig = zuWenigDatensaetze(gelesen); !zuWenig.empty()) {
                hinweise->push_back(zuWenig);
            }
        }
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

Ergebnis<MODUL_ALLGEMEIN::Dimension> eigeneDimension(std::string_view inhalt)
{
    if (inhalt.empty()) {
        // Would read as dimension 0x0 and fail on the glyph lengths; say what it is.
        return Ergebnis<MODUL_ALLGEMEIN::Dimension>::fehler("die Projektdatei ist leer");
    }
    return MODUL_ALLGEMEIN::dimensionLesen(ersteZeile(inhalt));
}

std::vector<std::string_view> bitTexte(std::string_view inhalt)
{
    std::vector<std::string_view> texte;
    texte.reserve(MODUL_ALLGEMEIN::ANZAHL_CODES);
    for (const Datensatz& satz : zerlegen(inhalt).saetze) {
        texte.push_back(satz.symbol);
    }
    return texte;
}

Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> mitEigenerDimension(std::string_view inhalt, int* datensaetze,
                                                           std::vector<std::string>* hinweise)
{
    const auto antwort = eigeneDimension(inhalt);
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

Ergebnis<MODUL_ALLGEMEIN::Dimension> rasterDimension(std::string_view inhalt)
{
    auto d = dimension(inhalt);
    if (!d) {
        return d;
    }
    if (const auto gezeigt = MODUL_ALLGEMEIN::rasterZeigt(*d); !gezeigt) {
        return Ergebnis<MODUL_ALLGEMEIN::Dimension>::fehler(gezeigt.meldung());
    }
    return d;
}

Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> mitEigenerDimensionLesen(const std::string& pfad,
                                                                std::vector<std::string>* hinweise)
{
    std::vector<std::string> gekuerzt;
    const auto inhalt = anfangLesen(pfad, &gekuerzt);
    if (!inhalt) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(inhalt.meldung());
    }
    if (const auto d = dimension(*inhalt); !d) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(pfad + ": " + d.meldung());
    }
    int datensaetze = 0;
    std::vector<std::string> metrik;
    auto satz = mitEigenerDimension(*inhalt, &datensaetze, &metrik);
    if (!satz) {
        return Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>::fehler(pfad + ": " + satz.meldung());
    }
    if (hinweise != nullptr) {
        *hinweise = std::move(gekuerzt);
        hinweise->insert(hinweise->end(), metrik.begin(), metrik.end());
        if (const auto zuWenig = zuWenigDatensaetze(datensaetze); !zuWenig.empty()) {
            hinweise->push_back(zuWenig);
        }
        for (auto& h : *hinweise) {
            h = pfad + ": " + h;
        }
    }
    // The font's name defaults to the file's.
    satz->PROJEKT_DATEI = pfad;
    return satz;
}

} // namespace Projektdatei
