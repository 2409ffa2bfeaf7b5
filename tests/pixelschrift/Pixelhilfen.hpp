#pragma once

// What the tests of the pixel fonts share: the projects they are written from, and each
// glyph as FreeType draws it and as the project holds it, scaled, as rows of "#" and ".".
#include "export/formats/Schriftplan.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Glyphbox.hpp"
#include "import/Import.hpp"
#include "tests/support/Schriften.hpp"
#include "tests/support/Zufallssatz.hpp"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pixelhilfen {

using MODUL_ALLGEMEIN::Zeichensatz;

struct Vorlage {
    std::string name;
    Zeichensatz satz;
    Export::PixelschriftOptionen optionen{};
};

[[nodiscard]] inline Zeichensatz leer(std::int16_t breite, std::int16_t hoehe)
{
    Zeichensatz s;
    s.DIMENSION2 = {breite, hoehe};
    for (auto& t : s.SYMBOLE) {
        t.assign(static_cast<std::size_t>(breite * hoehe), '0');
    }
    return s;
}

// A glyph given as rows of "#" and "." (top row first, leftmost column first).
inline void zeichnen(Zeichensatz& s, int code, const std::vector<std::string>& zeilen)
{
    Glyphen::Bitmap b(s.DIMENSION2.BREITE, s.DIMENSION2.HOEHE);
    for (std::size_t y = 0; y < zeilen.size(); ++y) {
        for (std::size_t x = 0; x < zeilen[y].size(); ++x) {
            b.setzen(static_cast<int>(y), static_cast<int>(x), zeilen[y][x] == '#');
        }
    }
    s.SYMBOLE[static_cast<std::size_t>(code)] = b.alsBittext();
}

// Every kind of project the fonts must draw exactly.
[[nodiscard]] inline std::vector<Vorlage> vorlagen()
{
    std::vector<Vorlage> v;
    {
        Import::Optionen o;
        o.codeseite = Glyphen::Codeseite::Cp437;
        auto s = importhilfen::importiert("/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz",
                                          importhilfen::vorbelegt(8, 16), o)
                     .satz;
        v.push_back({"Terminus8x16Cp437", s});
    }
    {
        auto s =
            importhilfen::importiert("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", importhilfen::vorbelegt(16, 24))
                .satz;
        v.push_back({"DejaVuSansProportional", s});
    }
    {
        auto s = importhilfen::importiert("/usr/share/fonts/X11/misc/ter-u32b_unicode.pcf.gz",
                                          importhilfen::vorbelegt(16, 32))
                     .satz;
        Export::PixelschriftOptionen o;
        o.gewicht = 700;
        v.push_back({"Terminus16x32Fett", s, o});
    }
    {
        // Dense noise: holes, regions touching at corners, single pixels everywhere.
        auto s = testhilfen::zufallsSatz(7);
        s.PROJEKT_NAME = "Zufall";
        s.METRIK.name = "Zufall";
        s.METRIK.aufstieg = 18;
        v.push_back({"Zufall16x24", s});
    }
    {
        auto s = leer(10, 12);
        s.METRIK.name = "Rand";
        s.METRIK.aufstieg = 9;
        std::vector<std::string> rahmen(12, std::string(10, '#'));
        for (int y = 2; y < 10; ++y) {
            rahmen[static_cast<std::size_t>(y)] = "##......##";
        }
        zeichnen(s, 'A', rahmen);                                     // every edge, one hole
        zeichnen(s, 'B', std::vector<std::string>(12, "##########")); // the full cell
        zeichnen(s, 'C', {"#........#", ".#......#.", "..#....#.."});
        zeichnen(s, 'D', {"", "", "", "", "", "", "", "", "", "", "", "#........#"});
        s.METRIK.vorschub['C'] = 4;                                         // ink beyond the advance
        s.METRIK.vorschub[' '] = 5;                                         // the space keeps its advance
        s.METRIK.vorschub['E'] = 0;                                         // empty without an advance: left out
        s.SYMBOLE['F'] = MODUL_ALLGEMEIN::vorbelegungsSymbol(s.DIMENSION2); // never designed: left out
        v.push_back({"Randglyphen", s});
    }
    {
        // No glyph with ink: the advances alone.
        auto s = leer(8, 8);
        s.METRIK.name = "Nur Leer";
        s.METRIK.vorschub[' '] = 3;
        v.push_back({"NurLeer", s});
    }
    {
        auto s = leer(1, 1);
        s.METRIK.name = "Punkt";
        for (int c = 0; c < 256; c += 2) {
            s.SYMBOLE[static_cast<std::size_t>(c)].assign(1, '1');
        }
        // At one pixel a set glyph looks like the preset stripes: only kept on request.
        Export::PixelschriftOptionen o;
        o.leereBehalten = true;
        v.push_back({"EinPixel", s, o});
    }
    return v;
}

// What the font must draw for a code: nothing when the code is left out (a preset
// glyph, an empty one without an advance).
struct Erwartet {
    std::vector<std::string> zeilen; // the cell at the scale
    int vorschub = 0;
};

[[nodiscard]] inline std::optional<Erwartet> erwartet(const Vorlage& v, int code, int skala)
{
    const auto& s = v.satz;
    const auto bild = Glyphen::exportBild(s, code);
    const int vorschub = Glyphen::vorschub(s, code);
    if (!v.optionen.leereBehalten &&
        (s.SYMBOLE[static_cast<std::size_t>(code)] == MODUL_ALLGEMEIN::vorbelegungsSymbol(s.DIMENSION2) ||
         (bild.leer() && vorschub == 0))) {
        return std::nullopt;
    }
    Erwartet e;
    e.vorschub = vorschub * skala;
    for (int y = 0; y < bild.hoehe() * skala; ++y) {
        std::string z;
        for (int x = 0; x < bild.breite() * skala; ++x) {
            z.push_back(bild.pixel(y / skala, x / skala) ? '#' : '.');
        }
        e.zeilen.push_back(z);
    }
    return e;
}

// FreeType's monochrome picture placed in the cell (pen at column 0, baseline under row
// `aufstieg`); a set pixel outside the cell makes the result a message.
struct Gezeichnet {
    std::vector<std::string> zeilen;
    long vorschub26_6 = 0;
    std::string fehler;
};

[[nodiscard]] inline Gezeichnet zelleAusBitmap(const FT_GlyphSlot slot, int breite, int hoehe, int aufstieg)
{
    Gezeichnet g;
    g.zeilen.assign(static_cast<std::size_t>(hoehe), std::string(static_cast<std::size_t>(breite), '.'));
    g.vorschub26_6 = slot->advance.x;
    const FT_Bitmap& b = slot->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_MONO && b.rows > 0) {
        g.fehler = "kein Schwarzweißbild";
        return g;
    }
    for (unsigned y = 0; y < b.rows; ++y) {
        for (unsigned x = 0; x < b.width; ++x) {
            const unsigned char byte = b.buffer[static_cast<long>(y) * b.pitch + x / 8];
            if (((byte >> (7 - x % 8)) & 1U) == 0) {
                continue;
            }
            const int zeile = aufstieg - slot->bitmap_top + static_cast<int>(y);
            const int spalte = slot->bitmap_left + static_cast<int>(x);
            if (zeile < 0 || zeile >= hoehe || spalte < 0 || spalte >= breite) {
                g.fehler = "Pixel außerhalb der Zelle bei Zeile ";
                g.fehler.append(std::to_string(zeile)).append(", Spalte ").append(std::to_string(spalte));
                return g;
            }
            g.zeilen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)] = '#';
        }
    }
    return g;
}

[[nodiscard]] inline std::string alsText(const std::vector<std::string>& zeilen)
{
    std::string s;
    for (const auto& z : zeilen) {
        s.append(z).push_back('\n');
    }
    return s;
}

// A FreeType face of bytes in memory, closed with its library.
class Gesicht {
public:
    explicit Gesicht(const std::string& bytes) : bytes_(bytes)
    {
        if (FT_Init_FreeType(&ft_) != 0 || FT_New_Memory_Face(ft_, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                                                              static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0) {
            throw std::runtime_error("FreeType öffnet die Schrift nicht");
        }
    }
    ~Gesicht()
    {
        FT_Done_Face(face_);
        FT_Done_FreeType(ft_);
    }
    Gesicht(const Gesicht&) = delete;
    Gesicht& operator=(const Gesicht&) = delete;
    [[nodiscard]] FT_Face face() const { return face_; }

private:
    std::string bytes_;
    FT_Library ft_ = nullptr;
    FT_Face face_ = nullptr;
};

// Compares every code of the set with the font at one size and loading; stops reporting
// after a few differences so a broken writer does not flood the log.
inline void vergleichen(const Vorlage& v, FT_Face face, int skala, FT_Int32 flaggen)
{
    const auto& s = v.satz;
    const int aufstieg = Glyphen::aufstieg(s);
    int fehler = 0;
    for (int code = 0; code < 256 && fehler < 3; ++code) {
        const auto liste = Glyphen::alleZeichen(s.METRIK.codeseite, static_cast<std::uint8_t>(code));
        if (liste.anzahl == 0) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "Code " << code << ", " << skala << "x, Flaggen " << flaggen);
        const FT_UInt index = FT_Get_Char_Index(face, liste.zeichen[0]);
        for (const char32_t weitere : liste.alle()) {
            EXPECT_EQ(FT_Get_Char_Index(face, weitere), index);
        }
        const auto e = erwartet(v, code, skala);
        if (!e) {
            EXPECT_EQ(index, 0U);
            continue;
        }
        ASSERT_NE(index, 0U);
        ASSERT_EQ(FT_Load_Glyph(face, index, flaggen), 0);
        const auto g =
            zelleAusBitmap(face->glyph, s.DIMENSION2.BREITE * skala, s.DIMENSION2.HOEHE * skala, aufstieg * skala);
        const bool gleich = g.fehler.empty() && g.zeilen == e->zeilen && g.vorschub26_6 == 64L * e->vorschub;
        EXPECT_EQ(g.fehler, "");
        EXPECT_EQ(alsText(g.zeilen), alsText(e->zeilen));
        EXPECT_EQ(g.vorschub26_6, 64L * e->vorschub);
        fehler += gleich ? 0 : 1;
    }
}

} // namespace pixelhilfen
