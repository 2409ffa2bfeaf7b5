#pragma once

// Small files that stand for a great deal: device fonts whose few bytes of maps and glyph
// tables name pictures of 255 x 255 pixels again and again. Made here, byte by byte as the
// formats lay them out, so no large file is kept and no writer of the project is trusted.
#include <cstdint>
#include <string>

namespace feindlich {

inline void le(std::string& s, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFFU));
    }
}

inline void auf4(std::string& s)
{
    while (s.size() % 4 != 0) {
        s.push_back('\0');
    }
}

// The bytes of one glyph of 255 x 255 set pixels: 65025 bits.
inline constexpr int SEITE = 255;
inline constexpr std::size_t VOLLE_BYTES = (SEITE * SEITE + 7) / 8;

// LVGL's binary font: one glyph of 255 x 255 in glyf, `glyphen` glyph ids all pointing at
// it, and `karten` maps of the kind "range" (no bytes per code point), each naming
// `laenge` code points from ids 1 on. Tables in the order head, cmap, loca, glyf.
inline std::string lvglBin(std::uint32_t glyphen, std::uint32_t karten, std::uint32_t laenge)
{
    std::string s;
    le(s, 48, 4);
    s += "head";
    le(s, 1, 4);
    le(s, 3, 2);
    le(s, 20, 2);
    le(s, 16, 2);      // ascent
    le(s, 0xFFFCU, 2); // descent -4
    le(s, 16, 2);
    le(s, 0xFFFCU, 2);
    le(s, 0, 2);
    le(s, 0, 2);
    le(s, 0, 2);
    le(s, 10, 2); // the advance of every glyph
    le(s, 16, 2);
    le(s, 0, 1); // short offsets in loca
    le(s, 1, 1);
    le(s, 0, 1);
    le(s, 1, 1); // 1 bit per pixel
    le(s, 2, 1); // x, y: 2 bits
    le(s, 8, 1); // w, h: 8 bits
    le(s, 0, 1); // no advance per glyph
    le(s, 0, 1);
    le(s, 0, 1);
    le(s, 0, 1);
    le(s, 0, 2);
    le(s, 1, 2);

    le(s, 12 + 16 * karten, 4);
    s += "cmap";
    le(s, karten, 4);
    for (std::uint32_t k = 0; k < karten; ++k) {
        le(s, 0, 4);
        le(s, k << 16U, 4);
        le(s, laenge, 2);
        le(s, 1, 2);
        le(s, laenge, 2);
        le(s, 2, 1); // a range without lists
        le(s, 0, 1);
    }

    std::string loca;
    le(loca, 0, 4);
    loca += "loca";
    le(loca, glyphen + 1, 4);
    for (std::uint32_t id = 0; id <= glyphen; ++id) {
        le(loca, 8, 2);
    }
    auf4(loca);
    loca[0] = static_cast<char>(loca.size() & 0xFFU);
    loca[1] = static_cast<char>((loca.size() >> 8U) & 0xFFU);
    loca[2] = static_cast<char>((loca.size() >> 16U) & 0xFFU);
    s += loca;

    // x 0, y 0 (2 bits each), w 255, h 255 (8 bits each), then every pixel set: 20 header
    // bits and 65025 pixels.
    std::string glyf;
    le(glyf, 0, 4);
    glyf += "glyf";
    glyf.push_back(static_cast<char>(0x0F));
    glyf.push_back(static_cast<char>(0xFF));
    glyf.push_back(static_cast<char>(0xFF));
    glyf.append(VOLLE_BYTES, static_cast<char>(0xFF));
    auf4(glyf);
    glyf[0] = static_cast<char>(glyf.size() & 0xFFU);
    glyf[1] = static_cast<char>((glyf.size() >> 8U) & 0xFFU);
    s += glyf;
    return s;
}

// A bitmap array of one glyph of 255 x 255 set pixels.
inline std::string volleBitmap(const std::string& name)
{
    std::string s = "static const uint8_t " + name + "[] = {\n";
    for (std::size_t i = 0; i < VOLLE_BYTES; ++i) {
        s += "255,";
    }
    return s + "\n};\n";
}

// LVGL's C source: `glyphen` descriptors of 255 x 255 all at bitmap index 0, and `karten`
// maps of the kind FORMAT0_TINY, each `laenge` code points long from glyph id 1.
inline std::string lvglC(std::uint32_t glyphen, std::uint32_t karten, std::uint64_t laenge)
{
    std::string s = volleBitmap("glyph_bitmap");
    s += "static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n{0, 0, 0, 0, 0, 0},\n";
    for (std::uint32_t i = 0; i < glyphen; ++i) {
        s += "{0,160,255,255,0,0},";
    }
    s += "\n};\nstatic const lv_font_fmt_txt_cmap_t cmaps[] = {\n";
    for (std::uint32_t k = 0; k < karten; ++k) {
        s += "{.range_start = " + std::to_string(std::uint64_t{k} << 16U) +
             ", .range_length = " + std::to_string(laenge) +
             ", .glyph_id_start = 1, .unicode_list = NULL, .glyph_id_ofs_list = NULL, .list_length = 0, .type = "
             "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY},\n";
    }
    s += "};\nstatic const lv_font_fmt_txt_dsc_t font_dsc = {.glyph_bitmap = glyph_bitmap, .glyph_dsc = glyph_dsc, "
         ".cmaps = cmaps, .cmap_num = " +
         std::to_string(karten) + ", .bpp = 1, .bitmap_format = 0};\n";
    s += "const lv_font_t schrift = {.line_height = 20, .base_line = 4, .dsc = &font_dsc};\n";
    return s;
}

// An Adafruit GFX header of `glyphen` codes from 0 on, every GFXglyph a box of 255 x 255
// at bitmap offset 0.
inline std::string gfx(std::uint32_t glyphen)
{
    std::string s = volleBitmap("schriftBitmaps");
    s += "static const GFXglyph schriftGlyphs[] = {\n";
    for (std::uint32_t i = 0; i < glyphen; ++i) {
        s += "{0,255,255,10,0,0},";
    }
    s += "\n};\nstatic const GFXfont schrift = {(uint8_t *)schriftBitmaps, (GFXglyph *)schriftGlyphs, 0, " +
         std::to_string(glyphen - 1) + ", 20};\n";
    return s;
}

} // namespace feindlich
