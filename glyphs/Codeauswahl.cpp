#include "glyphs/Codeauswahl.hpp"

#include "glyphs/Windows1252.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <optional>
#include <string_view>

namespace Codeauswahl {
namespace {

// Plain decimal digits, 0..255; leading zeros are fine, signs and spaces are not.
[[nodiscard]] std::optional<int> code(std::string_view text)
{
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int wert = 0;
    for (const char c : text) {
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

[[nodiscard]] bool istZahl(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The user's text for a message: UTF-8 as typed, but no control character that would
// move the terminal's cursor or start an escape sequence.
[[nodiscard]] std::string sichtbar(std::string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const auto folge = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (b < 0x20 || b == 0x7F) {
            aus += Glyphen::sichtbarAlsUtf8(std::string_view(&text[i], 1));
        } else if (b == 0xC2 && folge >= 0x80 && folge <= 0x9F) {
            aus += "\xEF\xBF\xBD"; // a C1 control in UTF-8
            ++i;
        } else {
            aus += text[i];
        }
    }
    return aus;
}

} // namespace

Ergebnis<std::vector<int>> lesen(const std::vector<std::string>& angaben)
{
    using Codes = Ergebnis<std::vector<int>>;
    std::vector<int> codes;
    if (angaben.empty()) {
        for (int c = 0; c < MODUL_ALLGEMEIN::ANZAHL_CODES; ++c) {
            codes.push_back(c);
        }
        return codes;
    }
    const auto imBereich = [](int c) { return c >= 0 && c < MODUL_ALLGEMEIN::ANZAHL_CODES; };
    for (const std::string& angabe : angaben) {
        const auto strich = angabe.find('-');
        if (istZahl(angabe)) {
            const auto c = code(angabe);
            if (!c || !imBereich(*c)) {
                return Codes::fehler("Code au\xC3\x9F"
                                     "erhalb von 0 bis 255: " +
                                     angabe);
            }
            codes.push_back(*c);
        } else if (strich != std::string::npos && strich > 0 && istZahl(angabe.substr(0, strich)) &&
                   istZahl(angabe.substr(strich + 1))) {
            const auto von = code(angabe.substr(0, strich));
            const auto bis = code(angabe.substr(strich + 1));
            if (!von || !bis || !imBereich(*von) || !imBereich(*bis)) {
                return Codes::fehler("Code au\xC3\x9F"
                                     "erhalb von 0 bis 255: " +
                                     angabe);
            }
            if (*von > *bis) {
                return Codes::fehler("Bereich l\xC3\xA4uft r\xC3\xBC"
                                     "ckw\xC3\xA4rts: " +
                                     angabe);
            }
            for (int c = *von; c <= *bis; ++c) {
                codes.push_back(c);
            }
        } else if (const auto b = Glyphen::einZeichenAusUtf8(angabe)) {
            codes.push_back(*b);
        } else {
            return Codes::fehler("kein Code, Bereich oder Zeichen aus Windows-1252: \"" + sichtbar(angabe) + "\"");
        }
    }
    return codes;
}

} // namespace Codeauswahl
