#pragma once

#include "glyphs/Bitmap.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// The one bit writer of every export: fields and picture rows packed most significant bit
// first, as packed fonts, sheets and LVGL's binary headers store them. The bits gather in a
// word and go out eight bytes at a time.
namespace Glyphen {

// Each byte with its bits in the opposite order (an lsb layout, a movemask of 16 pixels).
inline constexpr std::array<std::uint8_t, 256> BYTE_UMGEKEHRT = [] {
    std::array<std::uint8_t, 256> t{};
    for (unsigned w = 0; w < 256; ++w) {
        unsigned r = 0;
        for (unsigned k = 0; k < 8; ++k) {
            r |= ((w >> k) & 1U) << (7U - k);
        }
        t[w] = static_cast<std::uint8_t>(r);
    }
    return t;
}();

// Appends to `ziel`; what it wrote stands there once `abschliessen` is called (the packer's
// end does it too).
class Bitpacker {
public:
    explicit Bitpacker(std::vector<std::uint8_t>& ziel) : ziel_(ziel), stelle_(ziel.size()) {}
    Bitpacker(const Bitpacker&) = delete;
    Bitpacker& operator=(const Bitpacker&) = delete;
    ~Bitpacker() { abschliessen(); }

    // The low `n` (0..56) bits of `wert`, the highest first.
    void schreiben(std::uint64_t wert, int n) { anhaengen(wert & ((std::uint64_t{1} << n) - 1), n); }

    // The same for a value without bits above the low `n`, as the hot loops have them.
    void anhaengen(std::uint64_t wert, int n)
    {
        if (anzahl_ + n > 64) {
            speichern();
            stelle_ += static_cast<std::size_t>(anzahl_ / 8);
            anzahl_ %= 8;
        }
        puffer_ = (puffer_ << n) | wert;
        anzahl_ += n;
    }

    // The first `bits` bits of `bytes`, most significant first, six bytes a step.
    void bytes(std::span<const std::uint8_t> quelle, std::size_t bits)
    {
        bits = std::min(bits, quelle.size() * 8);
        std::size_t i = 0;
        for (; bits >= 48; bits -= 48, i += 6) {
            std::uint64_t w = 0;
            for (std::size_t k = 0; k < 6; ++k) {
                w = (w << 8) | quelle[i + k];
            }
            schreiben(w, 48);
        }
        for (; bits >= 8; bits -= 8, ++i) {
            schreiben(quelle[i], 8);
        }
        if (bits > 0) {
            schreiben(static_cast<std::uint64_t>(quelle[i] >> (8 - bits)), static_cast<int>(bits));
        }
    }

    // `anzahl` pixels of a picture's row from column `spalte` rightwards, set as 1.
    void zeile(const Bitmap& bild, int zeile, int spalte, int anzahl)
    {
        for (; anzahl > 0; spalte += 56, anzahl -= 56) {
            const int k = std::min(anzahl, 56);
            anhaengen(bild.zeilenStueck(zeile, spalte, k), k);
        }
    }

    // Ends the byte begun with 0 bits; what follows starts a new byte.
    void abschliessen()
    {
        if (anzahl_ > 0) {
            speichern();
            stelle_ += static_cast<std::size_t>((anzahl_ + 7) / 8);
            anzahl_ = 0;
        }
        ziel_.resize(stelle_);
    }

    // Bytes written so far, the one begun included.
    [[nodiscard]] std::size_t groesse() const { return stelle_ + static_cast<std::size_t>((anzahl_ + 7) / 8); }

private:
    // The gathered bits at stelle_, as eight bytes with the first bit highest.
    void speichern()
    {
        // Eight bytes of room beyond the bits, made 64 at a time (the end cuts what is left
        // over); the vector's capacity grows by doubling.
        if (ziel_.size() < stelle_ + 8) {
            ziel_.resize(stelle_ + 64);
        }
        std::uint64_t w = puffer_ << (64 - anzahl_);
        if constexpr (std::endian::native == std::endian::little) {
            w = __builtin_bswap64(w);
        }
        std::memcpy(ziel_.data() + stelle_, &w, 8);
    }

    std::vector<std::uint8_t>& ziel_;
    std::size_t stelle_; // where the gathered bits go
    std::uint64_t puffer_ = 0;
    int anzahl_ = 0; // bits in puffer_ not yet written
};

} // namespace Glyphen
