# The glyph set, its pictures, transforms, code choice and number reading.
# Every source of this folder by name (no glob: a new file is added here on purpose).
set(QUELLEN
  Zeichensatz.cpp
  ZahlLesen.cpp
  DimensionLesen.cpp
  Bitmap.cpp
  Transformationen.cpp
  Zeichenwerkzeuge.cpp
  Auswahl.cpp
  BereichAnwenden.cpp
  Codeseite.cpp
  Windows1252.cpp
  Codeauswahl.cpp
  Textbild.cpp
  Metrik.cpp
  Kerning.cpp
  Zusatzglyphen.cpp
  Zeichenzugriff.cpp
  Glyphschluessel.cpp
  Unicodebloecke.cpp
  Glyphbox.cpp
  Bildvorrat.cpp
  Proportional.cpp
  Metrikaenderung.cpp
  Dimensionswechsel.cpp
  Modul_ZEICHNEN.cpp
)
