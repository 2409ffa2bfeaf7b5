/*
 * Draws a character set as a sheet of cells and, in the other direction, finds the cells of a
 * given picture and turns them back into glyphs. For writing, bogenRaster checks the options and
 * fixes the geometry, Zellbilder lists one picture per cell, and bogenPacken draws each glyph row
 * once through Glyphzeilen and copies it for the scale; bogenZeichnen unpacks that result to grey.
 * For reading, the other bogenRaster works out the grid from the picture's size, and zelleAlsGlyph
 * or zellDunkelheit then take single cells from it. Both directions share the positions
 * Bogenraster computes.
 */
#include "export/formats/Bogen.hpp"

#include "glyphs/Bitpacker.hpp"
#include "glyphs/Glyphbox.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>

namespace Export {
namespace {

[[nodiscard]] std::string groesse(long long b, long long h)
{
    return std::to_string(b) + "x" + std::to_string(h);
}

// The scale at which n cells of `glyph` pixels (with n - 1 lines between them) measure
// `laenge`; 0 where none does.
[[nodiscard]] int skalaFuer(int laenge, int n, int glyph, bool gitter)
{
    // With lines, 16 cells of 8 pixels in 271 pixels leave 271 - 15 = 256, and 256 / 128 gives
    // scale 2. At 270 pixels the remainder is not 0 and no scale fits. Testing je first also keeps
    // the division from a zero divisor.
    const long long rest = static_cast<long long>(laenge) - (gitter ? n - 1 : 0);
    const long long je = static_cast<long long>(n) * glyph;
    if (je <= 0 || rest <= 0 || rest % je != 0) {
        return 0;
    }
    return static_cast<int>(rest / je);
}

// `n` pixels of one index, packed `bits` a pixel into the low n * bits bits (at most 56).
[[nodiscard]] std::uint64_t muster(std::uint8_t index, int n, int bits)
{
    // The constant has a 1 in each two-bit field, so the product repeats the index in all of them:
    // index 2, three pixels, two bits gives 101010. This holds for indices up to 3; a larger one
    // would spill into the next field.
    const std::uint64_t wiederholt = bits == 1 ? (index != 0 ? ~0ULL : 0ULL) : index * 0x5555555555555555ULL;
    return wiederholt & ((1ULL << (n * bits)) - 1);
}

// n pixels of one index, `bits` each, into a packed row.
void lauf(Glyphen::Bitpacker& packer, std::uint8_t index, int n, int bits)
{
    // A multiple of both pixel sizes that stays within muster's 56 bits: 48 pixels of one bit or
    // 24 of two per call. A run of 100 one-bit pixels goes out as 48, 48 and 4.
    const int jeGriff = 48 / bits;
    for (; n > 0; n -= jeGriff) {
        const int k = std::min(n, jeGriff);
        packer.anhaengen(muster(index, k, bits), k * bits);
    }
}

// Draws glyph rows from their pictures: a set pixel black, each pixel `skala` pixels wide.
// Where eight glyph pixels make at most 56 bits, they go out together, looked up by their
// byte.
class Glyphzeilen {
public:
    Glyphzeilen(int skala, int bits) : skala_(skala), bits_(bits), jePixel_(skala * bits)
    {
        // The table serves scales up to 7 at one bit a pixel and up to 3 at two bits. Beyond that
        // it stays unbuilt and schreiben sends every pixel through lauf.
        if (jePixel_ * 8 > 56) {
            return;
        }
        const std::uint64_t weiss = muster(BOGEN_INDEX_WEISS, skala, bits);
        const std::uint64_t schwarz = muster(BOGEN_INDEX_SCHWARZ, skala, bits);
        for (unsigned m = 0; m < achter_.size(); ++m) {
            // The highest bit goes in first and so ends up leftmost. At scale 1 and one bit, the
            // byte 0x80 becomes 0x7F, because black is 0 and white is 1.
            for (unsigned bit = 8; bit-- > 0;) {
                achter_[m] = (achter_[m] << jePixel_) | (((m >> bit) & 1U) != 0 ? schwarz : weiss);
            }
        }
        mitTabelle_ = true;
    }

    // `n` pixels of the row: the cell's width, whatever the picture's (beyond it clear).
    void schreiben(Glyphen::Bitpacker& packer, const Glyphen::Bitmap& bild, int zeile, int n) const
    {
        for (int x = 0; x < n; x += 64) {
            // Up to 64 pixels of the row at once, the first in the highest bit.
            const int k = std::min(64, n - x);
            // Moving the piece to the top makes the first pixel bit 63 whatever k is, so the
            // shifts below depend on i alone. k is at least 1 here, which keeps the shift under
            // 64.
            const std::uint64_t stueck = bild.zeilenStueck(zeile, x, k) << (64 - k);
            int i = 0;
            if (mitTabelle_) {
                for (; i + 8 <= k; i += 8) {
                    packer.anhaengen(achter_[(stueck >> (56 - i)) & 0xFFU], 8 * jePixel_);
                }
            }
            // Takes what the table left over, or everything without a table: of 12 pixels, eight
            // go by table and four singly.
            for (; i < k; ++i) {
                const bool an = ((stueck >> (63 - i)) & 1U) != 0;
                lauf(packer, an ? BOGEN_INDEX_SCHWARZ : BOGEN_INDEX_WEISS, skala_, bits_);
            }
        }
    }

private:
    int skala_;
    int bits_;
    int jePixel_;
    bool mitTabelle_ = false;
    std::array<std::uint64_t, 256> achter_{};
};

// The pictures of the sheet's cells in order: the codes', then one for each listed character.
// They point into the set's extra glyphs and into this object, so a list of a million
// characters costs a pointer each.
class Zellbilder {
public:
    Zellbilder(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BogenOptionen& optionen)
        : satz_(satz), leer_(satz.DIMENSION2.BREITE, satz.DIMENSION2.HOEHE)
    {
        zellen_.reserve(static_cast<std::size_t>(optionen.codes.anzahl() + bogenZeichenzellen(optionen.unicode)));
        for (const int code : optionen.codes.folge()) {
            zellen_.push_back(&codeBild(code));
        }
        for (const Codeauswahl::Bereich& b : optionen.unicode) {
            // Walks the extra glyphs alongside the characters, which takes both in rising order;
            // naechste moves on only when its character has been reached. An extra glyph wins over
            // the code page's glyph for the same character.
            const auto zusatz = satz.ZUSATZ.bereich(b.von, b.bis);
            auto naechste = zusatz.begin();
            for (char32_t z = b.von; z <= b.bis; ++z) {
                // Has to skip exactly what bogenZeichenzellen leaves out, because the grid is
                // sized from that count.
                if (!Glyphen::unicodeSkalar(z)) {
                    continue;
                }
                if (naechste != zusatz.end() && naechste->codepunkt == z) {
                    zellen_.push_back(&naechste->bild);
                    ++naechste;
                } else if (const auto code = Glyphen::codeDerSeite(satz.METRIK.codeseite, z)) {
                    zellen_.push_back(&codeBild(*code));
                } else {
                    zellen_.push_back(&leer_);
                }
            }
        }
    }
    // The cells point into codes_ and leer_, so a copy would hold pointers into the original
    // object.
    Zellbilder(const Zellbilder&) = delete;
    Zellbilder& operator=(const Zellbilder&) = delete;

    [[nodiscard]] int anzahl() const { return static_cast<int>(zellen_.size()); }
    [[nodiscard]] const Glyphen::Bitmap& operator[](int zelle) const
    {
        return *zellen_[static_cast<std::size_t>(zelle)];
    }

private:
    [[nodiscard]] const Glyphen::Bitmap& codeBild(int code)
    {
        // Each code's picture is made on first use and then shared, so a code that also appears
        // through a listed character is not drawn twice. The array never moves its elements, which
        // keeps the pointers in zellen_ valid.
        auto& bild = codes_[static_cast<std::size_t>(code)];
        if (!bild) {
            bild = Glyphen::exportBild(satz_, code);
        }
        return *bild;
    }

    const MODUL_ALLGEMEIN::Zeichensatz& satz_;
    Glyphen::Bitmap leer_;
    std::array<std::optional<Glyphen::Bitmap>, MODUL_ALLGEMEIN::ANZAHL_CODES> codes_{};
    std::vector<const Glyphen::Bitmap*> zellen_;
};

} // namespace

long long bogenZeichenzellen(const std::vector<Codeauswahl::Bereich>& unicode)
{
    constexpr char32_t ERSTES_SURROGAT = 0xD800;
    constexpr char32_t LETZTES_SURROGAT = 0xDFFF;
    long long n = 0;
    for (const Codeauswahl::Bereich& b : unicode) {
        if (b.bis < b.von) {
            continue;
        }
        // For D700 to E0FF this adds 2560 and then takes off the 2048 surrogates, leaving 512. A
        // character in two ranges counts twice, just as Zellbilder gives it two cells.
        n += static_cast<long long>(b.bis) - b.von + 1;
        const char32_t von = std::max(b.von, ERSTES_SURROGAT);
        const char32_t bis = std::min(b.bis, LETZTES_SURROGAT);
        n -= bis >= von ? static_cast<long long>(bis) - von + 1 : 0;
    }
    return n;
}

Ergebnis<Bogenraster> bogenRaster(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BogenOptionen& optionen)
{
    using E = Ergebnis<Bogenraster>;
    if (optionen.spalten < 1 || optionen.spalten > MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return E::fehler("Spalten müssen zwischen 1 und 256 liegen, nicht " + std::to_string(optionen.spalten));
    }
    if (optionen.skala < 1 || optionen.skala > BOGEN_MAX_SKALA) {
        return E::fehler("der Maßstab muss zwischen 1 und " + std::to_string(BOGEN_MAX_SKALA) + " liegen, nicht " +
                         std::to_string(optionen.skala));
    }
    if (auto ok = textePruefen(satz, optionen.codes, true); !ok) {
        return E::fehler(ok.meldung());
    }
    const long long zellen = optionen.codes.anzahl() + bogenZeichenzellen(optionen.unicode);
    if (zellen < 1) {
        return E::fehler("kein Code gewählt");
    }
    // Each cell has at least a pixel: a sheet of more cells is too large anyway.
    if (zellen > BOGEN_MAX_PIXEL) {
        return E::fehler("der Bogen hätte " + std::to_string(zellen) + " Zellen; das ist zu groß");
    }
    const int n = static_cast<int>(zellen);
    // A sheet with fewer cells than columns shrinks to its cells: 5 cells at 16 columns give one
    // row of 5. Otherwise the row count is rounded up, so 100 cells at 16 columns take 7 rows.
    const int spalten = std::min(optionen.spalten, n);
    const Bogenraster raster{spalten, (n + spalten - 1) / spalten, satz.DIMENSION2.BREITE * optionen.skala,
                             satz.DIMENSION2.HOEHE * optionen.skala, optionen.gitter};
    if (static_cast<long long>(raster.bildBreite()) * raster.bildHoehe() > BOGEN_MAX_PIXEL) {
        return E::fehler("der Bogen hätte " + groesse(raster.bildBreite(), raster.bildHoehe()) +
                         " Pixel; das ist zu groß");
    }
    return raster;
}

Ergebnis<Packbogen> bogenPacken(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BogenOptionen& optionen,
                                std::size_t vorspann)
{
    using E = Ergebnis<Packbogen>;
    const auto geprueft = bogenRaster(satz, optionen);
    if (!geprueft) {
        return E::fehler(geprueft.meldung());
    }
    const Bogenraster& raster = *geprueft;
    const int hoehe = satz.DIMENSION2.HOEHE;
    const int skala = optionen.skala;
    const Zellbilder bilder(satz, optionen);
    const int n = bilder.anzahl();
    Packbogen bogen;
    bogen.breite = raster.bildBreite();
    bogen.hoehe = raster.bildHoehe();
    // The grid's colour is a third index, which one bit cannot hold.
    bogen.bits = optionen.gitter ? 2 : 1;
    bogen.vorspann = vorspann;
    // Rounded up to whole bytes: 130 pixels of two bits are 260 bits and take 33 bytes.
    bogen.zeilenBytes = (static_cast<std::size_t>(bogen.breite) * static_cast<std::size_t>(bogen.bits) + 7) / 8;
    const std::size_t abstand = bogen.abstand();
    // The zero fill also supplies the leading vorspann bytes of each row, since setzen writes only
    // behind them.
    bogen.bytes.assign(abstand * static_cast<std::size_t>(bogen.hoehe), 0);

    // Each row is drawn here and copied to its places: a scaled glyph row is `skala` rows.
    std::vector<std::uint8_t> zeilenPuffer;
    zeilenPuffer.reserve(bogen.zeilenBytes + 8);
    const Glyphzeilen glyphzeilen(skala, bogen.bits);
    // Copies a full zeilenBytes from the buffer, so the packer must have been closed before this
    // is called.
    const auto setzen = [&](int y) {
        std::memcpy(bogen.bytes.data() + static_cast<std::size_t>(y) * abstand + vorspann, zeilenPuffer.data(),
                    bogen.zeilenBytes);
    };
    for (int zeile = 0; zeile < raster.zeilen; ++zeile) {
        const int erste = zeile * raster.spalten;
        const int y0 = raster.y(erste);
        for (int r = 0; r < hoehe; ++r) {
            zeilenPuffer.clear();
            Glyphen::Bitpacker packer(zeilenPuffer);
            for (int spalte = 0; spalte < raster.spalten; ++spalte) {
                if (spalte > 0 && optionen.gitter) {
                    lauf(packer, BOGEN_INDEX_GITTER, 1, bogen.bits);
                }
                const int z = erste + spalte;
                // The last row may have fewer cells than columns. The missing ones are painted
                // white, since zero bits would show as black, and the lines between them are still
                // drawn.
                if (z >= n) {
                    lauf(packer, BOGEN_INDEX_WEISS, raster.zelleBreite, bogen.bits);
                    continue;
                }
                glyphzeilen.schreiben(packer, bilder[z], r, satz.DIMENSION2.BREITE);
            }
            packer.abschliessen();
            // The scaled copies of a glyph row are identical, so the row is packed once and copied
            // skala times.
            for (int k = 0; k < skala; ++k) {
                setzen(y0 + r * skala + k);
            }
        }
        // The line takes the one pixel row that raster.y leaves free below each row of cells; the
        // last row has none below it.
        if (optionen.gitter && zeile + 1 < raster.zeilen) {
            zeilenPuffer.clear();
            Glyphen::Bitpacker packer(zeilenPuffer);
            lauf(packer, BOGEN_INDEX_GITTER, bogen.breite, bogen.bits);
            packer.abschliessen();
            setzen(y0 + raster.zelleHoehe);
        }
    }
    return bogen;
}

Ergebnis<Graubild> bogenZeichnen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BogenOptionen& optionen)
{
    const auto bogen = bogenPacken(satz, optionen);
    if (!bogen) {
        return Ergebnis<Graubild>::fehler(bogen.meldung());
    }
    Graubild bild{bogen->breite, bogen->hoehe, {}};
    bild.pixel.reserve(static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.hoehe));
    for (int y = 0; y < bild.hoehe; ++y) {
        for (int x = 0; x < bild.breite; ++x) {
            // The index reads the palette directly in both depths, as one-bit sheets use just its
            // first two entries.
            bild.pixel.push_back(BOGEN_FARBEN[bogen->index(x, y)]);
        }
    }
    return bild;
}

Ergebnis<Bogenraster> bogenRaster(const Graubild& bild, int spalten, int zeilen, std::optional<Zellgroesse> zelle,
                                  int glyphBreite, int glyphHoehe)
{
    using E = Ergebnis<Bogenraster>;
    // The last row may be partly empty, as the writer leaves it; a whole row more is no sheet of
    // the codes and every character there is.
    if (spalten < 1 || zeilen < 1 || spalten > MODUL_ALLGEMEIN::ANZAHL_CODES ||
        static_cast<long long>(spalten) * (zeilen - 1) >= BOGEN_MAX_ZELLEN) {
        return E::fehler("ein Bogen hat 1 bis 256 Spalten und Platz f\xC3\xBCr h\xC3\xB6"
                         "chstens " +
                         std::to_string(BOGEN_MAX_ZELLEN) + " Zeichen, ohne leere Zeile, nicht " +
                         groesse(spalten, zeilen));
    }
    const std::string gemessen = "das Bild misst " + groesse(bild.breite, bild.hoehe) + " Pixel";
    if (zelle) {
        if (zelle->breite < 1 || zelle->hoehe < 1) {
            return E::fehler("eine Zelle braucht mindestens 1x1 Pixel");
        }
        // Without lines is tried first. Both can match only for a single cell, which measures the
        // same either way and is then reported as having no grid.
        for (const bool gitter : {false, true}) {
            const Bogenraster r{spalten, zeilen, zelle->breite, zelle->hoehe, gitter};
            if (r.bildBreite() == bild.breite && r.bildHoehe() == bild.hoehe) {
                return r;
            }
        }
        const Bogenraster ohne{spalten, zeilen, zelle->breite, zelle->hoehe, false};
        const Bogenraster mit{spalten, zeilen, zelle->breite, zelle->hoehe, true};
        return E::fehler(gemessen + "; " + groesse(spalten, zeilen) + " Zellen von " +
                         groesse(zelle->breite, zelle->hoehe) + " Pixeln wären " +
                         groesse(ohne.bildBreite(), ohne.bildHoehe()) + " (oder " +
                         groesse(mit.bildBreite(), mit.bildHoehe()) + " mit Gitterlinien)");
    }
    // Both directions must give the same scale. A 271x527 picture of 16x16 cells with 8x16 glyphs
    // fails without lines, but with them gives 256 / 128 = 2 and 512 / 256 = 2, hence cells of
    // 16x32.
    for (const bool gitter : {false, true}) {
        const int sx = skalaFuer(bild.breite, spalten, glyphBreite, gitter);
        const int sy = skalaFuer(bild.hoehe, zeilen, glyphHoehe, gitter);
        if (sx > 0 && sx == sy) {
            return Bogenraster{spalten, zeilen, glyphBreite * sx, glyphHoehe * sx, gitter};
        }
    }
    return E::fehler(gemessen + "; " + groesse(spalten, zeilen) + " Zellen von " + groesse(glyphBreite, glyphHoehe) +
                     " Pixeln (oder einem Vielfachen) passen nicht hinein; die Zellgröße mit --cell BxH angeben");
}

std::optional<Glyphen::Bitmap> zelleAlsGlyph(const Graubild& bild, const Bogenraster& raster, int zelle,
                                             int glyphBreite, int glyphHoehe)
{
    // The scale has to be whole and equal in both directions; a 16x16 cell for an 8x16 glyph would
    // be 2 by 1 and gives nothing.
    if (glyphBreite < 1 || glyphHoehe < 1 || raster.zelleBreite % glyphBreite != 0 ||
        raster.zelleHoehe % glyphHoehe != 0 || raster.zelleBreite / glyphBreite != raster.zelleHoehe / glyphHoehe) {
        return std::nullopt;
    }
    const int s = raster.zelleBreite / glyphBreite;
    const int x0 = raster.x(zelle);
    const int y0 = raster.y(zelle);
    Glyphen::Bitmap g(glyphBreite, glyphHoehe);
    for (int r = 0; r < glyphHoehe; ++r) {
        for (int c = 0; c < glyphBreite; ++c) {
            long long summe = 0;
            for (int dy = 0; dy < s; ++dy) {
                for (int dx = 0; dx < s; ++dx) {
                    summe += bild.wert(x0 + c * s + dx, y0 + r * s + dy);
                }
            }
            // Darker than half: the mean grey below 127.5.
            g.setzen(r, c, 2 * summe < 255LL * s * s);
        }
    }
    return g;
}

std::vector<std::uint8_t> zellDunkelheit(const Graubild& bild, const Bogenraster& raster, int zelle)
{
    // Keeps the cell at its own size and in full grey steps, with black as 255 and white as 0. The
    // grid must fit the picture and zelle lie inside it, because wert does not check its
    // coordinates.
    std::vector<std::uint8_t> d(static_cast<std::size_t>(raster.zelleBreite) *
                                static_cast<std::size_t>(raster.zelleHoehe));
    const int x0 = raster.x(zelle);
    const int y0 = raster.y(zelle);
    for (int r = 0; r < raster.zelleHoehe; ++r) {
        for (int c = 0; c < raster.zelleBreite; ++c) {
            d[static_cast<std::size_t>(r) * static_cast<std::size_t>(raster.zelleBreite) +
              static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(255 - bild.wert(x0 + c, y0 + r));
        }
    }
    return d;
}

} // namespace Export
