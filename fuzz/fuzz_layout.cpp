// The readers of "sft verify" on arbitrary text: the first byte picks C or asm, the rest
// is the file. A refusal names a line (or says there is no table); bytes it accepts, written
// again as that format, read back to the very same bytes.
#include "export/formats/Formate.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void falsch(const char* was)
{
    std::fprintf(stderr, "layout: %s\n", was);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    const Export::Format format = (daten[0] & 1U) != 0 ? Export::Format::C : Export::Format::Asm;
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    const auto bytes = Export::bytesLesen(format, text);
    if (!bytes) {
        const auto& m = bytes.meldung();
        if (m.rfind("Zeile ", 0) != 0 && m != "keine Tabelle in geschweiften Klammern gefunden") {
            falsch("eine Ablehnung nennt keine Zeile");
        }
        return 0;
    }
    // As many bytes as one glyph 8 pixels wide holds (at most 64 rows), written again.
    const std::size_t n = std::min<std::size_t>(bytes->size(), 64);
    if (n == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> stueck(bytes->data(), n);
    const int hoehe = static_cast<int>(n);
    MODUL_ALLGEMEIN::Zeichensatz satz;
    satz.DIMENSION2 = {8, static_cast<std::int16_t>(hoehe)};
    satz.SYMBOLE[0] = Export::decodieren(stueck, {}, 8, hoehe).alsBittext();
    const auto wieder = Export::ausgabeText(satz, {format, {}, {0, 0}, "f", "fuzz.sft", "01.01.1970"});
    if (!wieder) {
        falsch("die gelesenen Bytes lassen sich nicht schreiben");
    }
    const auto nochmal = Export::bytesLesen(format, *wieder);
    if (!nochmal || !std::equal(nochmal->begin(), nochmal->end(), stueck.begin(), stueck.end())) {
        falsch("geschrieben und gelesen sind es andere Bytes");
    }
    return 0;
}
