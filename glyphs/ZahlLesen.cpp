#include "glyphs/ZahlLesen.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace Modul_ZAHLEN {
namespace {

constexpr std::int64_t GROESSTE = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t KLEINSTE = std::numeric_limits<std::int64_t>::min();

// Walks the text and hands out the next character that is not skipped.
class Leser {
public:
    explicit Leser(std::string_view text) : text_(text) {}

    // Only looks: the same character comes back until weiter is called. The cast keeps bytes from
    // 0x80 up apart from the end mark -1.
    [[nodiscard]] int naechstes()
    {
        ueberspringen();
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1;
    }
    // Call it only after naechstes has returned a character, since it checks neither for blanks
    // nor for the end.
    void weiter() { ++pos_; }

private:
    void ueberspringen()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
            ++pos_;
        }
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A digit too large for the base counts as no digit, so '8' ends an octal number.
[[nodiscard]] int ziffernWert(int zeichen, int basis)
{
    int wert = -1;
    if (zeichen >= '0' && zeichen <= '9') {
        wert = zeichen - '0';
    } else if (zeichen >= 'a' && zeichen <= 'f') {
        wert = zeichen - 'a' + 10;
    } else if (zeichen >= 'A' && zeichen <= 'F') {
        wert = zeichen - 'A' + 10;
    }
    return wert >= 0 && wert < basis ? wert : -1;
}

[[nodiscard]] std::int64_t ganzzahlLesen(Leser& leser, int basis)
{
    std::uint64_t wert = 0;
    bool voll = false;
    for (int z = leser.naechstes(); ziffernWert(z, basis) >= 0; z = leser.naechstes()) {
        const auto ziffer = static_cast<std::uint64_t>(ziffernWert(z, basis));
        // The test is solved for wert so that nothing overflows while testing: for base 16 and
        // digit F the limit is 2^59 - 1, and one step from there gives exactly 2^63 - 1. Digits
        // after an overflow are still consumed, so the reader ends up behind the number.
        if (wert > (static_cast<std::uint64_t>(GROESSTE) - ziffer) / static_cast<std::uint64_t>(basis)) {
            voll = true;
        } else {
            wert = wert * static_cast<std::uint64_t>(basis) + ziffer;
        }
        leser.weiter();
    }
    return voll ? GROESSTE : static_cast<std::int64_t>(wert);
}

[[nodiscard]] std::int64_t runden(double wert)
{
    if (std::isnan(wert)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (wert >= 9223372036854775808.0) {
        return GROESSTE;
    }
    if (wert < -9223372036854775808.0) {
        return KLEINSTE;
    }
    // Round half to even regardless of the rounding mode someone else left behind, and
    // without the floating-point environment (so the programs need not load the maths
    // library): the conversion truncates, and the part after the point is exact.
    const auto ganz = static_cast<std::int64_t>(wert);
    const double rest = wert - static_cast<double>(ganz);
    const bool ungerade = ganz % 2 != 0;
    if (rest > 0.5 || (rest == 0.5 && ungerade)) {
        return ganz + 1;
    }
    if (rest < -0.5 || (rest == -0.5 && ungerade)) {
        return ganz - 1;
    }
    return ganz;
}

// "&H" and "&O" numbers, after the "&": hexadecimal and octal; any other letter reads as 0.
[[nodiscard]] std::int64_t praefixZahlLesen(Leser& leser)
{
    const int art = leser.naechstes();
    if (art == 'H' || art == 'h') {
        leser.weiter();
        return ganzzahlLesen(leser, 16);
    }
    if (art == 'O' || art == 'o') {
        leser.weiter();
        return ganzzahlLesen(leser, 8);
    }
    return 0;
}

// A decimal number in canonical form: sign, at most a bounded number of significant digits
// and a separately counted exponent, so a huge run of digits neither overflows nor costs
// more than one pass.
constexpr std::size_t MAX_ZIFFERN = 40;

struct Dezimal {
    std::string mantisse;
    std::int64_t exponentKorrektur = 0;
    bool negativ = false;
    bool ziffernGesehen = false;
};

// The sign and the digits before the point.
void ganzteilLesen(Leser& leser, Dezimal& d)
{
    int z = leser.naechstes();
    if (z == '+' || z == '-') {
        d.negativ = z == '-';
        leser.weiter();
        z = leser.naechstes();
    }
    for (; z >= '0' && z <= '9'; z = leser.naechstes()) {
        d.ziffernGesehen = true;
        if (d.mantisse.empty() && z == '0') {
            // leading zeros carry no value
        } else if (d.mantisse.size() < MAX_ZIFFERN) {
            d.mantisse.push_back(static_cast<char>(z));
        } else if (d.exponentKorrektur < GROESSTE / 2) {
            ++d.exponentKorrektur;
        }
        leser.weiter();
    }
}

// The digits after the point.
void bruchteilLesen(Leser& leser, Dezimal& d)
{
    for (int z = leser.naechstes(); z >= '0' && z <= '9'; z = leser.naechstes()) {
        d.ziffernGesehen = true;
        if (d.mantisse.empty() && z == '0') {
            if (d.exponentKorrektur > KLEINSTE / 2) {
                --d.exponentKorrektur;
            }
        } else if (d.mantisse.size() < MAX_ZIFFERN) {
            d.mantisse.push_back(static_cast<char>(z));
            --d.exponentKorrektur;
        }
        leser.weiter();
    }
}

// The exponent after the "E", signed and bounded so that adding it cannot overflow.
[[nodiscard]] std::int64_t exponentLesen(Leser& leser)
{
    bool expNegativ = false;
    const int e = leser.naechstes();
    if (e == '+' || e == '-') {
        expNegativ = e == '-';
        leser.weiter();
    }
    const std::int64_t exponent = ganzzahlLesen(leser, 10);
    const std::int64_t grenze = GROESSTE / 4;
    const std::int64_t begrenzt = exponent > grenze ? grenze : exponent;
    return expNegativ ? -begrenzt : begrenzt;
}

[[nodiscard]] std::int64_t dezimalWert(const Dezimal& d)
{
    if (d.mantisse.empty()) {
        return 0;
    }
    // Beyond these exponents the value is 0 or saturated anyway; keeping the text short
    // keeps strtod exact and cheap.
    if (d.exponentKorrektur + static_cast<std::int64_t>(d.mantisse.size()) > 400) {
        return d.negativ ? KLEINSTE : GROESSTE;
    }
    if (d.exponentKorrektur < -400) {
        return 0;
    }
    const std::string zahl = d.mantisse + 'e' + std::to_string(d.exponentKorrektur);
    const double wert = std::strtod(zahl.c_str(), nullptr);
    return runden(d.negativ ? -wert : wert);
}

} // namespace

std::int64_t ZAHL_LESEN(std::string_view text)
{
    Leser leser(text);
    if (leser.naechstes() == '&') {
        leser.weiter();
        return praefixZahlLesen(leser);
    }
    Dezimal d;
    ganzteilLesen(leser, d);
    if (leser.naechstes() == '.') {
        leser.weiter();
        bruchteilLesen(leser, d);
    }
    if (!d.ziffernGesehen) {
        return 0;
    }
    if (const int z = leser.naechstes(); z == 'E' || z == 'e') {
        leser.weiter();
        d.exponentKorrektur += exponentLesen(leser);
    }
    return dezimalWert(d);
}

} // namespace Modul_ZAHLEN
