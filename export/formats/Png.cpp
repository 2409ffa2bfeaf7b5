#include "export/formats/Png.hpp"
#include "export/formats/Format.hpp"
#include "glyphs/Glyphbox.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <span>

namespace Export {

namespace {

// Level 2 packs a font's sheet to a seventh, in a third of the default level's time.
constexpr int STUFE = 2;

// zlib's state is some 256 KB that deflateInit allocates and clears: for a sheet of a few KB
// that costs as much as compressing it, so each thread keeps one and resets it.
class Kompressor {
public:
    Kompressor() { bereit_ = deflateInit2(&strom_, STUFE, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Kompressor()
    {
        if (bereit_) {
            deflateEnd(&strom_);
        }
    }
    Kompressor(const Kompressor&) = delete;
    Kompressor& operator=(const Kompressor&) = delete;

    // The rows as one zlib stream appended to `aus`; false when zlib fails.
    [[nodiscard]] bool packen(std::span<const std::uint8_t> roh, std::string& aus)
    {
        if (!bereit_ || deflateReset(&strom_) != Z_OK) {
            return false;
        }
        // Sheets shrink a lot, scaled ones most: room for a quarter, more when it is short.
        const std::size_t alt = aus.size();
        aus.resize(alt +
                   std::min<std::size_t>(deflateBound(&strom_, static_cast<uLong>(roh.size())), roh.size() / 4 + 4096));
        strom_.next_in = const_cast<Bytef*>(roh.data()); // zlib's interface, it only reads
        strom_.avail_in = 0;
        strom_.next_out = reinterpret_cast<Bytef*>(aus.data() + alt);
        strom_.avail_out = static_cast<uInt>(aus.size() - alt);
        // The last sheet may have switched to storing.
        if (deflateParams(&strom_, STUFE, Z_DEFAULT_STRATEGY) != Z_OK) {
            return false;
        }
        // Noise (dithered pictures, random test sets) does not shrink at all, and finding that
        // out costs more than the rest of the export: where the first eighth saves less than a
        // tenth, the rest is stored as it stands.
        const std::size_t probe = std::min(roh.size(), std::max<std::size_t>(2048, roh.size() / 8));
        strom_.avail_in = static_cast<uInt>(probe);
        if (deflate(&strom_, Z_BLOCK) != Z_OK || strom_.avail_in != 0) {
            return false;
        }
        if (strom_.total_out * 10 > probe * 9 && deflateParams(&strom_, 0, Z_DEFAULT_STRATEGY) != Z_OK) {
            return false;
        }
        strom_.avail_in = static_cast<uInt>(roh.size() - probe);
        for (;;) {
            const int ergebnis = deflate(&strom_, Z_FINISH);
            if (ergebnis == Z_STREAM_END) {
                break;
            }
            if ((ergebnis != Z_OK && ergebnis != Z_BUF_ERROR) || strom_.avail_out != 0) {
                return false;
            }
            const std::size_t geschrieben = aus.size();
            aus.resize(2 * geschrieben);
            strom_.next_out = reinterpret_cast<Bytef*>(aus.data() + geschrieben);
            strom_.avail_out = static_cast<uInt>(aus.size() - geschrieben);
        }
        aus.resize(aus.size() - strom_.avail_out);
        return true;
    }

private:
    z_stream strom_{};
    bool bereit_ = false;
};

void zahlAnhaengen(std::string& s, std::uint32_t wert)
{
    for (const int schieben : {24, 16, 8, 0}) {
        s.push_back(static_cast<char>((wert >> schieben) & 0xFFU));
    }
}

// A chunk around data the caller appended to `s` since `beginn`, where it left 8 bytes for
// the length and the type.
void chunkSchliessen(std::string& s, std::size_t beginn, const char (&typ)[5])
{
    const std::size_t laenge = s.size() - beginn - 8;
    std::string kopf;
    zahlAnhaengen(kopf, static_cast<std::uint32_t>(laenge));
    kopf.append(typ, 4);
    std::memcpy(s.data() + beginn, kopf.data(), 8);
    const auto* daten = reinterpret_cast<const Bytef*>(s.data() + beginn + 4);
    zahlAnhaengen(s, static_cast<std::uint32_t>(crc32(0, daten, static_cast<uInt>(laenge + 4))));
}

[[nodiscard]] std::size_t chunkOeffnen(std::string& s)
{
    const std::size_t beginn = s.size();
    s.append(8, '\0');
    return beginn;
}

} // namespace

Ergebnis<std::string> pngSchreiben(const MODUL_ALLGEMEIN::Zeichensatz& satz, const BogenOptionen& optionen)
{
    using E = Ergebnis<std::string>;
    // Each row's first byte is its filter: 0, none, as the rows are drawn.
    const auto bogen = bogenPacken(satz, optionen, 1);
    if (!bogen) {
        return E::fehler(bogen.meldung());
    }
    std::string aus("\x89PNG\r\n\x1A\n", 8);
    std::size_t chunk = chunkOeffnen(aus);
    zahlAnhaengen(aus, static_cast<std::uint32_t>(bogen->breite));
    zahlAnhaengen(aus, static_cast<std::uint32_t>(bogen->hoehe));
    // Grey of 1 bit is black and white exactly; the grid's grey needs a palette of 2 bits.
    const bool palette = bogen->bits != 1;
    aus.push_back(static_cast<char>(bogen->bits));
    aus.push_back(palette ? 3 : 0);
    aus.append(3, '\0'); // deflate, adaptive filters, no interlace
    chunkSchliessen(aus, chunk, "IHDR");
    if (palette) {
        chunk = chunkOeffnen(aus);
        for (const std::uint8_t grau : BOGEN_FARBEN) {
            aus.append(3, static_cast<char>(grau));
        }
        chunkSchliessen(aus, chunk, "PLTE");
    }
    chunk = chunkOeffnen(aus);
    thread_local Kompressor kompressor;
    if (!kompressor.packen(bogen->bytes, aus)) {
        return E::fehler("PNG nicht schreibbar: zlib kann die Zeilen nicht packen");
    }
    chunkSchliessen(aus, chunk, "IDAT");
    chunk = chunkOeffnen(aus);
    chunkSchliessen(aus, chunk, "IEND");
    return aus;
}

namespace {

struct PngQuelle {
    const unsigned char* daten;
    std::size_t laenge;
    std::size_t stelle;
};

struct PngZiel {
    std::vector<std::uint8_t> pixel; // grey, or grey and alpha
    int kanaele = 1;
    std::vector<png_bytep> zeilen;
    png_uint_32 breite = 0;
    png_uint_32 hoehe = 0;
    bool zuGross = false;
    char meldung[256] = {};
};

void pngDatenLesen(png_structp png, png_bytep ziel, png_size_t n)
{
    auto* q = static_cast<PngQuelle*>(png_get_io_ptr(png));
    if (n > q->laenge - q->stelle) {
        png_error(png, "die Datei endet vor dem Ende des Bildes");
    }
    std::memcpy(ziel, q->daten + q->stelle, n);
    q->stelle += n;
}

void pngFehler(png_structp png, png_const_charp text)
{
    auto* z = static_cast<PngZiel*>(png_get_error_ptr(png));
    std::snprintf(z->meldung, sizeof z->meldung, "%s", text);
    png_longjmp(png, 1);
}

void pngWarnung(png_structp /*png*/, png_const_charp /*text*/) {}

// The picture as 8-bit grey (with alpha where the file has any), by libpng's full reader:
// every colour type and depth, 16 bits cut to 8, colour made grey, interlaced files put
// together, which needs the whole picture at once. Holds no object of its own that a long
// jump out of libpng would skip: what it fills lives in `z`.
bool grauLesen(PngQuelle& q, PngZiel& z)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &z, pngFehler, pngWarnung);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &q, pngDatenLesen);
    png_read_info(png, info);
    z.breite = png_get_image_width(png, info);
    z.hoehe = png_get_image_height(png, info);
    if (static_cast<long long>(z.breite) * z.hoehe > BOGEN_MAX_PIXEL) {
        z.zuGross = true;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_strip_16(png);
    png_set_expand(png); // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    if ((png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR) != 0) {
        png_set_rgb_to_gray(png, PNG_ERROR_ACTION_NONE, -1, -1); // Rec. 709 weights
    }
    z.kanaele =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0 ? 2
                                                                                                                    : 1;
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t zeile = static_cast<std::size_t>(z.breite) * static_cast<std::size_t>(z.kanaele);
    if (png_get_channels(png, info) != z.kanaele || png_get_rowbytes(png, info) != zeile) {
        png_error(png, "unerwartete Zeilenlänge");
    }
    z.pixel.resize(zeile * z.hoehe);
    z.zeilen.resize(z.hoehe);
    for (png_uint_32 y = 0; y < z.hoehe; ++y) {
        z.zeilen[y] = z.pixel.data() + y * zeile;
    }
    png_read_image(png, z.zeilen.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

Ergebnis<Graubild> pngLesen(std::string_view inhalt)
{
    using E = Ergebnis<Graubild>;
    PngQuelle q{reinterpret_cast<const unsigned char*>(inhalt.data()), inhalt.size(), 0};
    if (inhalt.size() < 8 || png_sig_cmp(q.daten, 0, 8) != 0) {
        return E::fehler("kein lesbares PNG: die Datei beginnt nicht mit der PNG-Signatur");
    }
    PngZiel z;
    if (!grauLesen(q, z)) {
        if (z.zuGross) {
            return E::fehler("das PNG ist mit " + std::to_string(z.breite) + "x" + std::to_string(z.hoehe) +
                             " Pixeln zu groß für einen Bogen");
        }
        return E::fehler(std::string(z.breite == 0 ? "kein lesbares PNG: " : "beschädigtes PNG: ") + z.meldung);
    }
    Graubild bild{static_cast<int>(z.breite), static_cast<int>(z.hoehe), {}};
    if (z.kanaele == 1) {
        bild.pixel = std::move(z.pixel);
        return bild;
    }
    bild.pixel.resize(static_cast<std::size_t>(z.breite) * z.hoehe);
    for (std::size_t i = 0; i < bild.pixel.size(); ++i) {
        const unsigned grau = z.pixel[2 * i];
        const unsigned alpha = z.pixel[2 * i + 1];
        // Transparent parts are paper (white).
        bild.pixel[i] = static_cast<std::uint8_t>((grau * alpha + 255U * (255U - alpha) + 127U) / 255U);
    }
    return bild;
}

namespace {

[[nodiscard]] BogenOptionen bogenOptionen(const Ausgabe& ausgabe)
{
    return {ausgabe.spalten, ausgabe.skala, ausgabe.gitter, ausgabe.codes, ausgabe.unicode};
}

[[nodiscard]] Ergebnis<std::string> pngBogenSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    return pngSchreiben(satz, bogenOptionen(ausgabe));
}

// The grid of a sheet the options wrote: the listed characters' cells follow the codes', so
// the sheet has rows for them too.
[[nodiscard]] Ergebnis<Bogenraster> bogenLesen(const Graubild& bild, const Ausgabe& ausgabe, int breite, int hoehe)
{
    const long long zellen = std::max(1LL, ausgabe.codes.anzahl() + bogenZeichenzellen(ausgabe.unicode));
    const int spalten = static_cast<int>(std::clamp<long long>(ausgabe.spalten, 1, zellen));
    std::optional<Zellgroesse> zelle;
    if (ausgabe.zelleBreite > 0 && ausgabe.zelleHoehe > 0) {
        zelle = Zellgroesse{ausgabe.zelleBreite, ausgabe.zelleHoehe};
    }
    const long long zeilen = (zellen + spalten - 1) / spalten;
    if (zeilen > BOGEN_MAX_PIXEL) {
        return Ergebnis<Bogenraster>::fehler("der Bogen h\xC3\xA4tte " + std::to_string(zellen) +
                                             " Zellen; das ist zu gro\xC3\x9F");
    }
    return bogenRaster(bild, spalten, static_cast<int>(zeilen), zelle, breite, hoehe);
}

// One cell as a glyph; a cell of another size is the glyph at its top left, as the import
// places it.
[[nodiscard]] Glyphen::Bitmap zelleLesen(const Graubild& bild, const Bogenraster& raster, int z, int breite, int hoehe)
{
    if (auto g = zelleAlsGlyph(bild, raster, z, breite, hoehe)) {
        return std::move(*g);
    }
    const auto dunkel = zellDunkelheit(bild, raster, z);
    Glyphen::Bitmap g(breite, hoehe);
    for (int r = 0; r < std::min(hoehe, raster.zelleHoehe); ++r) {
        for (int c = 0; c < std::min(breite, raster.zelleBreite); ++c) {
            const auto i = static_cast<std::size_t>(r) * static_cast<std::size_t>(raster.zelleBreite) +
                           static_cast<std::size_t>(c);
            g.setzen(r, c, 2 * dunkel[i] > 255);
        }
    }
    return g;
}

[[nodiscard]] Ergebnis<std::vector<Glyphen::Bitmap>> pngBogenDecodieren(const Formateintrag& /*eintrag*/,
                                                                        std::string_view inhalt, const Ausgabe& ausgabe,
                                                                        int breite, int hoehe)
{
    using E = Ergebnis<std::vector<Glyphen::Bitmap>>;
    const auto bild = pngLesen(inhalt);
    if (!bild) {
        return E::fehler(bild.meldung());
    }
    const int n = ausgabe.codes.anzahl();
    const auto raster = bogenLesen(*bild, ausgabe, breite, hoehe);
    if (!raster) {
        return E::fehler(raster.meldung());
    }
    std::vector<Glyphen::Bitmap> glyphen;
    glyphen.reserve(static_cast<std::size_t>(n));
    for (int z = 0; z < n; ++z) {
        glyphen.push_back(zelleLesen(*bild, *raster, z, breite, hoehe));
    }
    return glyphen;
}

// The extra glyphs from the cells after the codes': one cell for each character listed, in
// rising order, whichever of them the set has.
[[nodiscard]] Ergebnis<std::vector<Zusatzbild>> pngZusatz(std::string_view inhalt, const Ausgabe& ausgabe,
                                                          std::span<const char32_t> gefragt, int breite, int hoehe)
{
    using E = Ergebnis<std::vector<Zusatzbild>>;
    const auto bild = pngLesen(inhalt);
    if (!bild) {
        return E::fehler(bild.meldung());
    }
    const auto raster = bogenLesen(*bild, ausgabe, breite, hoehe);
    if (!raster) {
        return E::fehler(raster.meldung());
    }
    std::vector<Zusatzbild> bilder;
    bilder.reserve(gefragt.size());
    for (const char32_t z : gefragt) {
        Zusatzbild b;
        b.codepunkt = z;
        // The cell: the codes', then every listed character before this one.
        long long zelle = ausgabe.codes.anzahl();
        for (const Codeauswahl::Bereich& r : ausgabe.unicode) {
            if (z >= r.von && z <= r.bis) {
                b.vorhanden = true;
            }
            if (r.von < z) {
                zelle += bogenZeichenzellen({{r.von, std::min<char32_t>(r.bis, z - 1)}});
            }
        }
        if (b.vorhanden) {
            b.bild = zelleLesen(*bild, *raster, static_cast<int>(zelle), breite, hoehe);
        }
        bilder.push_back(std::move(b));
    }
    return bilder;
}

// A picture of 8-bit grey as an image library holds it in memory.
[[nodiscard]] std::size_t pngGeraeteBytes(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto r = bogenRaster(satz, bogenOptionen(ausgabe));
    return r ? static_cast<std::size_t>(r->bildBreite()) * static_cast<std::size_t>(r->bildHoehe()) : 0;
}

// A sheet is refused for its geometry or a glyph's length, both known before drawing: a large
// scale costs the flash table no drawing then.
[[nodiscard]] Status pngPruefen(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto r = bogenRaster(satz, bogenOptionen(ausgabe));
    return r ? erledigt() : Status::fehler(r.meldung());
}

} // namespace

extern const Formateintrag EINTRAG_Png = {
    .format = Format::Png,
    .name = "png",
    .endung = ".png",
    .titel = "PNG-Bogen (.png)",
    .beschreibung = "alle Zeichen als Bild, schwarz auf wei\xC3\x9F (--columns, --scale, --grid)",
    .art = Art::Eigenform,
    .schreiben = pngBogenSchreiben,
    .bytesLesen = keineBytes,
    .decodieren = pngBogenDecodieren,
    .geraeteBytes = pngGeraeteBytes,
    .optionen = {Option::Spalten, Option::Skala, Option::Gitter},
    .pruefen = pngPruefen,
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
    .zusatzLesen = pngZusatz,
};

} // namespace Export
