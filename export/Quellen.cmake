# The display layouts, the table of output formats and the seed's table.
# Every source of this folder by name (no glob: a new file is added here on purpose); the
# file of each format is named by its line in formats/Liste.inc and taken from there.
set(QUELLEN
  Modul_ZAHLEN.cpp
  Layout.cpp
  Codes.cpp
  Geraeteschrift.cpp
  CQuelltext.cpp
  Flashbedarf.cpp
  seed/Export.cpp
  seed/Tabelle.cpp
  seed/Sft2Asm.cpp
  seed/LayoutExport.cpp
  formats/Formate.cpp
  formats/Optionen.cpp
  formats/Layoutformat.cpp
  formats/Geraeteformate.cpp
  formats/Bogen.cpp
  formats/LvglKern.cpp
  formats/LvglKerning.cpp
  formats/PsfLesen.cpp
  formats/BdfLesen.cpp
  formats/CArray.cpp
  formats/U8g2.cpp
  formats/U8g2Lesen.cpp
  formats/U8g2Laeufe.cpp
  formats/U8x8.cpp
)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/formats/Liste.inc FORMAT_ZEILEN REGEX "^FORMAT\\(")
foreach(zeile IN LISTS FORMAT_ZEILEN)
  string(REGEX REPLACE "^FORMAT\\([A-Za-z0-9_]+, *([A-Za-z0-9_.]+)\\).*" "formats/\\1" datei "${zeile}")
  list(APPEND QUELLEN ${datei})
endforeach()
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
list(REMOVE_DUPLICATES QUELLEN)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/formats/Liste.inc)
