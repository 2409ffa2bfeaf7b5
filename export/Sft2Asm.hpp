#pragma once

#include "glyphs/Ergebnis.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The command-line export for firmware builds: a ".sft" file to its ".asm" table,
// the way the editor exports when set to the dimension on the file's first line.
namespace Sft2Asm {

inline constexpr int ERFOLG = 0;
inline constexpr int FEHLER = 1;
inline constexpr int AUFRUF_FEHLER = 2;

struct Aufruf {
    std::string projekt{};
    std::optional<std::string> ausgabe{}; // "-" means standard output
    std::optional<std::string> datum{};
    bool streng = false; // --strict: a warning refuses the export
    bool hilfe = false;
    bool version = false;
};

// Reads the arguments after the program name; a failure is a usage error.
[[nodiscard]] Ergebnis<Aufruf> argumenteLesen(const std::vector<std::string>& argumente);

// The date for line 1: from SOURCE_DATE_EPOCH when that is set, else `heute`.
// A value that is no number of seconds is a usage error.
[[nodiscard]] Ergebnis<std::string> datumWaehlen(const char* sourceDateEpoch, const std::string& heute);

// The date for line 1 as the command line chooses it: `--date` when given, else as above
// with the process's SOURCE_DATE_EPOCH and today's date.
[[nodiscard]] Ergebnis<std::string> datumBestimmen(const std::optional<std::string>& option);

// Whether two paths name the same existing file (writing an output over its own project
// would lose the project).
[[nodiscard]] bool dieselbeDatei(const std::string& a, const std::string& b);

struct Lauf {
    int status = ERFOLG;
    std::string ausgabe{};   // the table, when it goes to standard output
    std::string meldung{};   // one line for standard error
    std::string dateiName{}; // OUT_<BREITE>x<HOEHE>.asm of the converted project
    std::string warnung{};   // one line for standard error beside a success
};

// The whole conversion in memory: a project file's content to the table's text
// (in `ausgabe`), or a refusal naming `projekt`. Touches no file. Fewer than 256
// records export as the editor would, with a warning; `streng` refuses them.
[[nodiscard]] Lauf umwandeln(std::string_view inhalt, const std::string& projekt, const std::string& datum,
                             bool streng = false);

// Does the export; writes the file unless the output is "-".
[[nodiscard]] Lauf ausfuehren(const Aufruf& aufruf, const std::string& datum);

// The help for a program called `name` ("sft2asm", "sft export").
[[nodiscard]] std::string hilfeText(const std::string& name = "sft2asm");

// The whole program: the arguments after its name to an exit status, the table (with
// "-o -") on `aus`, each message as one line "<name>: ..." on `fehler`. `name` is what the
// user typed to run it, so help and messages name the same command; sft2asm and
// "sft export" both run this.
[[nodiscard]] int programm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                           const std::string& name, const std::string& version);

} // namespace Sft2Asm
