/*
 * Checks the glyph check in three stages. The first takes a 16 x 24 set without findings, changes
 * one thing and expects one exact finding. The second runs an 8 x 12 set against layout export
 * targets, where the range of codes decides what counts. The rest covers order and wording, the
 * choice of target, the extra glyphs outside the 256 codes, and the count of glyphs of wrong
 * length. Both parameterized suites work from a fresh set per case, so no case sees another's
 * changes. Expected texts are compared literally, so rewording a message means changing it here
 * too.
 */
#include "check/Pruefung.hpp"

#include "glyphs/Bitmap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace MODUL_ALLGEMEIN;
using Pruefung::Art;
using Pruefung::Schwere;

namespace {

// A set without findings: every printable code has its own picture, the blank is empty,
// the rest still holds the preset as a fresh project does.
Zeichensatz sauber()
{
    Zeichensatz satz;
    // Must come first: it gives all 256 codes a glyph of the right length, and the lines below
    // then replace 32..126. Run later, it would wipe out the drawn pictures.
    SYMBOLE_VORBELEGEN(satz);
    satz.SYMBOLE[32] = std::string(384, '0');
    for (int code = 33; code <= 126; ++code) {
        Glyphen::Bitmap b(16, 24);
        // Row and column together encode the code, so no two pictures are alike: 65 gives row 4,
        // column 1, and 66 gives row 4, column 2. Printable codes reach rows 2 to 7, so the shared
        // pixel in row 23 never hides the distinguishing one. It also means that each picture uses
        // column 0.
        b.setzen(code / 16, code % 16, true);
        b.setzen(23, 0, true);
        satz.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
    }
    return satz;
}

// One change to the clean set and the single finding it must cause. codes is compared whole and in
// order, and stays empty for a finding about the set rather than a glyph. textEnthaelt needs to be
// just a part of the message. name becomes part of the test's name, so it must be unique and made
// of letters and digits.
struct Fall {
    const char* name;
    std::function<void(Zeichensatz&)> aendern;
    Schwere schwere;
    Art art;
    std::vector<int> codes;
    const char* textEnthaelt;
};

class EinBefund : public ::testing::TestWithParam<Fall> {};

// Expects exactly one finding, so a new case must not trip a second rule on the side. Code 5 in
// the first case, for instance, gets a wrong length but all zeros, hence no set pixels.
TEST_P(EinBefund, GenauDieserBefund)
{
    Zeichensatz satz = sauber();
    GetParam().aendern(satz);
    const auto befunde = Pruefung::pruefen(satz);
    // Has to be an ASSERT: front() on an empty list would be undefined behaviour, and the size
    // check ends the test before that.
    ASSERT_EQ(befunde.size(), 1U);
    const auto& b = befunde.front();
    EXPECT_EQ(b.schwere, GetParam().schwere);
    EXPECT_EQ(b.art, GetParam().art);
    EXPECT_EQ(b.codes, GetParam().codes);
    EXPECT_NE(b.text.find(GetParam().textEnthaelt), std::string::npos) << b.text;
    // Warnings alone do not make hatFehler true; a finding of severity Fehler does.
    EXPECT_EQ(Pruefung::hatFehler(befunde), GetParam().schwere == Schwere::Fehler);
}

// Works on its own copy and returns it, so the glyph passed in stays as it was. stelle counts from
// 0 and must lie inside the string, while the messages count from 1: stelle 16 is reported as
// "Stelle 17".
std::string mitZeichen(std::string s, std::size_t stelle, char c)
{
    s[stelle] = c;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Pruefung, EinBefund,
    ::testing::Values(Fall{"FalscheLaenge",
                           [](Zeichensatz& s) { s.SYMBOLE[5] = std::string(96, '0'); },
                           Schwere::Fehler,
                           Art::FalscheLaenge,
                           {5},
                           "Code 5: 96 statt 384 Zeichen"},
                      Fall{"LeerIstAuchFalscheLaenge",
                           [](Zeichensatz& s) { s.SYMBOLE[0].clear(); },
                           Schwere::Fehler,
                           Art::FalscheLaenge,
                           {0},
                           "Code 0: 0 statt 384"},
                      Fall{"NichtInTabelle",
                           [](Zeichensatz& s) { s.SYMBOLE[200] = mitZeichen(std::string(384, '0'), 7, '1'); },
                           Schwere::Warnung,
                           Art::NichtInTabelle,
                           {200},
                           "Code 200: hat gesetzte Pixel"},
                      Fall{"Leer",
                           [](Zeichensatz& s) { s.SYMBOLE[66] = std::string(384, '0'); },
                           Schwere::Warnung,
                           Art::Leer,
                           {66},
                           "Code 66 ('B'): leer"},
                      Fall{"Vorbelegt",
                           [](Zeichensatz& s) { s.SYMBOLE[126] = vorbelegungsSymbol(s.DIMENSION2); },
                           Schwere::Warnung,
                           Art::Vorbelegt,
                           {126},
                           "Code 126 ('~'): noch die Vorbelegung"},
                      Fall{"Doppelt",
                           [](Zeichensatz& s) { s.SYMBOLE[108] = s.SYMBOLE[73]; },
                           Schwere::Warnung,
                           Art::Doppelt,
                           {73, 108},
                           "Codes 73 ('I'), 108 ('l'): gleiche Glyphen"},
                      Fall{"DreierGruppeMitLeerzeichen",
                           [](Zeichensatz& s) {
                               // Three equal glyphs make one finding with all codes in ascending
                               // order, not one per pair. The blank joins the group once it has a
                               // picture, and the message names it by number without a quoted
                               // character.
                               s.SYMBOLE[32] = s.SYMBOLE[45];
                               s.SYMBOLE[95] = s.SYMBOLE[45];
                           },
                           Schwere::Warnung,
                           Art::Doppelt,
                           {32, 45, 95},
                           "Codes 32, 45 ('-'), 95 ('_')"},
                      Fall{"FremdeZeichen",
                           [](Zeichensatz& s) { s.SYMBOLE[3] = mitZeichen(s.SYMBOLE[3], 16, '2'); },
                           Schwere::Warnung,
                           Art::FremdeZeichen,
                           {3},
                           "Code 3: 1 Zeichen außer 0 und 1 (zuerst '2' an Stelle 17)"},
                      Fall{"FremdesByte",
                           [](Zeichensatz& s) { s.SYMBOLE[4] = mitZeichen(s.SYMBOLE[4], 0, '\xE4'); },
                           Schwere::Warnung,
                           Art::FremdeZeichen,
                           {4},
                           "zuerst 0xE4 an Stelle 1"},
                      Fall{"AufstiegUnterDerZelle",
                           [](Zeichensatz& s) { s.METRIK.aufstieg = 25; },
                           Schwere::Warnung,
                           Art::AufstiegZuGross,
                           {},
                           "Aufstieg 25 größer als die Höhe 24"},
                      Fall{"BreiteUeber255",
                           [](Zeichensatz& s) { s.METRIK.vorschub[70] = 256; },
                           Schwere::Warnung,
                           Art::VorschubZuGross,
                           {70},
                           "Code 70 ('F'): Breite 256 größer als 255"},
                      // 'A' has pixels in columns 0 and 1, 'B' in 0 and 2.
                      Fall{"PixelRechtsDerBreite",
                           [](Zeichensatz& s) {
                               // Width 1 covers column 0 alone, so the pixel of 'A' in column 1
                               // sticks out.
                               s.METRIK.vorschub[65] = 1;
                               s.METRIK.vorschub[66] = 3; // up to column 2: fits
                               // An ascent equal to the cell height of 24 is still allowed; 25, as
                               // in the case above, would add a second finding.
                               s.METRIK.aufstieg = 24;
                           },
                           Schwere::Warnung,
                           Art::RechtsVomVorschub,
                           {65},
                           "Code 65 ('A'): Pixel bis Spalte 1 rechts der Breite 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pruefung, SauberesSetOhneBefund)
{
    EXPECT_TRUE(Pruefung::pruefen(sauber()).empty());
}

TEST(Pruefung, FrischesProjektMeldetNurDieDruckbarenCodes)
{
    // Every glyph preset: codes 33..126 each once, nothing about 128..255 or duplicates.
    Zeichensatz satz;
    SYMBOLE_VORBELEGEN(satz);
    const auto befunde = Pruefung::pruefen(satz);
    // 126 - 33 + 1 = 94. The blank at 32 also holds the preset here, yet the first finding is for
    // 33.
    ASSERT_EQ(befunde.size(), 94U);
    for (const auto& b : befunde) {
        EXPECT_EQ(b.art, Art::Vorbelegt) << b.text;
    }
    EXPECT_EQ(befunde.front().code(), 33);
    EXPECT_EQ(befunde.back().code(), 126);
}

TEST(Pruefung, NachCodeGeordnetFehlerZuerst)
{
    Zeichensatz satz = sauber();
    // This one glyph causes three findings: the error for its length, then the warnings Leer and
    // FremdeZeichen. A '2' is not a set pixel, which is why it also counts as empty.
    satz.SYMBOLE[70] = std::string(10, '2'); // wrong length and foreign characters and empty for the device
    // One character short and without set pixels, so it adds just the length error. Together with
    // code 70 that makes four findings.
    satz.SYMBOLE[10] = std::string(383, '0');
    const auto befunde = Pruefung::pruefen(satz);
    ASSERT_EQ(befunde.size(), 4U);
    // Errors come before warnings and are sorted by code within that, so 10 precedes 70 although
    // 70 was changed first.
    EXPECT_EQ(befunde[0].code(), 10);
    EXPECT_EQ(befunde[1].code(), 70);
    EXPECT_EQ(befunde[1].schwere, Schwere::Fehler);
    EXPECT_EQ(befunde[2].art, Art::Leer);
    EXPECT_EQ(befunde[3].art, Art::FremdeZeichen);
    // rfind with position 0 tries the start of the string alone, so a result of 0 means "begins
    // with".
    EXPECT_EQ(Pruefung::zeile(befunde[0]).rfind("Fehler: Code 10: 383 statt 384", 0), 0U);
    EXPECT_EQ(Pruefung::zeile(befunde[2]).rfind("Warnung: Code 70 ('F'): leer", 0), 0U);
}

TEST(Pruefung, MarkenDerUebersicht)
{
    Zeichensatz satz;
    // Set before the preset is filled in, because the preset is made to fit the dimension: 8 x 12
    // gives 96 characters per glyph.
    satz.DIMENSION2 = {8, 12};
    SYMBOLE_VORBELEGEN(satz);
    satz.SYMBOLE[1] = std::string(384, '1');
    EXPECT_TRUE(Pruefung::istVorbelegung(satz, 0));
    EXPECT_TRUE(Pruefung::passtZurDimension(satz, 0));
    // Without a target, exportierbar asks for the table's 384 characters, whatever the set's
    // dimension. Hence the two marks disagree here: code 0 has 96 characters, fits 8 x 12 and
    // cannot be exported, while code 1 has 384 and is the reverse.
    EXPECT_FALSE(Pruefung::exportierbar(satz, 0));
    EXPECT_FALSE(Pruefung::istVorbelegung(satz, 1));
    EXPECT_FALSE(Pruefung::passtZurDimension(satz, 1));
    EXPECT_TRUE(Pruefung::exportierbar(satz, 1));
}

} // namespace

namespace {

// An 8 x 12 set the layout export takes: every code its own picture (its number in the top
// row), so nothing but what a case changes is reported.
Zeichensatz sauber8x12()
{
    Zeichensatz satz;
    satz.DIMENSION2 = {8, 12};
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        Glyphen::Bitmap b(8, 12);
        for (int bit = 0; bit < 8; ++bit) {
            // The highest bit lands leftmost: 65 is 01000001 and sets columns 1 and 7.
            b.setzen(0, 7 - bit, ((code >> bit) & 1) != 0);
        }
        b.setzen(11, 0, true); // the blank too: no empty glyph
        satz.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
    }
    return satz;
}

// A change to the 8 x 12 set, the target to check against and the findings expected. In ziel,
// false selects the layout export instead of the table, and the pair gives the first and last
// code, both included. An empty befunde list means the change must go unreported.
struct LayoutFall {
    const char* name;
    std::function<void(Zeichensatz&)> aendern;
    Pruefung::Exportziel ziel;
    std::vector<std::pair<Art, int>> befunde; // kind and first code, in order
    const char* ersterTextEnthaelt;
};

class GegenDenLayoutExport : public ::testing::TestWithParam<LayoutFall> {};

TEST_P(GegenDenLayoutExport, MeldetNurWasDerExportSchreibt)
{
    Zeichensatz satz = sauber8x12();
    GetParam().aendern(satz);
    const auto befunde = Pruefung::pruefen(satz, GetParam().ziel);
    std::vector<std::pair<Art, int>> erhalten;
    for (const auto& b : befunde) {
        erhalten.emplace_back(b.art, b.code());
    }
    EXPECT_EQ(erhalten, GetParam().befunde);
    if (!befunde.empty()) {
        EXPECT_NE(befunde.front().text.find(GetParam().ersterTextEnthaelt), std::string::npos) << befunde.front().text;
    }
    // The overview's mark agrees with the error for each code.
    for (int code = 0; code < ANZAHL_CODES; ++code) {
        // Runs over all 256 codes, also those outside the target's range: a glyph of wrong length
        // out there causes no error and must therefore count as exportable.
        const bool fehler = std::any_of(befunde.begin(), befunde.end(), [code](const auto& b) {
            return b.art == Art::FalscheLaenge && b.code() == code;
        });
        EXPECT_EQ(Pruefung::exportierbar(satz, GetParam().ziel, code), !fehler) << code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pruefung, GegenDenLayoutExport,
    ::testing::Values(LayoutFall{"SauberAllerCodes", [](Zeichensatz&) {}, {false, {0, 255}}, {}, ""},
                      LayoutFall{"FalscheLaengeImBereich",
                                 [](Zeichensatz& s) { s.SYMBOLE[70] = std::string(384, '1'); },
                                 {false, {0, 255}},
                                 {{Art::FalscheLaenge, 70}},
                                 "Code 70 ('F'): 384 statt 96 Zeichen, der Export lehnt"},
                      LayoutFall{"FalscheLaengeAusserhalbZaehltNicht",
                                 [](Zeichensatz& s) {
                                     // The codes outside 32..127 are blanked first, since their
                                     // set pixels would be reported as NichtInTabelle. What
                                     // remains to be shown is that the wrong length of code 20
                                     // causes no finding there.
                                     for (int code = 0; code < ANZAHL_CODES; ++code) {
                                         if (code < 32 || code > 127) {
                                             s.SYMBOLE[static_cast<std::size_t>(code)] = std::string(96, '0');
                                         }
                                     }
                                     s.SYMBOLE[20] = std::string(384, '0');
                                 },
                                 {false, {32, 127}},
                                 {},
                                 ""},
                      LayoutFall{"GesetzteAusserhalbDesBereichs",
                                 [](Zeichensatz&) {},
                                 {false, {0, 253}},
                                 {{Art::NichtInTabelle, 254}, {Art::NichtInTabelle, 255}},
                                 "Code 254: hat gesetzte Pixel, der Export enthält aber nur die Codes 0..253"},
                      LayoutFall{"VorbelegtNurImBereich",
                                 [](Zeichensatz& s) {
                                     // Blanks everything past the range 0..60, so that no set
                                     // pixels are reported. The preset is then put both inside, at
                                     // 40, and outside, at 90, and just the one at 40 may be
                                     // reported.
                                     for (int code = 61; code < ANZAHL_CODES; ++code) {
                                         s.SYMBOLE[static_cast<std::size_t>(code)] = std::string(96, '0');
                                     }
                                     s.SYMBOLE[40] = vorbelegungsSymbol(s.DIMENSION2);
                                     s.SYMBOLE[90] = vorbelegungsSymbol(s.DIMENSION2);
                                 },
                                 {false, {0, 60}},
                                 {{Art::Vorbelegt, 40}},
                                 "Code 40 ('('): noch die Vorbelegung"},
                      LayoutFall{"KeineDimensionEinesLayouts",
                                 [](Zeichensatz& s) {
                                     s.DIMENSION2 = {0, 12};
                                     // With a width of 0 a glyph should have 0 x 12 = 0
                                     // characters, so empty strings have the matching length and
                                     // the dimension is the sole finding.
                                     s.SYMBOLE.fill(std::string());
                                 },
                                 {false, {0, 255}},
                                 {{Art::KeinLayout, 0}},
                                 "Dimension 0x12 kann nicht ausgegeben werden"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pruefung, DasZielFolgtDerDimension)
{
    EXPECT_TRUE(Pruefung::zielFuer({16, 24}).tabelle);
    EXPECT_TRUE(Pruefung::zielFuer({24, 16}).tabelle); // the table takes any 384 pixels
    const auto ziel = Pruefung::zielFuer({8, 12}, {32, 127});
    EXPECT_FALSE(ziel.tabelle);
    EXPECT_EQ(ziel.codes, (Export::Codes{32, 127}));

    // A designed 8 x 12 font: the table would flag all 256 codes, the layout export none.
    const Zeichensatz satz = sauber8x12();
    // The explicit {} means the table. All 256 glyphs have 96 characters instead of 384, and the
    // further 128 match the codes 128..255, which have set pixels but no place in the table.
    EXPECT_EQ(Pruefung::pruefen(satz, {}).size(), 256U + 128U);
    // Leaving the target out is not the same as passing {}: pruefen then picks it from the
    // dimension, here the layout export.
    EXPECT_TRUE(Pruefung::pruefen(satz).empty());
    EXPECT_FALSE(Pruefung::exportHindernis(satz, Pruefung::zielFuer(satz.DIMENSION2)));
    // Unlike pruefen, exportHindernis without a target does not follow the dimension, so the same
    // set that passes above meets an obstacle here.
    EXPECT_TRUE(Pruefung::exportHindernis(satz));
}

// The extra glyphs listed are judged as the font formats write them, each named by its
// character; those outside the ranges and a space left blank are no findings.
TEST(Pruefung, ZusatzglyphenNachIhremZeichen)
{
    Zeichensatz satz = sauber8x12();
    // Paints a blank 8 x 12 bitmap through malen and inserts it. The ASSERT leaves the lambda
    // alone, not the test, so after a failed insertion the following glyphs are still added.
    const auto glyphe = [&](char32_t c, std::function<void(Glyphen::Bitmap&)> malen, std::optional<int> vorschub) {
        Glyphen::Bitmap b(8, 12);
        malen(b);
        ASSERT_TRUE(satz.ZUSATZ.einsetzen({c, b, vorschub, {}}, satz.METRIK.codeseite));
    };
    // A single pixel in column 6. It raises nothing without an advance of its own (U+0410), but
    // lies right of a width of 4 (U+0413).
    const auto strich = [](Glyphen::Bitmap& b) { b.setzen(5, 6, true); };
    glyphe(0x410, strich, {});
    glyphe(0x411, [](Glyphen::Bitmap&) {}, {});
    glyphe(0x412,
           [](Glyphen::Bitmap& b) {
               b = Glyphen::Bitmap::ausBittext(vorbelegungsSymbol({8, 12}), 8, 12, Glyphen::Regel::Export);
           },
           {});
    glyphe(0x413, strich, 4);
    glyphe(0x414, strich, 300);
    glyphe(0x2003, [](Glyphen::Bitmap&) {}, {}); // an em space is blank on purpose
    // Blank like U+0411, but outside both ranges checked below, so it causes no finding. It still
    // counts in the overview text at the end.
    glyphe(0x2190, [](Glyphen::Bitmap&) {}, {});
    const auto befunde = Pruefung::zusatzPruefen(satz, {{0x400, 0x4FF}, {0x2000, 0x200F}});
    std::vector<std::pair<Art, std::string>> erhalten;
    for (const auto& b : befunde) {
        EXPECT_TRUE(b.codes.empty());
        EXPECT_EQ(b.code(), -1);
        // Guards the dereference in the next check. Findings about extra glyphs carry the
        // character here in place of a code, so codes is empty and code() gives -1.
        ASSERT_TRUE(b.zeichen.has_value());
        EXPECT_EQ(b.text.rfind(Glyphen::codepunktText(*b.zeichen) + ": ", 0), 0U) << b.text;
        erhalten.emplace_back(b.art, b.text);
    }
    const std::vector<std::pair<Art, std::string>> erwartet = {
        {Art::Leer, "U+0411: leer, das Zeichen bleibt unsichtbar"},
        {Art::Vorbelegt, "U+0412: noch die Vorbelegung"},
        {Art::RechtsVomVorschub, "U+0413: Pixel bis Spalte 6 rechts der Breite 4, sie ragen in das nächste Zeichen"},
        {Art::VorschubZuGross, "U+0414: Breite 300 größer als 255, das fassen die Schriftformate nicht"},
    };
    EXPECT_EQ(erhalten, erwartet);
    EXPECT_EQ(Pruefung::zusatzUebersicht(satz.ZUSATZ), "7 Zusatzglyphen in U+0410-U+0414,U+2003,U+2190");
    // The second argument limits how many ranges are spelled out. Neighbouring characters form one
    // range, so the seven glyphs make three: one is named and two are counted.
    EXPECT_EQ(Pruefung::zusatzUebersicht(satz.ZUSATZ, 1), "7 Zusatzglyphen in U+0410-U+0414 und 2 weiteren Bereichen");
    EXPECT_EQ(Pruefung::zusatzUebersicht(Glyphen::Zusatzglyphen{}), "");
}

TEST(Pruefung, ZaehltGlyphenDerFalschenLaenge)
{
    Zeichensatz satz;
    SYMBOLE_VORBELEGEN(satz);
    EXPECT_EQ(Pruefung::anzahlFalscheLaenge(satz), 0);
    satz.SYMBOLE[3] = std::string(96, '0');
    satz.SYMBOLE[250].clear();
    EXPECT_EQ(Pruefung::anzahlFalscheLaenge(satz), 2);
    // Changes the dimension without touching the glyphs, so 96 characters are now right. Code 3
    // fits, while the 254 untouched presets of 384 characters and the empty code 250 do not: 255.
    satz.DIMENSION2 = {8, 12};
    EXPECT_EQ(Pruefung::anzahlFalscheLaenge(satz), 255);
}

} // namespace
