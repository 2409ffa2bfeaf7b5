/*
 * Turns the text a user gives to name characters into codes and Unicode ranges, and writes such
 * selections back as text. Small readers check one number, range or "U+" item; the list readers
 * cut at commas, hand each piece down and stop at the first message. listeLesen collects through a
 * table of flags, so its codes rise without repeats, while lesen appends and keeps order and
 * repeats. The two readers with a Unicode part take the "U+" items out first, pass the rest to one
 * of those two, and finish with ordnen, on whose separate, rising ranges enthaelt and
 * unicodeAnzahl rely.
 */
#include "glyphs/Codeauswahl.hpp"

#include "glyphs/Windows1252.hpp"
#include "glyphs/Zeichensatz.hpp"

#include "glyphs/Zusatzglyphen.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace Codeauswahl {
namespace {

// Plain decimal digits, 0..255; leading zeros are fine, signs and spaces are not.
[[nodiscard]] std::optional<int> code(std::string_view text)
{
    // Eight digits are the most taken, so wert reaches at most 99999999 and cannot overflow an
    // int. Leading zeros count toward the eight. The limit of 255 is left to the callers, which
    // report it with a message of its own.
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int wert = 0;
    for (const char c : text) {
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

// Unlike code, this sets no limit on the length. lesen asks it first, so "999999999" with its nine
// digits is reported as outside 0 to 255, although code gives nothing for it.
[[nodiscard]] bool istZahl(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Decimal, or hex after "0x"/"0X", as font converters write codes; no sign, no blank.
[[nodiscard]] std::optional<int> zahl(std::string_view text)
{
    // A bare "0x" fails the size test and ends in code, which refuses the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        // Six hex digits end at 0xFFFFFF, which still fits an int.
        if (text.size() > 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
            return std::nullopt;
        }
        int wert = 0;
        for (const char c : text) {
            // Setting bit 0x20 turns "A".."F" into "a".."f", so both cases share one formula: "C4"
            // gives 12, then 12 * 16 + 4 = 196.
            wert = wert * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        return wert;
    }
    return code(text);
}

// The user's text for a message: UTF-8 as typed, but no control character that would
// move the terminal's cursor or start an escape sequence.
[[nodiscard]] std::string sichtbar(std::string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Zero when no byte follows, so a final 0xC2 fails the C1 test and is copied as it is.
        const auto folge = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (b < 0x20 || b == 0x7F) {
            aus += Glyphen::sichtbarAlsUtf8(std::string_view(&text[i], 1));
        } else if (b == 0xC2 && folge >= 0x80 && folge <= 0x9F) {
            aus += "\xEF\xBF\xBD"; // a C1 control in UTF-8
            // The one replacement character stands for both bytes; without this step the second
            // would be copied alone and leave broken UTF-8.
            ++i;
        } else {
            aus += text[i];
        }
    }
    return aus;
}

} // namespace

namespace {

// One item of a list: a code or a range A-B.
[[nodiscard]] Ergebnis<std::vector<int>> stueckLesen(std::string_view stueck, std::string_view ganz)
{
    using Codes = Ergebnis<std::vector<int>>;
    const auto imBereich = [](int c) { return c >= 0 && c < MODUL_ALLGEMEIN::ANZAHL_CODES; };
    const auto strich = stueck.find('-', stueck.starts_with("0x") || stueck.starts_with("0X") ? 2 : 0);
    const auto von = zahl(stueck.substr(0, strich));
    // A single code is read as a range from itself to itself, so the checks and the loop below
    // serve both forms. A missing end, as in "-5" or "65-", leaves an empty text that zahl
    // refuses, and "1-2-3" fails because its second half "2-3" holds a dash.
    const auto bis = strich == std::string_view::npos ? von : zahl(stueck.substr(strich + 1));
    if (!von || !bis) {
        return Codes::fehler("\xE2\x80\x9E" + sichtbar(stueck) + "\xE2\x80\x9C in \xE2\x80\x9E" + sichtbar(ganz) +
                             "\xE2\x80\x9C ist kein Code und kein Bereich A-B (dezimal oder 0x hexadezimal)");
    }
    if (!imBereich(*von) || !imBereich(*bis)) {
        return Codes::fehler("Code au\xC3\x9F"
                             "erhalb von 0 bis 255: " +
                             sichtbar(stueck));
    }
    if (*von > *bis) {
        return Codes::fehler("Bereich l\xC3\xA4uft r\xC3\xBC"
                             "ckw\xC3\xA4rts: " +
                             sichtbar(stueck));
    }
    std::vector<int> codes;
    for (int c = *von; c <= *bis; ++c) {
        codes.push_back(c);
    }
    return codes;
}

} // namespace

Ergebnis<std::vector<int>> listeLesen(std::string_view text)
{
    using Codes = Ergebnis<std::vector<int>>;
    // One flag per code both sorts and removes repeats: "70,65-66,65" gives 65, 66, 70.
    // stueckLesen has already held each code to the table's bounds.
    std::array<bool, MODUL_ALLGEMEIN::ANZAHL_CODES> gewaehlt{};
    std::size_t anfang = 0;
    while (true) {
        const auto komma = text.find(',', anfang);
        // Without a further comma, komma is npos and substr cuts the huge length back to the end
        // of the text. Empty text or a trailing comma thus still yields an empty piece, which
        // stueckLesen refuses.
        const auto stueck = stueckLesen(text.substr(anfang, komma - anfang), text);
        if (!stueck) {
            return Codes::fehler(stueck.meldung());
        }
        for (const int c : *stueck) {
            gewaehlt[static_cast<std::size_t>(c)] = true;
        }
        if (komma == std::string_view::npos) {
            break;
        }
        anfang = komma + 1;
    }
    std::vector<int> codes;
    for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
        if (gewaehlt[static_cast<std::size_t>(c)]) {
            codes.push_back(c);
        }
    }
    return codes;
}

// Looks from each i for the last j of an unbroken run and writes that run as one item: 32, 33, 34,
// 196 becomes "32-34,196". Only neighbours in the vector are compared, so codes out of order are
// not brought together.
std::string listeText(const std::vector<int>& codes)
{
    std::string s;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) {
            ++j;
        }
        s.append(s.empty() ? "" : ",").append(std::to_string(codes[i]));
        if (j > i) {
            s.append("-").append(std::to_string(codes[j]));
        }
        i = j + 1;
    }
    return s;
}

// The order of the tests settles texts that could be read in two ways: digits come first, so "5"
// is code 5, and the test for one character comes before the one for a list, so "," is not split.
// Codes are appended as they come, repeats included: "66", "65", "66" gives 66, 65, 66.
Ergebnis<std::vector<int>> lesen(const std::vector<std::string>& angaben)
{
    using Codes = Ergebnis<std::vector<int>>;
    std::vector<int> codes;
    if (angaben.empty()) {
        for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
            codes.push_back(c);
        }
        return codes;
    }
    const auto imBereich = [](int c) { return c >= 0 && c < MODUL_ALLGEMEIN::ANZAHL_CODES; };
    for (const std::string& angabe : angaben) {
        // A dash at position 0 makes no range, so a lone "-" goes on to the test for one
        // character.
        const auto strich = angabe.find('-');
        if (istZahl(angabe)) {
            const auto c = code(angabe);
            if (!c || !imBereich(*c)) {
                return Codes::fehler("Code au\xC3\x9F"
                                     "erhalb von 0 bis 255: " +
                                     angabe);
            }
            codes.push_back(*c);
        } else if (strich != std::string::npos && strich > 0 && istZahl(angabe.substr(0, strich)) &&
                   istZahl(angabe.substr(strich + 1))) {
            const auto von = code(angabe.substr(0, strich));
            const auto bis = code(angabe.substr(strich + 1));
            if (!von || !bis || !imBereich(*von) || !imBereich(*bis)) {
                return Codes::fehler("Code au\xC3\x9F"
                                     "erhalb von 0 bis 255: " +
                                     angabe);
            }
            if (*von > *bis) {
                return Codes::fehler("Bereich l\xC3\xA4uft r\xC3\xBC"
                                     "ckw\xC3\xA4rts: " +
                                     angabe);
            }
            for (int c = *von; c <= *bis; ++c) {
                codes.push_back(c);
            }
        } else if (const auto b = Glyphen::einZeichenAusUtf8(angabe)) {
            codes.push_back(*b);
        } else if (angabe.find(',') != std::string::npos || angabe.find("0x") != std::string::npos ||
                   angabe.find("0X") != std::string::npos) {
            // "65,0x41-0x45": the list as --codes reads it, in the order given.
            std::size_t anfang = 0;
            // A hex range without a comma, such as "0x41-0x45", also ends up here, since istZahl
            // refuses the "x" in the decimal branches above.
            while (true) {
                const auto komma = angabe.find(',', anfang);
                const auto stueck = stueckLesen(std::string_view(angabe).substr(anfang, komma - anfang), angabe);
                if (!stueck) {
                    return Codes::fehler(stueck.meldung());
                }
                codes.insert(codes.end(), stueck->begin(), stueck->end());
                if (komma == std::string::npos) {
                    break;
                }
                anfang = komma + 1;
            }
        } else {
            return Codes::fehler("kein Code, Bereich oder Zeichen aus Windows-1252: \"" + sichtbar(angabe) + "\"");
        }
    }
    return codes;
}

} // namespace Codeauswahl

namespace Codeauswahl {
namespace {

[[nodiscard]] bool istUnicode(std::string_view stueck)
{
    return stueck.size() >= 2 && (stueck[0] == 'U' || stueck[0] == 'u') && stueck[1] == '+';
}

// "U+0416": the scalar value; nothing when it is none of the form.
[[nodiscard]] std::optional<char32_t> codepunkt(std::string_view text)
{
    if (!istUnicode(text)) {
        return std::nullopt;
    }
    text.remove_prefix(2);
    // Six digits keep the value within 0xFFFFFF. Whether it is a scalar value is judged in
    // unicodeStueck, so "U+110000" gets the message about the limit, not the one about the form.
    if (text.size() < 4 || text.size() > 6 ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        return std::nullopt;
    }
    char32_t wert = 0;
    for (const char c : text) {
        wert = wert * 16 + static_cast<char32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return wert;
}

[[nodiscard]] Ergebnis<Bereich> unicodeStueck(std::string_view stueck, std::string_view ganz)
{
    using E = Ergebnis<Bereich>;
    const auto strich = stueck.find('-');
    // Each end needs its own "U+": "U+0400-04FF" is refused because codepunkt gives nothing for
    // "04FF".
    const auto von = codepunkt(stueck.substr(0, strich));
    const auto bis = strich == std::string_view::npos ? von : codepunkt(stueck.substr(strich + 1));
    if (!von || !bis) {
        return E::fehler("\xE2\x80\x9E" + sichtbar(stueck) + "\xE2\x80\x9C in \xE2\x80\x9E" + sichtbar(ganz) +
                         "\xE2\x80\x9C ist kein Zeichen U+XXXX und kein Bereich U+XXXX-U+YYYY");
    }
    for (const char32_t c : {*von, *bis}) {
        if (!Glyphen::unicodeSkalar(c)) {
            return E::fehler(Glyphen::codepunktText(c) +
                             " ist kein Unicode-Zeichen (h\xC3\xB6"
                             "chstens U+10FFFF, keine Surrogate): " +
                             sichtbar(stueck));
        }
    }
    if (*von > *bis) {
        return E::fehler("Bereich l\xC3\xA4uft r\xC3\xBC"
                         "ckw\xC3\xA4rts: " +
                         sichtbar(stueck));
    }
    return Bereich{*von, *bis};
}

// After sorting by start, a range can touch only the last one kept, so one pass is enough to merge
// them.
void ordnen(std::vector<Bereich>& bereiche)
{
    std::sort(bereiche.begin(), bereiche.end(), [](Bereich a, Bereich b) { return a.von < b.von; });
    std::vector<Bereich> aus;
    for (const Bereich b : bereiche) {
        // The + 1 joins neighbours as well as overlaps: U+0400-U+040F and U+0410-U+044F become
        // U+0400-U+044F.
        if (!aus.empty() && b.von <= aus.back().bis + 1) {
            // The larger end wins because a range may lie inside the one before: U+0410-U+0420
            // must not shorten U+0400-U+04FF.
            aus.back().bis = std::max(aus.back().bis, b.bis);
        } else {
            aus.push_back(b);
        }
    }
    bereiche = std::move(aus);
}

// Splits a list into its "U+" items, which go to `unicode`, and the rest, joined again.
[[nodiscard]] Ergebnis<std::string> unicodeHeraus(std::string_view text, std::vector<Bereich>& unicode)
{
    std::string rest;
    std::size_t anfang = 0;
    while (true) {
        const auto komma = text.find(',', anfang);
        const std::string_view stueck = text.substr(anfang, komma - anfang);
        // Just the start of the piece counts, so "65-U+0042" stays with the codes and is refused
        // there.
        if (istUnicode(stueck)) {
            const auto b = unicodeStueck(stueck, text);
            if (!b) {
                return Ergebnis<std::string>::fehler(b.meldung());
            }
            // If a later piece fails, the ranges added so far remain in `unicode`; both callers
            // then give up the whole selection.
            unicode.push_back(*b);
        } else {
            rest.append(rest.empty() ? "" : ",").append(stueck);
        }
        if (komma == std::string_view::npos) {
            break;
        }
        anfang = komma + 1;
    }
    return rest;
}

} // namespace

std::size_t MitUnicode::unicodeAnzahl() const
{
    std::size_t n = 0;
    for (const Bereich b : unicode) {
        // Both ends count: U+0400-U+04FF gives 0x4FF - 0x400 + 1 = 256. Overlapping ranges would
        // be counted twice.
        n += static_cast<std::size_t>(b.bis - b.von) + 1;
    }
    return n;
}

bool MitUnicode::enthaelt(char32_t zeichen) const
{
    // Finds the first range that starts after the character; the one before it is the only one
    // that can hold it. With U+0400-U+04FF and U+20AC, U+0500 lands on the second, and the first
    // ends too early, so the answer is no. An empty vector gives begin and thus false.
    const auto it =
        std::upper_bound(unicode.begin(), unicode.end(), zeichen, [](char32_t c, Bereich b) { return c < b.von; });
    return it != unicode.begin() && zeichen <= std::prev(it)->bis;
}

Ergebnis<MitUnicode> listeMitUnicodeLesen(std::string_view text)
{
    using E = Ergebnis<MitUnicode>;
    MitUnicode aus;
    const auto rest = unicodeHeraus(text, aus.unicode);
    if (!rest) {
        return E::fehler(rest.meldung());
    }
    // With "U+" items alone the codes stay empty. Empty text has neither part and still goes to
    // listeLesen, which supplies the message for the empty item.
    if (!rest->empty() || aus.unicode.empty()) {
        auto codes = listeLesen(*rest);
        if (!codes) {
            return E::fehler(codes.meldung());
        }
        aus.codes = std::move(*codes);
    }
    ordnen(aus.unicode);
    return aus;
}

Ergebnis<MitUnicode> mitUnicodeLesen(const std::vector<std::string>& angaben)
{
    using E = Ergebnis<MitUnicode>;
    MitUnicode aus;
    std::vector<std::string> codes;
    for (const std::string& angabe : angaben) {
        // Texts without "U+" go to lesen untouched; unicodeHeraus would split a lone "," into two
        // empty pieces and lose it.
        if (angabe.find("U+") == std::string::npos && angabe.find("u+") == std::string::npos) {
            codes.push_back(angabe);
            continue;
        }
        const auto rest = unicodeHeraus(angabe, aus.unicode);
        if (!rest) {
            return E::fehler(rest.meldung());
        }
        if (!rest->empty()) {
            codes.push_back(*rest);
        }
    }
    // lesen takes an empty vector to mean all 256 codes, so it must not be called when only "U+"
    // items were given. With no texts at all, that is the wanted result.
    if (!codes.empty() || aus.unicode.empty()) {
        auto gelesen = lesen(codes);
        if (!gelesen) {
            return E::fehler(gelesen.meldung());
        }
        aus.codes = std::move(*gelesen);
    }
    ordnen(aus.unicode);
    return aus;
}

// Writes the ranges as they stand, without merging; a range of one character gets no dash.
std::string unicodeText(const std::vector<Bereich>& bereiche)
{
    std::string s;
    for (const Bereich b : bereiche) {
        s.append(s.empty() ? "" : ",").append(Glyphen::codepunktText(b.von));
        if (b.bis != b.von) {
            s.append("-").append(Glyphen::codepunktText(b.bis));
        }
    }
    return s;
}

} // namespace Codeauswahl
