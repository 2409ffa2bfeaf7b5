#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The code page of a glyph set: which Unicode character each code 0..255 stands for. It
// decides which glyph an import takes for a code and which character every export names.
// The tables agree with glibc's iconv for all 256 bytes; a code a page leaves undefined
// has no character.
namespace Glyphen {

enum class Codeseite : std::uint8_t {
    Windows1252, // the default: what every project without a code page means
    Cp437,
    Cp850,
    Iso8859_1,
    Iso8859_2,
    Iso8859_15,
    Windows1250,
    Windows1251,
    Koi8R,
};

inline constexpr Codeseite STANDARD_CODESEITE = Codeseite::Windows1252;

// Every page, in the order lists and menus show them.
[[nodiscard]] std::span<const Codeseite> alleCodeseiten();

// The name files and the command line use, e.g. "Windows-1252", "CP437", "KOI8-R".
[[nodiscard]] std::string_view codeseitenName(Codeseite seite);

// A page by its name or a common alias ("cp1252", "IBM437", "latin1", "koi8r"); case,
// '-' and '_' do not matter. Nothing for an unknown name.
[[nodiscard]] std::optional<Codeseite> codeseiteAusName(std::string_view name);

// All names, comma-separated, for a message about an unknown one.
[[nodiscard]] std::string codeseitenNamen();

// The character of a code; nothing where the page leaves it undefined.
[[nodiscard]] std::optional<char32_t> zeichen(Codeseite seite, std::uint8_t code);

// The code of a character; nothing when the page cannot hold it.
[[nodiscard]] std::optional<std::uint8_t> code(Codeseite seite, char32_t zeichen);

// What a code's glyph stands for: its character first, then the characters the same glyph
// is also drawn for on that page's hardware (CP437's ☺ for 0x01, ⌂ for 0x7F), none of
// which the page gives another code. Empty for an undefined code.
struct Zeichenliste {
    std::array<char32_t, 3> zeichen{};
    int anzahl = 0;

    [[nodiscard]] std::span<const char32_t> alle() const& { return {zeichen.data(), static_cast<std::size_t>(anzahl)}; }
    // A temporary list would be gone before its characters are read.
    std::span<const char32_t> alle() const&& = delete;
};
[[nodiscard]] Zeichenliste alleZeichen(Codeseite seite, std::uint8_t code);

// Whether a character is a control code (C0, DEL, C1), which no font draws.
[[nodiscard]] bool istSteuerzeichen(char32_t zeichen);

// Whether a character is a space (Unicode's space separators), drawn by leaving it empty.
[[nodiscard]] bool istLeerzeichen(char32_t zeichen);

// The one character a font that names each glyph once (BDF, LVGL) gives a code's glyph:
// the page's own, but the picture where the page draws one for a control code (CP437's ☺
// for 0x01), since a control code is no character to draw. Nothing for an undefined code.
[[nodiscard]] std::optional<char32_t> glyphZeichen(Codeseite seite, std::uint8_t code);

// The code whose glyph such a font names by `zeichen`: the page's code of the character,
// else the control code whose picture it is.
[[nodiscard]] std::optional<std::uint8_t> codeVonGlyphZeichen(Codeseite seite, char32_t zeichen);

// The character in UTF-8 at the end of `aus`.
void utf8Anhaengen(std::string& aus, char32_t zeichen);

} // namespace Glyphen
