// C source read as data: byte arrays in string literals and number lists, as u8g2's and other
// device fonts declare them; anything else refused naming its line.
#include "export/formats/CArray.hpp"
#include "export/formats/U8x8.hpp"

#include "glyphs/Glyphbox.hpp"

#include "tests/support/Schriften.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace {

std::vector<std::uint8_t> bytes(std::initializer_list<int> werte)
{
    std::vector<std::uint8_t> b;
    for (const int w : werte) {
        b.push_back(static_cast<std::uint8_t>(w));
    }
    return b;
}

// What a compiler would lay out: escapes, literals joined, padding to the size, the final 0
// only where the size leaves room; attributes and specifiers around the name.
TEST(CArray, LiestDieBytesWieEinCompiler)
{
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> faelle = {
        {R"(const uint8_t f[5] U8G2_FONT_SECTION("f") = "\1\2" "AB";)", bytes({1, 2, 'A', 'B', 0})},
        {R"(const uint8_t f[4] = "\0012\x41\\";)", bytes({1, '2', 'A', '\\'})},
        {R"(static const unsigned char f[] = "\"\?\n\t\377";)", bytes({'"', '?', '\n', '\t', 255, 0})},
        {"const uint8_t f[6] PROGMEM = { 0x01, 2, 03, 'A', };", bytes({1, 2, 3, 'A', 0, 0})},
        {"/* { \"x\" } */ // ; 1\nconst uint8_t f[] = {1};", bytes({1})},
        {"const uint8_t f[2] __attribute__((section(\".progmem.f\"))) = \"a\\\nb\";", bytes({'a', 'b'})},
        {"#include <stdint.h>\n#ifdef X\nextern const uint8_t g[];\n#endif\nconst uint8_t f[1] = {7u};", bytes({7})},
    };
    for (const auto& [text, erwartet] : faelle) {
        const auto q = CArray::lesen(text);
        ASSERT_TRUE(q) << text << ": " << q.meldung();
        ASSERT_EQ(q->arrays.size(), 1U) << text;
        EXPECT_EQ(q->arrays[0].name, "f");
        EXPECT_EQ(q->arrays[0].bytes, erwartet) << text;
    }
    const auto q = CArray::lesen("#define F_CELL_ASCENT 18\n#define G(x) x\nconst uint8_t f[1] F_SEC(\"f\") = \"\";");
    ASSERT_TRUE(q) << q.meldung();
    ASSERT_EQ(q->makros.size(), 1U);
    EXPECT_EQ(q->makros[0].name, "F_CELL_ASCENT");
    EXPECT_EQ(q->makros[0].wert, 18);
    EXPECT_EQ(q->arrays[0].attribute, std::vector<std::string>{"F_SEC"});
}

// Code, expressions and broken literals are refused, the message naming the line.
TEST(CArray, VerweigertAllesAndereMitZeile)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"const uint8_t f[] = {1};\nint main(void) { return 0; }", "Zeile 2"},
        {"const uint8_t f[] = {1 + 2};", "Zeile 1"},
        {"\n\nconst uint8_t f[] = \"abc;\n", "Zeile 3"},
        {"const uint8_t f[] = \"\\q\";", "Escape"},
        {"const uint8_t f[] = \"\\x100\";", "Byte"},
        {"const uint8_t f[] = {256};", "über einem Byte"},
        {"const uint8_t f[1] = {1, 2};", "Größe 1"},
        {"\nconst uint8_t f[] = {1} /* offen", "Zeile 2: der Kommentar endet nicht"},
        {"const uint8_t f\xC3\xA4[] = {1};", "Byte 195"},
        {"int x = 3;", "nur Arrays"},
        {"const uint8_t f[] = {1}", "endet nicht"},
        {"const uint8_t f[] = {0x};", "keine ganze Zahl"},
        {"const uint8_t f[] = {99999999999999999999};", "64 Bit"},
        {"uint8_t f[] = {1};\nx = f[0];", "Zeile 2"},
        {"\nc[44444444444444] = \"\";", "Zeile 2: c: Array der Größe 44444444444444"},
    };
    for (const auto& [text, teil] : faelle) {
        const auto q = CArray::lesen(text);
        ASSERT_FALSE(q) << text;
        EXPECT_NE(q.meldung().find(teil), std::string::npos) << text << ": " << q.meldung();
    }
}

// Written as a literal and read back, every byte value survives, also a digit after an escape.
TEST(CArray, TextLiteralGibtJedesByteZurueck)
{
    std::vector<std::uint8_t> alle = bytes({1, '7', 0, '0', 63, 63, 61, 200, '5', 0});
    for (int b = 0; b < 256; ++b) {
        alle.push_back(static_cast<std::uint8_t>(b));
    }
    alle.push_back(0);
    for (const bool ohneNull : {false, true}) {
        std::string s = "const uint8_t f[" + std::to_string(alle.size()) + "] =\n";
        CArray::textLiteral(s, alle, ohneNull);
        s += ";\n";
        EXPECT_EQ(s.find("??"), std::string::npos);
        const auto q = CArray::lesen(s);
        ASSERT_TRUE(q) << q.meldung();
        EXPECT_EQ(q->arrays[0].bytes, alle);
    }
}

// u8x8 takes only cells of whole tiles, and no more tiles a glyph than its one-byte count.
TEST(U8x8, VerweigertZellenOhneGanzeKacheln)
{
    for (const auto& [b, h, teil] : {std::tuple{12, 16, "Vielfache von 8"}, std::tuple{16, 20, "Vielfache von 8"},
                                     std::tuple{136, 128, "272 Kacheln"}}) {
        const auto k = U8x8::kacheln(b, h);
        ASSERT_FALSE(k);
        EXPECT_NE(k.meldung().find(teil), std::string::npos) << k.meldung();
    }
    const auto text = U8x8::schreiben(importhilfen::vorbelegt(12, 16), {65}, "u8x8_font_x");
    ASSERT_FALSE(text);
    EXPECT_NE(text.meldung().find("Zelle 12x16"), std::string::npos) << text.meldung();
}

// Read back, a u8x8 font holds every code of its range as the project's cells, the codes
// not chosen blank; the flash size is the array's.
TEST(U8x8, ZurueckGelesenDieZellenDesProjekts)
{
    Import::Optionen o;
    o.codeseite = Glyphen::Codeseite::Cp437;
    const auto satz = importhilfen::importiert(importhilfen::DEJAVU_MONO, importhilfen::vorbelegt(8, 16), o).satz;
    std::vector<int> codes(224);
    std::iota(codes.begin(), codes.end(), 32);
    codes.erase(codes.begin() + 40);
    const auto text = U8x8::schreiben(satz, codes, "u8x8_font_probe");
    ASSERT_TRUE(text) << text.meldung();
    const auto gelesen = U8x8::lesen(*text);
    ASSERT_TRUE(gelesen) << gelesen.meldung();
    const auto erwartet = U8x8::erwartetFuer(satz, codes);
    ASSERT_TRUE(erwartet) << erwartet.meldung();
    EXPECT_FALSE(Export::vergleichen(*erwartet, *gelesen));
    const auto bilder = U8x8::zellen(*text, codes, 8, 16);
    ASSERT_TRUE(bilder) << bilder.meldung();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ((*bilder)[i], Glyphen::exportBild(satz, codes[i])) << codes[i];
    }
    const auto roh = U8x8::bytesLesen(*text);
    ASSERT_TRUE(roh);
    EXPECT_EQ(roh->size(), 4U + 224U * 16U);
    EXPECT_EQ(U8x8::geraeteBytes(satz, codes), roh->size());
    EXPECT_EQ((*roh)[0], 32);
    EXPECT_EQ((*roh)[1], 255);
    // The code left out is blank in the array.
    const auto luecke = std::vector<std::uint8_t>(roh->begin() + 4 + 40 * 16, roh->begin() + 4 + 41 * 16);
    EXPECT_EQ(luecke, std::vector<std::uint8_t>(16, 0));
}

} // namespace
