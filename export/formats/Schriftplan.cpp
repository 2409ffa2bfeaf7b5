/*
 * Turns a character set into the plan the pixel font tables are written from, and checks that such
 * a plan fits them. schriftPlanen gathers the glyphs first, then derives the units per pixel from
 * the widest advance and the kerning from the glyphs' positions, and lets planPruefen judge the
 * result. A glyph's index is its place in the list, so nothing may be inserted, removed or
 * reordered once the kerning stands. planPruefen and the plan's own methods read nothing but the
 * plan.
 */
#include "export/formats/Schriftplan.hpp"

#include "export/Zahltext.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Windows1252.hpp"

#include <algorithm>
#include <cstdlib>

namespace Export {
namespace {

// What the doubling in einheitenWaehlen aims for, not a limit: where the 16-bit bounds stop it
// earlier, the em stays smaller.
constexpr int ZIEL_EINHEITEN_JE_EM = 1024;
// Coordinates and advances are 16-bit fields; a pixel grid this wide still fits.
constexpr int MAX_KOORDINATE = 32767;

// The project's name (Windows-1252 bytes) as UTF-8, control characters left out.
[[nodiscard]] std::string familienName(std::string_view bytes)
{
    std::string s;
    for (const char c : bytes) {
        // The character is tested, not the byte: 0x80 becomes U+20AC and stays, while a byte
        // without a character is dropped. The name can come out empty, so the caller needs a
        // fallback.
        const auto z = Glyphen::windows1252(static_cast<std::uint8_t>(c));
        if (z && *z >= 0x20 && (*z < 0x7F || *z >= 0xA0)) {
            Glyphen::utf8Anhaengen(s, *z);
        }
    }
    return s;
}

// A power of two, so FreeType's scaling of a pixel is exact; no more than the widest glyph
// and the em leave room for in their 16-bit fields, which a very wide or flat cell needs.
[[nodiscard]] int einheitenWaehlen(int hoehe, int breitester, int gewuenscht)
{
    // A wish is taken as it is, power of two or not; planPruefen refuses it later if the em or a
    // coordinate grows too large.
    if (gewuenscht > 0) {
        return gewuenscht;
    }
    int e = 1;
    // A cell 14 high with glyphs 8 wide reaches 896 at 64 and so doubles once more, to 128 and an
    // em of 1792. At 16 high with a glyph 1000 wide it stops at 32, because 64 * 1000 exceeds
    // 32767; the em is then 512.
    while (hoehe * e < ZIEL_EINHEITEN_JE_EM && hoehe * e * 2 <= MAX_EINHEITEN_JE_EM &&
           breitester * e * 2 <= MAX_KOORDINATE) {
        e *= 2;
    }
    return e;
}

// A hollow box one pixel inside the cell's width: what a missing character shows. A cell
// too small for a box is filled, so the font always has an outline (a TrueType font without
// any is refused by the browsers' sanitizer).
[[nodiscard]] Glyphen::Bitmap notdefBild(int breite, int hoehe, int aufstieg)
{
    Glyphen::Bitmap b(breite, hoehe);
    const int rechts = breite - 2;
    // The box stands on the baseline and is three quarters of the cell high: 8x16 with an ascent
    // of 12 gives rows 0 to 11 and columns 0 to 6, with column 7 left as the gap to the next
    // glyph.
    const int oben = std::max(0, aufstieg - std::max(1, (hoehe * 3) / 4));
    const int unten = std::max(oben, aufstieg - 1);
    // With fewer than three columns or rows the frame would have no hollow inside. An ascent of 0
    // ends here too, since both edges then fall on row 0.
    if (rechts < 2 || unten - oben < 2) {
        b.alleSetzen(true);
        return b;
    }
    for (int x = 0; x <= rechts; ++x) {
        b.setzen(oben, x, true);
        b.setzen(unten, x, true);
    }
    for (int y = oben; y <= unten; ++y) {
        b.setzen(y, 0, true);
        b.setzen(y, rechts, true);
    }
    return b;
}

} // namespace

std::string glyphName(char32_t zeichen)
{
    std::string s = zeichen > 0xFFFF ? "u" : "uni";
    Zahltext::hex(s, static_cast<std::uint32_t>(zeichen), zeichen > 0xFFFF ? 5 : 4);
    return s;
}

std::string codeName(int code)
{
    std::string s = "code";
    Zahltext::hex(s, static_cast<std::uint32_t>(code), 2);
    return s;
}

bool Schriftplan::festeBreite() const
{
    // 0 means that no advance has been seen yet, which works because glyphs without an advance are
    // skipped. A plan in which no glyph has one counts as fixed.
    int erste = 0;
    for (const Planglyph& g : glyphen) {
        if (g.vorschub == 0) {
            continue;
        }
        if (erste == 0) {
            erste = g.vorschub;
        } else if (g.vorschub != erste) {
            return false;
        }
    }
    return true;
}

std::vector<std::pair<char32_t, std::uint16_t>> Schriftplan::zuordnung() const
{
    std::vector<std::pair<char32_t, std::uint16_t>> z;
    z.reserve(glyphen.size() + 16);
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        for (const char32_t c : glyphen[i].zeichen) {
            // The index fits 16 bits as long as the plan keeps to MAX_GLYPHEN, which planPruefen
            // checks.
            z.emplace_back(c, static_cast<std::uint16_t>(i));
        }
    }
    // A character belongs to the first glyph that claims it.
    std::stable_sort(z.begin(), z.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // unique keeps the first of equal neighbours, and the stable sort has left those in glyph
    // order: if glyphs 3 and 7 both claim U+00A0, glyph 3 keeps it.
    z.erase(std::unique(z.begin(), z.end(), [](const auto& a, const auto& b) { return a.first == b.first; }), z.end());
    return z;
}

namespace {

// The set's pairs between glyphs of the plan, by glyph index; a pair whose glyph was left
// out has nothing to stand between.
std::vector<Glyphen::Kernpaar> kernPlanen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Schriftplan& plan)
{
    // From code to glyph index, -1 where the code has no glyph. Left-out codes shift the indices,
    // so they can't be computed from the code.
    std::vector<int> index(MODUL_ALLGEMEIN::ANZAHL_CODES, -1);
    for (std::size_t i = 0; i < plan.glyphen.size(); ++i) {
        if (const int c = plan.glyphen[i].code; c >= 0 && c < MODUL_ALLGEMEIN::ANZAHL_CODES) {
            index[static_cast<std::size_t>(c)] = static_cast<int>(i);
        }
    }
    std::vector<Glyphen::Kernpaar> paare;
    for (const auto& p : satz.METRIK.kerning) {
        const int l = index[static_cast<std::size_t>(p.links & 0xFF)];
        const int r = index[static_cast<std::size_t>(p.rechts & 0xFF)];
        if (l >= 0 && r >= 0) {
            paare.push_back({l, r, p.wert});
        }
    }
    std::sort(paare.begin(), paare.end(),
              [](const auto& a, const auto& b) { return std::pair(a.links, a.rechts) < std::pair(b.links, b.rechts); });
    return paare;
}

} // namespace

Status planPruefen(const Schriftplan& plan)
{
    if (plan.glyphen.size() > static_cast<std::size_t>(MAX_GLYPHEN)) {
        return Status::fehler("Zu viele Glyphen für eine TrueType-Schrift: " + std::to_string(plan.glyphen.size()) +
                              ", höchstens " + std::to_string(MAX_GLYPHEN) + " (mit .notdef).");
    }
    if (plan.breite < 1 || plan.hoehe < 1 || plan.aufstieg < 0 || plan.aufstieg > plan.hoehe) {
        return Status::fehler("Die Zelle " + std::to_string(plan.breite) + "x" + std::to_string(plan.hoehe) +
                              " mit dem Aufstieg " + std::to_string(plan.aufstieg) + " ergibt keine Schrift.");
    }
    // Multiplied in 64 bits, so a huge units value can't overflow before it is compared. 16 rows
    // at 64 units give 1024 and pass; 300 rows give 19200 and are refused.
    const long long em = static_cast<long long>(plan.hoehe) * plan.einheiten;
    if (plan.einheiten < 1 || em < 16 || em > MAX_EINHEITEN_JE_EM) {
        return Status::fehler("Einheiten je Pixel " + std::to_string(plan.einheiten) + ": das Geviert (Zellhöhe " +
                              std::to_string(plan.hoehe) + " mal Einheiten) muss 16 bis " +
                              std::to_string(MAX_EINHEITEN_JE_EM) + " Einheiten messen.");
    }
    int breitester = plan.breite;
    for (const Planglyph& g : plan.glyphen) {
        // The picture's width counts beside the advance, because pixels may reach further right
        // than the advance does.
        breitester = std::max({breitester, g.vorschub, g.bild.breite()});
        if (g.vorschub < 0) {
            return Status::fehler("Glyphe " + g.name + ": negativer Vorschub.");
        }
    }
    // At 64 units, 511 pixels come to 32704 and fit, while 512 come to 32768 and don't.
    if (static_cast<long long>(breitester) * plan.einheiten > MAX_KOORDINATE ||
        static_cast<long long>(plan.hoehe) * plan.einheiten > MAX_KOORDINATE) {
        return Status::fehler("Die Zelle ist bei " + std::to_string(plan.einheiten) +
                              " Einheiten je Pixel zu groß für die Koordinaten einer TrueType-Schrift.");
    }
    for (const auto& k : plan.kerning) {
        // The sign is dropped, so pairs moved together and pairs moved apart have the same limit.
        if (static_cast<long long>(std::abs(k.wert)) * plan.einheiten > MAX_KOORDINATE) {
            return Status::fehler("Das Kerning " + std::to_string(k.wert) + " ist bei " +
                                  std::to_string(plan.einheiten) +
                                  " Einheiten je Pixel zu groß für eine TrueType-Schrift.");
        }
    }
    if (plan.gewicht < 1 || plan.gewicht > 1000) {
        return Status::fehler("Schriftstärke " + std::to_string(plan.gewicht) + ": erlaubt sind 1 bis 1000.");
    }
    return erledigt();
}

Ergebnis<Schriftplan> schriftPlanen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const PixelschriftOptionen& optionen)
{
    using E = Ergebnis<Schriftplan>;
    const auto bilder = glyphenLesen(satz, optionen.codes, true);
    if (!bilder) {
        return E::fehler(bilder.meldung());
    }
    Schriftplan plan;
    plan.breite = satz.DIMENSION2.BREITE;
    plan.hoehe = satz.DIMENSION2.HOEHE;
    plan.aufstieg = Glyphen::aufstieg(satz);
    plan.gewicht = optionen.gewicht;
    plan.stil = optionen.gewicht >= 600 ? "Bold" : "Regular";
    plan.codeseite = satz.METRIK.codeseite;
    plan.zeitstempel = optionen.zeitstempel;
    plan.familie = familienName(Glyphen::schriftName(satz));
    // Also reached when the project has a name but none of its characters survived the filter.
    if (plan.familie.empty()) {
        plan.familie = familienName(optionen.ersatzName);
    }
    if (plan.familie.empty()) {
        plan.familie = "Zeichensatz";
    }
    const std::string vorbelegt = MODUL_ALLGEMEIN::vorbelegungsSymbol(satz.DIMENSION2);
    const auto folge = optionen.codes.folge();
    plan.glyphen.reserve(folge.size() + 1);
    // Index 0 must be .notdef, since a font's character map uses glyph 0 for "no such character".
    // Its code of -1 keeps it out of the kerning.
    plan.glyphen.push_back({-1, ".notdef", {}, plan.breite, notdefBild(plan.breite, plan.hoehe, plan.aufstieg)});
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const int c = folge[i];
        const int vorschub = Glyphen::vorschub(satz, c);
        const bool voreingestellt = satz.SYMBOLE[static_cast<std::size_t>(c)] == vorbelegt;
        // A preset glyph is dropped even if it has an advance, an empty one only without. Pictures
        // run parallel to `folge`, so the index i must advance over dropped codes too.
        if (!optionen.leereBehalten && (voreingestellt || ((*bilder)[i].leer() && vorschub == 0))) {
            continue;
        }
        Planglyph g{c, {}, {}, vorschub, (*bilder)[i]};
        const auto liste = Glyphen::alleZeichen(plan.codeseite, static_cast<std::uint8_t>(c));
        for (const char32_t z : liste.alle()) {
            g.zeichen.push_back(z);
        }
        // SfntLesen finds a code without a character again by searching `post` for exactly this
        // codeName, so both sides must use the same function.
        g.name = g.zeichen.empty() ? codeName(c) : glyphName(g.zeichen.front());
        plan.glyphen.push_back(std::move(g));
    }
    for (const Codeauswahl::Bereich& b : optionen.unicode) {
        for (const Glyphen::Zusatzglyphe& z : satz.ZUSATZ.bereich(b.von, b.bis)) {
            // Standing after the glyphs of the codes, an extra glyph loses a character both claim,
            // as zuordnung favours the lower index. With code -1 it takes no part in kerning.
            plan.glyphen.push_back({-1, glyphName(z.codepunkt), {z.codepunkt}, Glyphen::vorschub(satz, z), z.bild});
        }
    }
    int breitester = plan.breite;
    for (const Planglyph& g : plan.glyphen) {
        breitester = std::max(breitester, g.vorschub);
    }
    // Both measures are raised to at least 1, because with zeros nothing would end the doubling.
    // planPruefen still sees the real cell and refuses an empty one.
    plan.einheiten = einheitenWaehlen(std::max(1, plan.hoehe), std::max(1, breitester), optionen.einheitenProPixel);
    // A monospaced font's missing character is as wide as every other.
    if (plan.festeBreite()) {
        for (const Planglyph& g : plan.glyphen) {
            if (g.code >= 0 && g.vorschub > 0) {
                plan.glyphen.front().vorschub = g.vorschub;
                break;
            }
        }
    }
    plan.kerning = kernPlanen(satz, plan);
    if (auto ok = planPruefen(plan); !ok) {
        return E::fehler(ok.meldung());
    }
    return plan;
}

} // namespace Export
