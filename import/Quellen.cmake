# The import: the contract of a source (Quelle.hpp), one file per source in sources/ and
# their list, placement, the report, and the import run over them.
# Every source of this folder by name (no glob: a new file is added here on purpose).
set(QUELLEN
  Einlesen.cpp
  sources/Psf.cpp
  sources/Tabelle.cpp
  sources/Bogen.cpp
  sources/FreeType.cpp
  sources/Geraet.cpp
  sources/Zelltabelle.cpp
  sources/Gfx.cpp
  sources/U8g2.cpp
  sources/U8x8.cpp
  sources/Lvgl.cpp
  sources/LvglBin.cpp
  sources/Glcdfont.cpp
  sources/Liste.cpp
  Schrift.cpp
  Platzierung.cpp
  Bericht.cpp
  Import.cpp
  Auftrag.cpp
  Installiert.cpp
)
