/*
  Fontname: probe, written for the import's tests in the shape u8g2's fonts ship in
  Glyphs: 3/3
  BBX Build Mode: 0
*/
const uint8_t u8g2_font_probe_tr[62] U8G2_FONT_SECTION("u8g2_font_probe_tr") = 
  "\3\0\3\3\3\3\2\1\4\6\7\0\0\7\0\7\0\0\0\0\37\0!A\12\375]\261H\232\354&\13B\13\375\35\224"
  "\230\254\22\223U\0C\12\275\77\223\2300[d\2\0\0\0\4\377\377\0";
