#include "import/Schrift.hpp"

#include "export/formats/Png.hpp"
#include "export/seed/Tabelle.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Windows1252.hpp"
#include "import/Einlesen.hpp"
#include "import/Psf.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H
#include FT_BDF_H

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace Import {
namespace {

// A glyph box beyond this many pixels is not rendered (a hostile font could ask for
// 32767 x 32767); it counts as cut as a whole. Far above any grid of 512 pixels.
constexpr long long MAX_GLYPH_PIXEL = 1LL << 20;
// Faces of a Windows .FON beyond this are not looked at.
constexpr FT_Long MAX_FLAECHEN = 64;
constexpr int MAX_PIXELGROESSE = 1000;

[[nodiscard]] std::string freeTypeGrund(FT_Error fehler)
{
    if (fehler == FT_Err_Unknown_File_Format) {
        return "unbekanntes Schriftformat";
    }
    if (fehler == FT_Err_Out_Of_Memory) {
        return "nicht genug Speicher";
    }
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "beschädigte Schriftdatei (FreeType-Fehler 0x%02X)",
                  static_cast<unsigned>(fehler));
    return puffer;
}

// Lines that only an export table (or a text cut from one) starts with.
[[nodiscard]] bool siehtAusWieTabelle(std::string_view d)
{
    while (!d.empty() && (d.front() == ' ' || d.front() == '\t' || d.front() == '\r' || d.front() == '\n')) {
        d.remove_prefix(1);
    }
    return d.starts_with("FONT:") || d.starts_with(".db ") || d.starts_with(";");
}

struct Schnitt {
    int flaeche = 0; // face index
    int groesse = 0; // strike index within the face
    int hoehe = 0;
};

} // namespace

struct Schrift::Impl {
    enum class Quelle { Psf, Tabelle, Bogen, FreeType };

    std::string name;
    Schriftdaten daten{std::string{}}; // FreeType reads the faces from here; must outlive them
    Quelle quelle = Quelle::FreeType;
    Glyphen::Codeseite seite = Glyphen::STANDARD_CODESEITE;

    PsfSchrift psf;

    Export::TabellenGlyphen tabelle{};

    Export::Graubild bogen{};
    Export::Bogenraster raster{};
    int ersterCode = 0;
    int glyphBreite = 0;
    int glyphHoehe = 0;
    std::vector<std::uint8_t> zelle; // the last cell handed out
    std::array<std::uint8_t, Export::TABELLEN_HOEHE * 2> tabellenZeilen{};

    FT_Library bibliothek = nullptr;
    std::vector<FT_Face> flaechen;
    std::vector<Schnitt> schnitte;
    FT_Face aktiv = nullptr;
    bool umriss = false;        // outlines (possibly with strikes beside them)
    bool nurUmriss = false;     // a pixel size was asked for: outlines even where a strike exists
    int schnittAufstieg = -1;   // an outline font's strike: its ascent, where FreeType's is the outlines'

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl()
    {
        for (FT_Face f : flaechen) {
            FT_Done_Face(f);
        }
        if (bibliothek != nullptr) {
            FT_Done_FreeType(bibliothek);
        }
    }

    [[nodiscard]] Status freeTypeOeffnen()
    {
        if (const FT_Error e = FT_Init_FreeType(&bibliothek); e != 0) {
            bibliothek = nullptr;
            return Status::fehler(schriftFehler(name, "FreeType startet nicht"));
        }
        FT_Face erste = nullptr;
        if (const FT_Error e = FT_New_Memory_Face(bibliothek, reinterpret_cast<const FT_Byte*>(daten.ansicht().data()),
                                                  static_cast<FT_Long>(daten.ansicht().size()), 0, &erste);
            e != 0) {
            return Status::fehler(schriftFehler(name, freeTypeGrund(e)));
        }
        flaechen.push_back(erste);
        if (erste->num_glyphs <= 0) {
            return Status::fehler(schriftFehler(name, "die Schrift hat keine Glyphen"));
        }
        if (FT_IS_SCALABLE(erste)) {
            aktiv = erste;
            umriss = true;
            charmapWaehlen(erste);
            // Strikes beside the outlines (TerminusTTF has nine): the font's own design at
            // those sizes.
            for (int s = 0; s < erste->num_fixed_sizes; ++s) {
                schnitte.push_back({0, s, erste->available_sizes[s].height});
            }
            return erledigt();
        }
        // A Windows .FON holds one face per size: each is a strike.
        const FT_Long anzahl = std::min<FT_Long>(erste->num_faces, MAX_FLAECHEN);
        for (FT_Long i = 1; i < anzahl; ++i) {
            FT_Face f = nullptr;
            if (FT_New_Memory_Face(bibliothek, reinterpret_cast<const FT_Byte*>(daten.ansicht().data()),
                                   static_cast<FT_Long>(daten.ansicht().size()), i, &f) == 0) {
                flaechen.push_back(f);
            }
        }
        for (std::size_t fi = 0; fi < flaechen.size(); ++fi) {
            FT_Face f = flaechen[fi];
            charmapWaehlen(f);
            for (int s = 0; s < f->num_fixed_sizes; ++s) {
                schnitte.push_back({static_cast<int>(fi), s, f->available_sizes[s].height});
            }
        }
        if (schnitte.empty()) {
            return Status::fehler(schriftFehler(name, "weder Umrisse noch Bitmap-Schnitte"));
        }
        return erledigt();
    }

    static void charmapWaehlen(FT_Face f)
    {
        if (FT_Select_Charmap(f, FT_ENCODING_UNICODE) != 0 && f->num_charmaps > 0) {
            FT_Set_Charmap(f, f->charmaps[0]);
        }
    }

    [[nodiscard]] FT_UInt glyphIndex(int code) const
    {
        const auto zeichen = Glyphen::zeichen(seite, static_cast<std::uint8_t>(code));
        if (!zeichen || aktiv->charmap == nullptr) {
            return 0;
        }
        if (aktiv->charmap->encoding == FT_ENCODING_UNICODE) {
            // The page's character, else what the same glyph also stands for there (CP437's ☺
            // for 0x01, which a font without control characters still has).
            const auto liste = Glyphen::alleZeichen(seite, static_cast<std::uint8_t>(code));
            for (const char32_t z : liste.alle()) {
                if (const FT_UInt index = FT_Get_Char_Index(aktiv, z); index != 0) {
                    return index;
                }
            }
            return 0;
        }
        // The font's own encoding: the code itself; symbol fonts put it at 0xF000 + code.
        FT_UInt index = FT_Get_Char_Index(aktiv, static_cast<FT_ULong>(code));
        if (index == 0 && aktiv->charmap->encoding == FT_ENCODING_MS_SYMBOL) {
            index = FT_Get_Char_Index(aktiv, 0xF000U + static_cast<FT_ULong>(code));
        }
        return index;
    }

    [[nodiscard]] int aufstieg() const
    {
        return schnittAufstieg >= 0 ? schnittAufstieg : static_cast<int>((aktiv->size->metrics.ascender + 63) >> 6);
    }

    [[nodiscard]] std::optional<GlyphBild> freeTypeGlyph(int code)
    {
        if (aktiv == nullptr || aktiv->size == nullptr) {
            return std::nullopt;
        }
        const FT_UInt index = glyphIndex(code);
        if (index == 0) {
            return std::nullopt;
        }
        // Loaded first without rendering, so an absurd box is refused before FreeType
        // allocates a bitmap for it; then rendered as FT_LOAD_RENDER | FT_LOAD_TARGET_MONO would.
        if (FT_Load_Glyph(aktiv, index, FT_LOAD_TARGET_MONO | (nurUmriss ? FT_LOAD_NO_BITMAP : 0)) != 0) {
            return std::nullopt;
        }
        FT_GlyphSlot slot = aktiv->glyph;
        GlyphBild bild;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_BBox box{};
            FT_Outline_Get_CBox(&slot->outline, &box);
            const long long b = (static_cast<long long>(box.xMax) - box.xMin) / 64 + 2;
            const long long h = (static_cast<long long>(box.yMax) - box.yMin) / 64 + 2;
            if (b * h > MAX_GLYPH_PIXEL) {
                return zuGross(b, h);
            }
        }
        if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
            return std::nullopt;
        }
        const FT_Bitmap& bm = slot->bitmap;
        if (static_cast<long long>(bm.width) * bm.rows > MAX_GLYPH_PIXEL) {
            return zuGross(bm.width, bm.rows);
        }
        if (bm.pixel_mode != FT_PIXEL_MODE_MONO && bm.pixel_mode != FT_PIXEL_MODE_GRAY) {
            return std::nullopt; // colour or LCD strikes have no single pixel to take
        }
        bild.breite = static_cast<int>(bm.width);
        bild.hoehe = static_cast<int>(bm.rows);
        bild.links = slot->bitmap_left;
        bild.oben = aufstieg() - slot->bitmap_top;
        bild.grau = bm.pixel_mode == FT_PIXEL_MODE_GRAY;
        bild.abstand = bm.pitch;
        bild.erste = bm.pitch >= 0 ? bm.buffer : bm.buffer + static_cast<std::ptrdiff_t>(bm.rows - 1) * -bm.pitch;
        if (bild.breite == 0 || bild.hoehe == 0) {
            bild = GlyphBild{}; // a space: a glyph with no pixels
        }
        // Whole pixels for hinted outlines and strikes (DWIDTH of BDF, PCF's width);
        // rounded for any other.
        bild.vorschub = static_cast<int>((slot->advance.x + 32) >> 6);
        return bild;
    }

    [[nodiscard]] static GlyphBild zuGross(long long breite, long long hoehe)
    {
        GlyphBild bild;
        bild.breite = static_cast<int>(std::min<long long>(breite, 1LL << 30));
        bild.hoehe = static_cast<int>(std::min<long long>(hoehe, 1LL << 30));
        bild.erste = nullptr;
        return bild;
    }

    [[nodiscard]] std::optional<GlyphBild> psfGlyph(int code) const
    {
        std::optional<int> glyph;
        if (psf.hatTabelle) {
            if (const auto zeichen = Glyphen::zeichen(seite, static_cast<std::uint8_t>(code))) {
                glyph = psf.glyphFuer(*zeichen);
            }
        } else if (code < psf.anzahl && Glyphen::zeichen(seite, static_cast<std::uint8_t>(code))) {
            glyph = code;
        }
        if (!glyph || *glyph < 0 || *glyph >= psf.anzahl) {
            return std::nullopt;
        }
        GlyphBild bild;
        bild.breite = psf.breite;
        bild.hoehe = psf.hoehe;
        bild.erste = psf.glyphDaten(*glyph);
        bild.abstand = psf.zeilenBytes;
        bild.vorschub = psf.breite;
        return bild;
    }

    [[nodiscard]] std::optional<GlyphBild> tabellenGlyph(int code)
    {
        if (code < 0 || code >= Export::TABELLEN_CODES) {
            return std::nullopt;
        }
        const Glyphen::Bitmap& b = tabelle[static_cast<std::size_t>(code)];
        tabellenZeilen.fill(0);
        for (int z = 0; z < Export::TABELLEN_HOEHE; ++z) {
            for (int s = 0; s < Export::TABELLEN_BREITE; ++s) {
                if (b.pixel(z, s)) {
                    tabellenZeilen[static_cast<std::size_t>(z * 2 + s / 8)] |=
                        static_cast<std::uint8_t>(0x80U >> static_cast<unsigned>(s % 8));
                }
            }
        }
        GlyphBild bild;
        bild.breite = Export::TABELLEN_BREITE;
        bild.hoehe = Export::TABELLEN_HOEHE;
        bild.erste = tabellenZeilen.data();
        bild.abstand = 2;
        bild.vorschub = Export::TABELLEN_BREITE;
        return bild;
    }

    // A cell of the sheet: at a whole multiple of the glyph size scaled down (each pixel
    // set when its square is darker than half), otherwise as it stands, grey.
    [[nodiscard]] std::optional<GlyphBild> bogenGlyph(int code)
    {
        const int z = code - ersterCode;
        if (z < 0 || z >= raster.spalten * raster.zeilen) {
            return std::nullopt;
        }
        GlyphBild bild;
        if (const auto g = Export::zelleAlsGlyph(bogen, raster, z, glyphBreite, glyphHoehe)) {
            zelle.assign(static_cast<std::size_t>(glyphBreite) * static_cast<std::size_t>(glyphHoehe), 0);
            for (int r = 0; r < glyphHoehe; ++r) {
                for (int c = 0; c < glyphBreite; ++c) {
                    zelle[static_cast<std::size_t>(r * glyphBreite + c)] = g->pixel(r, c) ? 0xFF : 0;
                }
            }
            bild.breite = glyphBreite;
            bild.hoehe = glyphHoehe;
        } else {
            zelle = Export::zellDunkelheit(bogen, raster, z);
            bild.breite = raster.zelleBreite;
            bild.hoehe = raster.zelleHoehe;
        }
        bild.erste = zelle.data();
        bild.abstand = bild.breite;
        bild.grau = true;
        bild.vorschub = bild.breite;
        return bild;
    }
};

Schrift::Schrift(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Schrift::Schrift(Schrift&&) noexcept = default;
Schrift& Schrift::operator=(Schrift&&) noexcept = default;
Schrift::~Schrift() = default;

Ergebnis<Schrift> Schrift::laden(const std::string& pfad)
{
    auto daten = Schriftdaten::lesen(pfad);
    if (!daten) {
        return Ergebnis<Schrift>::fehler(daten.meldung());
    }
    return oeffnen(std::move(*daten), pfad);
}

Ergebnis<Schrift> Schrift::ausStandardeingabe()
{
    auto daten = Schriftdaten::ausStandardeingabe();
    if (!daten) {
        return Ergebnis<Schrift>::fehler(daten.meldung());
    }
    return oeffnen(std::move(*daten), std::string(STANDARDEINGABE));
}

Ergebnis<Schrift> Schrift::ausBogen(std::string_view png, const Bogenangabe& angabe, int glyphBreite,
                                    int glyphHoehe, const std::string& name)
{
    auto bild = Export::pngLesen(png);
    if (!bild) {
        return Ergebnis<Schrift>::fehler(schriftFehler(name, bild.meldung()));
    }
    auto raster = Export::bogenRaster(*bild, angabe.spalten, angabe.zeilen, angabe.zelle, glyphBreite, glyphHoehe);
    if (!raster) {
        return Ergebnis<Schrift>::fehler(schriftFehler(name, raster.meldung()));
    }
    auto impl = std::make_unique<Impl>();
    impl->name = name;
    impl->quelle = Impl::Quelle::Bogen;
    impl->bogen = std::move(*bild);
    impl->raster = *raster;
    impl->ersterCode = angabe.ersterCode;
    impl->glyphBreite = glyphBreite;
    impl->glyphHoehe = glyphHoehe;
    return Schrift(std::move(impl));
}

Ergebnis<Schrift> Schrift::ausDaten(std::string daten, const std::string& name)
{
    return oeffnen(Schriftdaten(std::move(daten)), name);
}

Ergebnis<Schrift> Schrift::oeffnen(Schriftdaten daten, const std::string& name)
{
    auto impl = std::make_unique<Impl>();
    impl->name = name;
    impl->daten = std::move(daten);
    const std::string_view d = impl->daten.ansicht();
    if (d.empty()) {
        return Ergebnis<Schrift>::fehler(schriftFehler(name, "die Datei ist leer"));
    }
    if (istPsf(d)) {
        auto psf = psfLesen(d, name);
        if (!psf) {
            return Ergebnis<Schrift>::fehler(psf.meldung());
        }
        impl->quelle = Impl::Quelle::Psf;
        impl->psf = std::move(*psf);
        return Schrift(std::move(impl));
    }
    if (siehtAusWieTabelle(d)) {
        auto tabelle = Export::tabelleDecodieren(d);
        if (!tabelle) {
            return Ergebnis<Schrift>::fehler(schriftFehler(name, tabelle.meldung()));
        }
        impl->quelle = Impl::Quelle::Tabelle;
        impl->tabelle = *tabelle;
        return Schrift(std::move(impl));
    }
    if (auto status = impl->freeTypeOeffnen(); !status) {
        return Ergebnis<Schrift>::fehler(status.meldung());
    }
    return Schrift(std::move(impl));
}

const std::string& Schrift::name() const
{
    return impl_->name;
}

Schrift::Art Schrift::art() const
{
    return impl_->quelle == Impl::Quelle::FreeType && impl_->umriss ? Art::Umriss : Art::Bitmap;
}

void Schrift::codeseiteWaehlen(Glyphen::Codeseite seite)
{
    impl_->seite = seite;
}

std::optional<Glyphen::Codeseite> Schrift::eigeneCodeseite() const
{
    if (impl_->quelle != Impl::Quelle::FreeType) {
        return std::nullopt;
    }
    for (FT_Face f : impl_->flaechen) {
        BDF_PropertyRec p{};
        if (FT_Get_BDF_Property(f, "CODEPAGE", &p) == 0 && p.type == BDF_PROPERTY_TYPE_ATOM && p.u.atom != nullptr) {
            return Glyphen::codeseiteAusName(p.u.atom);
        }
    }
    return std::nullopt;
}

bool Schrift::istTabelle() const
{
    return impl_->quelle == Impl::Quelle::Tabelle;
}

std::string Schrift::beschreibung() const
{
    switch (impl_->quelle) {
    case Impl::Quelle::Psf:
        return "PSF-Konsolenschrift " + std::to_string(impl_->psf.breite) + " × " + std::to_string(impl_->psf.hoehe) +
               (impl_->psf.hatTabelle ? "" : " (ohne Unicode-Tabelle)");
    case Impl::Quelle::Tabelle:
        return "Export-Tabelle 16 × 24";
    case Impl::Quelle::Bogen:
        return "PNG-Bogen " + std::to_string(impl_->raster.spalten) + " × " + std::to_string(impl_->raster.zeilen) +
               " Zellen von " + std::to_string(impl_->raster.zelleBreite) + " × " +
               std::to_string(impl_->raster.zelleHoehe) + " Pixeln" + (impl_->raster.gitter ? " mit Gitter" : "");
    case Impl::Quelle::FreeType:
        break;
    }
    const FT_Face f = impl_->flaechen.front();
    std::string text = f->family_name != nullptr ? f->family_name : "ohne Namen";
    if (f->style_name != nullptr) {
        text.append(" ").append(f->style_name);
    }
    const char* format = FT_Get_Font_Format(f);
    std::string formatName = format != nullptr ? format : "?";
    if (formatName == "TrueType" && !FT_IS_SCALABLE(f)) {
        formatName = "OTB"; // an sfnt with bitmap strikes only
    }
    text.append(" (").append(formatName).append(")");
    return text;
}

std::string Schrift::familie() const
{
    if (impl_->quelle != Impl::Quelle::FreeType || impl_->flaechen.front()->family_name == nullptr) {
        return {};
    }
    // FreeType hands names out as UTF-8 (mostly ASCII); the set keeps Windows-1252.
    const std::string_view utf8 = impl_->flaechen.front()->family_name;
    std::string name;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t laenge = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        const auto byte = Glyphen::einZeichenAusUtf8(utf8.substr(i, laenge));
        name += byte && *byte >= 0x20 && *byte != 0x7F ? static_cast<char>(*byte) : '?';
        i += std::min(laenge, utf8.size() - i);
    }
    const auto a = name.find_first_not_of(' ');
    return a == std::string::npos ? std::string{} : name.substr(a, name.find_last_not_of(' ') - a + 1);
}

std::string Schrift::kodierung() const
{
    switch (impl_->quelle) {
    case Impl::Quelle::Psf:
        return impl_->psf.hatTabelle ? std::string{} : std::string("die der PSF-Datei (ohne Unicode-Tabelle)");
    case Impl::Quelle::Tabelle:
    case Impl::Quelle::Bogen:
        return {};
    case Impl::Quelle::FreeType:
        break;
    }
    const FT_Face f = impl_->aktiv != nullptr ? impl_->aktiv : impl_->flaechen.front();
    if (f->charmap != nullptr && f->charmap->encoding == FT_ENCODING_UNICODE) {
        return {};
    }
    const char* kodierung = nullptr;
    const char* register_ = nullptr;
    if (FT_Get_BDF_Charset_ID(f, &kodierung, &register_) == 0 && register_ != nullptr && kodierung != nullptr) {
        const std::string r = register_;
        if (r == "ISO8859") {
            return "ISO 8859-" + std::string(kodierung);
        }
        return r + "-" + kodierung;
    }
    if (f->charmap == nullptr) {
        return "ohne Zeichentabelle";
    }
    if (f->charmap->encoding == FT_ENCODING_MS_SYMBOL) {
        return "Symbol";
    }
    const auto e = static_cast<unsigned>(f->charmap->encoding);
    std::string etikett;
    for (int i = 3; i >= 0; --i) {
        const char c = static_cast<char>((e >> (8U * static_cast<unsigned>(i))) & 0xFFU);
        etikett.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    }
    return e == 0 ? std::string("eigene der Schrift") : "eigene der Schrift (" + etikett + ")";
}

int Schrift::aufstieg() const
{
    switch (impl_->quelle) {
    case Impl::Quelle::Psf:
        return impl_->psf.hoehe;
    case Impl::Quelle::Tabelle:
        return Export::TABELLEN_HOEHE;
    case Impl::Quelle::Bogen:
        return impl_->glyphHoehe;
    case Impl::Quelle::FreeType:
        break;
    }
    return impl_->aktiv != nullptr && impl_->aktiv->size != nullptr ? impl_->aufstieg() : 0;
}

std::vector<int> Schrift::schnitte() const
{
    switch (impl_->quelle) {
    case Impl::Quelle::Psf:
        return {impl_->psf.hoehe};
    case Impl::Quelle::Tabelle:
        return {Export::TABELLEN_HOEHE};
    case Impl::Quelle::Bogen:
        return {impl_->glyphHoehe};
    case Impl::Quelle::FreeType:
        break;
    }
    std::vector<int> hoehen;
    for (const Schnitt& s : impl_->schnitte) {
        hoehen.push_back(s.hoehe);
    }
    return hoehen;
}

Status Schrift::schnittWaehlen(int index)
{
    const auto anzahl = static_cast<int>(schnitte().size());
    if (index < 0 || index >= anzahl) {
        return Status::fehler(schriftFehler(impl_->name, "diesen Bitmap-Schnitt gibt es nicht"));
    }
    if (impl_->quelle != Impl::Quelle::FreeType) {
        return erledigt();
    }
    const Schnitt& s = impl_->schnitte[static_cast<std::size_t>(index)];
    FT_Face f = impl_->flaechen[static_cast<std::size_t>(s.flaeche)];
    if (const FT_Error e = FT_Select_Size(f, s.groesse); e != 0) {
        return Status::fehler(schriftFehler(impl_->name, freeTypeGrund(e)));
    }
    impl_->aktiv = f;
    impl_->nurUmriss = false;
    impl_->schnittAufstieg = -1;
    if (impl_->umriss) {
        // A strike's height is its line distance, ascent plus descent. TerminusTTF states the
        // outlines' ascender and descender for its strikes too (14 and 3 at 16 px, where the
        // design has 12 rows over the baseline and 4 under it). Then the strike's own glyphs
        // tell the descent (the lowest row of the printable ASCII codes) and the ascent is
        // the rest of its height.
        const int aufstieg = static_cast<int>((f->size->metrics.ascender + 63) >> 6);
        const int abstieg = static_cast<int>((-f->size->metrics.descender + 63) >> 6);
        if (aufstieg + abstieg != s.hoehe) {
            int unten = 0;
            for (int code = 0x21; code < 0x7F; ++code) {
                const FT_UInt index = impl_->glyphIndex(code);
                if (index != 0 && FT_Load_Glyph(f, index, FT_LOAD_TARGET_MONO) == 0 &&
                    f->glyph->format == FT_GLYPH_FORMAT_BITMAP) {
                    unten = std::max(unten, static_cast<int>(f->glyph->bitmap.rows) - f->glyph->bitmap_top);
                }
            }
            impl_->schnittAufstieg = std::max(0, s.hoehe - unten);
        }
    }
    return erledigt();
}

Status Schrift::pixelGroesseSetzen(int pixel)
{
    if (art() != Art::Umriss) {
        return Status::fehler(schriftFehler(impl_->name, "eine Pixelgröße gibt es nur für Umrissschriften"));
    }
    if (pixel < 1 || pixel > MAX_PIXELGROESSE) {
        return Status::fehler(
            schriftFehler(impl_->name, "Pixelgröße " + std::to_string(pixel) + " liegt nicht zwischen 1 und 1000"));
    }
    if (const FT_Error e = FT_Set_Pixel_Sizes(impl_->aktiv, 0, static_cast<FT_UInt>(pixel)); e != 0) {
        return Status::fehler(schriftFehler(impl_->name, freeTypeGrund(e)));
    }
    impl_->nurUmriss = true;
    impl_->schnittAufstieg = -1;
    return erledigt();
}

Schrift::Masse Schrift::masse(const std::vector<int>& codes) const
{
    Masse m;
    const FT_Face f = impl_->aktiv;
    if (impl_->quelle != Impl::Quelle::FreeType || f == nullptr || f->size == nullptr) {
        return m;
    }
    // 26.6 values rounded outwards: a glyph that reaches the ascender line must fit.
    m.aufstieg = static_cast<int>((f->size->metrics.ascender + 63) >> 6);
    m.abstieg = static_cast<int>((-f->size->metrics.descender + 63) >> 6);
    for (const int code : codes) {
        const FT_UInt index = impl_->glyphIndex(code);
        FT_Fixed vorschub = 0;
        if (index != 0 && FT_Get_Advance(f, index, FT_LOAD_TARGET_MONO, &vorschub) == 0) {
            m.vorschub = std::max(m.vorschub, static_cast<int>((vorschub + 0xFFFF) >> 16));
        }
    }
    return m;
}

std::optional<GlyphBild> Schrift::glyph(int code)
{
    if (code < 0 || code > 255) {
        return std::nullopt;
    }
    switch (impl_->quelle) {
    case Impl::Quelle::Psf:
        return impl_->psfGlyph(code);
    case Impl::Quelle::Tabelle:
        return impl_->tabellenGlyph(code);
    case Impl::Quelle::Bogen:
        return impl_->bogenGlyph(code);
    case Impl::Quelle::FreeType:
        break;
    }
    return impl_->freeTypeGlyph(code);
}

} // namespace Import
