#pragma once

#include "glyphs/Bitpacker.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A font as the graphics libraries on a device hold it: each glyph only as the pixels of
// its box, the box placed against the pen and the baseline, and the pen's move. The GFX
// and LVGL writers take it, their decoders give it back, and verify compares two of them,
// so every such format is checked by one comparison.
namespace Export {

struct GeraeteGlyphe {
    std::uint32_t zeichen = 0; // the code the font names it by (GFX: the byte, LVGL: Unicode)
    int code = 0;              // the project's code
    int breite = 0;            // the box
    int hoehe = 0;
    int x = 0;                         // the box's left column from the pen, right positive
    int y = 0;                         // the box's top row from the baseline, down positive (so above it: < 0)
    int vorschub = 0;                  // the pen's move, in pixels
    std::vector<std::uint8_t> pixel{}; // breite * hoehe, row by row from the top, 1 set
    bool fueller = false;              // a decoder's stand-in for a code the file leaves out
    // A font made of the set keeps the glyph's picture instead of `pixel`: the box stands
    // at bildX, bildY in it, and the writers pack its rows straight from there.
    std::optional<Glyphen::Bitmap> bild{};
    int bildX = 0;
    int bildY = 0;

    [[nodiscard]] bool gesetzt(int zeile, int spalte) const
    {
        if (zeile < 0 || zeile >= hoehe || spalte < 0 || spalte >= breite) {
            return false;
        }
        return bild ? bild->pixel(bildY + zeile, bildX + spalte)
                    : pixel[static_cast<std::size_t>(zeile * breite + spalte)] != 0;
    }
};

// A kerning pair by the glyphs' `zeichen`, in pixels (negative: closer).
struct GeraeteKernpaar {
    std::uint32_t links = 0;
    std::uint32_t rechts = 0;
    int wert = 0;
    friend bool operator==(const GeraeteKernpaar&, const GeraeteKernpaar&) = default;
};

struct GeraeteSchrift {
    int zeilenhoehe = 0; // from one baseline to the next
    int unterlaenge = 0; // rows below the baseline
    std::vector<GeraeteGlyphe> glyphen{};
    // The pairs between glyphs of the font, sorted by (links, rechts). A decoder of a format
    // that holds kerning sets `mitKerning`, and only then are the pairs compared.
    std::vector<GeraeteKernpaar> kerning{};
    bool mitKerning = false;
};

// The first glyph of `erwartet` (in its order) that `gefunden` does not hold alike: its
// pixels, box or advance differ, or it is missing; then a glyph `gefunden` holds beyond
// those (a filler stands for nothing and may be there). The text names the code.
struct Unterschied {
    int code = 0;
    std::string text;
};
[[nodiscard]] std::optional<Unterschied> vergleichen(const GeraeteSchrift& erwartet, const GeraeteSchrift& gefunden);

// "Code 65 ('A')", with the font's own code point where it differs: "Code 128 (U+20AC)".
[[nodiscard]] std::string glyphName(const GeraeteGlyphe& g, bool unicode);

class BitLeser {
public:
    explicit BitLeser(std::span<const std::uint8_t> bytes, std::size_t byteStart = 0)
        : bytes_(bytes), bit_(byteStart * 8)
    {
    }
    // Nothing once the bytes run out, or for a field of more than 32 bits.
    [[nodiscard]] std::optional<std::uint32_t> lesen(int bits);
    [[nodiscard]] std::optional<std::int32_t> lesenMitVorzeichen(int bits);

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t bit_;
};

// The box's pixels as the libraries pack them: row after row, most significant bit first,
// no gap between rows; the glyph's last byte filled with 0 bits.
void pixelSchreiben(Glyphen::Bitpacker& bits, const GeraeteGlyphe& g);
void pixelPacken(const GeraeteGlyphe& g, std::vector<std::uint8_t>& ziel);
[[nodiscard]] std::size_t gepackteBytes(int breite, int hoehe);

// The box's pixels (breite and hoehe set) read back; false when the bytes end first.
[[nodiscard]] bool pixelLesen(BitLeser& bits, GeraeteGlyphe& g);

} // namespace Export
