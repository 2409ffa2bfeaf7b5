// sft loads FreeType only when a command reads a font through it (sft import): the functions
// the import calls are defined here and hand on to the library, opened on first use. Every
// other command (export, verify, size, lint, ...) starts without mapping and binding
// FreeType and the libraries it needs, which is some tenth of a millisecond of each start.
// The editor and the tests link FreeType as ever.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_BDF_H
#include FT_FONT_FORMATS_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "app/BibliothekBeiBedarf.hpp"

namespace {

// The library, opened once, the first time a function is asked for; nullptr without it.
void* freetype()
{
    static void* const offen = BeiBedarf::oeffnen("libfreetype.so.6");
    return offen;
}

// Without the library, FreeType does not start: the import says so, naming the font.
constexpr FT_Error OHNE_BIBLIOTHEK = FT_Err_Cannot_Open_Resource;

} // namespace

extern "C" {

FT_Error FT_Init_FreeType(FT_Library* bibliothek)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Init_FreeType)>(freetype(), "FT_Init_FreeType");
    return f != nullptr ? f(bibliothek) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Done_FreeType(FT_Library bibliothek)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Done_FreeType)>(freetype(), "FT_Done_FreeType");
    return f != nullptr ? f(bibliothek) : OHNE_BIBLIOTHEK;
}

FT_Error FT_New_Memory_Face(FT_Library bibliothek, const FT_Byte* daten, FT_Long laenge, FT_Long index,
                            FT_Face* flaeche)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_New_Memory_Face)>(freetype(), "FT_New_Memory_Face");
    return f != nullptr ? f(bibliothek, daten, laenge, index, flaeche) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Done_Face(FT_Face flaeche)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Done_Face)>(freetype(), "FT_Done_Face");
    return f != nullptr ? f(flaeche) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Set_Pixel_Sizes(FT_Face flaeche, FT_UInt breite, FT_UInt hoehe)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Set_Pixel_Sizes)>(freetype(), "FT_Set_Pixel_Sizes");
    return f != nullptr ? f(flaeche, breite, hoehe) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Select_Size(FT_Face flaeche, FT_Int schnitt)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Select_Size)>(freetype(), "FT_Select_Size");
    return f != nullptr ? f(flaeche, schnitt) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Select_Charmap(FT_Face flaeche, FT_Encoding kodierung)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Select_Charmap)>(freetype(), "FT_Select_Charmap");
    return f != nullptr ? f(flaeche, kodierung) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Set_Charmap(FT_Face flaeche, FT_CharMap tabelle)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Set_Charmap)>(freetype(), "FT_Set_Charmap");
    return f != nullptr ? f(flaeche, tabelle) : OHNE_BIBLIOTHEK;
}

FT_UInt FT_Get_Char_Index(FT_Face flaeche, FT_ULong zeichen)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Get_Char_Index)>(freetype(), "FT_Get_Char_Index");
    return f != nullptr ? f(flaeche, zeichen) : 0;
}

// The characters of the selected map in rising order; without the library, none.
FT_ULong FT_Get_First_Char(FT_Face flaeche, FT_UInt* index)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Get_First_Char)>(freetype(), "FT_Get_First_Char");
    if (f != nullptr) {
        return f(flaeche, index);
    }
    *index = 0;
    return 0;
}

FT_ULong FT_Get_Next_Char(FT_Face flaeche, FT_ULong zeichen, FT_UInt* index)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Get_Next_Char)>(freetype(), "FT_Get_Next_Char");
    if (f != nullptr) {
        return f(flaeche, zeichen, index);
    }
    *index = 0;
    return 0;
}

FT_Error FT_Load_Glyph(FT_Face flaeche, FT_UInt index, FT_Int32 schalter)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Load_Glyph)>(freetype(), "FT_Load_Glyph");
    return f != nullptr ? f(flaeche, index, schalter) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Render_Glyph(FT_GlyphSlot platz, FT_Render_Mode art)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Render_Glyph)>(freetype(), "FT_Render_Glyph");
    return f != nullptr ? f(platz, art) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Get_Advance(FT_Face flaeche, FT_UInt index, FT_Int32 schalter, FT_Fixed* vorschub)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Get_Advance)>(freetype(), "FT_Get_Advance");
    return f != nullptr ? f(flaeche, index, schalter, vorschub) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Get_Kerning(FT_Face flaeche, FT_UInt links, FT_UInt rechts, FT_UInt art, FT_Vector* kerning)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Get_Kerning)>(freetype(), "FT_Get_Kerning");
    return f != nullptr ? f(flaeche, links, rechts, art, kerning) : OHNE_BIBLIOTHEK;
}

void* FT_Get_Sfnt_Table(FT_Face flaeche, FT_Sfnt_Tag tabelle)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Get_Sfnt_Table)>(freetype(), "FT_Get_Sfnt_Table");
    return f != nullptr ? f(flaeche, tabelle) : nullptr;
}

void FT_Outline_Get_CBox(const FT_Outline* umriss, FT_BBox* box)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Outline_Get_CBox)>(freetype(), "FT_Outline_Get_CBox");
    if (f != nullptr) {
        f(umriss, box);
    } else {
        *box = FT_BBox{};
    }
}

const char* FT_Get_Font_Format(FT_Face flaeche)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Get_Font_Format)>(freetype(), "FT_Get_Font_Format");
    return f != nullptr ? f(flaeche) : nullptr;
}

FT_Error FT_Get_BDF_Charset_ID(FT_Face flaeche, const char** kodierung, const char** register_)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Get_BDF_Charset_ID)>(freetype(), "FT_Get_BDF_Charset_ID");
    return f != nullptr ? f(flaeche, kodierung, register_) : OHNE_BIBLIOTHEK;
}

FT_Error FT_Get_BDF_Property(FT_Face flaeche, const char* name, BDF_PropertyRec* wert)
{
    static auto* const f = BeiBedarf::holen<decltype(FT_Get_BDF_Property)>(freetype(), "FT_Get_BDF_Property");
    return f != nullptr ? f(flaeche, name, wert) : OHNE_BIBLIOTHEK;
}

} // extern "C"
