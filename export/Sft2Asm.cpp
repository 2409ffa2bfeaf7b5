/*
 * Runs the command that turns a project file into the assembler table. programm reads the
 * arguments, settles the date and calls ausfuehren, which reads the file, lets umwandeln build the
 * text without touching the disk, and writes the result unless standard output was asked for.
 * Failures travel back as messages in Lauf or Ergebnis, and programm alone prints them and returns
 * the exit status.
 */
#include "export/Sft2Asm.hpp"

#include "export/Export.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace Sft2Asm {
namespace {

// True only if both paths reach the same existing file, also through links or a different
// spelling. A target that is not there yet makes the comparison fail or say no, and both count as
// different.
[[nodiscard]] bool dieselbeDatei(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

[[nodiscard]] std::string heute()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return MODUL_ALLGEMEIN::kurzesDatum({lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday});
}

} // namespace

// Walks the arguments once, left to right. A repeated option keeps its last value, and -h or
// --version does not stop the walk, so a bad option after it is still an error.
Ergebnis<Aufruf> argumenteLesen(const std::vector<std::string>& argumente)
{
    Aufruf aufruf;
    bool nurNoch = false; // after "--" every argument is a file name
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (!nurNoch && (a == "-h" || a == "--help")) {
            aufruf.hilfe = true;
        } else if (!nurNoch && a == "--version") {
            aufruf.version = true;
        } else if (!nurNoch && (a == "-o" || a == "--date")) {
            // The value is taken whatever it looks like, so "-o -" and an output name starting
            // with a dash work.
            if (i + 1 >= argumente.size()) {
                return Ergebnis<Aufruf>::fehler("Option " + a + " braucht einen Wert");
            }
            (a == "-o" ? aufruf.ausgabe : aufruf.datum) = argumente[++i];
        } else if (!nurNoch && a == "--") {
            nurNoch = true;
        } else if (!nurNoch && a.size() > 1 && a[0] == '-') {
            // A lone "-" is too short to count as an option and is taken as the project name.
            return Ergebnis<Aufruf>::fehler("unbekannte Option: " + a);
        } else if (aufruf.projekt.empty()) {
            aufruf.projekt = a;
        } else {
            return Ergebnis<Aufruf>::fehler("nur eine Projektdatei erlaubt: " + a);
        }
    }
    if (!aufruf.hilfe && !aufruf.version && aufruf.projekt.empty()) {
        return Ergebnis<Aufruf>::fehler("keine Projektdatei angegeben");
    }
    return aufruf;
}

Ergebnis<std::string> datumWaehlen(const char* sourceDateEpoch, const std::string& heute)
{
    if (sourceDateEpoch == nullptr || *sourceDateEpoch == '\0') {
        return heute;
    }
    // strtoll sets errno on overflow but does not clear it, so an old value would look like a
    // failure.
    errno = 0;
    char* ende = nullptr;
    const long long sekunden = std::strtoll(sourceDateEpoch, &ende, 10);
    // Up to the last second of the year 9999, so the date keeps four digits.
    constexpr long long LETZTE_SEKUNDE = 253402300799LL;
    // ende still at the start means no digits ("abc"); ende short of the terminator means
    // something follows them ("12x").
    if (errno != 0 || ende == sourceDateEpoch || *ende != '\0' || sekunden < 0 || sekunden > LETZTE_SEKUNDE) {
        return Ergebnis<std::string>::fehler("SOURCE_DATE_EPOCH ist keine g\xC3\xBCltige Sekundenzahl: " +
                                             std::string(sourceDateEpoch));
    }
    return MODUL_ALLGEMEIN::kurzesDatum(MODUL_ALLGEMEIN::datumAusSekunden(sekunden));
}

Lauf umwandeln(std::string_view inhalt, const std::string& projekt, const std::string& datum)
{
    auto gelesen = Projektdatei::mitEigenerDimension(inhalt);
    if (!gelesen) {
        std::string meldung = projekt;
        meldung.append(": ").append(gelesen.meldung());
        return {FEHLER, {}, std::move(meldung)};
    }
    const MODUL_ALLGEMEIN::Zeichensatz& satz = *gelesen;

    auto t = Export::text(satz, datum);
    if (!t) {
        std::string meldung = projekt;
        meldung.append(": Export abgelehnt: ").append(t.meldung());
        return {FEHLER, {}, std::move(meldung)};
    }
    // The file name comes from the project's own dimension; ausfuehren falls back on it when -o is
    // absent.
    return {ERFOLG, std::move(*t), {}, Export::dateiName(satz.DIMENSION2)};
}

Lauf ausfuehren(const Aufruf& aufruf, const std::string& datum)
{
    const auto inhalt = Datei::lesen(aufruf.projekt);
    if (!inhalt) {
        return {FEHLER, {}, inhalt.meldung()};
    }
    Lauf lauf = umwandeln(*inhalt, aufruf.projekt, datum);
    // With "-" the text stays in ausgabe for programm to print. After writing a file the result
    // carries no text, which is how programm knows to print nothing.
    if (lauf.status != ERFOLG || (aufruf.ausgabe && *aufruf.ausgabe == "-")) {
        return lauf;
    }
    const std::string ziel = aufruf.ausgabe ? *aufruf.ausgabe : lauf.dateiName;
    // Writing the table over its own source would lose the project.
    if (dieselbeDatei(aufruf.projekt, ziel)) {
        std::string meldung = "Ausgabe und Projektdatei sind dieselbe Datei: ";
        meldung.append(ziel);
        return {FEHLER, {}, std::move(meldung)};
    }
    if (const auto geschrieben = Datei::schreibenAtomar(ziel, lauf.ausgabe); !geschrieben) {
        return {FEHLER, {}, geschrieben.meldung()};
    }
    return {ERFOLG, {}, {}};
}

std::string hilfeText(const std::string& name)
{
    std::string text = "Aufruf: ";
    return text.append(name).append(
        " [-o DATEI] [--date TEXT] PROJEKT.sft\n"
        "\n"
        "Schreibt die Assembler-Tabelle (.db-Zeilen) eines Zeichensatz-Projekts,\n"
        "wie der Zeichensatz-Editor sie exportiert, in der Dimension der ersten Zeile.\n"
        "\n"
        "  -o DATEI      Ausgabedatei; \"-\" f\xC3\xBCr die Standardausgabe\n"
        "                (sonst OUT_<BREITE>x<HOEHE>.asm im aktuellen Ordner)\n"
        "  --date TEXT   Datum in Zeile 1 (sonst aus SOURCE_DATE_EPOCH oder heute, TT.MM.JJJJ)\n"
        "  -h, --help    diese Hilfe\n"
        "  --version     Version\n"
        "\n"
        "Exit-Status: 0 Erfolg, 1 Export abgelehnt oder Datei nicht lesbar/schreibbar, 2 Aufruffehler.\n");
}

int programm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
             const std::string& name, const std::string& version)
{
    // Hands the status back so that a caller can report and return in one statement.
    const auto melden = [&](int status, const std::string& text) {
        fehler << name << ": " << text << '\n' << std::flush;
        return status;
    };
    const auto aufruf = argumenteLesen(argumente);
    if (!aufruf) {
        melden(AUFRUF_FEHLER, aufruf.meldung());
        fehler << "Hilfe: " << name << " --help\n" << std::flush;
        return AUFRUF_FEHLER;
    }
    // Help is tested first, so it wins when --version is given too; neither needs a project.
    if (aufruf->hilfe) {
        aus << hilfeText(name) << std::flush;
        return ERFOLG;
    }
    if (aufruf->version) {
        aus << name << ' ' << version << '\n' << std::flush;
        return ERFOLG;
    }

    std::string datum;
    if (aufruf->datum) {
        datum = *aufruf->datum;
    } else {
        // Reached only without --date: with it the variable is not read, so a malformed one cannot
        // stop the run.
        auto gewaehlt = datumWaehlen(std::getenv("SOURCE_DATE_EPOCH"), heute());
        if (!gewaehlt) {
            return melden(AUFRUF_FEHLER, gewaehlt.meldung());
        }
        datum = std::move(*gewaehlt);
    }

    const Lauf lauf = ausfuehren(*aufruf, datum);
    if (lauf.status != ERFOLG) {
        return melden(lauf.status, lauf.meldung);
    }
    if (!lauf.ausgabe.empty()) {
        aus.write(lauf.ausgabe.data(), static_cast<std::streamsize>(lauf.ausgabe.size()));
        aus.flush();
        // Tested after the flush, since buffered text may fail only when it is really sent, for
        // example to a full disk.
        if (!aus) {
            return melden(FEHLER, "die Standardausgabe kann nicht geschrieben werden");
        }
    }
    return ERFOLG;
}

} // namespace Sft2Asm
