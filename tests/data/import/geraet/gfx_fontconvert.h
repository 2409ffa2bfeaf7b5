// A font in the shape Adafruit's fontconvert writes, for the import's tests: three glyphs
// 'A'..'C' (0x41..0x43), 7-bit, PROGMEM, the arrays cast in the GFXfont.
const uint8_t Probe5pt7bBitmaps[] PROGMEM = {
  0x22, 0xA3, 0x1F, 0xC6, 0x20, 0xF4, 0x63, 0xE8, 0xC7, 0xC0, 0x74, 0x61,
  0x08, 0x45, 0xC0 };

const GFXglyph Probe5pt7bGlyphs[] PROGMEM = {
  {     0,   5,   7,   6,    0,   -6 },   // 0x41 'A'
  {     5,   5,   7,   6,    0,   -6 },   // 0x42 'B'
  {    10,   5,   7,   7,   -1,   -6 } }; // 0x43 'C'

const GFXfont Probe5pt7b PROGMEM = {
  (uint8_t  *)Probe5pt7bBitmaps,
  (GFXglyph *)Probe5pt7bGlyphs,
  0x41, 0x43, 10 };

// Approx. 51 bytes
