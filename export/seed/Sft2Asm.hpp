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

inline constexpr std::string_view MELDUNG_DATUM_STEUERZEICHEN =
    "--date darf keine Steuerzeichen (Zeilenende, Tabulator ...) enthalten";

// Whether a --date value can stand in a header line: no control characters.
[[nodiscard]] bool datumZulaessig(std::string_view datum);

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
    // Refused because the project's cell has not the table's number of pixels: only the
    // layout export can write it.
    std::optional<std::string> andereDimension{};
    std::string hinweis{}; // one line for standard error beside a success: what was left out
};

// The whole conversion in memory: a project file's content to the table's text
// (in `ausgabe`), or a refusal naming `projekt`. Touches no file. Fewer than 256
// records export as the editor would, with a warning; `streng` refuses them.
[[nodiscard]] Lauf umwandeln(std::string_view inhalt, const std::string& projekt, const std::string& datum,
                             bool streng = false);

// What the command line says about a project file after its export was built: a first
// line that names no dimension refuses it; a file of fewer than 256 records gives the
// warning line (with `streng` it refuses it). The value is the warning, or empty.
[[nodiscard]] Ergebnis<std::string> nachpruefen(std::string_view inhalt, int datensaetze, const std::string& projekt,
                                                bool streng);

// Does the export; writes the file unless the output is "-".
[[nodiscard]] Lauf ausfuehren(const Aufruf& aufruf, const std::string& datum);

// Where a run's two streams go: `aus` takes the table or the help and tells whether it
// arrived, `fehler` the messages. The program writes them straight to its descriptors, so
// it starts without setting up iostreams (a tenth of its start); callers with streams
// have them wrapped.
class Ausgaben {
public:
    Ausgaben() = default;
    Ausgaben(const Ausgaben&) = delete;
    Ausgaben& operator=(const Ausgaben&) = delete;
    virtual ~Ausgaben() = default;
    [[nodiscard]] virtual bool aus(std::string_view text) = 0;
    virtual void fehler(std::string_view text) = 0;
};

// The end of a run as the program reports it: the message or the warning on `fehler` as
// "<name>: ...", the text (with "-o -") on `aus`; gives the exit status.
[[nodiscard]] int laufBeenden(const Lauf& lauf, Ausgaben& ausgaben, const std::string& name);
[[nodiscard]] int laufBeenden(const Lauf& lauf, std::ostream& aus, std::ostream& fehler, const std::string& name);

// The help for a program called `name` ("sft2asm", "sft export").
[[nodiscard]] std::string hilfeText(const std::string& name = "sft2asm");

// The whole program: the arguments after its name to an exit status, the table (with
// "-o -") on `aus`, each message as one line "<name>: ..." on `fehler`. `name` is what the
// user typed to run it, so help and messages name the same command; sft2asm and
// "sft export" both run this.
[[nodiscard]] int programm(const std::vector<std::string>& argumente, Ausgaben& ausgaben, const std::string& name,
                           const std::string& version);
[[nodiscard]] int programm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                           const std::string& name, const std::string& version);

} // namespace Sft2Asm
