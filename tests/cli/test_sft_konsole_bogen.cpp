// The console font (PSF2) and the PNG sheet with the extra glyphs beside the 256 codes and
// with big cells: kbd's psfgettable reads the PSF2's Unicode table, its glyph bytes are
// worked out here from the project's pictures, ImageMagick reads the sheet's pixels, and
// `sft import` reads both back with the same --codes list.
#include "export/Layout.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Glyphbox.hpp"
#include "glyphs/Zeichenzugriff.hpp"
#include "glyphs/Zusatzglyphen.hpp"
#include "project/Projektdatei.hpp"

#include "tests/cli/SftLauf.hpp"
#include "tests/support/Hilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>

namespace {

using testhilfen::prozessStarten;
using testhilfen::sftLaufen;

const char* const TERMINUS = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";
const char* const DEJAVU_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz projektLesen(const std::string& pfad)
{
    auto satz = Projektdatei::mitEigenerDimension(testhilfen::dateiLesen(pfad));
    EXPECT_TRUE(satz) << satz.meldung();
    return satz ? std::move(*satz) : MODUL_ALLGEMEIN::Zeichensatz{};
}

// A glyph as a console font stores it, worked out pixel by pixel: rows top down, each of
// whole bytes, the leftmost pixel in bit 7.
[[nodiscard]] std::string konsolenBytes(const Glyphen::Bitmap& bild, int breite, int hoehe)
{
    std::string s;
    for (int r = 0; r < hoehe; ++r) {
        for (int b = 0; b < (breite + 7) / 8; ++b) {
            unsigned byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (b * 8 + bit < breite && bild.pixel(r, b * 8 + bit)) {
                    byte |= 0x80U >> bit;
                }
            }
            s.push_back(static_cast<char>(byte));
        }
    }
    return s;
}

[[nodiscard]] unsigned le32(const std::string& d, std::size_t i)
{
    unsigned w = 0;
    for (int k = 3; k >= 0; --k) {
        w = (w << 8U) | static_cast<unsigned char>(d[i + static_cast<std::size_t>(k)]);
    }
    return w;
}

constexpr std::size_t KBD_MAX_BYTES = 65536;
int kbdGelesen = 0; // files whose table kbd read

[[nodiscard]] testhilfen::ProzessLauf psfgettableLauf(const std::string& psf)
{
    return prozessStarten("/usr/bin/psfgettable", {psf});
}

// The characters psfgettable lists for each glyph, by the glyph's place.
[[nodiscard]] std::map<unsigned, std::string> psfTabelle(const std::string& psf)
{
    const auto lauf = psfgettableLauf(psf);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    std::map<unsigned, std::string> tabelle;
    for (const std::string& z : testhilfen::zeilen(lauf.aus, "\n")) {
        unsigned glyph = 0;
        if (!z.empty() && z[0] != '#' && std::sscanf(z.c_str(), "0x%x", &glyph) == 1) {
            tabelle[glyph] = z.find('\t') == std::string::npos ? "" : z.substr(z.find('\t') + 1);
        }
    }
    return tabelle;
}

[[nodiscard]] std::string psfgettableName(char32_t z)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "U+%04x", static_cast<unsigned>(z));
    return puffer;
}

// The PSF2 of the project's codes and extra glyphs as its readers see it: the header, the
// extra glyphs after the 256 codes' in code-point order, each at its place in kbd's table
// and with the bytes of its picture, and every chosen code's glyph in its place.
void psfPruefen(const std::string& psf, const std::string& projekt, const std::string& codes,
                const MODUL_ALLGEMEIN::Zeichensatz& satz, const std::vector<const Glyphen::Zusatzglyphe*>& zusatz)
{
    const int breite = satz.DIMENSION2.BREITE;
    const int hoehe = satz.DIMENSION2.HOEHE;
    const std::string datei = testhilfen::dateiLesen(psf);
    const std::size_t je = static_cast<std::size_t>(hoehe) * static_cast<std::size_t>((breite + 7) / 8);
    ASSERT_GE(datei.size(), 32U);
    EXPECT_EQ(le32(datei, 16), 256 + zusatz.size()) << "glyphs";
    EXPECT_EQ(le32(datei, 20), je);
    EXPECT_EQ(le32(datei, 24), static_cast<unsigned>(hoehe));
    EXPECT_EQ(le32(datei, 28), static_cast<unsigned>(breite));
    ASSERT_GE(datei.size(), 32 + (256 + zusatz.size()) * je);
    const auto liste = Export::codesMitUnicodeLesen(codes);
    ASSERT_TRUE(liste);
    for (const int c : liste->codes.folge()) {
        EXPECT_EQ(datei.substr(32 + static_cast<std::size_t>(c) * je, je),
                  konsolenBytes(Glyphen::exportBild(satz, c), breite, hoehe))
            << "code " << c;
    }
    for (std::size_t i = 0; i < zusatz.size(); ++i) {
        const std::size_t glyph = 256 + i;
        EXPECT_EQ(datei.substr(32 + glyph * je, je), konsolenBytes(zusatz[i]->bild, breite, hoehe)) << glyph;
    }
    // kbd reads at most 64 KiB (and says so, as lint does): a larger file's table is read back
    // by the import only.
    const auto lint = sftLaufen({"lint", "--format", "psf", "--codes", codes, projekt});
    if (datei.size() > KBD_MAX_BYTES) {
        EXPECT_NE(lint.aus.find("65536 Bytes"), std::string::npos) << lint.aus;
        EXPECT_NE(psfgettableLauf(psf).fehler.find("too big"), std::string::npos);
        return;
    }
    EXPECT_EQ(lint.aus.find("65536 Bytes"), std::string::npos) << lint.aus;
    const auto tabelle = psfTabelle(psf);
    for (std::size_t i = 0; i < zusatz.size(); ++i) {
        const auto glyph = static_cast<unsigned>(256 + i);
        ASSERT_EQ(tabelle.count(glyph), 1U) << glyph;
        EXPECT_EQ(tabelle.at(glyph), psfgettableName(zusatz[i]->codepunkt)) << glyph;
    }
    ++kbdGelesen;
}

[[nodiscard]] std::vector<const Glyphen::Zusatzglyphe*> alleZusatzglyphen(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    std::vector<const Glyphen::Zusatzglyphe*> z;
    for (const auto& g : satz.ZUSATZ) {
        z.push_back(&g);
    }
    return z;
}

struct Fall {
    std::vector<std::string> import; // of the font, into a project
    std::string codes;
    std::size_t zusatz; // extra glyphs the project gets
    std::string bogen;  // the sheet's cells for the import
};

const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> f = {
        {{"--dimension", "8x16", TERMINUS}, "32-126,U+0410-U+044F", 64, "16x10"},
        // A list with gaps: its codes in consecutive cells, the extra glyphs after them.
        {{"--dimension", "8x16", TERMINUS}, "65-70,200,U+0410-U+0414", 5, "12x1"},
        {{"--dimension", "32x32", "--pixel-size", "24", DEJAVU_MONO}, "48-57,U+0410-U+0415", 6, "16x1"},
        {{"--dimension", "64x64", "--pixel-size", "48", DEJAVU_MONO}, "48-57,U+0410-U+0415", 6, "16x1"},
    };
    return f;
}

class KonsoleUndBogen : public testing::Test {
protected:
    // The project of a case, its codes and its extra glyphs imported from the font.
    [[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz projekt(const Fall& f, const std::string& name)
    {
        std::vector<std::string> args{"import", "--codes", f.codes, "-o", ordner.datei(name + ".sft")};
        args.insert(args.end(), f.import.begin(), f.import.end());
        const auto lauf = sftLaufen(args);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        auto satz = projektLesen(ordner.datei(name + ".sft"));
        EXPECT_EQ(satz.ZUSATZ.anzahl(), f.zusatz);
        return satz;
    }

    [[nodiscard]] std::string exportieren(const std::string& name, const std::string& format, const std::string& codes)
    {
        const std::string datei = ordner.datei(name + "." + format);
        const auto lauf =
            sftLaufen({"export", "--format", format, "--codes", codes, "-o", datei, ordner.datei(name + ".sft")});
        EXPECT_EQ(lauf.status, 0) << format << ": " << lauf.fehler;
        return datei;
    }

    // The file read back by `sft import` with the same list: every code's and extra glyph's
    // picture as the project has it; and `sft verify` passes it.
    void zurueckGelesen(const std::string& name, const std::string& format, const Fall& f,
                        const std::vector<std::string>& mehr)
    {
        const auto satz = projektLesen(ordner.datei(name + ".sft"));
        const std::string zurueck = ordner.datei(name + "_" + format + ".sft");
        std::vector<std::string> args{
            "import", "--codes", f.codes, "--dimension", MODUL_ALLGEMEIN::dimensionText(satz.DIMENSION2),
            "-o",     zurueck};
        args.insert(args.end(), mehr.begin(), mehr.end());
        args.push_back(ordner.datei(name + "." + format));
        const auto lauf = sftLaufen(args);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto gelesen = projektLesen(zurueck);
        ASSERT_EQ(gelesen.ZUSATZ.anzahl(), satz.ZUSATZ.anzahl()) << format;
        int tinte = 0;
        for (const auto& g : satz.ZUSATZ) {
            const auto* z = gelesen.ZUSATZ.finden(g.codepunkt);
            ASSERT_NE(z, nullptr) << format << " " << Glyphen::codepunktText(g.codepunkt);
            EXPECT_EQ(z->bild, g.bild) << format << " " << Glyphen::codepunktText(g.codepunkt);
            tinte += g.bild.leer() ? 0 : 1;
        }
        EXPECT_GE(tinte, 5);
        const auto codes = Export::codesMitUnicodeLesen(f.codes);
        ASSERT_TRUE(codes);
        for (const int c : codes->codes.folge()) {
            EXPECT_EQ(Glyphen::exportBild(gelesen, c), Glyphen::exportBild(satz, c)) << format << " code " << c;
        }
        const auto verify = sftLaufen({"verify", "--format", format, "--codes", f.codes, ordner.datei(name + ".sft"),
                                       ordner.datei(name + "." + format)});
        EXPECT_EQ(verify.status, 0) << format << ": " << verify.aus << verify.fehler;
    }

    testhilfen::TempOrdner ordner;
};

TEST_F(KonsoleUndBogen, Psf2MitZusatzglyphenWieKbdUndImportSieLesen)
{
    int n = 0;
    for (const Fall& f : faelle()) {
        const std::string name = std::to_string(n++) + "p";
        const auto satz = projekt(f, name);
        const std::string psf = exportieren(name, "psf", f.codes);
        psfPruefen(psf, ordner.datei(name + ".sft"), f.codes, satz, alleZusatzglyphen(satz));
        zurueckGelesen(name, "psf", f, {});
    }
    EXPECT_EQ(kbdGelesen, 3) << "both at 8x16 and 32x32";
}

TEST_F(KonsoleUndBogen, PngBogenMitZusatzglyphenWieImageMagickUndImportSieLesen)
{
    int n = 0;
    for (const Fall& f : faelle()) {
        const std::string name = std::to_string(n++) + "b";
        const auto satz = projekt(f, name);
        const std::string png = exportieren(name, "png", f.codes);
        // The extra glyphs' cells after the codes', 16 a row, each pixel black where the
        // project's is set, as ImageMagick reads the picture.
        const int breite = satz.DIMENSION2.BREITE;
        const int hoehe = satz.DIMENSION2.HOEHE;
        const auto codes = Export::codesMitUnicodeLesen(f.codes);
        ASSERT_TRUE(codes);
        const int zellen = codes->codes.anzahl() + static_cast<int>(satz.ZUSATZ.anzahl());
        const int spalten = std::min(16, zellen);
        const int bildBreite = spalten * breite;
        const auto grau = prozessStarten("/usr/bin/convert", {png, "-colorspace", "Gray", "-depth", "8", "gray:-"}, {});
        ASSERT_EQ(grau.status, 0) << grau.fehler;
        ASSERT_EQ(grau.aus.size(), static_cast<std::size_t>(bildBreite) *
                                       static_cast<std::size_t>((zellen + spalten - 1) / spalten * hoehe));
        int zelle = codes->codes.anzahl();
        for (const auto& g : satz.ZUSATZ) {
            const int x0 = zelle % spalten * breite;
            const int y0 = zelle / spalten * hoehe;
            for (int r = 0; r < hoehe; ++r) {
                for (int c = 0; c < breite; ++c) {
                    const auto i = static_cast<std::size_t>(y0 + r) * static_cast<std::size_t>(bildBreite) +
                                   static_cast<std::size_t>(x0 + c);
                    ASSERT_EQ(static_cast<unsigned char>(grau.aus[i]), g.bild.pixel(r, c) ? 0 : 255)
                        << Glyphen::codepunktText(g.codepunkt) << " row " << r << " column " << c;
                }
            }
            ++zelle;
        }
        zurueckGelesen(name, "png", f, {"--sheet", f.bogen});
    }
}

// A listed character the project draws at a code shows that code's glyph; one it has no
// glyph for is a white cell, so every listed character keeps its place.
TEST_F(KonsoleUndBogen, PngBogenGibtJedemGelistetenZeichenSeineZelle)
{
    const Fall& f = faelle().front();
    const auto satz = projekt(f, "l");
    const std::string liste = "65-70,U+00C4,U+0410-U+0412,U+2603";
    const std::string png = exportieren("l", "png", liste);
    const std::vector<char32_t> zeichen = {0xC4, 0x410, 0x411, 0x412, 0x2603};
    const auto grau = prozessStarten("/usr/bin/convert", {png, "-colorspace", "Gray", "-depth", "8", "gray:-"}, {});
    ASSERT_EQ(grau.status, 0) << grau.fehler;
    ASSERT_EQ(grau.aus.size(), 11U * 8U * 16U);
    for (std::size_t k = 0; k < zeichen.size(); ++k) {
        const auto bild = Glyphen::zeichenBild(satz, zeichen[k]).value_or(Glyphen::Bitmap(8, 16));
        const int x0 = static_cast<int>(6 + k) * 8;
        int schwarz = 0;
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 8; ++c) {
                const auto p = static_cast<unsigned char>(grau.aus[static_cast<std::size_t>(r * 88 + x0 + c)]);
                EXPECT_EQ(p, bild.pixel(r, c) ? 0 : 255) << Glyphen::codepunktText(zeichen[k]);
                schwarz += p == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(schwarz == 0, zeichen[k] == 0x2603) << Glyphen::codepunktText(zeichen[k]);
    }
}

// Built in memory: a random set, its extra glyphs from U+0400 on.
[[nodiscard]] MODUL_ALLGEMEIN::Zeichensatz zufallsSatz(int seite, int zusatz)
{
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {static_cast<std::int16_t>(seite), static_cast<std::int16_t>(seite)};
    std::mt19937 zufall(3);
    const auto bild = [&] {
        Glyphen::Bitmap b(seite, seite);
        for (int r = 0; r < seite; ++r) {
            for (int c = 0; c < seite; ++c) {
                b.setzen(r, c, (zufall() & 3U) == 0);
            }
        }
        return b;
    };
    for (auto& s : satz.SYMBOLE) {
        s = bild().alsBittext();
    }
    for (int i = 0; i < zusatz; ++i) {
        Glyphen::Zusatzglyphe g;
        g.codepunkt = static_cast<char32_t>(0x400 + i);
        g.bild = bild();
        EXPECT_TRUE(satz.ZUSATZ.einsetzen(std::move(g), satz.METRIK.codeseite));
    }
    return satz;
}

// The first `codes` codes' pictures and every extra glyph's as the set has them. A code its
// page gives no character is found by no console font's table: it is left out.
void gleicheBilder(const MODUL_ALLGEMEIN::Zeichensatz& gelesen, const MODUL_ALLGEMEIN::Zeichensatz& satz, int codes)
{
    for (int c = 0; c < codes; ++c) {
        if (!Glyphen::zeichen(satz.METRIK.codeseite, static_cast<std::uint8_t>(c))) {
            continue;
        }
        EXPECT_EQ(Glyphen::exportBild(gelesen, c), Glyphen::exportBild(satz, c)) << c;
    }
    ASSERT_EQ(gelesen.ZUSATZ.anzahl(), satz.ZUSATZ.anzahl());
    for (const auto& z : satz.ZUSATZ) {
        const auto* g = gelesen.ZUSATZ.finden(z.codepunkt);
        ASSERT_NE(g, nullptr) << Glyphen::codepunktText(z.codepunkt);
        EXPECT_EQ(g->bild, z.bild) << Glyphen::codepunktText(z.codepunkt);
    }
}

// A cell of 255 x 255, and the console's limit: 256 extra glyphs make its 512, one more is
// refused before anything is written.
TEST_F(KonsoleUndBogen, Psf2GrosseZelleUndHoechstens512Glyphen)
{
    struct Grenzfall {
        int seite;
        int zusatz;
        bool geht;
    };
    for (const Grenzfall& g : {Grenzfall{255, 3, true}, Grenzfall{8, 256, true}, Grenzfall{8, 257, false}}) {
        SCOPED_TRACE(std::to_string(g.seite) + " mit " + std::to_string(g.zusatz));
        const auto satz = zufallsSatz(g.seite, g.zusatz);
        const std::string projekt = ordner.datei("z.sft");
        ASSERT_TRUE(Projektdatei::schreiben(satz, projekt));
        const std::string psf = ordner.datei(std::to_string(g.zusatz) + ".psf");
        const auto lauf =
            sftLaufen({"export", "--format", "psf", "--codes", "0-255,U+0400-U+05FF", "-o", psf, projekt});
        if (!g.geht) {
            EXPECT_EQ(lauf.status, 1);
            EXPECT_NE(lauf.fehler.find("512"), std::string::npos) << lauf.fehler;
            EXPECT_NE(lauf.fehler.find("Konsole"), std::string::npos) << lauf.fehler;
            EXPECT_FALSE(std::filesystem::exists(psf));
            continue;
        }
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        psfPruefen(psf, projekt, "0-255,U+0400-U+05FF", satz, alleZusatzglyphen(satz));
        if (g.seite == 255) {
            // Its table read back by the import.
            const std::string vonPsf = ordner.datei("zp.sft");
            ASSERT_EQ(
                sftLaufen({"import", "--dimension", "255x255", "--codes", "0-255,U+0400-U+05FF", "-o", vonPsf, psf})
                    .status,
                0);
            gleicheBilder(projektLesen(vonPsf), satz, 256);
            // And the sheet of such cells, read back with the list.
            const std::string png = ordner.datei("z.png");
            ASSERT_EQ(
                sftLaufen({"export", "--format", "png", "--codes", "0-15,U+0400-U+0402", "-o", png, projekt}).status,
                0);
            const std::string zurueck = ordner.datei("zz.sft");
            const auto import = sftLaufen({"import", "--sheet", "16x2", "--dimension", "255x255", "--codes",
                                           "0-15,U+0400-U+0402", "-o", zurueck, png});
            ASSERT_EQ(import.status, 0) << import.fehler;
            gleicheBilder(projektLesen(zurueck), satz, 16);
        }
    }
}

} // namespace
