/*
 * Exercises the comparison of an exported font file with the project it should have come from.
 * Reproducible pseudo-random glyphs go through Export::ausgabeText, and the text goes back with a
 * project into Verify::layoutVergleichen or Verify::geraetVergleichen: unchanged, with a known
 * change on one side, or with settings that do not fit. Both answer on two levels: the outer
 * result says whether the comparison could be made at all, the inner value holds the differences
 * found. The tests therefore assert the outer one before they look inside.
 */
#include "check/LayoutVerify.hpp"

#include "check/GeraetVerify.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using Export::Anordnung;
using Export::Bitfolge;
using Export::Format;

namespace {

// Fills every code with its own random '0'/'1' string of breite * hoehe characters, 384 for 16x24.
// Random pictures make it very unlikely that a wrong bit or byte order still yields the same
// glyph.
MODUL_ALLGEMEIN::Zeichensatz zufallsSatz(int breite, int hoehe)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
    // The seed depends on the size alone, so a size gives the same glyphs on every run and a
    // failure can be repeated.
    std::mt19937 zufall(static_cast<unsigned>(breite * hoehe));
    for (auto& s : satz.SYMBOLE) {
        s.assign(static_cast<std::size_t>(breite * hoehe), '0');
        for (auto& c : s) {
            c = (zufall() & 1U) != 0 ? '1' : '0';
        }
    }
    return satz;
}

struct Fall {
    Format format;
    Export::Layout layout;
    int breite;
    int hoehe;
};

class LayoutVerifyFall : public ::testing::TestWithParam<Fall> {};

// Each layout's own output passes; the same output with one byte changed fails, naming the
// code and the row that byte belongs to.
TEST_P(LayoutVerifyFall, EigeneAusgabeBestehtEinGeaendertesByteNichtMehr)
{
    const Fall& f = GetParam();
    const auto satz = zufallsSatz(f.breite, f.hoehe);
    const Export::Codes codes{32, 127};
    const Verify::LayoutPruefling pruefling{f.format, f.layout, codes};
    const Export::Ausgabe ausgabe{f.format, f.layout, codes, "font", "p.sft", "1.1.2027"};
    const std::string text = *Export::ausgabeText(satz, ausgabe);

    const auto gut = Verify::layoutVergleichen(satz, text, pruefling);
    ASSERT_TRUE(gut) << gut.meldung();
    EXPECT_TRUE(gut->empty());

    // Code 65 is the 34th glyph of the range; flip its first bit of a pixel in row 0.
    const int je = Export::bytesJeZeichen(f.layout, f.breite, f.hoehe);
    // The binary format is used as bare glyph bytes, one glyph after the other, so the place of a
    // glyph can be computed whatever format the case itself tests.
    const auto bin = *Export::ausgabeText(satz, {Format::Bin, f.layout, codes, "font", "", ""});
    std::vector<std::uint8_t> bytes(bin.begin(), bin.end());
    // For 16x24 a glyph takes 48 bytes, so code 65 starts at byte 33 * 48 = 1584.
    const std::size_t index = static_cast<std::size_t>((65 - 32) * je);        // row 0 in every layout
    const std::uint8_t bit = f.layout.bitfolge == Bitfolge::Msb ? 0x80 : 0x01; // column 0, row 0
    bytes[index] ^= bit;
    std::string kaputt;
    if (f.format == Format::Bin) {
        kaputt.assign(bytes.begin(), bytes.end());
    } else {
        // Same file, the one value rewritten where it stands.
        const auto glyphen = Export::satzDecodieren(bytes, f.layout, f.breite, f.hoehe, codes);
        MODUL_ALLGEMEIN::Zeichensatz anders = satz;
        anders.SYMBOLE[65] = glyphen->at(65 - 32).alsBittext();
        kaputt = *Export::ausgabeText(anders, ausgabe);
    }
    const auto schlecht = Verify::layoutVergleichen(satz, kaputt, pruefling);
    ASSERT_TRUE(schlecht) << schlecht.meldung();
    // One flipped bit must give exactly one entry. A second one would mean that the change spilled
    // into a neighbouring glyph.
    ASSERT_EQ(schlecht->size(), 1U);
    const auto& a = schlecht->front();
    EXPECT_EQ(a.code, 65);
    EXPECT_EQ(a.zeile, 0);
    EXPECT_EQ(a.zeilenAnders, 1);
    ASSERT_EQ(a.erwartet.size(), static_cast<std::size_t>(f.breite));
    // Only column 0 was flipped, so the first character differs and the rest of the row must
    // agree. This catches a mirrored bit order, which would move the difference to another column.
    EXPECT_NE(a.erwartet[0], a.gefunden[0]);
    EXPECT_EQ(a.erwartet.substr(1), a.gefunden.substr(1));
    const auto zeilen = Verify::layoutZeilen(*schlecht);
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_TRUE(zeilen[0].starts_with("Code 65 ('A'): Zeile 0 erwartet ")) << zeilen[0];
}

constexpr Export::Layout ROWS_MSB{Anordnung::Zeilen, Bitfolge::Msb};
constexpr Export::Layout ROWS_LSB{Anordnung::Zeilen, Bitfolge::Lsb};
constexpr Export::Layout COLS_MSB{Anordnung::Spalten, Bitfolge::Msb};
constexpr Export::Layout COLS_LSB{Anordnung::Spalten, Bitfolge::Lsb};
constexpr Export::Layout PAGES_MSB{Anordnung::Seiten, Bitfolge::Msb};
constexpr Export::Layout PAGES_LSB{Anordnung::Seiten, Bitfolge::Lsb};

// The eight cases use all six layouts and all three formats. Neither side of 12x10 is a multiple
// of eight, which tests sizes that do not fill whole bytes along a row or a column.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutVerifyFall,
                         ::testing::Values(Fall{Format::C, ROWS_MSB, 16, 24}, Fall{Format::Bin, ROWS_LSB, 16, 24},
                                           Fall{Format::Asm, COLS_MSB, 16, 24}, Fall{Format::C, COLS_LSB, 12, 10},
                                           Fall{Format::Bin, PAGES_MSB, 12, 10}, Fall{Format::Asm, PAGES_LSB, 8, 12},
                                           Fall{Format::C, PAGES_LSB, 16, 24}, Fall{Format::Asm, ROWS_MSB, 12, 10}));

TEST(LayoutVerify, AndereAnordnungOderAnderBereichIstKeinePassendeAusgabe)
{
    const auto satz = zufallsSatz(16, 24);
    const std::string bin = *Export::ausgabeText(satz, {Format::Bin, ROWS_MSB, {32, 127}, "font", "", ""});
    // Same size, other layout: every glyph differs, and the lines say so without end.
    const auto anders = Verify::layoutVergleichen(satz, bin, {Format::Bin, COLS_MSB, {32, 127}});
    ASSERT_TRUE(anders);
    EXPECT_EQ(anders->size(), 96U);
    const auto zeilen = Verify::layoutZeilen(*anders);
    // The list is cut at MAX_ZEILEN lines and one closing line counts the rest: 96 differing codes
    // less the 76 named there leaves 20 written out.
    ASSERT_EQ(zeilen.size(), Verify::MAX_ZEILEN + 1);
    EXPECT_EQ(zeilen.back(), "... und 76 weitere Codes");
    // Another range: the number of bytes does not fit.
    const auto bereich = Verify::layoutVergleichen(satz, bin, {Format::Bin, ROWS_MSB, {}});
    ASSERT_FALSE(bereich);
    EXPECT_EQ(bereich.meldung(), "4608 Bytes statt 12288 (256 Zeichen zu 48 Bytes); passen --layout und --codes zur "
                                 "Ausgabe?");
    const auto keinC = Verify::layoutVergleichen(satz, "nur Text", {Format::C, ROWS_MSB, {32, 127}});
    ASSERT_FALSE(keinC);
    EXPECT_EQ(keinC.meldung(), "keine Ausgabe im Format c: keine Tabelle in geschweiften Klammern gefunden");
}

TEST(LayoutVerify, ProjektDasDerExportAblehnt)
{
    auto satz = zufallsSatz(16, 24);
    // One pixel short, so the set cannot be exported for comparison. The file text is empty and
    // could not match either; the expected message shows that the project's fault is the one
    // reported.
    satz.SYMBOLE[40].pop_back();
    const auto e = Verify::layoutVergleichen(satz, "", {Format::Bin, ROWS_MSB, {}});
    ASSERT_FALSE(e);
    EXPECT_EQ(e.meldung(),
              "das Projekt l\xC3\xA4sst sich nicht exportieren: Zeichen 40 hat 383 Pixel statt 384 (16x24)");
}

} // namespace

namespace {

// A graphics library's font holds its extra glyphs by character beside the codes'; verify
// holds each against the project's own picture and advance, whatever the writer's plan
// holds. The file: an LVGL font of 'A' and U+00C0 written from a Windows-1252 project; the
// project checked: a CP437 one, whose page lacks U+00C0, so that it is an extra glyph there.
TEST(GeraetVerifyZusatz, ZusatzglyphenNachIhremZeichen)
{
    MODUL_ALLGEMEIN::Zeichensatz geschrieben = zufallsSatz(8, 12);
    Export::Ausgabe ausgabe;
    ausgabe.format = Format::Lvgl;
    ausgabe.codes.liste.set(65);
    ausgabe.codes.liste.set(0xC0);
    const auto datei = Export::ausgabeText(geschrieben, ausgabe);
    ASSERT_TRUE(datei) << datei.meldung();

    // Turns the written set's picture of a code into the bitmap form that extra glyphs take. It
    // refers to geschrieben, which has to outlive the cases below.
    const auto bild = [&](int code) {
        return Glyphen::Bitmap::ausBittext(geschrieben.SYMBOLE[static_cast<std::size_t>(code)], 8, 12,
                                           Glyphen::Regel::Export);
    };
    struct Fall {
        const char* name;
        std::function<void(MODUL_ALLGEMEIN::Zeichensatz&)> aendern;
        std::string text; // of the difference; empty: none
    };
    const std::vector<Fall> faelle = {
        {"gleich", [](MODUL_ALLGEMEIN::Zeichensatz&) {}, ""},
        {"Pixel",
         [](MODUL_ALLGEMEIN::Zeichensatz& s) {
             // finden is dereferenced unchecked: the loop inserts U+00C0 before it calls aendern,
             // and that order must stay.
             auto& b = s.ZUSATZ.finden(0xC0)->bild;
             b.setzen(3, 4, !b.pixel(3, 4));
         },
         "U+00C0: Pixel in Zeile 3, Spalte 4 "},
        {"Vorschub", [](MODUL_ALLGEMEIN::Zeichensatz& s) { s.ZUSATZ.finden(0xC0)->vorschub = 5; },
         "U+00C0: Vorschub 8 statt 5"},
        {"fehlt",
         [&](MODUL_ALLGEMEIN::Zeichensatz& s) {
             // U+00C1 lies in the range asked for but was not written. The other cases have no
             // such glyph in the project, so there its absence from the file is no difference. A
             // failing ASSERT leaves only this lambda, not the test.
             ASSERT_TRUE(s.ZUSATZ.einsetzen({0xC1, bild(65), {}, {}}, s.METRIK.codeseite));
         },
         "U+00C1: fehlt in der Datei"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MODUL_ALLGEMEIN::Zeichensatz satz;
        satz.DIMENSION2 = geschrieben.DIMENSION2;
        satz.METRIK.codeseite = Glyphen::Codeseite::Cp437;
        // Blank pictures of 8 * 12 = 96 pixels keep every code the right size. Only 'A' gets its
        // real picture, since it is the only code compared.
        satz.SYMBOLE.fill(std::string(96, '0'));
        satz.SYMBOLE[65] = geschrieben.SYMBOLE[65];
        ASSERT_TRUE(satz.ZUSATZ.einsetzen({0xC0, bild(0xC0), {}, {}}, satz.METRIK.codeseite));
        f.aendern(satz);
        Export::Ausgabe gefragt;
        gefragt.format = Format::Lvgl;
        gefragt.codes = {65, 65};
        gefragt.unicode = {{0xC0, 0xC1}};
        const auto unterschied = Verify::geraetVergleichen(satz, *datei, gefragt);
        ASSERT_TRUE(unterschied) << unterschied.meldung();
        if (f.text.empty()) {
            // The message after << is evaluated only on failure, that is when a difference exists,
            // so the inner dereference never meets an empty value.
            EXPECT_FALSE(unterschied->has_value()) << (*unterschied)->text;
        } else {
            ASSERT_TRUE(unterschied->has_value());
            // rfind with position 0 tests for a prefix, so a case need not spell out the rest of
            // the message.
            EXPECT_EQ((*unterschied)->text.rfind(f.text, 0), 0U) << (*unterschied)->text;
        }
    }
}

} // namespace
