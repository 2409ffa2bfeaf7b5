// The table reader on arbitrary text: a table it accepts exports back to the very same
// bytes; then the import of the text as a font file.
#include "export/seed/Export.hpp"
#include "export/seed/Tabelle.hpp"
#include "fuzz/ImportPruefen.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto bytes = Export::tabelleLesen(text);
    if (!bytes) {
        if (bytes.meldung().rfind("Zeile ", 0) != 0) {
            fuzzimport::falsch("eine Ablehnung nennt keine Zeile");
        }
    } else {
        const auto glyphen = Export::tabelleDecodieren(*bytes);
        MODUL_ALLGEMEIN::Zeichensatz satz;
        MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
        for (std::size_t c = 0; c < glyphen.size(); ++c) {
            satz.SYMBOLE[c] = glyphen[c].alsBittext();
        }
        const auto wieder = Export::text(satz, "01.01.1970");
        if (!wieder) {
            fuzzimport::falsch("die gelesenen Glyphen lassen sich nicht exportieren");
        }
        const auto nochmal = Export::tabelleLesen(*wieder);
        if (!nochmal || *nochmal != *bytes) {
            fuzzimport::falsch("der Export der gelesenen Glyphen gibt andere Bytes");
        }
    }
    fuzzimport::importieren(std::string(text));
    return 0;
}
