// The project reader on arbitrary bytes: it must never crash, and whatever it took in
// must survive a write and a second read unchanged.
#include "project/Projektdatei.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);

    MODUL_ALLGEMEIN::Zeichensatz satz;
    MODUL_ALLGEMEIN::SYMBOLE_VORBELEGEN(satz);
    Projektdatei::einlesen(satz, inhalt);

    MODUL_ALLGEMEIN::Zeichensatz wieder;
    Projektdatei::einlesen(wieder, Projektdatei::text(satz));
    for (int code = 0; code < MODUL_ALLGEMEIN::ANZAHL_CODES; ++code) {
        if (wieder.SYMBOLE[code] != satz.SYMBOLE[code] || wieder.BEMERKUNGEN[code] != satz.BEMERKUNGEN[code]) {
            std::fprintf(stderr, "Code %d kommt nach Schreiben und Lesen anders zurück\n", code);
            std::abort();
        }
    }
    if (!(wieder.METRIK == satz.METRIK)) {
        std::fprintf(stderr, "Die Metrik kommt nach Schreiben und Lesen anders zurück\n");
        std::abort();
    }
    return 0;
}
