#pragma once

#include "glyphs/Ergebnis.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// C source read as data: the tokens of a font file (names, numbers, string literals with
// their escapes, punctuation, preprocessor lines) and the byte arrays it declares. Nothing is
// compiled, expanded or run; what is not a declaration of data is refused naming its line.
// Bounded: a text, a token list and an array have a largest size.
namespace CArray {

inline constexpr std::size_t MAX_TEXT = 16U * 1024U * 1024U;
inline constexpr std::size_t MAX_TOKENS = 2U * 1024U * 1024U; // some 200 MB of tokens
inline constexpr std::size_t MAX_ARRAY = 16U * 1024U * 1024U;

enum class Art : std::uint8_t { Name, Zahl, Text, Zeichen, Direktive };

struct Token {
    Art art = Art::Zeichen;
    int zeile = 1;
    // Name: the identifier; Zeichen: the one character; Direktive: its name ("define").
    std::string text{};
    std::int64_t zahl = 0;             // Zahl: the value (a character literal's code too)
    std::vector<std::uint8_t> bytes{}; // Text: the bytes the literal stands for, without the final 0
    std::vector<Token> teile{};        // Direktive: the tokens after its name, up to the line's end
};

// The tokens of the text. Comments go; a string literal gives its bytes (escapes \ooo, \xhh,
// \n, \t, \\, \" and the other simple ones); a number is decimal, 0x hex or octal with u/l
// suffixes. Refused, naming the line: an unterminated comment or literal, an unknown escape,
// a hex escape beyond a byte, a number beyond 64 bits, a byte outside ASCII in the code.
[[nodiscard]] Ergebnis<std::vector<Token>> zerlegen(std::string_view text);

struct Array {
    std::string name;
    int zeile = 1;                        // where its declaration starts
    std::optional<std::size_t> groesse{}; // the number in [], where one stands
    std::vector<std::string> attribute{}; // names in the declaration after the array's name
    std::vector<std::uint8_t> bytes{};    // as the compiler lays it out: padded to the size
};

struct Makro {
    std::string name;
    std::int64_t wert = 0;
};

struct Quelle {
    std::vector<Array> arrays;
    std::vector<Makro> makros; // every `#define NAME number`
};

// The byte arrays of a C file: declarations `... NAME[N] ATTRIBUTE("x") = "..." "...";` or
// `= { 1, 0x2, '3', ... };`, padded with 0 as C does (a string's final 0 only where the size
// leaves room for it). Declarations without initializer are skipped; preprocessor lines are
// skipped except `#define NAME number`. Anything else, also an initializer holding more bytes
// than the size or a value outside 0..255, is a message naming its line.
[[nodiscard]] Ergebnis<Quelle> lesen(std::string_view text);

// A byte array as a string literal: lines of about `spalten` characters, each indented by
// four blanks, printable ASCII as it stands, everything else as an octal escape (three
// digits where a digit follows). No "?" stands unescaped, so no trigraph can form. The
// last byte is left out when `ohneLetzteNull` and it is 0: the literal's own end gives it.
void textLiteral(std::string& ziel, const std::vector<std::uint8_t>& bytes, bool ohneLetzteNull,
                 std::size_t spalten = 100);

} // namespace CArray
