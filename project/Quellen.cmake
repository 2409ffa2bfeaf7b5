# The .sft project file and safe file writing.
# Every source of this folder by name (no glob: a new file is added here on purpose).
set(QUELLEN
  Datei.cpp
  Dateifehler.cpp
  Pfadweg.cpp
  Tempdatei.cpp
  Projektdatei.cpp
  Metrikzeilen.cpp
  Zusatzzeilen.cpp
  Dateikennung.cpp
  Dateistand.cpp
)
