// sft2asm's whole path on arbitrary file content: a refusal with a message, or a table
// of exactly 225 CR LF lines whose 6144 values are all "0x" and two hex digits.
#include "export/seed/Sft2Asm.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void falsch(const char* was)
{
    std::fprintf(stderr, "sft2asm: %s\n", was);
    std::abort();
}

[[nodiscard]] bool hexZiffer(char z)
{
    return (z >= '0' && z <= '9') || (z >= 'A' && z <= 'F');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
    const Sft2Asm::Lauf lauf = Sft2Asm::umwandeln(inhalt, "fuzz.sft", "01.01.1970");

    if (lauf.status != Sft2Asm::ERFOLG) {
        if (lauf.meldung.empty() || !lauf.ausgabe.empty()) {
            falsch("eine Ablehnung ohne Meldung oder mit Ausgabe");
        }
        return 0;
    }
    const std::string& aus = lauf.ausgabe;
    std::size_t zeilen = 0;
    for (std::size_t p = aus.find("\r\n"); p != std::string::npos; p = aus.find("\r\n", p + 2)) {
        ++zeilen;
    }
    if (zeilen != 225 || aus.size() < 2 || aus.compare(aus.size() - 2, 2, "\r\n") != 0) {
        falsch("nicht 225 Zeilen");
    }
    // Line 1 may hold "0x" itself (a dimension such as 10x38), so count from line 2.
    std::size_t werte = 0;
    for (std::size_t p = aus.find("0x", aus.find("\r\n")); p != std::string::npos; p = aus.find("0x", p + 2)) {
        if (p + 3 >= aus.size() || !hexZiffer(aus[p + 2]) || !hexZiffer(aus[p + 3])) {
            falsch("ein Wert ist keine zweistellige Hexzahl");
        }
        ++werte;
    }
    if (werte != 6144) {
        falsch("nicht 6144 Werte");
    }
    return 0;
}
