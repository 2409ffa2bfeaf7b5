# Fonts through FreeType, PSF by our own reader, the table read back.
# Every source of this folder by name (no glob: a new file is added here on purpose).
set(QUELLEN
  Einlesen.cpp
  Psf.cpp
  Platzierung.cpp
  Schrift.cpp
  Import.cpp
  Auftrag.cpp
  Installiert.cpp
)
