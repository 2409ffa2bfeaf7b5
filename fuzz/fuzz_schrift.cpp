// Font loading through FreeType and everything the import does with what it gets: a
// mutated BDF, PCF, TrueType or FNT file is a message or an import that accounts for
// every code, never a crash, a hang or an unbounded allocation. gzip input is unpacked
// with its bound first, as a .pcf.gz would be.
#include "fuzz/ImportPruefen.hpp"
#include "import/Einlesen.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    if (Import::istGzip(eingabe)) {
        auto entpackt = Import::entpacken(eingabe, fuzzimport::NAME, std::size_t{1} << 22);
        if (!entpackt) {
            fuzzimport::meldungPruefen(entpackt.meldung());
            return 0;
        }
        fuzzimport::importieren(std::move(*entpackt));
        return 0;
    }
    fuzzimport::importieren(std::string(eingabe));
    return 0;
}
