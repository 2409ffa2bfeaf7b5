#include "glyphs/Bitmap.hpp"

#include <algorithm>

namespace Glyphen {

Bitmap::Bitmap(int breite, int hoehe) : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0))
{
    const long long n = static_cast<long long>(breite_) * hoehe_;
    anzahl_ = static_cast<int>(std::min<long long>(n, MAX_PIXEL));
}

void Bitmap::setzeZelle(int index, bool an)
{
    if (index >= 0 && index < anzahl_) {
        bits_[static_cast<std::size_t>(index)] = an;
    }
}

void Bitmap::setzen(int zeile, int spalte, bool an)
{
    if (zeile < 0 || zeile >= hoehe_ || spalte < 0 || spalte >= breite_) {
        return;
    }
    setzeZelle(zeile * breite_ + (breite_ - 1 - spalte), an);
}

void Bitmap::alleSetzen(bool an)
{
    bits_.reset();
    if (an) {
        for (int i = 0; i < anzahl_; ++i) {
            bits_.set(static_cast<std::size_t>(i));
        }
    }
}

Bitmap Bitmap::ausBittext(std::string_view text, int breite, int hoehe, Regel regel)
{
    Bitmap b(breite, hoehe);
    const std::size_t n = text.size();
    const std::size_t m = std::min<std::size_t>(n, static_cast<std::size_t>(b.anzahl_));
    for (std::size_t i = 0; i < m; ++i) {
        if (gesetzt(text[n - 1 - i], regel)) {
            b.bits_.set(i);
        }
    }
    return b;
}

std::string Bitmap::alsBittext() const
{
    const auto n = static_cast<std::size_t>(anzahl_);
    std::string text(n, '0');
    for (std::size_t i = 0; i < n; ++i) {
        if (bits_[i]) {
            text[n - 1 - i] = '1';
        }
    }
    return text;
}

} // namespace Glyphen
