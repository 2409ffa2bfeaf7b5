# The seed table, the display layouts and the table of output formats.
# Every source of this folder by name (no glob: a new file is added here on purpose).
set(QUELLEN
  Modul_ZAHLEN.cpp
  Export.cpp
  Tabelle.cpp
  Sft2Asm.cpp
  Layout.cpp
  Formate.cpp
  LayoutExport.cpp
  Geraeteschrift.cpp
  CQuelltext.cpp
  Hd44780.cpp
  Lvgl.cpp
  Gfx.cpp
  Geraeteformate.cpp
  Flashbedarf.cpp
  Psf.cpp
  Bogen.cpp
  Png.cpp
  Bdf.cpp
  formats/CArray.cpp
  formats/U8g2.cpp
  formats/U8g2Lesen.cpp
  formats/U8g2Laeufe.cpp
  formats/U8x8.cpp
)
