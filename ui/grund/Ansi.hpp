#pragma once

#include "glyphs/Codeseite.hpp"

#include <QString>

#include <string>

// The text fields speak QString, the glyph set Windows-1252 bytes; these convert
// between the two at the fields and nowhere else.
namespace Ansi {

[[nodiscard]] QString alsText(const std::string& bytes);
// Characters Windows-1252 cannot hold become "?"; the remark field never lets them in.
[[nodiscard]] std::string alsBytes(const QString& text);
[[nodiscard]] bool darstellbar(const QString& text);
// The first character of `text` Windows-1252 cannot hold (a surrogate pair as one), or
// the empty text when there is none.
[[nodiscard]] QString ersteNichtDarstellbare(const QString& text);

// The character of a code 0..255.
[[nodiscard]] QString zeichen(int code);
// The character a code 0..255 stands for on the project's code page; the empty text where
// the page leaves the code undefined. Windows-1252 shows what `zeichen(code)` shows.
[[nodiscard]] QString zeichen(int code, Glyphen::Codeseite seite);

// A number text as the lenient reading understands it: the locale's minus signs and
// decimal digits of other scripts become ASCII, bidirectional marks are dropped, so
// "<" and ">" can hand their locale-formatted result to "ok" on every system.
[[nodiscard]] std::string zahlText(const QString& text);

} // namespace Ansi
