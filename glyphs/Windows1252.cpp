/*
 * Translates single characters between Windows-1252 bytes and Unicode, leaving the table itself to
 * the code page functions. Output runs byte by byte through windows1252 and picks a visible
 * substitute before encoding; input decodes one UTF-8 character by hand and then asks for its
 * byte.
 */
#include "glyphs/Windows1252.hpp"

#include "glyphs/Codeseite.hpp"

namespace Glyphen {

std::optional<char32_t> windows1252(std::uint8_t byte)
{
    return zeichen(Codeseite::Windows1252, byte);
}

std::string sichtbarAlsUtf8(std::string_view bytes)
{
    std::string aus;
    aus.reserve(bytes.size());
    for (const char b : bytes) {
        // An undefined byte becomes U+FFFD here and passes through the last branch unchanged.
        const char32_t c = windows1252(static_cast<std::uint8_t>(b)).value_or(0xFFFD);
        if (c < 0x20) {
            // A line feed, 0x0A, becomes U+240A.
            utf8Anhaengen(aus, 0x2400 + c);
        } else if (c == 0x7F) {
            utf8Anhaengen(aus, 0x2421);
        } else if (c >= 0x80 && c <= 0x9F) {
            utf8Anhaengen(aus, 0xFFFD);
        } else {
            utf8Anhaengen(aus, c);
        }
    }
    return aus;
}

std::optional<std::uint8_t> einZeichenAusUtf8(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    const auto erstes = static_cast<unsigned char>(text[0]);
    std::size_t laenge = 0;
    char32_t c = 0;
    if (erstes < 0x80) {
        laenge = 1;
        c = erstes;
    } else if ((erstes & 0xE0) == 0xC0) {
        laenge = 2;
        c = erstes & 0x1F;
    } else if ((erstes & 0xF0) == 0xE0) {
        laenge = 3;
        c = erstes & 0x0F;
    } else {
        // Four-byte characters are beyond the code page anyway.
        return std::nullopt;
    }
    if (text.size() != laenge) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto folge = static_cast<unsigned char>(text[i]);
        if ((folge & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each following byte adds six bits: E2 82 AC grows from 0x2 over 0x82 to 0x20AC, the euro
        // sign.
        c = (c << 6) | (folge & 0x3F);
    }
    // Overlong forms spell a character in more bytes than it needs.
    if ((laenge == 2 && c < 0x80) || (laenge == 3 && c < 0x800)) {
        return std::nullopt;
    }
    return code(Codeseite::Windows1252, c);
}

} // namespace Glyphen
