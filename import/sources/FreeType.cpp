// Everything FreeType reads: BDF, PCF, OTB, TrueType, OpenType, Type 1, Windows FNT/FON.
// Last in the list of sources: it is asked about every font no other source recognised.
#include "glyphs/Windows1252.hpp"
#include "glyphs/Zusatzglyphen.hpp"
#include "import/Quelle.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H
#include FT_BDF_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdio>

namespace Import {
namespace {

// A glyph box beyond this many pixels is not rendered (a hostile font could ask for
// 32767 x 32767); it counts as cut as a whole. Far above any grid of 512 pixels.
constexpr long long MAX_GLYPH_PIXEL = 1LL << 20;
// Faces of a Windows .FON beyond this are not looked at.
constexpr FT_Long MAX_FLAECHEN = 64;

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

struct Schnitt {
    int flaeche = 0; // face index
    int groesse = 0; // strike index within the face
    int hoehe = 0;
};

void charmapWaehlen(FT_Face f)
{
    if (FT_Select_Charmap(f, FT_ENCODING_UNICODE) != 0 && f->num_charmaps > 0) {
        FT_Set_Charmap(f, f->charmaps[0]);
    }
}

[[nodiscard]] GlyphBild zuGross(long long breite, long long hoehe)
{
    GlyphBild bild;
    bild.breite = static_cast<int>(std::min<long long>(breite, 1LL << 30));
    bild.hoehe = static_cast<int>(std::min<long long>(hoehe, 1LL << 30));
    bild.erste = nullptr;
    return bild;
}

class FreeTypeQuelle final : public Quelle {
public:
    FreeTypeQuelle(Schriftdaten daten, std::string name) : daten_(std::move(daten)), name_(std::move(name)) {}
    ~FreeTypeQuelle() override
    {
        for (FT_Face f : flaechen_) {
            FT_Done_Face(f);
        }
        if (bibliothek_ != nullptr) {
            FT_Done_FreeType(bibliothek_);
        }
    }

    [[nodiscard]] Status oeffnen();

    [[nodiscard]] Art art() const override { return umriss_ ? Art::Umriss : Art::Bitmap; }
    [[nodiscard]] std::string beschreibung() const override;
    [[nodiscard]] std::string familie() const override;
    [[nodiscard]] std::string kodierung() const override;
    [[nodiscard]] std::optional<Glyphen::Codeseite> eigeneCodeseite() const override;
    [[nodiscard]] int aufstieg() const override
    {
        if (aktiv_ == nullptr || aktiv_->size == nullptr) {
            return 0;
        }
        return schnittAufstieg_ >= 0 ? schnittAufstieg_ : static_cast<int>((aktiv_->size->metrics.ascender + 63) >> 6);
    }
    [[nodiscard]] std::vector<int> schnitte() const override
    {
        std::vector<int> hoehen;
        for (const Schnitt& s : schnitte_) {
            hoehen.push_back(s.hoehe);
        }
        return hoehen;
    }
    [[nodiscard]] Masse masse(std::span<const int> codes) const override;
    [[nodiscard]] int zeichenVorschub(std::span<const char32_t> zeichen) const override;
    [[nodiscard]] Status schnittWaehlen(int index) override;
    [[nodiscard]] Status pixelGroesseSetzen(int pixel) override;
    [[nodiscard]] std::optional<GlyphBild> glyph(int code) override { return bild(glyphIndex(code)); }
    [[nodiscard]] std::vector<Glyphen::Kernpaar> kerning(std::span<const int> codes) override;
    [[nodiscard]] std::optional<GlyphBild> zeichenGlyph(char32_t zeichen) override
    {
        if (aktiv_ == nullptr || aktiv_->charmap == nullptr || aktiv_->charmap->encoding != FT_ENCODING_UNICODE) {
            return std::nullopt;
        }
        return bild(FT_Get_Char_Index(aktiv_, zeichen));
    }
    [[nodiscard]] std::optional<std::vector<char32_t>> zeichenListe() const override;

private:
    [[nodiscard]] FT_UInt glyphIndex(int code) const;
    [[nodiscard]] std::optional<GlyphBild> bild(FT_UInt index);

    Schriftdaten daten_; // FreeType reads the faces from here; must outlive them
    std::string name_;
    FT_Library bibliothek_ = nullptr;
    std::vector<FT_Face> flaechen_;
    std::vector<Schnitt> schnitte_;
    FT_Face aktiv_ = nullptr;
    bool umriss_ = false;      // outlines (possibly with strikes beside them)
    bool nurUmriss_ = false;   // a pixel size was asked for: outlines even where a strike exists
    int schnittAufstieg_ = -1; // an outline font's strike: its ascent, where FreeType's is the outlines'
};

Status FreeTypeQuelle::oeffnen()
{
    if (daten_.ansicht().empty()) {
        return Status::fehler(schriftFehler(name_, "die Datei ist leer"));
    }
    if (const FT_Error e = FT_Init_FreeType(&bibliothek_); e != 0) {
        bibliothek_ = nullptr;
        return Status::fehler(schriftFehler(name_, "FreeType startet nicht"));
    }
    const auto* bytes = reinterpret_cast<const FT_Byte*>(daten_.ansicht().data());
    const auto laenge = static_cast<FT_Long>(daten_.ansicht().size());
    FT_Face erste = nullptr;
    if (const FT_Error e = FT_New_Memory_Face(bibliothek_, bytes, laenge, 0, &erste); e != 0) {
        return Status::fehler(schriftFehler(name_, freeTypeGrund(e)));
    }
    flaechen_.push_back(erste);
    if (erste->num_glyphs <= 0) {
        return Status::fehler(schriftFehler(name_, "die Schrift hat keine Glyphen"));
    }
    if (FT_IS_SCALABLE(erste)) {
        aktiv_ = erste;
        umriss_ = true;
        charmapWaehlen(erste);
        // Strikes beside the outlines (TerminusTTF has nine): the font's own design at
        // those sizes.
        for (int s = 0; s < erste->num_fixed_sizes; ++s) {
            schnitte_.push_back({0, s, erste->available_sizes[s].height});
        }
        return erledigt();
    }
    // A Windows .FON holds one face per size: each is a strike.
    const FT_Long anzahl = std::min<FT_Long>(erste->num_faces, MAX_FLAECHEN);
    for (FT_Long i = 1; i < anzahl; ++i) {
        FT_Face f = nullptr;
        if (FT_New_Memory_Face(bibliothek_, bytes, laenge, i, &f) == 0) {
            flaechen_.push_back(f);
        }
    }
    for (std::size_t fi = 0; fi < flaechen_.size(); ++fi) {
        FT_Face f = flaechen_[fi];
        charmapWaehlen(f);
        for (int s = 0; s < f->num_fixed_sizes; ++s) {
            schnitte_.push_back({static_cast<int>(fi), s, f->available_sizes[s].height});
        }
    }
    if (schnitte_.empty()) {
        return Status::fehler(schriftFehler(name_, "weder Umrisse noch Bitmap-Schnitte"));
    }
    return erledigt();
}

FT_UInt FreeTypeQuelle::glyphIndex(int code) const
{
    if (aktiv_ == nullptr) {
        return 0;
    }
    const auto zeichen = Glyphen::zeichen(codeseite(), static_cast<std::uint8_t>(code));
    if (!zeichen || aktiv_->charmap == nullptr) {
        return 0;
    }
    if (aktiv_->charmap->encoding == FT_ENCODING_UNICODE) {
        // The page's character, else what the same glyph also stands for there (CP437's ☺
        // for 0x01, which a font without control characters still has).
        const auto liste = Glyphen::alleZeichen(codeseite(), static_cast<std::uint8_t>(code));
        for (const char32_t z : liste.alle()) {
            if (const FT_UInt index = FT_Get_Char_Index(aktiv_, z); index != 0) {
                return index;
            }
        }
        return 0;
    }
    // The font's own encoding: the code itself; symbol fonts put it at 0xF000 + code.
    FT_UInt index = FT_Get_Char_Index(aktiv_, static_cast<FT_ULong>(code));
    if (index == 0 && aktiv_->charmap->encoding == FT_ENCODING_MS_SYMBOL) {
        index = FT_Get_Char_Index(aktiv_, 0xF000U + static_cast<FT_ULong>(code));
    }
    return index;
}

std::optional<GlyphBild> FreeTypeQuelle::bild(FT_UInt index)
{
    if (index == 0 || aktiv_ == nullptr || aktiv_->size == nullptr) {
        return std::nullopt;
    }
    // Loaded first without rendering, so an absurd box is refused before FreeType
    // allocates a bitmap for it; then rendered as FT_LOAD_RENDER | FT_LOAD_TARGET_MONO would.
    if (FT_Load_Glyph(aktiv_, index, FT_LOAD_TARGET_MONO | (nurUmriss_ ? FT_LOAD_NO_BITMAP : 0)) != 0) {
        return std::nullopt;
    }
    FT_GlyphSlot slot = aktiv_->glyph;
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
    GlyphBild bild;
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

std::optional<std::vector<char32_t>> FreeTypeQuelle::zeichenListe() const
{
    if (aktiv_ == nullptr || aktiv_->charmap == nullptr || aktiv_->charmap->encoding != FT_ENCODING_UNICODE) {
        return std::nullopt;
    }
    std::vector<char32_t> liste;
    FT_UInt index = 0;
    for (FT_ULong z = FT_Get_First_Char(aktiv_, &index); index != 0; z = FT_Get_Next_Char(aktiv_, z, &index)) {
        if (z <= Glyphen::MAX_CODEPUNKT) {
            liste.push_back(static_cast<char32_t>(z));
        }
    }
    // FreeType hands them out rising; a damaged map must not break the lookup.
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    return liste;
}

std::string FreeTypeQuelle::beschreibung() const
{
    const FT_Face f = flaechen_.front();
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

std::string FreeTypeQuelle::familie() const
{
    if (flaechen_.front()->family_name == nullptr) {
        return {};
    }
    // FreeType hands names out as UTF-8 (mostly ASCII); the set keeps Windows-1252.
    const std::string_view utf8 = flaechen_.front()->family_name;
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

std::string FreeTypeQuelle::kodierung() const
{
    const FT_Face f = aktiv_ != nullptr ? aktiv_ : flaechen_.front();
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

std::optional<Glyphen::Codeseite> FreeTypeQuelle::eigeneCodeseite() const
{
    for (FT_Face f : flaechen_) {
        BDF_PropertyRec p{};
        if (FT_Get_BDF_Property(f, "CODEPAGE", &p) == 0 && p.type == BDF_PROPERTY_TYPE_ATOM && p.u.atom != nullptr) {
            return Glyphen::codeseiteAusName(p.u.atom);
        }
    }
    return std::nullopt;
}

Status FreeTypeQuelle::schnittWaehlen(int index)
{
    const Schnitt& s = schnitte_[static_cast<std::size_t>(index)];
    FT_Face f = flaechen_[static_cast<std::size_t>(s.flaeche)];
    if (const FT_Error e = FT_Select_Size(f, s.groesse); e != 0) {
        return Status::fehler(schriftFehler(name_, freeTypeGrund(e)));
    }
    aktiv_ = f;
    nurUmriss_ = false;
    schnittAufstieg_ = -1;
    if (!umriss_) {
        return erledigt();
    }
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
            const FT_UInt glyph = glyphIndex(code);
            if (glyph != 0 && FT_Load_Glyph(f, glyph, FT_LOAD_TARGET_MONO) == 0 &&
                f->glyph->format == FT_GLYPH_FORMAT_BITMAP) {
                unten = std::max(unten, static_cast<int>(f->glyph->bitmap.rows) - f->glyph->bitmap_top);
            }
        }
        schnittAufstieg_ = std::max(0, s.hoehe - unten);
    }
    return erledigt();
}

Status FreeTypeQuelle::pixelGroesseSetzen(int pixel)
{
    if (const FT_Error e = FT_Set_Pixel_Sizes(aktiv_, 0, static_cast<FT_UInt>(pixel)); e != 0) {
        return Status::fehler(schriftFehler(name_, freeTypeGrund(e)));
    }
    nurUmriss_ = true;
    schnittAufstieg_ = -1;
    return erledigt();
}

Masse FreeTypeQuelle::masse(std::span<const int> codes) const
{
    Masse m;
    const FT_Face f = aktiv_;
    if (f == nullptr || f->size == nullptr) {
        return m;
    }
    // 26.6 values rounded outwards: a glyph that reaches the ascender line must fit.
    m.aufstieg = static_cast<int>((f->size->metrics.ascender + 63) >> 6);
    m.abstieg = static_cast<int>((-f->size->metrics.descender + 63) >> 6);
    for (const int code : codes) {
        const FT_UInt index = glyphIndex(code);
        FT_Fixed vorschub = 0;
        if (index != 0 && FT_Get_Advance(f, index, FT_LOAD_TARGET_MONO, &vorschub) == 0) {
            m.vorschub = std::max(m.vorschub, static_cast<int>((vorschub + 0xFFFF) >> 16));
        }
    }
    return m;
}

std::vector<Glyphen::Kernpaar> FreeTypeQuelle::kerning(std::span<const int> codes)
{
    std::vector<Glyphen::Kernpaar> paare;
    const FT_Face f = aktiv_;
    if (f == nullptr || f->size == nullptr || !FT_HAS_KERNING(f)) {
        return paare;
    }
    // Outlines: the pairs scaled to the size, without FreeType's damping below 25 pixels.
    // A strike: font units by its pixels per em.
    const bool skaliert = FT_IS_SCALABLE(f);
    // A face of strikes only states no em of its own; an sfnt's `head` still has it.
    long long em = f->units_per_EM;
    if (const auto* kopf = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(f, FT_SFNT_HEAD)); em <= 0 && kopf) {
        em = kopf->Units_Per_EM;
    }
    const long long ppem = f->size->metrics.x_ppem;
    if (!skaliert && em <= 0) {
        return paare;
    }
    std::vector<std::pair<int, FT_UInt>> glyphen;
    for (const int c : codes) {
        if (const FT_UInt i = glyphIndex(c); i != 0) {
            glyphen.emplace_back(c, i);
        }
    }
    for (const auto& [links, l] : glyphen) {
        for (const auto& [rechts, r] : glyphen) {
            FT_Vector v{};
            if (FT_Get_Kerning(f, l, r, skaliert ? FT_KERNING_UNFITTED : FT_KERNING_UNSCALED, &v) != 0 || v.x == 0) {
                continue;
            }
            const long long vierundsechzigstel = skaliert ? v.x : v.x * ppem * 64 / em;
            const long long pixel =
                vierundsechzigstel >= 0 ? (vierundsechzigstel + 32) / 64 : -((32 - vierundsechzigstel) / 64);
            if (pixel != 0 && paare.size() < Glyphen::MAX_KERNPAARE) {
                paare.push_back(
                    {links, rechts,
                     static_cast<int>(std::clamp<long long>(pixel, -Glyphen::MAX_KERNWERT, Glyphen::MAX_KERNWERT))});
            }
        }
    }
    return paare;
}

int FreeTypeQuelle::zeichenVorschub(std::span<const char32_t> zeichen) const
{
    int breitester = 0;
    if (aktiv_ == nullptr || aktiv_->size == nullptr) {
        return breitester;
    }
    for (const char32_t z : zeichen) {
        const FT_UInt index = FT_Get_Char_Index(aktiv_, z);
        FT_Fixed vorschub = 0;
        if (index != 0 && FT_Get_Advance(aktiv_, index, FT_LOAD_TARGET_MONO, &vorschub) == 0) {
            breitester = std::max(breitester, static_cast<int>((vorschub + 0xFFFF) >> 16));
        }
    }
    return breitester;
}

[[nodiscard]] bool erkennt(std::string_view /*daten*/, const Anfrage& /*anfrage*/)
{
    return true; // FreeType tells by itself, and names what it cannot read
}

[[nodiscard]] Ergebnis<std::unique_ptr<Quelle>> oeffnen(Schriftdaten& daten, const Anfrage& anfrage)
{
    auto quelle = std::make_unique<FreeTypeQuelle>(std::move(daten), anfrage.name);
    if (auto status = quelle->oeffnen(); !status) {
        return Ergebnis<std::unique_ptr<Quelle>>::fehler(status.meldung());
    }
    return std::unique_ptr<Quelle>(std::move(quelle));
}

} // namespace

extern const Quellenart quelleFreeType{"FreeType", erkennt, oeffnen};

} // namespace Import
