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
  formats/PsfLesen.cpp
  Bogen.cpp
  Png.cpp
  Bdf.cpp
)
# The pixel fonts: TrueType, WOFF2 and the OpenType bitmap font, with their readers.
list(APPEND QUELLEN
  formats/Sfnt.cpp
  formats/SfntLesen.cpp
  formats/Umriss.cpp
  formats/Schriftplan.cpp
  formats/Grundtabellen.cpp
  formats/Ttf.cpp
  formats/TtfLesen.cpp
  formats/Woff2.cpp
  formats/Otb.cpp
)
