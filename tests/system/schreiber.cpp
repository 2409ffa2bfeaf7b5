// Writes two different whole contents to one path, alternately and without end, until it
// is killed. The kill test uses it to catch a write at a random moment.
//
//   schreiber projekt|export PFAD
//
// After the first write has completed it prints one line to stdout, so the test knows
// the target exists before it kills for the first time.
#include "export/seed/Export.hpp"
#include "project/Projektdatei.hpp"
#include "tests/system/SchreiberInhalte.hpp"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "projekt") != 0 && std::strcmp(argv[1], "export") != 0)) {
        std::fprintf(stderr, "Aufruf: schreiber projekt|export PFAD\n");
        return 2;
    }
    const bool projekt = std::strcmp(argv[1], "projekt") == 0;
    const std::string pfad = argv[2];
    const auto saetze = SchreiberInhalte::saetze();

    for (unsigned long runde = 0;; ++runde) {
        const auto& satz = saetze[runde % 2];
        const std::string fehler = projekt ? Projektdatei::schreiben(satz, pfad).meldung()
                                           : Export::schreiben(satz, pfad, SchreiberInhalte::DATUM).meldung();
        if (!fehler.empty()) {
            std::fprintf(stderr, "%s\n", fehler.c_str());
            return 1;
        }
        if (runde == 0) {
            std::printf("bereit\n");
            std::fflush(stdout);
        }
    }
}
