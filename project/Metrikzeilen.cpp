/*
 * Converts the metrics of a glyph set to "key=value" lines under a marker line with a version, and
 * back. text() writes just what departs from the defaults or from the set's dimension, so plain
 * metrics give an empty text. lesen() checks the marker, then has zeileLesen() store each setting
 * or return the reason why the line is bad; the reason becomes a note with the line number, and
 * reading goes on. Comment lines and unknown keys are kept as they stand, up to a bound, so that
 * the next save writes them back.
 */
#include "project/Metrikzeilen.hpp"

#include "glyphs/Windows1252.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Metrikzeilen {
namespace {

constexpr std::string_view ZEILENENDE = "\r\n";
constexpr std::string_view LEER = " \t";
// Advances and the ascent may exceed what the formats take (the checks warn about that),
// but not without bound.
constexpr int MAX_WERT = 9999;
constexpr int MAX_ABSTAND = 255;

// The result is a view into `s` and lives no longer than that text. A CR is not trimmed, so a
// number with one behind it is refused by zahl().
[[nodiscard]] std::string_view getrimmt(std::string_view s)
{
    const auto a = s.find_first_not_of(LEER);
    if (a == std::string_view::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(LEER);
    return s.substr(a, e - a + 1);
}

// Plain decimal digits only, no sign, within 0..hoechstens.
[[nodiscard]] std::optional<int> zahl(std::string_view s, int hoechstens)
{
    // Five digits at most cannot overflow an int, so the result of from_chars needs no check.
    // "00065" reads as 65, while "000065" is refused for its length.
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int wert = 0;
    std::from_chars(s.data(), s.data() + s.size(), wert);
    if (wert > hoechstens) {
        return std::nullopt;
    }
    return wert;
}

// The version a marker line names, or nothing when it is none.
[[nodiscard]] std::optional<int> kennung(std::string_view zeile)
{
    zeile = getrimmt(zeile);
    if (zeile.substr(0, KENNUNG.size()) != KENNUNG) {
        return std::nullopt;
    }
    const auto version = zahl(getrimmt(zeile.substr(KENNUNG.size())), MAX_WERT);
    // The number must be set off by a blank or tab: a digit stuck to the marker word makes it
    // another word, not a version.
    if (!version || *version < 1 || zeile.size() == KENNUNG.size() ||
        LEER.find(zeile[KENNUNG.size()]) == std::string_view::npos) {
        return std::nullopt;
    }
    return version;
}

void zeileAnhaengen(std::string& aus, std::string_view schluessel, std::string_view wert)
{
    aus += schluessel;
    aus += '=';
    // A line end in a value would end the line; the rest would read as a bad line.
    for (const char c : wert) {
        aus += (c == '\r' || c == '\n') ? ' ' : c;
    }
    aus += ZEILENENDE;
}

// "Zeile 260 („advance 65=x“): WARUM"
[[nodiscard]] std::string hinweis(int nummer, std::string_view zeile, std::string_view warum)
{
    std::string text = "Zeile " + std::to_string(nummer) + " (\xE2\x80\x9E";
    // The line's bytes are Windows-1252; messages are UTF-8 and must not carry controls.
    text += Glyphen::sichtbarAlsUtf8(zeile.substr(0, 80));
    // The cut was made on Windows-1252 bytes, one for each character, so it cannot split a
    // character; the ellipsis shows that the line went on.
    if (zeile.size() > 80) {
        text += "\xE2\x80\xA6";
    }
    text += "\xE2\x80\x9C): ";
    text += warum;
    return text;
}

// The designer's guides: x-height, cap height and descender, each a number of rows.
const struct {
    std::string_view schluessel;
    std::optional<int> Glyphen::Metrik::*feld;
} HILFSLINIEN[] = {{"xheight", &Glyphen::Metrik::xhoehe},
                   {"capheight", &Glyphen::Metrik::versalhoehe},
                   {"descender", &Glyphen::Metrik::unterlaenge}};

// The outer optional is empty when the key is no guide; the inner one is merely the type of the
// field pointed to.
[[nodiscard]] std::optional<std::optional<int> Glyphen::Metrik::*> hilfslinie(std::string_view schluessel)
{
    for (const auto& h : HILFSLINIEN) {
        if (h.schluessel == schluessel) {
            return h.feld;
        }
    }
    return std::nullopt;
}

// "kern 65 86=-1": two codes after the key, a signed number of pixels.
[[nodiscard]] std::optional<std::string> kernLesen(Glyphen::Metrik& m, std::string_view codes, std::string_view wert)
{
    // `codes` comes trimmed, so the first blank parts the two codes. With "65 86 7" the second
    // part is "86 7", which zahl() refuses for the blank inside.
    const auto blank = codes.find_first_of(LEER);
    const auto links = blank == std::string_view::npos ? std::nullopt : zahl(codes.substr(0, blank), 255);
    const auto rechts = blank == std::string_view::npos ? std::nullopt : zahl(getrimmt(codes.substr(blank)), 255);
    if (!links || !rechts) {
        return "nennt keine zwei Codes 0..255 (wie kern 65 86=-1)";
    }
    // The sign is taken off here because zahl() knows none: "-1" becomes negative and "1", while
    // "+1" and "--1" are refused.
    const bool negativ = !wert.empty() && wert.front() == '-';
    const auto betrag = zahl(negativ ? wert.substr(1) : wert, Glyphen::MAX_KERNWERT);
    if (!betrag || *betrag == 0) {
        return "nennt kein Kerning -127..-1 oder 1..127";
    }
    // A kerning of 0 means that there is no such pair, which is why 0 is refused above. The first
    // line for a pair wins; for other keys a later line replaces the earlier value.
    if (Glyphen::kernwert(m.kerning, *links, *rechts) != 0) {
        return "nennt ein Paar ein zweites Mal";
    }
    auto paare = Glyphen::kernSetzen(m.kerning, *links, *rechts, negativ ? -*betrag : *betrag);
    if (!paare) {
        return "ist ein Kerningpaar \xC3\xBC"
               "ber der H\xC3\xB6"
               "chstzahl " +
               std::to_string(Glyphen::MAX_KERNPAARE);
    }
    // Replaced only on success, so a pair past the bound leaves the earlier ones as they were.
    m.kerning = std::move(*paare);
    return std::nullopt;
}

// Reads one line into `m`; the reason when it is a bad line.
[[nodiscard]] std::optional<std::string> zeileLesen(Glyphen::Metrik& m, std::string_view zeile)
{
    // Split at the first equals sign; later ones belong to the value, so "name=A=B" gives the name
    // "A=B".
    const auto gleich = zeile.find('=');
    if (gleich == std::string_view::npos) {
        return "ist keine Zeile der Form Schl\xC3\xBCssel=Wert";
    }
    std::string_view links = getrimmt(zeile.substr(0, gleich));
    const std::string_view wert = getrimmt(zeile.substr(gleich + 1));
    std::string_view code;
    // "advance 65=12" arrives here as "advance 65" and is parted into the key "advance" and the
    // code "65".
    if (const auto blank = links.find_first_of(LEER); blank != std::string_view::npos) {
        code = getrimmt(links.substr(blank));
        links = links.substr(0, blank);
    }
    const bool mitCode = !code.empty();
    if (links.empty()) {
        return "nennt keinen Schl\xC3\xBCssel";
    }
    if (links == "advance") {
        // A missing code is an empty text, which zahl() refuses like a wrong one.
        const auto c = zahl(code, Glyphen::ANZAHL_VORSCHUEBE - 1);
        if (!c) {
            return "nennt keinen Code 0..255 (wie advance 65=12)";
        }
        const auto v = zahl(wert, MAX_WERT);
        if (!v) {
            return "nennt keine Breite 0..9999";
        }
        m.vorschub[static_cast<std::size_t>(*c)] = *v;
        return std::nullopt;
    }
    if (links == "kern") {
        return kernLesen(m, code, wert);
    }
    if (const auto feld = hilfslinie(links)) {
        // With a code present the value is not even read, so both mistakes end in the one branch
        // below, and `mitCode` picks the reason.
        const auto v = mitCode ? std::nullopt : zahl(wert, MAX_WERT);
        if (!v) {
            return mitCode ? "nennt einen Code, wo keiner hingeh\xC3\xB6rt" : "nennt keine Zeilenzahl 0..9999";
        }
        m.*(*feld) = *v;
        return std::nullopt;
    }
    const bool bekannt = links == "ascent" || links == "spacing" || links == "name" || links == "codepage";
    if (!bekannt) {
        // Kept untrimmed and with its code, since nothing is known about what the key takes. The
        // bound on such lines is kept by lesen(), not here.
        m.fremdeZeilen.emplace_back(zeile);
        return std::nullopt;
    }
    if (mitCode) {
        return "nennt einen Code, wo keiner hingeh\xC3\xB6rt";
    }
    if (links == "ascent") {
        const auto v = zahl(wert, MAX_WERT);
        if (!v) {
            return "nennt keinen Aufstieg 0..9999";
        }
        m.aufstieg = *v;
    } else if (links == "spacing") {
        const auto v = zahl(wert, MAX_ABSTAND);
        if (!v) {
            return "nennt keinen Abstand 0..255";
        }
        m.abstand = *v;
    } else if (links == "name") {
        // As written: a CR inside would end the line for readers that take CR as a line end.
        std::string name(zeile.substr(gleich + 1));
        std::replace(name.begin(), name.end(), '\r', ' ');
        m.name = getrimmt(name);
    } else {
        const auto seite = Glyphen::codeseiteAusName(wert);
        if (!seite) {
            return "nennt keine bekannte Codepage (" + Glyphen::codeseitenNamen() + ")";
        }
        m.codeseite = *seite;
    }
    return std::nullopt;
}

// One note for all that a file has beyond what is kept: foreign lines past the room for
// them (from line `erste` on, `anzahl` of them) and lines past the last one read.
[[nodiscard]] std::string nichtBehaltenText(int erste, std::size_t anzahl, bool abgeschnitten)
{
    std::string text;
    if (anzahl > 0) {
        text = "Ab Zeile " + std::to_string(erste) + " werden " + std::to_string(anzahl) +
               " unbekannte Metrikzeilen nicht behalten (h\xC3\xB6"
               "chstens " +
               std::to_string(MAX_FREMDE) + " neben den bekannten Schl\xC3\xBCsseln)";
    }
    // Both parts can apply at once; the second then continues the sentence after a semicolon.
    if (abgeschnitten) {
        text += text.empty() ? "Nach" : "; nach";
        text += " Zeile " + std::to_string(ERSTE_ZEILE + static_cast<int>(MAX_ZEILEN)) +
                " werden keine Metrikzeilen mehr gelesen";
    }
    return text + ".";
}

} // namespace

// The marker is put in front last, once it is known that there is anything to mark. Known keys
// come out in a fixed order and foreign lines after them, whatever their order was in the file
// read.
std::string text(const Glyphen::Metrik& metrik, const MODUL_ALLGEMEIN::Dimension& dimension)
{
    std::string aus;
    // An ascent equal to the height is left out and so reads back as unset.
    if (metrik.aufstieg && *metrik.aufstieg != dimension.HOEHE) {
        zeileAnhaengen(aus, "ascent", std::to_string(*metrik.aufstieg));
    }
    if (metrik.abstand != Glyphen::STANDARD_ABSTAND) {
        zeileAnhaengen(aus, "spacing", std::to_string(metrik.abstand));
    }
    if (!metrik.name.empty()) {
        zeileAnhaengen(aus, "name", metrik.name);
    }
    if (metrik.codeseite != Glyphen::STANDARD_CODESEITE) {
        zeileAnhaengen(aus, "codepage", Glyphen::codeseitenName(metrik.codeseite));
    }
    // The guides, written only when set, so a project without them keeps its bytes.
    for (const auto& h : HILFSLINIEN) {
        // This asks whether a guide is set, not whether it is non-zero: a guide at 0 is written
        // too.
        if (const auto& v = metrik.*h.feld) {
            zeileAnhaengen(aus, h.schluessel, std::to_string(*v));
        }
    }
    for (int code = 0; code < Glyphen::ANZAHL_VORSCHUEBE; ++code) {
        // At a width of 8, an advance of 8 is left out and one of 12 becomes "advance 65=12".
        if (const auto& v = metrik.vorschub[static_cast<std::size_t>(code)]; v && *v != dimension.BREITE) {
            zeileAnhaengen(aus, "advance " + std::to_string(code), std::to_string(*v));
        }
    }
    // Pairs past the bound cannot come from the model; the reader would not take them back.
    const std::size_t paare = std::min(metrik.kerning.size(), Glyphen::MAX_KERNPAARE);
    for (std::size_t k = 0; k < paare; ++k) {
        const auto& p = metrik.kerning[k];
        zeileAnhaengen(aus, "kern " + std::to_string(p.links) + " " + std::to_string(p.rechts), std::to_string(p.wert));
    }
    // The same bound as in lesen(), so a file written here loses none of these lines when it is
    // read again.
    const std::size_t fremde = std::min(metrik.fremdeZeilen.size(), MAX_FREMDE);
    for (std::size_t k = 0; k < fremde; ++k) {
        aus += metrik.fremdeZeilen[k];
        aus += ZEILENENDE;
    }
    if (aus.empty()) {
        return aus;
    }
    std::string kennung(KENNUNG);
    kennung += ' ';
    kennung += std::to_string(VERSION);
    kennung += ZEILENENDE;
    return aus.insert(0, kennung);
}

// The first element must be the file's line ERSTE_ZEILE, as the line numbers in the notes are
// counted from there.
Gelesen lesen(const std::vector<std::string_view>& zeilen)
{
    Gelesen g;
    if (zeilen.empty()) {
        return g;
    }
    const auto version = kennung(zeilen.front());
    if (!version) {
        // A line that starts with the marker but has no usable version gets a note; any other
        // first line means there are no metrics, and the defaults are returned silently.
        if (getrimmt(zeilen.front()).substr(0, KENNUNG.size()) == KENNUNG) {
            g.hinweise.push_back(hinweis(ERSTE_ZEILE, zeilen.front(),
                                         "nennt keine Version (wie SFT-METRICS 1); die Metrik wird nicht gelesen."));
        }
        return g;
    }
    // A newer version is only noted: the keys known here are still read.
    if (*version > VERSION) {
        g.hinweise.push_back("Zeile " + std::to_string(ERSTE_ZEILE) + ": Metrik der Version " +
                             std::to_string(*version) + "; dieses Programm kennt Version " + std::to_string(VERSION) +
                             ", unbekannte Schl\xC3\xBCssel bleiben erhalten.");
    }
    // One more than MAX_ZEILEN because the marker line at index 0 does not count.
    const std::size_t anzahl = std::min(zeilen.size(), MAX_ZEILEN + 1);
    std::size_t nichtBehalten = 0;
    int ersteNichtBehaltene = 0;
    for (std::size_t k = 1; k < anzahl; ++k) {
        const std::string_view zeile = zeilen[k];
        const int nummer = ERSTE_ZEILE + static_cast<int>(k);
        if (getrimmt(zeile).empty()) {
            continue;
        }
        const std::size_t fremdeVorher = g.metrik.fremdeZeilen.size();
        // Tested before parsing, as a comment without an equals sign would otherwise be reported
        // as a bad line and lost.
        if (getrimmt(zeile).front() == '#') {
            g.metrik.fremdeZeilen.emplace_back(zeile);
        } else if (const auto warum = zeileLesen(g.metrik, zeile)) {
            g.hinweise.push_back(hinweis(nummer, zeile,
                                         *warum + "; \xC3\xBC"
                                                  "bersprungen."));
        }
        // A line adds one foreign line at most, so going back to the earlier count drops just this
        // one. The loop goes on, since known keys further down must still be read.
        if (g.metrik.fremdeZeilen.size() > MAX_FREMDE) {
            g.metrik.fremdeZeilen.resize(fremdeVorher);
            // Only the first line dropped sets the number; the others are merely counted, so a
            // long foreign block gives one note instead of hundreds.
            if (nichtBehalten++ == 0) {
                ersteNichtBehaltene = nummer;
            }
        }
    }
    const bool abgeschnitten = zeilen.size() > anzahl;
    if (nichtBehalten > 0 || abgeschnitten) {
        g.hinweise.push_back(nichtBehaltenText(ersteNichtBehaltene, nichtBehalten, abgeschnitten));
    }
    return g;
}

} // namespace Metrikzeilen
