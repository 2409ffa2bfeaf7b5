#pragma once

#include "glyphs/Ergebnis.hpp"
#include "glyphs/Zeichensatz.hpp"
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The rules of the code field (Text_ASCII_ZAHL): which code "ok" shows, what "<" and ">"
// turn the text into, and which code "Symbol speichern" may store under.
namespace Codefeld {

// "ok": the text read leniently, below 0 wrapped to 255 and above 255 to 0, for any size
// of number (a text that is no number reads as 0).
[[nodiscard]] int zeigeCode(const QString& text);

// "<" (-1) and ">" (+1): the text strictly in the locale's number format, as the user reads
// it, moved by `delta` and written back without group separators ("ok" would stop reading
// at one). Nothing for a text that is no number: it stays as it is, for "ok" to read.
[[nodiscard]] std::optional<QString> schritt(const QString& text, int delta, QLocale gebiet = QLocale());

// "ok" and "Symbol speichern" with a character or "U+0416" typed: the key of its glyph
// (Glyphschluessel::zeichenEingabe: a code where the set's code page has one, otherwise an
// extra glyph). Nothing for any other text, which is read as a number as always.
[[nodiscard]] std::optional<int> zeichenSchluessel(const QString& text, const MODUL_ALLGEMEIN::Zeichensatz& satz);

// "Symbol speichern": the code the text names, refused outside 0..255 with the message to
// show, since wrapping would store the glyph over another code's.
[[nodiscard]] Ergebnis<int> speicherCode(const QString& text);

// What the window title adds for the codes holding a draft: " – Entwurf: 66" or
// " – Entwürfe: 66, 70, …" (the first five); empty for none.
[[nodiscard]] QString entwurfsTitel(const std::vector<int>& codes);

} // namespace Codefeld
