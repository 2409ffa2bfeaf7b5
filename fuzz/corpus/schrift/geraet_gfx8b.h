/* An 8-bit font without PROGMEM, for the import's tests: codes 0xC4 and 0xC6, the one
   between them a gap (an empty glyph of advance 0), a descender below the baseline. */
#include <Adafruit_GFX.h>

static const uint8_t probeBitmaps[] = {
    0xF0, 0x90, 0x9F, 0xE0,
    0xAA};

static const GFXglyph probeGlyphs[] = {
    {0, 3, 3, 4, 0, -3},
    {0, 0, 0, 0, 0, 0},
    {2, 2, 4, 3, 1, -1},
};

static const GFXfont probe = {(uint8_t *)probeBitmaps, (GFXglyph *)probeGlyphs, 0xC4, 0xC6, 8};
