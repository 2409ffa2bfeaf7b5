/*
 * Checks how glyph pictures are packed into bytes and unpacked again, by rows, by columns or by
 * pages of eight rows, with either bit order and, for rows, either alignment. Byte tables worked
 * out by hand anchor the coding of a single glyph; whole sets are then compared with that coding
 * or sent there and back with random pixels from fixed seeds. The remaining tests cover refused
 * sizes and lengths, the reading of code ranges and layout names, and the wording that locates a
 * byte in the picture.
 */
#include "export/Layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

using Export::Anordnung;
using Export::Bitfolge;
using Export::Layout;
using Glyphen::Bitmap;

namespace {

// The fixture glyph: top left, top right, second column of the bottom row, and row 9
// column 3. Its bytes below are worked out by hand for each layout.
Bitmap fixture(int breite, int hoehe)
{
    // Needs at least 4 columns and 10 rows to hold the pixel at row 9, column 3. At a height of 10
    // the bottom row is row 9 itself, so two pixels share a byte: by rows with the top bit first,
    // 0x40 and 0x10 make 0x50.
    Bitmap b(breite, hoehe);
    b.setzen(0, 0, true);
    b.setzen(0, breite - 1, true);
    b.setzen(hoehe - 1, 1, true);
    b.setzen(9, 3, true);
    return b;
}

// A layout and cell size with the bytes the fixture glyph must give. Listing the nonzero bytes
// alone still checks the others, since the test fills the rest with 0.
struct Fall {
    Layout layout;
    int breite;
    int hoehe;
    int bytes;                             // per glyph
    std::map<int, std::uint8_t> nichtNull; // every other byte is 0
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the type;
// without it a failing case would be shown as raw bytes.
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << Export::name(f.layout.anordnung) << "/" << Export::name(f.layout.bitfolge) << " " << f.breite << "x"
        << f.hoehe;
}

// By rows, bytes run left to right and then down. Msb puts the leftmost pixel of a byte in 0x80,
// Lsb puts it in 0x01.
constexpr Layout ROWS_MSB{Anordnung::Zeilen, Bitfolge::Msb};
constexpr Layout ROWS_LSB{Anordnung::Zeilen, Bitfolge::Lsb};
// By columns, a byte holds eight pixels one below the other; bytes run down a column before the
// next column starts.
constexpr Layout COLS_MSB{Anordnung::Spalten, Bitfolge::Msb};
constexpr Layout COLS_LSB{Anordnung::Spalten, Bitfolge::Lsb};
// By pages, a byte also holds eight pixels one below the other, but the bytes run across all
// columns before moving eight rows down.
constexpr Layout PAGES_MSB{Anordnung::Seiten, Bitfolge::Msb};
constexpr Layout PAGES_LSB{Anordnung::Seiten, Bitfolge::Lsb};

// Row 9, column 3 at 16 x 24 shows the three index rules. By rows it is byte 9 * 2 + 0 = 18,
// fourth bit; by columns byte 3 * 3 + 1 = 10, second bit; by pages byte 1 * 16 + 3 = 19, second
// bit. With Msb these bits are 0x10, 0x40 and 0x40, with Lsb 0x08, 0x02 and 0x02.
const Fall FAELLE[] = {
    // 16 x 24: rows of 2 bytes; 16 columns of 3 bytes; 3 pages of 16 bytes.
    {ROWS_MSB, 16, 24, 48, {{0, 0x80}, {1, 0x01}, {18, 0x10}, {46, 0x40}}},
    {ROWS_LSB, 16, 24, 48, {{0, 0x01}, {1, 0x80}, {18, 0x08}, {46, 0x02}}},
    {COLS_MSB, 16, 24, 48, {{0, 0x80}, {5, 0x01}, {10, 0x40}, {45, 0x80}}},
    {COLS_LSB, 16, 24, 48, {{0, 0x01}, {5, 0x80}, {10, 0x02}, {45, 0x01}}},
    {PAGES_LSB, 16, 24, 48, {{0, 0x01}, {15, 0x01}, {19, 0x02}, {33, 0x80}}},
    {PAGES_MSB, 16, 24, 48, {{0, 0x80}, {15, 0x80}, {19, 0x40}, {33, 0x01}}},
    // 8 x 12: rows of 1 byte; 8 columns of 2 bytes; 2 pages of 8 bytes.
    {ROWS_MSB, 8, 12, 12, {{0, 0x81}, {9, 0x10}, {11, 0x40}}},
    {ROWS_LSB, 8, 12, 12, {{0, 0x81}, {9, 0x08}, {11, 0x02}}},
    {COLS_MSB, 8, 12, 16, {{0, 0x80}, {3, 0x10}, {7, 0x40}, {14, 0x80}}},
    {COLS_LSB, 8, 12, 16, {{0, 0x01}, {3, 0x08}, {7, 0x02}, {14, 0x01}}},
    {PAGES_LSB, 8, 12, 16, {{0, 0x01}, {7, 0x01}, {9, 0x08}, {11, 0x02}}},
    {PAGES_MSB, 8, 12, 16, {{0, 0x80}, {7, 0x80}, {9, 0x10}, {11, 0x40}}},
    // 12 x 10: rows of 2 bytes, the second holding 4 pixels; 12 columns of 2 bytes; 2 pages.
    {ROWS_MSB, 12, 10, 20, {{0, 0x80}, {1, 0x10}, {18, 0x50}}},
    {ROWS_LSB, 12, 10, 20, {{0, 0x01}, {1, 0x08}, {18, 0x0A}}},
    {COLS_MSB, 12, 10, 24, {{0, 0x80}, {3, 0x40}, {7, 0x40}, {22, 0x80}}},
    {COLS_LSB, 12, 10, 24, {{0, 0x01}, {3, 0x02}, {7, 0x02}, {22, 0x01}}},
    {PAGES_LSB, 12, 10, 24, {{0, 0x01}, {11, 0x01}, {13, 0x02}, {15, 0x02}}},
    {PAGES_MSB, 12, 10, 24, {{0, 0x80}, {11, 0x80}, {13, 0x40}, {15, 0x40}}},
};

// Lets the two tests below run over the same table of cases.
class LayoutFall : public ::testing::TestWithParam<Fall> {};

TEST_P(LayoutFall, FixtureGibtDieVonHandGerechnetenBytes)
{
    const Fall& f = GetParam();
    // Must hold before going on, because the expected vector is sized from this number.
    ASSERT_EQ(Export::bytesJeZeichen(f.layout, f.breite, f.hoehe), f.bytes);
    std::vector<std::uint8_t> erwartet(static_cast<std::size_t>(f.bytes), 0);
    for (const auto& [index, wert] : f.nichtNull) {
        erwartet[static_cast<std::size_t>(index)] = wert;
    }
    const auto bytes = Export::codieren(fixture(f.breite, f.hoehe), f.layout);
    EXPECT_EQ(bytes, erwartet);
    // Decodes the bytes worked out by hand, not the encoder's output, so matching mistakes in both
    // directions cannot cancel out.
    EXPECT_EQ(Export::decodieren(erwartet, f.layout, f.breite, f.hoehe), fixture(f.breite, f.hoehe));
}

TEST_P(LayoutFall, ZufallssatzKommtUnveraendertZurueck)
{
    const Fall& f = GetParam();
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(f.breite), static_cast<std::int16_t>(f.hoehe)};
    // The seed comes from the size, 1624 for 16 x 24, so a failure repeats with the same pixels on
    // the next run.
    std::mt19937 zufall(static_cast<unsigned>(f.breite * 100 + f.hoehe));
    for (auto& s : satz.SYMBOLE) {
        s.assign(static_cast<std::size_t>(f.breite * f.hoehe), '0');
        for (auto& c : s) {
            const unsigned r = zufall() % 3U;
            c = r == 0 ? '1' : (r == 1 ? '5' : '0'); // "5" draws black but is no set bit
        }
    }
    // The default range, a part from the middle, and the last code alone, which catches an end
    // counted one too far.
    for (const Export::Codes codes : {Export::Codes{}, Export::Codes{32, 127}, Export::Codes{255, 255}}) {
        const auto bytes = Export::satzCodieren(satz, f.layout, codes);
        ASSERT_TRUE(bytes) << bytes.meldung();
        ASSERT_EQ(bytes->size(), static_cast<std::size_t>(f.bytes * codes.anzahl()));
        const auto zurueck = Export::satzDecodieren(*bytes, f.layout, f.breite, f.hoehe, codes);
        ASSERT_TRUE(zurueck) << zurueck.meldung();
        for (int code = codes.erster; code <= codes.letzter; ++code) {
            const auto& text = satz.SYMBOLE[static_cast<std::size_t>(code)];
            // The result starts at the first code asked for: with 32 to 127, code 32 is entry 0.
            // The expected picture is read under the export rule, as the raw text holds characters
            // that do not come back.
            EXPECT_EQ(zurueck->at(static_cast<std::size_t>(code - codes.erster)),
                      Bitmap::ausBittext(text, f.breite, f.hoehe, Glyphen::Regel::Export))
                << "Code " << code;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutFall, ::testing::ValuesIn(FAELLE));

// A whole set encoded gives each glyph the bytes its picture alone encodes to (the cases
// above worked out by hand), in every layout, left- and right-aligned, for rows of a few
// pixels, of whole bytes, of one and two words, and beyond.
TEST(Layout, SatzCodierenGibtJederGlypheDieBytesIhresBildes)
{
    for (const int breite : {1, 5, 8, 12, 16, 33, 64, 65, 200}) {
        for (const Layout grund : {ROWS_MSB, ROWS_LSB, COLS_MSB, COLS_LSB, PAGES_MSB, PAGES_LSB}) {
            for (const bool rechts : {false, true}) {
                Layout layout = grund;
                layout.rechtsbuendig = rechts;
                // Half of 512 divided by the width keeps each cell within 256 pixels: 1 x 256, 16
                // x 16, 65 x 3, 200 x 1.
                const int hoehe = std::max(1, 512 / breite / 2);
                MODUL_ALLGEMEIN::Zeichensatz satz;
                satz.DIMENSION2 = {static_cast<std::int16_t>(breite), static_cast<std::int16_t>(hoehe)};
                std::mt19937 zufall(static_cast<unsigned>(breite));
                for (auto& s : satz.SYMBOLE) {
                    s.assign(static_cast<std::size_t>(breite * hoehe), '0');
                    for (auto& c : s) {
                        // Mixes in characters other than 0 and 1, so that the set's encoder must
                        // judge them as the export rule does. The modulus 4 stays clear of the
                        // literal's closing null character.
                        c = "0152"[zufall() % 4U];
                    }
                }
                // A range that does not begin at 0 shows whether offsets are counted from the
                // first code asked for.
                const Export::Codes codes{30, 40};
                const auto bytes = Export::satzCodieren(satz, layout, codes);
                ASSERT_TRUE(bytes) << bytes.meldung();
                const auto je = static_cast<std::size_t>(Export::bytesJeZeichen(layout, breite, hoehe));
                for (int code = codes.erster; code <= codes.letzter; ++code) {
                    const auto bild = Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], breite, hoehe,
                                                         Glyphen::Regel::Export);
                    // Glyphs lie back to back without gaps. For 12 x 21 by rows each takes 42
                    // bytes, so code 32 begins at byte 2 * 42 = 84.
                    const auto ab = bytes->begin() + static_cast<std::ptrdiff_t>(je) * (code - codes.erster);
                    EXPECT_EQ(std::vector<std::uint8_t>(ab, ab + static_cast<std::ptrdiff_t>(je)),
                              Export::codieren(bild, layout))
                        << breite << "x" << hoehe << ", Code " << code << (rechts ? ", rechtsbündig" : "");
                }
            }
        }
    }
}

// The start and the end of an encoded glyph whose pixels are all set, the places where padding
// would show.
struct Voll {
    Layout layout;
    std::vector<std::uint8_t> anfang; // the first bytes of an all-set 12 x 10 glyph
    std::uint8_t letztes;
};

TEST(Layout, UngenutzteBitsBleibenNull)
{
    // 12 x 10 with every pixel set: only the bits of existing pixels are 1.
    const Voll faelle[] = {
        {ROWS_MSB, {0xFF, 0xF0, 0xFF, 0xF0}, 0xF0},  {ROWS_LSB, {0xFF, 0x0F, 0xFF, 0x0F}, 0x0F},
        {COLS_MSB, {0xFF, 0xC0, 0xFF, 0xC0}, 0xC0},  {COLS_LSB, {0xFF, 0x03, 0xFF, 0x03}, 0x03},
        {PAGES_MSB, {0xFF, 0xFF, 0xFF, 0xFF}, 0xC0}, {PAGES_LSB, {0xFF, 0xFF, 0xFF, 0xFF}, 0x03},
    };
    // A 12 x 10 cell fills no layout evenly. Rows leave 4 of 16 bits over, columns leave 6 of 16,
    // and the second page holds just rows 8 and 9, hence 0xC0 or 0x03 at the end.
    Bitmap voll(12, 10);
    voll.alleSetzen(true);
    for (const auto& f : faelle) {
        const auto bytes = Export::codieren(voll, f.layout);
        // Compares as many bytes as the case lists, here four; the byte at the end is checked
        // separately.
        EXPECT_TRUE(std::equal(f.anfang.begin(), f.anfang.end(), bytes.begin()))
            << Export::name(f.layout.anordnung) << "/" << Export::name(f.layout.bitfolge);
        EXPECT_EQ(bytes.back(), f.letztes) << Export::name(f.layout.anordnung);
        // Set padding bits are no pixels: all 0xFF still decodes to the full picture.
        EXPECT_EQ(Export::decodieren(std::vector<std::uint8_t>(bytes.size(), 0xFF), f.layout, 12, 10), voll);
    }
}

TEST(Layout, GlypheFalscherLaengeNenntIhrenCode)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    // One character fewer than 16 * 24 = 384. The refusal has to name the glyph, as the other
    // codes have the right length.
    satz.SYMBOLE[200].pop_back();
    const auto bytes = Export::satzCodieren(satz, ROWS_MSB, {});
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.meldung(), "Zeichen 200 hat 383 Pixel statt 384 (16x24)");
    // Outside the range it does not matter.
    EXPECT_TRUE(Export::satzCodieren(satz, ROWS_MSB, {0, 199}));
}

TEST(Layout, DimensionOhnePixelOderZuGrossWirdAbgelehnt)
{
    // Zero and negative sides are refused, and so is 32 x 17: each side is fine alone, but 544
    // pixels exceed the limit of 512.
    for (const auto& [b, h] : {std::pair{0, 24}, std::pair{16, 0}, std::pair{-8, 12}, std::pair{32, 17}}) {
        MODUL_ALLGEMEIN::Zeichensatz satz;
        satz.DIMENSION2 = {static_cast<std::int16_t>(b), static_cast<std::int16_t>(h)};
        EXPECT_FALSE(Export::satzCodieren(satz, ROWS_MSB, {})) << b << "x" << h;
    }
    // Exactly 512 pixels are still accepted, however narrow the cell.
    EXPECT_TRUE(Export::dimensionPruefen(1, 512));
}

TEST(Layout, FalscheByteAnzahlBeimDecodieren)
{
    // One byte short: a 16 x 24 glyph by rows takes 24 * 2 = 48. The decoder has to refuse instead
    // of filling up the missing byte.
    const std::vector<std::uint8_t> bytes(47);
    const auto g = Export::satzDecodieren(bytes, ROWS_MSB, 16, 24, {65, 65});
    ASSERT_FALSE(g);
    EXPECT_EQ(g.meldung(), "47 Bytes statt 48 (1 Zeichen zu 48 Bytes)");
}

TEST(Layout, CodebereichLesen)
{
    struct C {
        const char* text;
        int erster; // -1: refused
        int letzter;
    };
    // A single number is both ends of its range, and equal ends are allowed. Refused are reversed
    // ends, codes outside 0 to 255, letters, empty text, a missing end, a space inside and a third
    // number.
    const C faelle[] = {{"32-127", 32, 127}, {"0-255", 0, 255}, {"65", 65, 65},    {"7-7", 7, 7},
                        {"127-32", -1, 0},   {"0-256", -1, 0},  {"-1-5", -1, 0},   {"a-b", -1, 0},
                        {"", -1, 0},         {"32-", -1, 0},    {"32 -40", -1, 0}, {"1-2-3", -1, 0}};
    for (const auto& f : faelle) {
        const auto c = Export::codesLesen(f.text);
        if (f.erster < 0) {
            EXPECT_FALSE(c) << f.text;
        } else {
            ASSERT_TRUE(c) << f.text << ": " << c.meldung();
            EXPECT_EQ(*c, (Export::Codes{f.erster, f.letzter})) << f.text;
        }
    }
}

TEST(Layout, ByteOrtInWorten)
{
    struct O {
        Layout layout;
        int breite, hoehe, index;
        const char* ort;
    };
    // Byte 7 at 16 x 24 by rows is 7 / 2 = row 3, remainder 1, so columns 8-15. Cells that do not
    // fill their last byte name existing pixels alone, as in columns 8-11 of 12, and a lone one
    // gets the singular. An index before the first or after the last byte, here 48 of 48, gives
    // empty text.
    const O faelle[] = {
        {ROWS_MSB, 16, 24, 7, "Zeile 3, Spalten 8-15"},
        {ROWS_LSB, 12, 10, 19, "Zeile 9, Spalten 8-11"},
        {ROWS_MSB, 9, 5, 1, "Zeile 0, Spalte 8"},
        {COLS_MSB, 16, 24, 7, "Spalte 2, Zeilen 8-15"},
        {COLS_LSB, 12, 10, 23, "Spalte 11, Zeilen 8-9"},
        {PAGES_LSB, 16, 24, 20, "Seite 1 (Zeilen 8-15), Spalte 4"},
        {PAGES_MSB, 8, 9, 15, "Seite 1 (Zeile 8), Spalte 7"},
        {ROWS_MSB, 16, 24, 48, ""},
        {PAGES_MSB, 16, 24, -1, ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Export::byteOrt(f.layout, f.breite, f.hoehe, f.index), f.ort) << f.ort;
    }
}

TEST(Layout, NamenHinUndZurueck)
{
    for (const auto a : {Anordnung::Zeilen, Anordnung::Spalten, Anordnung::Seiten}) {
        EXPECT_EQ(*Export::anordnungLesen(Export::name(a)), a);
    }
    for (const auto b : {Bitfolge::Msb, Bitfolge::Lsb}) {
        EXPECT_EQ(*Export::bitfolgeLesen(Export::name(b)), b);
    }
    // Names must match exactly: neither another capitalisation nor a trailing space is forgiven.
    EXPECT_FALSE(Export::anordnungLesen("Rows"));
    EXPECT_FALSE(Export::bitfolgeLesen("MSB "));
    // The usual bit order depends on the arrangement: pages start with the lowest bit, rows with
    // the highest.
    EXPECT_EQ(Export::ueblicheBitfolge(Anordnung::Seiten), Bitfolge::Lsb);
    EXPECT_EQ(Export::ueblicheBitfolge(Anordnung::Zeilen), Bitfolge::Msb);
}

} // namespace

namespace {

// One row of pixels ("#" set) as a glyph one pixel high.
Bitmap zeile(std::string_view pixel)
{
    // The width is the length of the text, and a character other than "#" leaves its pixel clear.
    Bitmap b(static_cast<int>(pixel.size()), 1);
    for (std::size_t s = 0; s < pixel.size(); ++s) {
        b.setzen(0, static_cast<int>(s), pixel[s] == '#');
    }
    return b;
}

// The same row of pixels packed both ways. The view is not a copy, so it has to point to text that
// outlives the case, as the literals below do.
struct Ausrichtungsfall {
    std::string_view pixel;
    Bitfolge bitfolge;
    std::vector<std::uint8_t> links;  // today's packing
    std::vector<std::uint8_t> rechts; // the rightmost pixel in bit 0 of the last byte
};

} // namespace

// Worked out by hand: 5 wide as HD44780 (leftmost pixel in bit 4), 7 wide (bit 6), 12 wide
// over two bytes (leftmost in bit 3 of the first), a full width is the same both ways.
TEST(Layout, RechtsbuendigeZeilen)
{
    // Right alignment puts the unused bits in front. At 12 wide these are 4, so column 0 moves to
    // bit 3 of the first byte (0x08) and column 4 opens the second byte (0x80). Lsb mirrors each
    // byte but keeps the byte order: columns 4 and 11 become 0x01 and 0x80 of the second byte,
    // together 0x81.
    const Ausrichtungsfall faelle[] = {
        {"#...#", Bitfolge::Msb, {0x88}, {0x11}},
        {"##...", Bitfolge::Msb, {0xC0}, {0x18}},
        {"#....", Bitfolge::Lsb, {0x01}, {0x08}},
        {"#.....#", Bitfolge::Msb, {0x82}, {0x41}},
        {".#.....", Bitfolge::Msb, {0x40}, {0x20}},
        {"#..........#", Bitfolge::Msb, {0x80, 0x10}, {0x08, 0x01}},
        {"...#........", Bitfolge::Msb, {0x10, 0x00}, {0x01, 0x00}},
        {"....#.......", Bitfolge::Msb, {0x08, 0x00}, {0x00, 0x80}},
        {"....#......#", Bitfolge::Lsb, {0x10, 0x08}, {0x00, 0x81}},
        {"#..............#", Bitfolge::Msb, {0x80, 0x01}, {0x80, 0x01}},
    };
    for (const auto& f : faelle) {
        const Bitmap b = zeile(f.pixel);
        // Leaves the third member out, which means aligned left.
        const Layout links{Anordnung::Zeilen, f.bitfolge};
        const Layout rechts{Anordnung::Zeilen, f.bitfolge, true};
        EXPECT_EQ(Export::codieren(b, links), f.links) << f.pixel;
        EXPECT_EQ(Export::codieren(b, rechts), f.rechts) << f.pixel;
        EXPECT_EQ(Export::decodieren(f.rechts, rechts, b.breite(), 1), b) << f.pixel;
    }
    // Bits in front of the first pixel are no pixels.
    EXPECT_EQ(
        Export::decodieren(std::vector<std::uint8_t>{0xFF, 0xFF}, {Anordnung::Zeilen, Bitfolge::Msb, true}, 12, 1),
        zeile("############"));
    // Right aligned, the short byte is the first of a row: 12 columns split into 4 and 8. At 9
    // wide it holds column 0 alone, and the wording changes to the singular.
    EXPECT_EQ(Export::byteOrt({Anordnung::Zeilen, Bitfolge::Msb, true}, 12, 2, 2), "Zeile 1, Spalten 0-3");
    EXPECT_EQ(Export::byteOrt({Anordnung::Zeilen, Bitfolge::Msb, true}, 12, 2, 3), "Zeile 1, Spalten 4-11");
    EXPECT_EQ(Export::byteOrt({Anordnung::Zeilen, Bitfolge::Msb, true}, 9, 1, 0), "Zeile 0, Spalte 0");
}

TEST(Layout, RechtsbuendigKommtFuerJedeBreiteZurueck)
{
    std::mt19937 zufall(22);
    // Widths 1 to 20 take one, two and three bytes per row, including 8 and 16, where no bits are
    // left over and both alignments coincide.
    for (int breite = 1; breite <= 20; ++breite) {
        for (const Bitfolge folge : {Bitfolge::Msb, Bitfolge::Lsb}) {
            Bitmap b(breite, 3);
            for (int r = 0; r < 3; ++r) {
                for (int s = 0; s < breite; ++s) {
                    b.setzen(r, s, (zufall() & 1U) != 0);
                }
            }
            const Layout l{Anordnung::Zeilen, folge, true};
            const auto bytes = Export::codieren(b, l);
            EXPECT_EQ(Export::decodieren(bytes, l, breite, 3), b) << breite;
            // The last pixel of each row is bit 0 (msb) of the row's last byte.
            const std::size_t letztes = static_cast<std::size_t>((breite + 7) / 8 - 1);
            // Lsb mirrors the byte, so the rightmost pixel sits in 0x80 there instead of 0x01. For
            // 9 columns the byte looked at is (9 + 7) / 8 - 1 = 1, the end of the first row.
            const std::uint8_t bit = folge == Bitfolge::Msb ? 0x01 : 0x80;
            EXPECT_EQ((bytes[letztes] & bit) != 0, b.pixel(0, breite - 1)) << breite;
        }
    }
}
