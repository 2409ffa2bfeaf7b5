# Lint, verify, diff and the device preview.
# Every source of this folder by name (no glob: a new file is added here on purpose).
set(QUELLEN
  Pruefung.cpp
  Verify.cpp
  Diff.cpp
  Vorschau.cpp
  Satzvorschau.cpp
  LayoutVerify.cpp
  GeraetVerify.cpp
  Tabellengrenze.cpp
)
