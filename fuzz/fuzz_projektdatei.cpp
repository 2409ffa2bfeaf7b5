// The project reader on arbitrary bytes: it must never crash, and whatever it took in
// must survive a write and a second read unchanged. The capped reading of a file keeps
// the same bytes wherever its blocks end (a CR LF split between two blocks included), and
// never more than its bound.
#include "glyphs/Zeichensatz.hpp"
#include "project/Projektdatei.hpp"
#include "project/Zusatzzeilen.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);

    std::vector<std::string> warnungen;
    const auto ganz = Projektdatei::anfangAus({inhalt}, "fuzz", &warnungen);
    const std::size_t teilung = groesse == 0 ? 0 : daten[0] % groesse;
    std::vector<std::string> warnungenGeteilt;
    const auto geteilt =
        Projektdatei::anfangAus({inhalt.substr(0, teilung), inhalt.substr(teilung)}, "fuzz", &warnungenGeteilt);
    if (ganz.ok() != geteilt.ok() || (ganz.ok() && (*ganz != *geteilt || warnungen != warnungenGeteilt))) {
        std::fprintf(stderr, "die Grenze der Blöcke bei %zu ändert, was gelesen wird\n", teilung);
        std::abort();
    }
    // Extra glyphs may take more, as many lines as their marker announces, each capped.
    if (ganz.ok() && ganz->size() > Projektdatei::hoechstensBytes() &&
        ganz->find(Zusatzzeilen::KENNUNG) == std::string::npos) {
        std::fprintf(stderr, "%zu Bytes behalten, mehr als die Grenze\n", ganz->size());
        std::abort();
    }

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
    if (!(wieder.ZUSATZ == satz.ZUSATZ)) {
        std::fprintf(stderr, "Die Zusatzglyphen kommen nach Schreiben und Lesen anders zurück\n");
        std::abort();
    }
    return 0;
}
