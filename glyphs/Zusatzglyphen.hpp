#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Ergebnis.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The glyphs of a set beside its 256 codes: one for each further Unicode character the
// font draws, keyed by its scalar value and kept in rising order. A character the code
// page gives a code is that code's glyph and never one of these, so that no character
// has two pictures.
namespace Glyphen {

inline constexpr char32_t MAX_CODEPUNKT = 0x10FFFF;
// Every scalar value: U+0000..U+10FFFF without the 2048 surrogates.
inline constexpr std::size_t MAX_ZUSATZGLYPHEN = 0x110000 - 0x800;

// A Unicode scalar value: at most U+10FFFF and no surrogate (U+D800..U+DFFF).
[[nodiscard]] constexpr bool unicodeSkalar(char32_t c)
{
    return c <= MAX_CODEPUNKT && (c < 0xD800 || c > 0xDFFF);
}

// "U+0416", "U+1F600": at least four uppercase hex digits.
[[nodiscard]] std::string codepunktText(char32_t c);

struct Zusatzglyphe {
    char32_t codepunkt = 0;
    // At the set's dimension, as the 256 codes' glyphs are.
    Bitmap bild{};
    // The pen's move after the glyph; unset: the cell's width.
    std::optional<int> vorschub{};
    // Windows-1252 bytes like every remark of the set; no line end.
    std::string bemerkung{};

    friend bool operator==(const Zusatzglyphe&, const Zusatzglyphe&) = default;
};

class Zusatzglyphen {
public:
    using Liste = std::vector<Zusatzglyphe>;

    [[nodiscard]] std::size_t anzahl() const { return glyphen_.size(); }
    [[nodiscard]] bool leer() const { return glyphen_.empty(); }

    // The glyph of a character; nullptr when the set has none for it. Binary search.
    [[nodiscard]] const Zusatzglyphe* finden(char32_t codepunkt) const;
    [[nodiscard]] Zusatzglyphe* finden(char32_t codepunkt);

    // Adds the glyph, or replaces the one of the same character. Refused with the reason,
    // nothing changed: no scalar value, a character `seite` gives a code (the message
    // names it: that code's glyph is the character's), or the set already full. Adding in
    // rising order costs constant time a glyph.
    [[nodiscard]] Status einsetzen(Zusatzglyphe glyphe, Codeseite seite);
    // All glyphs at once, in place of the present ones, for a reader that has them in order:
    // taken when the code points rise strictly and each may be an extra glyph (as for
    // einsetzen); otherwise the reason for the first that may not, and nothing changed.
    [[nodiscard]] Status alleSetzen(Liste&& glyphen, Codeseite seite);
    // Removes a character's glyph; false when there was none.
    bool entfernen(char32_t codepunkt);
    void leeren() { glyphen_.clear(); }
    void reservieren(std::size_t n) { glyphen_.reserve(n); }

    // Every glyph, rising by code point.
    [[nodiscard]] const Liste& alle() const { return glyphen_; }
    [[nodiscard]] Liste::const_iterator begin() const { return glyphen_.begin(); }
    [[nodiscard]] Liste::const_iterator end() const { return glyphen_.end(); }
    // The characters of these glyphs that `seite` gives a code: under that page they would
    // be second glyphs of their codes.
    [[nodiscard]] std::vector<char32_t> mitCodeIn(Codeseite seite) const;
    // The glyphs of the characters von..bis (both included), rising.
    [[nodiscard]] std::span<const Zusatzglyphe> bereich(char32_t von, char32_t bis) const;

    // A project file's section of a later version of the extra glyphs, its lines as they
    // came (marker first, without line ends): not read, but written back so that a save
    // does not lose what a newer program wrote.
    std::vector<std::string> spaetereVersion{};

    friend bool operator==(const Zusatzglyphen&, const Zusatzglyphen&) = default;

private:
    Liste glyphen_;
};

// The code a character has on a page, when it has one: where its glyph lives instead of
// among the extra glyphs. For a caller that redirects such a character to its code.
[[nodiscard]] std::optional<int> codeDerSeite(Codeseite seite, char32_t codepunkt);

} // namespace Glyphen
