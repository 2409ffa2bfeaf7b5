#pragma once

#include "glyphs/Bitpacker.hpp"

#include <algorithm>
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

// What a reader is asked for: the code points whose glyphs are built. Of the others the
// file maps none is drawn; one empty stand-in for the lowest of them (or of a code point
// mapped twice) stands for them all, so a comparison still names it. nullptr: every glyph.
class Anfrage {
public:
    explicit Anfrage(std::vector<std::uint32_t> zeichen) : zeichen_(std::move(zeichen))
    {
        std::sort(zeichen_.begin(), zeichen_.end());
        zeichen_.erase(std::unique(zeichen_.begin(), zeichen_.end()), zeichen_.end());
    }
    [[nodiscard]] bool enthaelt(std::uint32_t z) const
    {
        return std::binary_search(zeichen_.begin(), zeichen_.end(), z);
    }

private:
    std::vector<std::uint32_t> zeichen_;
};

// Collects the glyphs a reader keeps under an Anfrage: each asked code point once, and the
// stand-in for the rest.
class Auswahl {
public:
    explicit Auswahl(const Anfrage* anfrage) : anfrage_(anfrage) {}
    [[nodiscard]] bool gefragt(std::uint32_t z) const { return anfrage_ == nullptr || anfrage_->enthaelt(z); }
    // Whether the glyph of `z` is to be built; otherwise it was counted.
    [[nodiscard]] bool nehmen(std::uint32_t z)
    {
        if (anfrage_ == nullptr) {
            return true;
        }
        if (anfrage_->enthaelt(z) && std::find(genommen_.begin(), genommen_.end(), z) == genommen_.end()) {
            genommen_.push_back(z);
            return true;
        }
        ersteWeitere_ = ersteWeitere_ ? std::min(*ersteWeitere_, z) : z;
        return false;
    }
    // The stand-in, where a glyph was left out.
    void abschliessen(GeraeteSchrift& schrift) const;

private:
    const Anfrage* anfrage_;
    std::vector<std::uint32_t> genommen_;
    std::optional<std::uint32_t> ersteWeitere_;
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
