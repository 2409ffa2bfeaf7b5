// A browser setting every glyph of the WOFF2 on a page, at the design size and at twice
// it: the screenshot holds exactly the project's pixels, black on white, no grey.
#include "export/formats/Png.hpp"
#include "export/formats/Woff2.hpp"
#include "tests/pixelschrift/Pixelhilfen.hpp"
#include "tests/support/Prozess.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

using namespace pixelhilfen;

// Packs three bytes at a time into a 24-bit word and cuts it into four 6-bit indices into ZEICHEN.
// A short last group leaves the missing bytes zero and writes '=' in their place: the single byte
// "M" (0x4D) gives w = 0x4D0000, indices 19 and 16, so "TQ==". Empty input gives an empty string.
[[nodiscard]] std::string base64(const std::string& d)
{
    static constexpr char ZEICHEN[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    for (std::size_t i = 0; i < d.size(); i += 3) {
        // The step through unsigned char matters where char is signed: a byte from 0x80 up would
        // otherwise sign-extend and set bits that belong to its neighbours.
        std::uint32_t w = static_cast<std::uint32_t>(static_cast<unsigned char>(d[i])) << 16;
        if (i + 1 < d.size()) {
            w |= static_cast<std::uint32_t>(static_cast<unsigned char>(d[i + 1])) << 8;
        }
        if (i + 2 < d.size()) {
            w |= static_cast<unsigned char>(d[i + 2]);
        }
        s.push_back(ZEICHEN[(w >> 18) & 63U]);
        s.push_back(ZEICHEN[(w >> 12) & 63U]);
        s.push_back(i + 1 < d.size() ? ZEICHEN[(w >> 6) & 63U] : '=');
        s.push_back(i + 2 < d.size() ? ZEICHEN[w & 63U] : '=');
    }
    return s;
}

// A character a browser draws as its glyph: no control, no soft hyphen, no line break.
[[nodiscard]] std::optional<char32_t> druckbar(const Zeichensatz& s, int code)
{
    const auto liste = Glyphen::alleZeichen(s.METRIK.codeseite, static_cast<std::uint8_t>(code));
    // A code can stand for several characters; the first one that passes is enough, as the
    // FreeType comparison requires them all to map to the same glyph.
    for (const char32_t z : liste.alle()) {
        if (z >= 0x21 && (z < 0x7F || z > 0x9F) && z != 0xA0 && z != 0xAD) {
            return z;
        }
    }
    return std::nullopt;
}

// One glyph on the page. x and y are the top left corner of its cell without the margin, in page
// pixels; the HTML and the expected picture both use them, so the two cannot drift apart.
struct Platz {
    int code;
    char32_t zeichen;
    int x;
    int y;
    int skala;
};

constexpr int SPALTEN = 16;

// For each project: lay out the glyphs, build a page with the font embedded, let Chromium take a
// screenshot, then paint the expected picture from the same places and compare pixel by pixel.
TEST(PixelschriftBrowser, ChromiumZeichnetDieWoff2PixelgenauSchwarzWeiss)
{
    if (CHROMIUM[0] == '\0' || ::access(CHROMIUM, X_OK) != 0) {
        GTEST_SKIP() << "chromium fehlt";
    }
    for (const auto& v : vorlagen()) {
        SCOPED_TRACE(v.name);
        const auto& s = v.satz;
        const int b = s.DIMENSION2.BREITE;
        const int h = s.DIMENSION2.HOEHE;
        const auto woff2 = Export::woff2Schreiben(s, v.optionen);
        ASSERT_TRUE(woff2.ok()) << woff2.meldung();
        // Each glyph alone in a cell with a margin, so overhanging ink stays apart.
        std::vector<Platz> plaetze;
        // Running top edge of the next block of rows; after both scales it is the page height.
        int y0 = 4;
        int seitenBreite = 0;
        for (int skala = 1; skala <= 2; ++skala) {
            // The margin grows with the scale: an 8x16 cell takes 12x20 pixels at scale 1 and
            // 24x40 at scale 2.
            const int zelleB = (b + 4) * skala;
            const int zelleH = (h + 4) * skala;
            int n = 0;
            for (int code = 0; code < 256; ++code) {
                const auto z = druckbar(s, code);
                // A code the font leaves out must not reach the page, where the browser could draw
                // it from a fallback font. This check also lets the painting loop below
                // dereference its result.
                if (z && erwartet(v, code, skala)) {
                    // n counts placed glyphs, not codes, so skipped codes leave no gaps. With
                    // cells 12x20, n = 17 lands in column 1, row 1: x = 16, y = y0 + 20.
                    plaetze.push_back({code, *z, 4 + (n % SPALTEN) * zelleB, y0 + (n / SPALTEN) * zelleH, skala});
                    ++n;
                }
            }
            // Rounds up to whole rows: 17 glyphs take 2, none take 0, which leaves just the gap of
            // 8.
            y0 += ((n + SPALTEN - 1) / SPALTEN) * zelleH + 8;
            seitenBreite = std::max(seitenBreite, 8 + SPALTEN * zelleB);
        }
        std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
                           "@font-face{font-family:P;font-display:block;src:url(data:font/woff2;base64," +
                           base64(*woff2) +
                           ") format('woff2')}html,body{margin:0;padding:0;background:#fff;overflow:hidden}"
                           "span{position:absolute;font-family:P;color:#000;white-space:pre;font-synthesis:none;"
                           "font-kerning:none;font-variant-ligatures:none}</style></head><body>";
        // Font size and line height both equal the scaled cell height, so the cell's top row is
        // expected at p.y. Numeric references spare escaping characters such as '<' and '&'.
        for (const Platz& p : plaetze) {
            html += "<span style=\"left:" + std::to_string(p.x) + "px;top:" + std::to_string(p.y) +
                    "px;font-size:" + std::to_string(h * p.skala) + "px;line-height:" + std::to_string(h * p.skala) +
                    "px\">&#" + std::to_string(static_cast<std::uint32_t>(p.zeichen)) + ";</span>";
        }
        html += "</body></html>";
        testhilfen::TempOrdner ordner;
        const std::string seite = ordner.datei("seite.html");
        // The temporary stream closes at the end of this statement, so the page is fully written
        // before the browser starts.
        std::ofstream(seite, std::ios::binary) << html;
        const std::string bild = ordner.datei("bild.png");
        // A device scale factor of 1 makes one CSS pixel one screenshot pixel, and the window size
        // equals the page size computed above.
        std::vector<std::string> argumente = {"--headless",
                                              "--disable-gpu",
                                              "--no-first-run",
                                              "--disable-background-networking",
                                              "--disable-component-update",
                                              "--disable-sync",
                                              "--user-data-dir=" + ordner.datei("profil"),
                                              "--force-device-scale-factor=1",
                                              "--hide-scrollbars",
                                              "--virtual-time-budget=5000",
                                              "--window-size=" + std::to_string(seitenBreite) + "," +
                                                  std::to_string(y0),
                                              "--screenshot=" + bild};
        // Chromium refuses to start as root with its sandbox on.
        if (::geteuid() == 0) {
            argumente.push_back("--no-sandbox");
        }
        argumente.push_back("file://" + seite);
        const auto lauf = testhilfen::prozessStarten(CHROMIUM, argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto png = Export::pngLesen(testhilfen::dateiLesen(bild));
        ASSERT_TRUE(png.ok()) << png.meldung();
        // The indices below mix layout positions with the picture's width, so another size would
        // shift them or run past the end.
        ASSERT_EQ(png->breite, seitenBreite);
        ASSERT_EQ(png->hoehe, y0);

        std::vector<std::uint8_t> soll(png->pixel.size(), Export::BOGEN_WEISS);
        const int aufstieg = Glyphen::aufstieg(s);
        for (const Platz& p : plaetze) {
            const auto e = erwartet(v, p.code, p.skala);
            for (std::size_t zy = 0; zy < e->zeilen.size(); ++zy) {
                for (std::size_t zx = 0; zx < e->zeilen[zy].size(); ++zx) {
                    if (e->zeilen[zy][zx] == '#') {
                        // Row-major index: at page width 392, a cell at (16, 24) and its pixel at
                        // column 2, row 3 give 27 * 392 + 18 = 10602.
                        const auto i = static_cast<std::size_t>(p.y + static_cast<int>(zy)) *
                                           static_cast<std::size_t>(png->breite) +
                                       static_cast<std::size_t>(p.x + static_cast<int>(zx));
                        soll[i] = Export::BOGEN_SCHWARZ;
                    }
                }
            }
            (void)aufstieg;
        }
        int grau = 0;
        int falsch = 0;
        std::string erstes;
        // Runs over the whole page, margins included, so stray ink counts as well as missing ink.
        for (int y = 0; y < png->hoehe; ++y) {
            for (int x = 0; x < png->breite; ++x) {
                const auto ist = png->wert(x, y);
                const auto i =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(png->breite) + static_cast<std::size_t>(x);
                // The expected picture holds just black and white, so a grey pixel is counted here
                // and again as wrong below; the separate count tells smoothing from misplaced ink.
                grau += ist != Export::BOGEN_WEISS && ist != Export::BOGEN_SCHWARZ ? 1 : 0;
                if (ist != soll[i]) {
                    // The old value is tested, so just the first difference in reading order is
                    // kept for the message while the count goes on.
                    if (falsch++ == 0) {
                        erstes = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(ist);
                    }
                }
            }
        }
        EXPECT_EQ(grau, 0);
        EXPECT_EQ(falsch, 0) << "erstes abweichendes Pixel bei " << erstes << " (" << plaetze.size() << " Glyphen)";
    }
}

} // namespace
