/*
 * Builds tables of a TrueType font as byte strings from a font plan: head, hhea, hmtx, OS/2, name,
 * cmap, post and kern. The plan measures in pixels, and a pixel becomes plan.einheiten font units
 * on the way out. masse has to run first, because the tables with extents or bearings take its
 * boxes, which lie at the same index as the plan's glyphs. Each function returns only the contents
 * of its table; directory and checksums are not made here. Several values occur in two tables and
 * must agree, such as the bold flag, the number of full advances and the ascent and descent.
 */
#include "export/formats/Grundtabellen.hpp"

#include "export/formats/Sfnt.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <array>

namespace Export::Grundtabellen {
namespace {

using Glyphen::Codeseite;

// Seconds from 1904, where the format's dates begin, to 1970.
constexpr std::int64_t SEKUNDEN_1904_BIS_1970 = 2082844800;
constexpr std::uint32_t MAGISCHE_ZAHL = 0x5F0F3CF5;
// The baseline at y = 0, the left side bearing point at x = 0, whole pixels per em in the
// hinting, so the outlines meet the grid as drawn.
constexpr unsigned KOPF_FLAGGEN = 0x0001 | 0x0002 | 0x0008;
// Platform, encoding and language numbers as the records of cmap and name carry them. The records
// of cmap have to rise by platform and then by encoding, which is why zeichenzuordnung writes
// Unicode before Windows.
constexpr unsigned WINDOWS = 3;
constexpr unsigned WINDOWS_UNICODE_BMP = 1;
constexpr unsigned WINDOWS_UNICODE_VOLL = 10;
constexpr unsigned WINDOWS_ENGLISCH = 0x0409;
constexpr unsigned UNICODE_PLATTFORM = 0;
constexpr unsigned UNICODE_BMP = 3;
constexpr unsigned UNICODE_VOLL = 4;
constexpr int MAC_NAMEN = 258; // `post` version 2 numbers its own names after these

// Converts UTF-8 into the UTF-16 units the name table stores for the Windows platform. The input
// is expected to be valid UTF-8; a sequence cut off at the end of the text is decoded from the
// bytes that are there.
[[nodiscard]] std::u16string utf16(std::string_view utf8)
{
    std::u16string s;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For the euro sign, E2 82 AC, this gives 2, then 0x82, then 0x20AC.
        char32_t z = n == 1 ? b : b & (0x3FU >> (n - 1));
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
            z = (z << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3FU);
        }
        i += static_cast<std::size_t>(n);
        if (z > 0xFFFF) {
            // Characters beyond the first plane become a surrogate pair: U+1F600 leaves 0xF600 and
            // turns into D83D DE00.
            z -= 0x10000;
            s.push_back(static_cast<char16_t>(0xD800 + (z >> 10)));
            s.push_back(static_cast<char16_t>(0xDC00 + (z & 0x3FF)));
        } else {
            s.push_back(static_cast<char16_t>(z));
        }
    }
    return s;
}

// What PostScript takes as a name: printable ASCII without brackets, slash and percent.
[[nodiscard]] std::string postscriptName(const Schriftplan& plan)
{
    std::string s;
    for (const char c : plan.familie) {
        const auto u = static_cast<unsigned char>(c);
        // Works byte by byte, so both bytes of a letter such as ü fall away and Müller becomes
        // Mller.
        if (u > 32 && u < 127 && std::string_view("[](){}<>/%").find(c) == std::string_view::npos) {
            s.push_back(c);
        }
    }
    if (s.empty()) {
        s = "Zeichensatz";
    }
    // Keeps the name within 63 characters including the hyphen: with Bold, 58 characters of the
    // family remain. The style must not be longer than 62 characters, or the subtraction would
    // wrap.
    s = s.substr(0, 62 - plan.stil.size());
    return s + "-" + plan.stil;
}

// Both ends belong to the block. bit counts through the 128 range bits of OS/2, which os2 splits
// into four words.
struct Bereich {
    char32_t von;
    char32_t bis;
    int bit;
};

// The Unicode blocks OS/2 names, as far as pixel fonts draw them.
constexpr std::array<Bereich, 36> UNICODE_BEREICHE{{
    {0x0000, 0x007F, 0},     {0x0080, 0x00FF, 1},  {0x0100, 0x017F, 2},  {0x0180, 0x024F, 3},  {0x0250, 0x02AF, 4},
    {0x02B0, 0x02FF, 5},     {0x0300, 0x036F, 6},  {0x0370, 0x03FF, 7},  {0x0400, 0x052F, 9},  {0x0530, 0x058F, 10},
    {0x0590, 0x05FF, 11},    {0x0600, 0x06FF, 13}, {0x1E00, 0x1EFF, 29}, {0x1F00, 0x1FFF, 30}, {0x2000, 0x206F, 31},
    {0x2070, 0x209F, 32},    {0x20A0, 0x20CF, 33}, {0x20D0, 0x20FF, 34}, {0x2100, 0x214F, 35}, {0x2150, 0x218F, 36},
    {0x2190, 0x21FF, 37},    {0x2200, 0x22FF, 38}, {0x2300, 0x23FF, 39}, {0x2400, 0x243F, 40}, {0x2440, 0x245F, 41},
    {0x2460, 0x24FF, 42},    {0x2500, 0x257F, 43}, {0x2580, 0x259F, 44}, {0x25A0, 0x25FF, 45}, {0x2600, 0x26FF, 46},
    {0x2700, 0x27BF, 47},    {0xE000, 0xF8FF, 60}, {0xFB00, 0xFB4F, 62}, {0xFE70, 0xFEFF, 67}, {0xFFF0, 0xFFFF, 69},
    {0x10000, 0x10FFFF, 57},
}};

// The code page bit of OS/2 for the project's page: the Windows page of the same script,
// or the DOS page itself.
[[nodiscard]] int codeseitenBit(Codeseite seite)
{
    // There is no default, so a compiler can warn when a code page is added to the enumeration
    // without a bit here.
    switch (seite) {
    case Codeseite::Windows1252:
    case Codeseite::Iso8859_1:
    case Codeseite::Iso8859_15:
        return 0;
    case Codeseite::Windows1250:
    case Codeseite::Iso8859_2:
        return 1;
    case Codeseite::Windows1251:
    case Codeseite::Koi8R:
        return 2;
    case Codeseite::Cp850:
        return 62;
    case Codeseite::Cp437:
        return 63;
    }
    return 0;
}

// The top of a character's glyph in font units, for x-height and cap height.
[[nodiscard]] int oberkante(const Schriftplan& plan, const Masse& m, char32_t zeichen)
{
    // Relies on m.glyphen lying parallel to plan.glyphen. A character the font does not have gives
    // 0.
    for (std::size_t i = 0; i < plan.glyphen.size(); ++i) {
        const auto& z = plan.glyphen[i].zeichen;
        if (std::find(z.begin(), z.end(), zeichen) != z.end()) {
            return m.glyphen[i].yMax;
        }
    }
    return 0;
}

[[nodiscard]] int abstieg(const Schriftplan& plan)
{
    // A positive distance: 16 rows with an ascent of 13 at 64 units per pixel give 192. Tables
    // that want a coordinate below the baseline negate it.
    return (plan.hoehe - plan.aufstieg) * plan.einheiten;
}

} // namespace

// Computes the box of each glyph and the box around them all, in font units.
Masse masse(const Schriftplan& plan)
{
    Masse m;
    m.glyphen.reserve(plan.glyphen.size());
    for (const Planglyph& g : plan.glyphen) {
        const auto b = Glyphen::box(g.bild, plan.aufstieg, g.vorschub);
        Glyphmass gm;
        if (!b.leer()) {
            const int e = plan.einheiten;
            // At 64 units per pixel, links = 1 and w = 5 give xMin 64 and xMax 384. The right and
            // upper edges are the outer sides of the last pixels, hence the sum without minus one.
            gm = {b.links * e, b.unterkante * e, (b.links + b.w) * e, (b.unterkante + b.h) * e, false};
            // The first glyph with pixels sets the box instead of being merged into the initial
            // one, whose zeros would otherwise take part: if each glyph began at 64, xMin would
            // still come out as 0.
            if (m.schrift.leer) {
                m.schrift = gm;
            }
            m.schrift = {std::min(m.schrift.xMin, gm.xMin), std::min(m.schrift.yMin, gm.yMin),
                         std::max(m.schrift.xMax, gm.xMax), std::max(m.schrift.yMax, gm.yMax), false};
        }
        // Empty glyphs are added too, because the other tables look up measures by glyph index.
        m.glyphen.push_back(gm);
    }
    if (m.schrift.leer) {
        // Without a single pixel the cell itself serves as the font's box, so the tables still get
        // a sensible extent; leer stays set.
        m.schrift = {0, -abstieg(plan), plan.breite * plan.einheiten, plan.aufstieg * plan.einheiten, true};
    }
    return m;
}

// The fields add up to the 54 bytes reserved, and their order is fixed by the format. langeLoca
// must match how the loca table is really written, since readers learn the size of its entries
// only from here.
std::string kopf(const Schriftplan& plan, const Masse& m, bool langeLoca)
{
    std::string s;
    s.reserve(54);
    Sfnt::u16(s, 1);
    Sfnt::u16(s, 0);
    Sfnt::u32(s, 0x00010000); // revision 1.0
    Sfnt::u32(s, 0);          // checkSumAdjustment, filled in with the whole file
    Sfnt::u32(s, MAGISCHE_ZAHL);
    Sfnt::u16(s, KOPF_FLAGGEN);
    Sfnt::u16(s, static_cast<unsigned>(plan.einheitenJeEm()));
    // Creation and modification get the same time, taken from the plan and not from the clock, so
    // the same plan gives the same bytes.
    Sfnt::i64(s, plan.zeitstempel + SEKUNDEN_1904_BIS_1970);
    Sfnt::i64(s, plan.zeitstempel + SEKUNDEN_1904_BIS_1970);
    Sfnt::i16(s, m.schrift.xMin);
    Sfnt::i16(s, m.schrift.yMin);
    Sfnt::i16(s, m.schrift.xMax);
    Sfnt::i16(s, m.schrift.yMax);
    // Bit 0 means bold and has to agree with the style bits in os2.
    Sfnt::u16(s, plan.stil == "Bold" ? 1U : 0U);
    Sfnt::u16(s, static_cast<unsigned>(plan.hoehe)); // lowestRecPPEM: the design size
    Sfnt::i16(s, 2);
    Sfnt::i16(s, langeLoca ? 1 : 0);
    Sfnt::i16(s, 0);
    return s;
}

// Finds how many glyphs need an advance of their own: hmtx lets the last one stand for the glyphs
// after it. Advances 5, 8, 8, 8 give 2, a monospaced font gives 1. The loop stops at 1, because
// one advance has to remain for the others to repeat.
int volleVorschuebe(const Schriftplan& plan)
{
    auto n = plan.glyphen.size();
    while (n > 1 && plan.glyphen[n - 1].vorschub == plan.glyphen[n - 2].vorschub) {
        --n;
    }
    return static_cast<int>(n);
}

std::string horizontalKopf(const Schriftplan& plan, const Masse& m)
{
    int breitester = 0;
    int links = 0;
    int rechts = 0;
    int ausdehnung = 0;
    bool erste = true;
    for (std::size_t i = 0; i < plan.glyphen.size(); ++i) {
        const int vorschub = plan.glyphen[i].vorschub * plan.einheiten;
        // The widest advance counts empty glyphs such as the space as well; the bearings and the
        // extent below come only from glyphs with pixels.
        breitester = std::max(breitester, vorschub);
        const Glyphmass& g = m.glyphen[i];
        if (g.leer) {
            continue;
        }
        // The first glyph with pixels sets the three values, so the starting zeros do not enter
        // the minimum or the maximum. An advance of 512 with xMax 384 leaves a right bearing of
        // 128.
        links = erste ? g.xMin : std::min(links, g.xMin);
        rechts = erste ? vorschub - g.xMax : std::min(rechts, vorschub - g.xMax);
        ausdehnung = erste ? g.xMax : std::max(ausdehnung, g.xMax);
        erste = false;
    }
    std::string s;
    Sfnt::u32(s, 0x00010000);
    Sfnt::i16(s, plan.aufstieg * plan.einheiten);
    Sfnt::i16(s, -abstieg(plan));
    Sfnt::i16(s, 0); // lineGap: the cells stand one on the other
    Sfnt::u16(s, static_cast<unsigned>(breitester));
    Sfnt::i16(s, links);
    Sfnt::i16(s, rechts);
    Sfnt::i16(s, ausdehnung);
    Sfnt::i16(s, 1); // upright caret
    Sfnt::i16(s, 0);
    Sfnt::i16(s, 0);
    for (int i = 0; i < 5; ++i) {
        Sfnt::i16(s, 0); // reserved, then metricDataFormat
    }
    // Readers use this count to find where the full entries of hmtx end, so both tables take it
    // from volleVorschuebe.
    Sfnt::u16(s, static_cast<unsigned>(volleVorschuebe(plan)));
    return s;
}

std::string horizontalMetrik(const Schriftplan& plan, const Masse& m)
{
    const auto voll = static_cast<std::size_t>(volleVorschuebe(plan));
    std::string s;
    s.reserve(4 * plan.glyphen.size());
    for (std::size_t i = 0; i < plan.glyphen.size(); ++i) {
        if (i < voll) {
            Sfnt::u16(s, static_cast<unsigned>(plan.glyphen[i].vorschub * plan.einheiten));
        }
        // The left bearing equals xMin, as the flags in kopf promise by putting the left side
        // bearing point at x = 0. Glyphs past the full entries store this value alone.
        Sfnt::i16(s, m.glyphen[i].xMin);
    }
    return s;
}

// Fills a version 4 table of 96 bytes, in which the position of a value alone gives its meaning; a
// field added or dropped would shift the ones after it.
std::string os2(const Schriftplan& plan, const Masse& m)
{
    const int e = plan.einheiten;
    long long summe = 0;
    long long anzahl = 0;
    for (const Planglyph& g : plan.glyphen) {
        // Glyphs of advance 0 are left out of the average, as the format defines it.
        if (g.vorschub > 0) {
            summe += g.vorschub;
            ++anzahl;
        }
    }
    const auto zuordnung = plan.zuordnung();
    std::array<std::uint32_t, 4> bereiche{};
    for (const auto& [z, glyph] : zuordnung) {
        for (const Bereich& b : UNICODE_BEREICHE) {
            if (z >= b.von && z <= b.bis) {
                // Bit 43, the box drawing characters, lands in word 1 as bit 11. Characters
                // outside the listed blocks set no bit.
                bereiche[static_cast<std::size_t>(b.bit / 32)] |= 1U << (b.bit % 32);
            }
        }
    }
    const bool fett = plan.stil == "Bold";
    std::string s;
    s.reserve(96);
    Sfnt::u16(s, 4);
    // Half the divisor is added to round: advances 5, 6 and 6 at 64 units make 1088, and (1088 +
    // 1) / 3 gives 363. Without an advance to average, the cell width stands in.
    Sfnt::i16(s, anzahl == 0 ? plan.breite * e : static_cast<int>((summe * e + anzahl / 2) / anzahl));
    Sfnt::u16(s, static_cast<unsigned>(plan.gewicht));
    Sfnt::u16(s, 5); // medium width
    Sfnt::u16(s, 0); // fsType: installable, no restriction
    // Sub- and superscripts at about two thirds of the em, as pixels.
    const int hochTief = std::max(1, (plan.hoehe * 2) / 3) * e;
    // Width, height, x and y offset of the subscript, then the same four for the superscript. The
    // subscript offset counts downwards, so both offsets are positive.
    for (const int w : {hochTief, hochTief, 0, abstieg(plan) / 2, hochTief, hochTief, 0, (plan.aufstieg / 2) * e}) {
        Sfnt::i16(s, w);
    }
    Sfnt::i16(s, e);                                  // strikeout one pixel thick
    Sfnt::i16(s, std::max(1, plan.aufstieg / 3) * e); // near the middle of lower case
    Sfnt::i16(s, 0);                                  // family class: none
    const bool fest = plan.festeBreite();
    for (int i = 0; i < 10; ++i) {
        // PANOSE: Latin text, monospaced where every advance is one; else "any".
        Sfnt::u8(s, !fest ? 0U : i == 0 ? 2U : i == 3 ? 9U : 0U);
    }
    for (const auto b : bereiche) {
        Sfnt::u32(s, b);
    }
    s.append("NONE");
    Sfnt::u16(s, (fett ? 0x0020U : 0x0040U) | 0x0080U); // bold or regular; the typo metrics hold
    // front and back are the lowest and highest character only because the mapping is sorted by
    // character; format4 and format12 need the same order. An empty mapping reports the space.
    const char32_t erstes = zuordnung.empty() ? 0x20 : zuordnung.front().first;
    const char32_t letztes = zuordnung.empty() ? 0x20 : zuordnung.back().first;
    // The field has 16 bits, so a character beyond the first plane is reported as 0xFFFF.
    Sfnt::u16(s, static_cast<unsigned>(std::min<char32_t>(erstes, 0xFFFF)));
    Sfnt::u16(s, static_cast<unsigned>(std::min<char32_t>(letztes, 0xFFFF)));
    Sfnt::i16(s, plan.aufstieg * e);
    Sfnt::i16(s, -abstieg(plan));
    Sfnt::i16(s, 0);
    // Windows may clip what lies outside these two values, so they cover the cell and also any
    // glyph that reaches beyond it. The descent is a positive number here, unlike the typographic
    // one above.
    Sfnt::u16(s, static_cast<unsigned>(std::max(plan.aufstieg * e, m.schrift.yMax)));
    Sfnt::u16(s, static_cast<unsigned>(std::max(abstieg(plan), -m.schrift.yMin)));
    const int bit = codeseitenBit(plan.codeseite);
    // The bits are spread over two words: 2 for the Cyrillic pages goes into the first, while 62
    // for Cp850 becomes bit 30 of the second.
    Sfnt::u32(s, bit < 32 ? 1U << bit : 0U);
    Sfnt::u32(s, bit >= 32 ? 1U << (bit - 32) : 0U);
    Sfnt::i16(s, oberkante(plan, m, U'x'));
    Sfnt::i16(s, oberkante(plan, m, U'H'));
    Sfnt::u16(s, 0);    // default character: .notdef
    Sfnt::u16(s, 0x20); // break character: the space
    Sfnt::u16(s, 0);    // no context between glyphs
    return s;
}

// Regular is not spelled out, other styles are: a family Pixel of height 16 gives Pixel 16px or
// Pixel Bold 16px.
std::string vollerName(const Schriftplan& plan)
{
    std::string s = plan.familie;
    if (plan.stil != "Regular") {
        s += " " + plan.stil;
    }
    return s + " " + std::to_string(plan.hoehe) + "px";
}

std::string namen(const Schriftplan& plan)
{
    // The position decides the meaning, as entry n gets name ID n + 1: family, style, unique name,
    // full name, version, PostScript name.
    const std::string texte[] = {
        plan.familie,     plan.stil,       "Zeichensatz-Editor: " + vollerName(plan),
        vollerName(plan), "Version 1.000", postscriptName(plan),
    };
    std::string s;
    constexpr unsigned anzahl = 6;
    Sfnt::u16(s, 0);
    Sfnt::u16(s, anzahl);
    // The texts start after the header of 6 bytes and six records of 12, so at 78.
    Sfnt::u16(s, 6 + 12 * anzahl);
    std::string daten;
    for (unsigned id = 1; id <= anzahl; ++id) {
        const std::u16string t = utf16(texte[id - 1]);
        Sfnt::u16(s, WINDOWS);
        Sfnt::u16(s, WINDOWS_UNICODE_BMP);
        Sfnt::u16(s, WINDOWS_ENGLISCH);
        Sfnt::u16(s, id);
        Sfnt::u16(s, static_cast<unsigned>(2 * t.size()));
        // The offset counts from the start of the text area, so it has to be taken before this
        // text is appended.
        Sfnt::u16(s, static_cast<unsigned>(daten.size()));
        for (const char16_t c : t) {
            Sfnt::u16(daten, c);
        }
    }
    return s + daten;
}

namespace {

// Format 4: the characters of the first plane in runs of consecutive codes, each with
// one distance to its glyphs or, where those are not consecutive, with a list of them.
// Runs that would make the subtable longer than its 16-bit length are left to format 12.
[[nodiscard]] std::string format4(const std::vector<std::pair<char32_t, std::uint16_t>>& z, bool& vollstaendig)
{
    struct Lauf {
        std::size_t von;
        std::size_t bis; // past the end
    };
    std::vector<Lauf> laeufe;
    // The loop ends at 0xFFFF, which the closing run needs for itself. Since the characters are
    // sorted, those beyond the first plane come later and are left out with it, which shows in
    // vollstaendig.
    for (std::size_t i = 0; i < z.size() && z[i].first < 0xFFFF; ++i) {
        if (laeufe.empty() || z[i].first != z[laeufe.back().bis - 1].first + 1) {
            laeufe.push_back({i, i + 1});
        } else {
            laeufe.back().bis = i + 1;
        }
    }
    auto gleichmaessig = [&](const Lauf& l) {
        for (std::size_t i = l.von + 1; i < l.bis; ++i) {
            if (z[i].second != z[i - 1].second + 1) {
                return false;
            }
        }
        return true;
    };
    // 16 bytes are the seven header fields and the padding between the end and start codes; 8 are
    // the four entries of the closing run.
    std::size_t laenge = 16 + 8; // header and the closing run
    std::size_t genommen = 0;
    std::size_t abgedeckt = 0;
    for (const Lauf& l : laeufe) {
        // A run of 4 characters costs 8 bytes, or 16 if its glyphs need to be listed.
        const std::size_t mehr = 8 + (gleichmaessig(l) ? 0 : 2 * (l.bis - l.von));
        if (laenge + mehr > 0xFFFF) {
            // Stopping here, instead of trying shorter runs further on, keeps the covered
            // characters an unbroken beginning of z. One comparison of abgedeckt then tells
            // whether something is left over.
            break;
        }
        laenge += mehr;
        ++genommen;
        abgedeckt = l.bis;
    }
    vollstaendig = abgedeckt == z.size();
    laeufe.resize(genommen);
    const auto segmente = static_cast<unsigned>(genommen + 1);
    unsigned potenz = 1;
    unsigned stufen = 0;
    // Values for the reader's binary search: with 5 segments potenz is 4 and stufen 2, so the
    // fields below become 8, 2 and 2.
    while (potenz * 2 <= segmente) {
        potenz *= 2;
        ++stufen;
    }
    std::string s;
    Sfnt::u16(s, 4);
    Sfnt::u16(s, static_cast<unsigned>(laenge));
    Sfnt::u16(s, 0);
    Sfnt::u16(s, 2 * segmente);
    Sfnt::u16(s, 2 * potenz);
    Sfnt::u16(s, stufen);
    Sfnt::u16(s, 2 * segmente - 2 * potenz);
    for (const Lauf& l : laeufe) {
        // The end codes come first and the start codes follow after the padding word, each closed
        // by 0xFFFF, because readers search for the first end code not below the character.
        Sfnt::u16(s, static_cast<unsigned>(z[l.bis - 1].first));
    }
    Sfnt::u16(s, 0xFFFF);
    Sfnt::u16(s, 0);
    for (const Lauf& l : laeufe) {
        Sfnt::u16(s, static_cast<unsigned>(z[l.von].first));
    }
    Sfnt::u16(s, 0xFFFF);
    std::string versatz;
    std::string liste;
    for (std::size_t k = 0; k < laeufe.size(); ++k) {
        const Lauf& l = laeufe[k];
        if (gleichmaessig(l)) {
            // The distance is taken modulo 65536: character 65 on glyph 3 gives -62, stored as
            // 0xFFC2, and adding 65 leads back to 3.
            Sfnt::u16(s, (z[l.von].second - static_cast<unsigned>(z[l.von].first)) & 0xFFFFU);
            Sfnt::u16(versatz, 0);
        } else {
            Sfnt::u16(s, 0);
            // The offset counts from its own place in the array: first over the remaining entries,
            // itself included, then over the glyphs already listed. In the second of three
            // segments with an empty list that is 4 bytes. It holds only while the list directly
            // follows the array, as the return below joins them.
            Sfnt::u16(versatz, static_cast<unsigned>(2 * (segmente - k) + liste.size()));
            for (std::size_t i = l.von; i < l.bis; ++i) {
                Sfnt::u16(liste, z[i].second);
            }
        }
    }
    Sfnt::u16(s, 1); // 0xFFFF + 1: glyph 0
    Sfnt::u16(versatz, 0);
    return s + versatz + liste;
}

// Format 12: runs of consecutive characters on consecutive glyphs, any plane.
[[nodiscard]] std::string format12(const std::vector<std::pair<char32_t, std::uint16_t>>& z)
{
    std::string gruppen;
    std::uint32_t anzahl = 0;
    for (std::size_t i = 0; i < z.size();) {
        std::size_t j = i + 1;
        // A group goes on only while character and glyph both rise by one, since it stores a
        // single first glyph. Characters 65, 66, 67 on glyphs 3, 4, 9 make two groups, 65 to 66
        // and 67 alone.
        while (j < z.size() && z[j].first == z[j - 1].first + 1 && z[j].second == z[j - 1].second + 1) {
            ++j;
        }
        Sfnt::u32(gruppen, static_cast<std::uint32_t>(z[i].first));
        Sfnt::u32(gruppen, static_cast<std::uint32_t>(z[j - 1].first));
        Sfnt::u32(gruppen, z[i].second);
        ++anzahl;
        i = j;
    }
    std::string s;
    Sfnt::u16(s, 12);
    Sfnt::u16(s, 0);
    // The length covers the header of 16 bytes and 12 for each group.
    Sfnt::u32(s, static_cast<std::uint32_t>(16 + gruppen.size()));
    Sfnt::u32(s, 0);
    Sfnt::u32(s, anzahl);
    return s + gruppen;
}

} // namespace

// Joins the directory and the subtables. Format 12 is added only if format 4 could not take every
// character, and it then holds the complete mapping, not just the rest.
std::string zeichenzuordnung(const Schriftplan& plan)
{
    const auto z = plan.zuordnung();
    bool vollstaendig = true;
    const std::string f4 = format4(z, vollstaendig);
    const bool mit12 = !vollstaendig;
    const unsigned anzahl = mit12 ? 4 : 2;
    std::string s;
    Sfnt::u16(s, 0);
    Sfnt::u16(s, anzahl);
    // The subtables follow the directory of 4 bytes and 8 per record, so they start at 20 with two
    // records and at 36 with four. Both platforms point to the same subtable, which is stored
    // once.
    const std::uint32_t ab4 = 4 + 8 * anzahl;
    const auto ab12 = static_cast<std::uint32_t>(ab4 + f4.size());
    Sfnt::u16(s, UNICODE_PLATTFORM);
    Sfnt::u16(s, UNICODE_BMP);
    Sfnt::u32(s, ab4);
    if (mit12) {
        Sfnt::u16(s, UNICODE_PLATTFORM);
        Sfnt::u16(s, UNICODE_VOLL);
        Sfnt::u32(s, ab12);
    }
    Sfnt::u16(s, WINDOWS);
    Sfnt::u16(s, WINDOWS_UNICODE_BMP);
    Sfnt::u32(s, ab4);
    if (mit12) {
        Sfnt::u16(s, WINDOWS);
        Sfnt::u16(s, WINDOWS_UNICODE_VOLL);
        Sfnt::u32(s, ab12);
    }
    s += f4;
    if (mit12) {
        s += format12(z);
    }
    return s;
}

std::string postskript(const Schriftplan& plan)
{
    std::string s;
    Sfnt::u32(s, 0x00020000);
    Sfnt::u32(s, 0); // upright
    Sfnt::i16(s, -plan.einheiten);
    Sfnt::i16(s, plan.einheiten); // an underline one pixel thick, one pixel below the baseline
    Sfnt::u32(s, plan.festeBreite() ? 1U : 0U);
    for (int i = 0; i < 4; ++i) {
        Sfnt::u32(s, 0);
    }
    Sfnt::u16(s, static_cast<unsigned>(plan.glyphen.size()));
    std::string namen;
    unsigned eigene = 0;
    for (const Planglyph& g : plan.glyphen) {
        // .notdef is number 0 of the standard names, so it needs no text of its own.
        if (g.name == ".notdef") {
            Sfnt::u16(s, 0);
            continue;
        }
        // The number refers to the position in the list of names, so it may only advance when a
        // name is appended below. The first own name is 258, the second 259.
        Sfnt::u16(s, MAC_NAMEN + eigene++);
        // Each name is stored behind a length byte; the cut at 63 characters keeps the length well
        // within it.
        const std::string n = g.name.substr(0, 63);
        Sfnt::u8(namen, static_cast<unsigned>(n.size()));
        namen += n;
    }
    return s + namen;
}

// Without pairs the result is empty, not a table with zero entries, so a caller can tell that
// there is nothing to store.
std::string kerning(const Schriftplan& plan)
{
    std::string s;
    const auto n = static_cast<unsigned>(plan.kerning.size());
    if (n == 0) {
        return s;
    }
    Sfnt::u16(s, 0); // version
    Sfnt::u16(s, 1); // one subtable
    Sfnt::u16(s, 0); // its version
    // The length covers the subtable's own header of 14 bytes and 6 per pair.
    Sfnt::u16(s, 14 + 6 * n);
    Sfnt::u16(s, 0x0001); // horizontal, format 0
    unsigned stufen = 0;
    // For 5 pairs stufen ends at 2, since 4 is the largest power of two that fits; the search
    // fields become 24, 2 and 6.
    while ((2U << stufen) <= n) {
        ++stufen;
    }
    Sfnt::u16(s, n);
    Sfnt::u16(s, 6U << stufen); // searchRange: 6 * the largest power of two <= n
    Sfnt::u16(s, stufen);
    Sfnt::u16(s, 6 * n - (6U << stufen));
    // Pairs are written in the order of the plan. Readers search them by halves, so the plan must
    // hold them sorted by left glyph and then by right.
    for (const auto& k : plan.kerning) {
        Sfnt::u16(s, static_cast<unsigned>(k.links));
        Sfnt::u16(s, static_cast<unsigned>(k.rechts));
        Sfnt::i16(s, k.wert * plan.einheiten);
    }
    return s;
}

} // namespace Export::Grundtabellen
