/*
 * Writes a device font as the C source of an LVGL font, reads such source back and computes the
 * bytes it takes on the device. The writer puts out bitmaps, glyph descriptors, character maps and
 * kerning before the structures that refer to them, with every table following one glyph order,
 * because a glyph's id is its position. The reader starts at the font structures, follows the
 * names in them to the arrays, collects the raw values in a Rohschrift and builds the glyphs and
 * kerning from that. The Export part at the end connects this to the table of formats by way of an
 * excerpt of the character set.
 */
#include "export/formats/Lvgl.hpp"
#include "export/formats/LvglKern.hpp"
#include "export/formats/LvglKerning.hpp"

#include "export/CQuelltext.hpp"
#include "export/Zahltext.hpp"
#include "export/formats/Format.hpp"
#include "export/formats/Geraeteformate.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <limits>
#include <map>

namespace Lvgl {

using namespace intern;

namespace {

// The glyph descriptors, id 0 reserved, each with where its pixels start.
void glyphDscSchreiben(std::string& s, const std::vector<const GeraeteGlyphe*>& glyphen,
                       const std::vector<std::size_t>& stellen)
{
    s += "static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n";
    // This entry shifts the rest by one: glyphen[i] gets id i + 1. The maps have to count the same
    // way.
    s += "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} /* id 0 reserved */";
    for (std::size_t i = 0; i < glyphen.size(); ++i) {
        const auto* g = glyphen[i];
        s += ",\n    {.bitmap_index = ";
        // The byte offset into glyph_bitmap; `stellen` must run parallel to `glyphen`.
        Zahltext::dezimal(s, static_cast<long long>(stellen[i]));
        s += ", .adv_w = ";
        // LVGL holds the advance in sixteenths of a pixel, so 6 pixels are written as 96.
        Zahltext::dezimal(s, g->vorschub * 16);
        s += ", .box_w = ";
        Zahltext::dezimal(s, g->breite);
        s += ", .box_h = ";
        Zahltext::dezimal(s, g->hoehe);
        s += ", .ofs_x = ";
        Zahltext::dezimal(s, g->x);
        s += ", .ofs_y = ";
        // LVGL measures ofs_y from the baseline up to the lower edge of the box, so it is
        // converted, while ofs_x is written as it stands.
        Zahltext::dezimal(s, ofsY(*g));
        s += "} /* ";
        Zahltext::unicode(s, g->zeichen);
        s += " */";
    }
    s += "\n};\n\n";
}

// The maps' lists, then the maps.
void cmapsSchreiben(std::string& s, const std::vector<Cmap>& plan)
{
    // The lists come first because C needs them declared before cmaps names them. Their number is
    // the index of the map, so numbers may be skipped: if map 0 needs no list and map 1 does, only
    // the one numbered 1 exists.
    for (std::size_t k = 0; k < plan.size(); ++k) {
        const auto& c = plan[k];
        if (c.art == Cmap::Art::Liste) {
            s += "static const uint16_t unicode_list_" + std::to_string(k) + "[] = {\n    ";
            for (std::size_t i = 0; i < c.liste.size(); ++i) {
                // Breaks the line after 12 values and puts no comma after the last.
                s += std::to_string(c.liste[i]) + (i + 1 < c.liste.size() ? (i % 12 == 11 ? ",\n    " : ", ") : "");
            }
            s += "\n};\n\n";
        } else if (c.art == Cmap::Art::BereichMitLuecken) {
            s += "static const uint8_t glyph_id_ofs_list_" + std::to_string(k) + "[] = {\n    ";
            for (std::size_t i = 0; i < c.ids.size(); ++i) {
                s += std::to_string(c.ids[i]) + (i + 1 < c.ids.size() ? (i % 12 == 11 ? ",\n    " : ", ") : "");
            }
            s += "\n};\n\n";
        }
    }
    s += "static const lv_font_fmt_txt_cmap_t cmaps[] = {\n";
    for (std::size_t k = 0; k < plan.size(); ++k) {
        const auto& c = plan[k];
        const std::string nr = std::to_string(k);
        // A list map counts its codes, any other map its glyph id offsets; the reader does not use
        // this number but takes the length of the list itself.
        const std::size_t eintraege = c.art == Cmap::Art::Liste ? c.liste.size() : c.ids.size();
        s += "    {.range_start = " + std::to_string(c.start) + ", .range_length = " + std::to_string(c.laenge) +
             ", .glyph_id_start = " + std::to_string(c.ersteId) +
             ", .unicode_list = " + (c.art == Cmap::Art::Liste ? "unicode_list_" + nr : std::string("NULL")) +
             ", .glyph_id_ofs_list = " +
             (c.art == Cmap::Art::BereichMitLuecken ? "glyph_id_ofs_list_" + nr : std::string("NULL")) +
             ", .list_length = " + std::to_string(eintraege) + ", .type = " + typName(c.art) + "}" +
             (k + 1 < plan.size() ? ",\n" : "\n");
    }
    // An array needs at least one element in C, so a font without maps gets one of length 0. It
    // has no effect: cmap_num is still written as 0, and cmapsLesen skips maps of length 0.
    if (plan.empty()) {
        s += "    {.range_start = 0, .range_length = 0, .glyph_id_start = 0, .unicode_list = NULL, "
             ".glyph_id_ofs_list = NULL, .list_length = 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY}\n";
    }
    s += "};\n\n";
}

} // namespace

// Both checks run before any text is made, so the result is either a complete source or a message.
// The order of the sections is binding, since C requires each array to be declared before font_dsc
// and the font refer to it.
Ergebnis<std::string> cSchreiben(const GeraeteSchrift& schrift, std::string_view name,
                                 const std::vector<std::string>& hinweise)
{
    using E = Ergebnis<std::string>;
    if (!Export::istCName(name)) {
        return E::fehler("„" + std::string(name) + "“ ist kein Name, den ein C-Compiler annimmt");
    }
    if (auto ok = pruefen(schrift); !ok) {
        return E::fehler(ok.meldung());
    }
    // This order decides the glyph ids. Bitmaps, descriptors and maps below all use this one list;
    // sorting it differently in one place would show wrong characters.
    const auto glyphen = nachZeichen(schrift);
    const std::string n(name);
    const std::string gross = CQuelltext::grossbuchstaben(n);

    std::string s;
    // Room for all of it at once: growing a text of 100 KB costs more than writing it.
    std::size_t bitmapBytes = 0;
    for (const auto* g : glyphen) {
        bitmapBytes += Export::gepackteBytes(g->breite, g->hoehe);
    }
    // An estimate only, the string still grows if it is too small. A byte written like "0x1F, "
    // takes 6 characters; 100 glyphs with 1000 bitmap bytes reserve 8192 + 20000 + 6000 = 34192.
    s.reserve(8192 + glyphen.size() * 200 + bitmapBytes * 6);
    s += "/*******************************************************************************\n";
    s += " * " + n + ": LVGL-Schrift, 1 Bit je Pixel, unkomprimiert, für LVGL 8 und 9\n";
    s += " * Zeilenhöhe " + std::to_string(schrift.zeilenhoehe) + ", Grundlinie " +
         std::to_string(schrift.unterlaenge) + " über der Unterkante, " + std::to_string(glyphen.size()) + " Glyphen\n";
    for (const auto& h : hinweise) {
        // A note containing the end mark of a comment would otherwise close the head comment
        // early.
        s += " * " + CQuelltext::kommentarSicher(h) + "\n";
    }
    s += " ******************************************************************************/\n\n";
    s += "#ifdef LV_LVGL_H_INCLUDE_SIMPLE\n#include \"lvgl.h\"\n#else\n#include \"lvgl/lvgl.h\"\n#endif\n\n";
    s += "#ifndef " + gross + "\n#define " + gross + " 1\n#endif\n\n#if " + gross + "\n\n";

    std::vector<std::size_t> stellen;
    std::vector<std::uint8_t> bytes;
    s += "static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {\n";
    for (const auto* g : glyphen) {
        // The offset is taken before the glyph is packed. Glyphs of 5, 0 and 7 bytes get the
        // offsets 0, 5 and 5.
        stellen.push_back(bytes.size());
        const std::size_t vorher = bytes.size();
        Export::pixelPacken(*g, bytes);
        // A glyph without bytes, such as a blank, writes nothing here but still has its entry in
        // `stellen`, so the descriptors stay in step.
        if (bytes.size() > vorher) {
            s += "    /* ";
            Zahltext::unicode(s, g->zeichen);
            s += " */\n";
            CQuelltext::hexZeilen(s, std::span(bytes).subspan(vorher), 12);
        }
    }
    if (bytes.empty()) {
        s += "    0x00, /* no glyph has a pixel; C wants one value */\n";
    }
    s += "};\n\n";

    glyphDscSchreiben(s, glyphen, stellen);

    // Planned from the same list as the descriptors, since the ids in the maps are positions in
    // glyph_dsc.
    const auto plan = cmapsPlanen(zeichenListe(glyphen));
    cmapsSchreiben(s, plan);

    // The kerning has to be written before font_dsc, which takes the address of kern_pairs when
    // there are pairs.
    const auto kern = kernPlanen(schrift);
    s += kernC(kern);
    // Only LVGL 8 has the glyph cache as a structure of its own that font_dsc points to; other
    // versions do not get the field either.
    s += "#if LVGL_VERSION_MAJOR == 8\nstatic lv_font_fmt_txt_glyph_cache_t cache;\n#endif\n\n";
    s += "#if LVGL_VERSION_MAJOR >= 8\nstatic const lv_font_fmt_txt_dsc_t font_dsc = {\n#else\n"
         "static lv_font_fmt_txt_dsc_t font_dsc = {\n#endif\n";
    // The values for bpp and bitmap_format are the ones cLesenFuer insists on, so changing them
    // here makes the written file unreadable for it. kern_classes = 0 tells LVGL that kern_dsc
    // points to pairs and not to classes.
    s += "    .glyph_bitmap = glyph_bitmap,\n    .glyph_dsc = glyph_dsc,\n    .cmaps = cmaps,\n"
         "    .kern_dsc = " +
         std::string(kern.leer() ? "NULL" : "&kern_pairs") +
         ",\n    .kern_scale = " + std::to_string(kern.leer() ? 0 : kern.skala) +
         ",\n    .cmap_num = " + std::to_string(plan.size()) +
         ",\n    .bpp = 1,\n    .kern_classes = 0,\n    .bitmap_format = 0,\n"
         "#if LVGL_VERSION_MAJOR == 8\n    .cache = &cache\n#endif\n};\n\n";
    // The opening line appears once for each branch of the version test; the reader relies on
    // ersteZweige to be left with one of them.
    s += "#if LVGL_VERSION_MAJOR >= 8\nconst lv_font_t " + n + " = {\n#else\nlv_font_t " + n + " = {\n#endif\n";
    s += "    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,\n    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,\n";
    s += "    .line_height = " + std::to_string(schrift.zeilenhoehe) +
         ",\n    .base_line = " + std::to_string(schrift.unterlaenge) + ",\n";
    s += "#if !(LVGL_VERSION_MAJOR == 6 && LVGL_VERSION_MINOR == 0)\n    .subpx = LV_FONT_SUBPX_NONE,\n#endif\n";
    // A negative position lies below the baseline. Without a descent there is no row below it, so
    // the underline moves to 0. LV_VERSION_CHECK compares within one major version, which is why
    // later ones are tested separately.
    s += "#if LV_VERSION_CHECK(7, 4, 0) || LVGL_VERSION_MAJOR >= 8\n    .underline_position = " +
         std::to_string(schrift.unterlaenge > 0 ? -1 : 0) + ",\n    .underline_thickness = 1,\n#endif\n";
    s += "    .dsc = &font_dsc,\n";
    s += "#if LV_VERSION_CHECK(8, 2, 0) || LVGL_VERSION_MAJOR >= 9\n    .fallback = NULL,\n#endif\n";
    s += "    .user_data = NULL,\n};\n\n#endif /* " + gross + " */\n";
    return s;
}

// Repeats the planning of cSchreiben instead of measuring its text, so a change to the tables
// written there has to be followed here. The font is not checked first.
std::size_t cBytes(const GeraeteSchrift& schrift)
{
    // On a 32-bit target: glyph descriptor 8 bytes, map 20, lv_font_fmt_txt_dsc_t 24,
    // lv_font_t of LVGL 8 28.
    const auto glyphen = nachZeichen(schrift);
    // The added 1 is the reserved id 0. For 95 glyphs this starts at 8 * 96 + 24 + 28 = 820 bytes,
    // before bitmaps, maps and pairs.
    std::size_t bytes = 8 * (glyphen.size() + 1) + 24 + 28;
    for (const auto* g : glyphen) {
        bytes += Export::gepackteBytes(g->breite, g->hoehe);
    }
    for (const auto& c : cmapsPlanen(zeichenListe(glyphen))) {
        // A glyph id offset takes one byte, a listed code two, matching the uint8_t and uint16_t
        // arrays of cmapsSchreiben.
        bytes += 20 + c.ids.size() + 2 * c.liste.size();
    }
    // The pairs: lv_font_fmt_txt_kern_pair_t 12, two ids and a value each.
    if (const auto kern = kernPlanen(schrift); !kern.leer()) {
        // Two ids of 16 bits and a value make 5 bytes a pair, two of 8 bits and a value 3. Ten
        // pairs with narrow ids therefore add 12 + 30 = 42 bytes.
        bytes += 12 + kern.ids.size() * (kern.breiteIds ? 5 : 3);
    }
    return bytes;
}

namespace {

// A field's value as a number; nothing where the field or its number is missing.
std::optional<std::int64_t> zahlFeld(const std::vector<CQuelltext::Feld>& felder, std::string_view name)
{
    const auto w = CQuelltext::wert(felder, name);
    return w ? CQuelltext::zahl(*w) : std::nullopt;
}

// The maps of `cmaps` read into the glyph ids of `roh`.
Status cmapsLesen(const std::string& code, std::string_view cmapText, Rohschrift& roh)
{
    // Each map is checked completely before it is applied, and the first bad one ends the reading
    // with a message. Maps before it have then already been entered in `roh`, so the caller must
    // drop `roh` on failure.
    for (const auto element : CQuelltext::elemente(cmapText)) {
        const auto c = CQuelltext::datensatz(element);
        if (!c) {
            return Status::fehler("cmaps: ein Eintrag steht nicht in {}");
        }
        const auto typText = CQuelltext::wert(*c, "type").value_or("");
        // Stays -1 for a missing or unknown type and is handed to zuordnen like that.
        int typ = -1;
        for (const auto& [t, n] : {std::pair{TYP_BEREICH, "FORMAT0_TINY"}, std::pair{TYP_BEREICH_VOLL, "FORMAT0_FULL"},
                                   std::pair{TYP_LISTE, "SPARSE_TINY"}, std::pair{TYP_LISTE_VOLL, "SPARSE_FULL"}}) {
            // Comparing only the ending makes the reader independent of the prefix of the
            // constant. No ending here is the end of another, so at most one matches.
            if (typText.ends_with(n)) {
                typ = t;
            }
        }
        // A list the map names, read as numbers; an empty one for NULL.
        const auto liste = [&](std::string_view feld) -> Ergebnis<std::vector<std::int64_t>> {
            const auto w = CQuelltext::wert(*c, feld);
            // A field that is absent counts like NULL, since a designated initializer may leave it
            // out.
            if (!w || CQuelltext::name(*w) == "NULL") {
                return std::vector<std::int64_t>{};
            }
            // A list that is named but not defined in the source is an error, not an empty list.
            const auto inhalt = CQuelltext::initialisierer(code, CQuelltext::name(*w));
            if (!inhalt) {
                return Ergebnis<std::vector<std::int64_t>>::fehler(std::string(CQuelltext::name(*w)) + " fehlt");
            }
            return CQuelltext::zahlen(*inhalt, 0, 65535);
        };
        const auto codes = liste("unicode_list");
        const auto ids = liste("glyph_id_ofs_list");
        // If both lists fail, the message is the one for unicode_list.
        if (!codes || !ids) {
            return Status::fehler("cmaps: " + (codes ? ids.meldung() : codes.meldung()));
        }
        if (codes->size() > 0xFFFF) {
            return Status::fehler("cmaps: eine unicode_list von " + std::to_string(codes->size()) +
                                  " Codes, LVGL zählt sie mit 16 Bit");
        }
        const auto start = zahlFeld(*c, "range_start").value_or(0);
        const auto laenge = zahlFeld(*c, "range_length").value_or(0);
        const auto erste = zahlFeld(*c, "glyph_id_start").value_or(0);
        // LVGL holds these in 32 and 16 bits (lv_font_fmt_txt_cmap_t).
        if (start < 0 || start > 0xFFFFFFFF || laenge < 0 || laenge > 0xFFFF || erste < 0 || erste > 0xFFFF) {
            return Status::fehler("cmaps: range_start " + std::to_string(start) + ", range_length " +
                                  std::to_string(laenge) + " oder glyph_id_start " + std::to_string(erste) +
                                  " liegt außerhalb dessen, was LVGL hält (32, 16 und 16 Bit)");
        }
        // Covers the placeholder map that cSchreiben writes for a font without maps.
        if (laenge == 0) {
            continue;
        }
        if (auto ok = zuordnen(typ, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(laenge),
                               static_cast<std::uint32_t>(erste), *codes, *ids, roh);
            !ok) {
            return Status::fehler("cmaps: " + ok.meldung());
        }
    }
    return erledigt();
}

// The glyph descriptors of `glyph_dsc` into `roh`, id 0 first.
Status glyphDscLesen(std::string_view glyphText, Rohschrift& roh)
{
    const auto eintraege = CQuelltext::elemente(glyphText);
    // The extra 1 allows for id 0. An empty array never reaches the message, so the subtraction
    // there cannot wrap.
    if (eintraege.size() > MAX_GLYPHEN + 1) {
        return Status::fehler("glyph_dsc hält " + std::to_string(eintraege.size() - 1) +
                              " Glyphen, LVGLs Zuordnungen erreichen höchstens " + std::to_string(MAX_GLYPHEN));
    }
    roh.glyphen.reserve(eintraege.size());
    for (const auto element : eintraege) {
        const auto d = CQuelltext::datensatz(element);
        if (!d) {
            return Status::fehler("glyph_dsc: Eintrag " + std::to_string(roh.glyphen.size()) + " steht nicht in {}");
        }
        Rohglyphe r;
        // Reads a field by its name, or by its position if the entry there has no name. {0, 96, 5,
        // 7, 0, 0} thus gives adv_w 96 and box_w 5, while in {.adv_w = 96} the named entry at
        // position 0 is not mistaken for bitmap_index. Whatever is missing is 0, as in C.
        const auto feld = [&](std::string_view name, std::size_t position) {
            auto w = zahlFeld(*d, name);
            if (!w && position < d->size() && (*d)[position].name.empty()) {
                w = CQuelltext::zahl((*d)[position].wert);
            }
            return static_cast<int>(w.value_or(0));
        };
        // The file counts bytes, Rohglyphe bits: index 12 becomes bit 96. A negative index is
        // raised to 0 first, because the conversion to std::size_t would make it huge.
        r.bitmapBit = static_cast<std::size_t>(std::max(0, feld("bitmap_index", 0))) * 8;
        // Still in sixteenths of a pixel here, as the file has it.
        r.vorschub16 = feld("adv_w", 1);
        r.breite = feld("box_w", 2);
        r.hoehe = feld("box_h", 3);
        r.ofsX = feld("ofs_x", 4);
        r.ofsY = feld("ofs_y", 5);
        roh.glyphen.push_back(r);
    }
    return erledigt();
}

// The reader behind both cLesen and cLesenGefragt. `anfrage` may be null and is only passed on to
// aufbauen, so all the tables are read and checked in either case.
Ergebnis<GeraeteSchrift> cLesenFuer(std::string_view text, const Export::Anfrage* anfrage)
{
    using E = Ergebnis<GeraeteSchrift>;
    // Comments go first, since a brace or comma inside one would be taken for part of an
    // initializer.
    const auto ohne = CQuelltext::ohneKommentare(text);
    if (!ohne) {
        return E::fehler(ohne.meldung());
    }
    // The source holds alternatives for several LVGL versions, and only one of each may remain for
    // the lookups. All of them work on this string, so it has to stay alive and unchanged to the
    // end of the function.
    const std::string code = CQuelltext::ersteZweige(*ohne);
    const auto fontName = CQuelltext::variableVomTyp(code, "lv_font_t");
    const auto dscName = CQuelltext::variableVomTyp(code, "lv_font_fmt_txt_dsc_t");
    if (!fontName || !dscName) {
        return E::fehler("keine LVGL-Schrift: lv_font_t oder lv_font_fmt_txt_dsc_t fehlt");
    }
    const auto fontWert = CQuelltext::initialisierer(code, *fontName);
    const auto dscWert = CQuelltext::initialisierer(code, *dscName);
    if (!fontWert || !dscWert) {
        return E::fehler("keine LVGL-Schrift: lv_font_t oder lv_font_fmt_txt_dsc_t ohne Initialisierer");
    }
    // The fields point into these texts, so they live as long as the fields are read.
    const auto geklammert = [](std::string_view wert) {
        // The initializer comes without its outer braces, but datensatz expects them, so they are
        // put back.
        std::string t;
        t.reserve(wert.size() + 2);
        t.append(1, '{').append(wert).append(1, '}');
        return t;
    };
    const std::string fontText = geklammert(*fontWert);
    const std::string dscText = geklammert(*dscWert);
    const auto font = CQuelltext::datensatz(fontText);
    const auto dsc = CQuelltext::datensatz(dscText);
    if (!font || !dsc) {
        return E::fehler("keine LVGL-Schrift: lv_font_t oder lv_font_fmt_txt_dsc_t unlesbar");
    }
    const auto bpp = zahlFeld(*dsc, "bpp");
    const auto format = zahlFeld(*dsc, "bitmap_format");
    // A missing bitmap_format is accepted as uncompressed, a missing bpp is refused.
    if (!bpp || *bpp != 1 || (format && *format != 0)) {
        return E::fehler("nur LVGL-Schriften mit 1 Bit je Pixel ohne Kompression werden gelesen");
    }
    Rohschrift roh;
    roh.zeilenhoehe = static_cast<int>(zahlFeld(*font, "line_height").value_or(0));
    roh.unterlaenge = static_cast<int>(zahlFeld(*font, "base_line").value_or(0));

    // The arrays are found through the names in the descriptor, so a source may call them
    // something other than cSchreiben does.
    const auto feldName = [&](std::string_view feld) {
        const auto w = CQuelltext::wert(*dsc, feld);
        return w ? std::string(CQuelltext::name(*w)) : std::string{};
    };
    const auto bitmapText = CQuelltext::initialisierer(code, feldName("glyph_bitmap"));
    const auto glyphText = CQuelltext::initialisierer(code, feldName("glyph_dsc"));
    const auto cmapText = CQuelltext::initialisierer(code, feldName("cmaps"));
    if (!bitmapText || !glyphText || !cmapText) {
        return E::fehler("keine LVGL-Schrift: glyph_bitmap, glyph_dsc oder cmaps fehlt");
    }
    const auto bitmap = CQuelltext::zahlen(*bitmapText, 0, 0xFF);
    if (!bitmap) {
        return E::fehler("glyph_bitmap: " + bitmap.meldung());
    }
    // The descriptors are read before the maps, because the maps refer to glyphs by their position
    // in roh.glyphen.
    if (auto ok = glyphDscLesen(*glyphText, roh); !ok) {
        return E::fehler(ok.meldung());
    }
    if (auto ok = cmapsLesen(code, *cmapText, roh); !ok) {
        return E::fehler(ok.meldung());
    }
    // Nothing is lost in narrowing: zahlen was asked for values from 0 to 0xFF only.
    std::vector<std::uint8_t> bytes(bitmap->begin(), bitmap->end());
    return mitKerningC(aufbauen(roh, bytes, anfrage), code, *dsc, roh);
}

} // namespace

Ergebnis<GeraeteSchrift> cLesen(std::string_view text)
{
    return cLesenFuer(text, nullptr);
}

Ergebnis<GeraeteSchrift> cLesenGefragt(std::string_view text, const Export::Anfrage& anfrage)
{
    return cLesenFuer(text, &anfrage);
}

} // namespace Lvgl

namespace Export {
namespace {

Ergebnis<std::string> lvglSchreiben(const Satz& satz, const Ausgabe& ausgabe)
{
    // The writer and lvglGeraeteBytes both start from this excerpt, so the size reported belongs
    // to the font that is written.
    const auto a = auszug(satz, ausgabe);
    if (!a) {
        return Ergebnis<std::string>::fehler(a.meldung());
    }
    return Lvgl::cSchreiben(a->schrift, ausgabe.name, kopfHinweise(satz, ausgabe, *a));
}

Ergebnis<std::vector<std::uint8_t>> lvglBytesLesen(std::string_view inhalt)
{
    // Returns only the pixel data; descriptors, maps and kerning are not part of these bytes.
    return arrayBytes(inhalt, "glyph_bitmap", false);
}

std::size_t lvglGeraeteBytes(const Satz& satz, const Ausgabe& ausgabe)
{
    const auto a = auszug(satz, ausgabe);
    // There is no way to pass on a message here, so a failed excerpt counts as 0 bytes;
    // lvglSchreiben reports the reason.
    return a ? Lvgl::cBytes(a->schrift) : 0;
}

std::vector<Zielbefund> lvglBefunde(const Satz& satz, const Ausgabe& ausgabe)
{
    // Uses the same check as cSchreiben, so the findings follow the rules by which writing refuses
    // a font.
    return schriftBefunde(satz, ausgabe, Lvgl::pruefen);
}

} // namespace

// Connects the LVGL C format to the exporter. A reader and its variant for requested glyphs are
// both entered; they share cLesenFuer and must keep accepting the same files.
extern const Formateintrag EINTRAG_Lvgl = {
    .format = Format::Lvgl,
    .name = "lvgl",
    .endung = ".c",
    .titel = "LVGL-Schrift (.c)",
    .beschreibung = "lv_font_t als C-Quelltext f\xC3\xBCr LVGL 8 und 9, 1 Bit je Pixel",
    .art = Art::Geraeteschrift,
    .schreiben = lvglSchreiben,
    .bytesLesen = lvglBytesLesen,
    .decodieren = geraetDecodieren,
    .geraeteBytes = lvglGeraeteBytes,
    .optionen = {Option::LeereBehalten},
    .nameImInhalt = true,
    .nachZeichen = true,
    .schriftLesen = Lvgl::cLesen,
    .schriftGefragtLesen = Lvgl::cLesenGefragt,
    .zielBefunde = lvglBefunde,
    .laesstAus = auszugLaesstAus,
    .auslassGrund = auszugGrund,
    .grosseZellen = true,
    .nimmtZusatzglyphen = true,
    .haeltKerning = true,
};

} // namespace Export
