/*
 * Converts a project file to the firmware table in three layers that pass a Lauf upwards. The
 * innermost works in memory, from the file's content to the table text or a refusal; the next
 * reads the project and writes the result to its target; the outermost parses arguments, settles
 * the date and reports. A text still in the Lauf's ausgabe when the run is reported goes to the
 * output stream, so the writing layer empties it once the file is written. Memory exhaustion is
 * caught both around the conversion and around the whole program, the inner catch being the one
 * that can name the project.
 */
#include "export/seed/Sft2Asm.hpp"

#include "export/seed/Export.hpp"
#include "export/seed/Tabellenform.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <system_error>

namespace Sft2Asm {
// Compares the files themselves, not the spelling of the paths, so a link to the project counts as
// the project. If the comparison fails, for instance because the output does not exist yet, the
// answer is false.
bool dieselbeDatei(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

namespace {

[[nodiscard]] std::string heute()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    // Uses the local time zone. tm_year counts from 1900 and tm_mon from 0, so 5 March 2024
    // arrives as 124, 2, 5 and both need their offset.
    localtime_r(&jetzt, &lokal);
    return MODUL_ALLGEMEIN::kurzesDatum({lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday});
}

} // namespace

Ergebnis<std::string> datumBestimmen(const std::optional<std::string>& option)
{
    // A given option wins even when it is empty, and its text is not tested here: argumenteLesen
    // has already refused control characters. Callers with a date from elsewhere must check it
    // with datumZulaessig first.
    if (option) {
        return *option;
    }
    return datumWaehlen(std::getenv("SOURCE_DATE_EPOCH"), heute());
}

bool datumZulaessig(std::string_view datum)
{
    // Line 1 is one line: a line break or tab in it would break the table's shape.
    return std::none_of(datum.begin(), datum.end(),
                        [](char z) { return static_cast<unsigned char>(z) < 0x20 || z == '\x7F'; });
}

// Goes through the arguments once, left to right, and stops at the first error, so an unknown
// option is refused even after --help. A repeated option overwrites its earlier value.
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
        } else if (!nurNoch && a == "--strict") {
            aufruf.streng = true;
        } else if (!nurNoch && (a == "-o" || a == "--date")) {
            if (i + 1 >= argumente.size()) {
                return Ergebnis<Aufruf>::fehler("Option " + a + " braucht einen Wert");
            }
            // Takes the next argument whatever it looks like and skips it in the loop: "-o
            // --strict" names an output file "--strict" and does not switch strict mode on.
            const std::string& wert = argumente[++i];
            if (a == "--date" && !datumZulaessig(wert)) {
                return Ergebnis<Aufruf>::fehler(std::string(MELDUNG_DATUM_STEUERZEICHEN));
            }
            (a == "-o" ? aufruf.ausgabe : aufruf.datum) = wert;
        } else if (!nurNoch && a == "--") {
            // Lets a project whose name begins with a dash be given, as in "-- -a.sft".
            nurNoch = true;
        } else if (!nurNoch && a.size() > 1 && a[0] == '-') {
            // A lone "-" is too short for this branch and is taken as the project's name.
            return Ergebnis<Aufruf>::fehler("unbekannte Option: " + a);
        } else if (aufruf.projekt.empty()) {
            aufruf.projekt = a;
        } else {
            return Ergebnis<Aufruf>::fehler("nur eine Projektdatei erlaubt: " + a);
        }
    }
    // Help and version need no project. An empty argument leaves projekt empty and so ends up here
    // as well.
    if (!aufruf.hilfe && !aufruf.version && aufruf.projekt.empty()) {
        return Ergebnis<Aufruf>::fehler("keine Projektdatei angegeben");
    }
    return aufruf;
}

Ergebnis<std::string> datumWaehlen(const char* sourceDateEpoch, const std::string& heute)
{
    // A variable that is set but empty counts as not set.
    if (sourceDateEpoch == nullptr || *sourceDateEpoch == '\0') {
        return heute;
    }
    // Plain decimal digits only, as reproducible builds define it: no sign, no blanks.
    const std::string_view text(sourceDateEpoch);
    const bool nurZiffern = text.find_first_not_of("0123456789") == std::string_view::npos;
    // strtoll reports overflow through errno and does not reset it on success, so an old value
    // would make a good number look bad.
    errno = 0;
    const long long sekunden = nurZiffern ? std::strtoll(sourceDateEpoch, nullptr, 10) : -1;
    // Up to the last second of the year 9999, so the date keeps four digits.
    constexpr long long LETZTE_SEKUNDE = 253402300799LL;
    // A digit string too long for long long is caught by errno; 253402300800, one second past the
    // limit, by the last comparison.
    if (!nurZiffern || errno != 0 || sekunden < 0 || sekunden > LETZTE_SEKUNDE) {
        return Ergebnis<std::string>::fehler("SOURCE_DATE_EPOCH ist keine g\xC3\xBCltige Sekundenzahl: " +
                                             std::string(sourceDateEpoch));
    }
    return MODUL_ALLGEMEIN::kurzesDatum(MODUL_ALLGEMEIN::datumAusSekunden(sekunden));
}

namespace {

// Puts the project path before the reason, so callers pass the bare reason; nachpruefen uses it
// just for that text.
[[nodiscard]] Lauf abgelehnt(const std::string& projekt, std::string_view grund)
{
    std::string meldung = projekt;
    meldung.append(": ").append(grund);
    return {FEHLER, {}, std::move(meldung)};
}

[[nodiscard]] Lauf umwandelnOhneSpeicherFehler(std::string_view inhalt, const std::string& projekt,
                                               const std::string& datum, bool streng)
{
    const auto dimension = Projektdatei::eigeneDimension(inhalt);
    if (!dimension) {
        return abgelehnt(projekt, dimension.meldung());
    }
    // Straight from the file's text to the table, the glyphs as the project reader would
    // take them (those the file lacks preset), but without building a glyph set.
    const auto gelesen = Projektdatei::bitTexte(inhalt);
    const int datensaetze = static_cast<int>(gelesen.size());
    // The preset glyph is built only when fewer than 256 records were read. symbole holds views,
    // so this string, gelesen and inhalt must outlive the call of Export::text.
    const std::string vorbelegt =
        gelesen.size() < Export::Bittexte().size() ? MODUL_ALLGEMEIN::vorbelegungsSymbol(*dimension) : std::string();
    Export::Bittexte symbole;
    // Fill first, then copy over it: with 200 records, codes 0..199 come from the file and
    // 200..255 keep the preset. The copy has no bound of its own, so there must be no more than
    // 256 records.
    symbole.fill(vorbelegt);
    std::copy(gelesen.begin(), gelesen.end(), symbole.begin());

    auto t = Export::text(symbole, *dimension, datum);
    if (!t) {
        Lauf lauf = abgelehnt(projekt, "Export abgelehnt: " + t.meldung());
        // Compares the number of pixels, not the two sides: 8 x 16 has 128 instead of 384 and sets
        // andereDimension, while 12 x 32 also has 384 and leaves it unset. The cast to long comes
        // before the multiplication so that the product is formed in that type.
        if (static_cast<long>(dimension->BREITE) * dimension->HOEHE !=
            static_cast<long>(Export::TABELLEN_BREITE) * Export::TABELLEN_HOEHE) {
            lauf.andereDimension = MODUL_ALLGEMEIN::dimensionText(*dimension);
        }
        return lauf;
    }
    auto warnung = nachpruefen(inhalt, datensaetze, projekt, streng);
    if (!warnung) {
        return {FEHLER, {}, warnung.meldung()};
    }
    // dateiName is the default name; ausfuehren uses it when no output was given.
    return {ERFOLG, std::move(*t), {}, Export::dateiName(*dimension), std::move(*warnung)};
}

} // namespace

// Success with an empty string means there is nothing to warn about. The missing dimension is
// tested first and refuses the file even without streng; too few records refuse it only with
// streng.
Ergebnis<std::string> nachpruefen(std::string_view inhalt, int datensaetze, const std::string& projekt, bool streng)
{
    // After the export, which refuses most such files already by their glyph lengths.
    if (!Projektdatei::nenntDimension(Projektdatei::ersteZeile(inhalt))) {
        return Ergebnis<std::string>::fehler(abgelehnt(projekt, Projektdatei::MELDUNG_KEINE_DIMENSION).meldung);
    }
    // A cut file, or one with CR-only line ends (one long line), is no whole project.
    std::string warnung = Projektdatei::zuWenigDatensaetze(datensaetze);
    if (!warnung.empty()) {
        if (streng) {
            return Ergebnis<std::string>::fehler(abgelehnt(projekt, warnung + " (--strict)").meldung);
        }
        warnung.insert(0, projekt + ": Warnung: ");
        // The literal is split because a hex escape takes in all hex digits that follow it, and
        // the "b" of "brigen" is one.
        warnung.append("; die \xC3\xBC"
                       "brigen Zeichen sind vorbelegt");
    }
    return warnung;
}

Lauf umwandeln(std::string_view inhalt, const std::string& projekt, const std::string& datum, bool streng)
{
    try {
        return umwandelnOhneSpeicherFehler(inhalt, projekt, datum, streng);
    } catch (const std::bad_alloc&) {
        return {FEHLER, {}, projekt + ": zu wenig Arbeitsspeicher"};
    }
}

Lauf ausfuehren(const Aufruf& aufruf, const std::string& datum)
{
    const auto inhalt = Projektdatei::anfangLesen(aufruf.projekt);
    if (!inhalt) {
        return {FEHLER, {}, inhalt.meldung()};
    }
    Lauf lauf = umwandeln(*inhalt, aufruf.projekt, datum, aufruf.streng);
    // Both cases skip writing: a refusal has no table, and for "-" the table stays in ausgabe for
    // laufBeenden to print.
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
    // Without this, laufBeenden would also send the table to standard output, since it prints any
    // text left in ausgabe.
    lauf.ausgabe.clear();
    return lauf;
}

std::string hilfeText(const std::string& name)
{
    std::string text = "Aufruf: ";
    return text.append(name)
        .append(" [-o DATEI] [--date TEXT] PROJEKT.sft\n"
                "       ")
        .append(name)
        .append(" --strict [-o DATEI] [--date TEXT] PROJEKT.sft\n"
                "\n"
                "Schreibt die Assembler-Tabelle (.db-Zeilen) eines Zeichensatz-Projekts,\n"
                "wie der Zeichensatz-Editor sie exportiert, in der Dimension der ersten Zeile.\n"
                "\n"
                "  -o DATEI      Ausgabedatei; \"-\" f\xC3\xBCr die Standardausgabe\n"
                "                (sonst OUT_<BREITE>x<HOEHE>.asm im aktuellen Ordner)\n"
                "  --date TEXT   Datum in Zeile 1 (sonst aus SOURCE_DATE_EPOCH oder heute, TT.MM.JJJJ);\n"
                "                ohne Steuerzeichen\n"
                "  --strict      Warnungen sind Fehler: kein Export, Exit-Status 1\n"
                "  -h, --help    diese Hilfe\n"
                "  --version     Version\n"
                "\n"
                "Hat die Datei weniger als 256 Datens\xC3\xA4"
                "tze (abgeschnitten, oder nur CR als\n"
                "Zeilenende), wird wie im Editor exportiert und eine Warnung ausgegeben:\n"
                "  Warnung: nur N von 256 Datens\xC3\xA4"
                "tzen gelesen; die \xC3\xBC"
                "brigen Zeichen sind vorbelegt\n"
                "\n"
                "Exit-Status: 0 Erfolg, 1 Export abgelehnt oder Datei nicht lesbar/schreibbar, 2 Aufruffehler.\n");
}

namespace {

// Help and version are answered before the date is settled, so a bad SOURCE_DATE_EPOCH does not
// block them. A bad date is a usage error, status 2, and is found before the project is read.
[[nodiscard]] int programmOhneSpeicherFehler(const std::vector<std::string>& argumente, Ausgaben& ausgaben,
                                             const std::string& name, const std::string& version)
{
    const auto melden = [&](int status, const std::string& text) {
        ausgaben.fehler(name + ": " + text + '\n');
        return status;
    };
    const auto aufruf = argumenteLesen(argumente);
    if (!aufruf) {
        melden(AUFRUF_FEHLER, aufruf.meldung());
        ausgaben.fehler("Hilfe: " + name + " --help\n");
        return AUFRUF_FEHLER;
    }
    if (aufruf->hilfe) {
        (void)ausgaben.aus(hilfeText(name));
        return ERFOLG;
    }
    if (aufruf->version) {
        (void)ausgaben.aus(name + ' ' + version + '\n');
        return ERFOLG;
    }

    const auto datum = datumBestimmen(aufruf->datum);
    if (!datum) {
        return melden(AUFRUF_FEHLER, datum.meldung());
    }
    return laufBeenden(ausfuehren(*aufruf, *datum), ausgaben, name);
}

// The two streams of a caller that has them.
class Stroeme final : public Ausgaben {
public:
    // Keeps references, so both streams must outlive this object.
    Stroeme(std::ostream& aus, std::ostream& fehler) : aus_(aus), fehler_(fehler) {}

    bool aus(std::string_view text) override
    {
        aus_.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing before the state is read lets a write error that buffering would hide show in
        // the result.
        aus_.flush();
        return static_cast<bool>(aus_);
    }

    void fehler(std::string_view text) override
    {
        fehler_.write(text.data(), static_cast<std::streamsize>(text.size()));
        fehler_.flush();
    }

private:
    std::ostream& aus_;
    std::ostream& fehler_;
};

} // namespace

// A failed run reports its message and gives its own status; nothing else is output. Otherwise
// warning and hint go out before the table, and the status they pass to melden is dropped, so they
// leave the run a success.
int laufBeenden(const Lauf& lauf, Ausgaben& ausgaben, const std::string& name)
{
    const auto melden = [&](int status, const std::string& text) {
        ausgaben.fehler(name + ": " + text + '\n');
        return status;
    };
    if (lauf.status != ERFOLG) {
        return melden(lauf.status, lauf.meldung);
    }
    if (!lauf.warnung.empty()) {
        melden(ERFOLG, lauf.warnung);
    }
    if (!lauf.hinweis.empty()) {
        melden(ERFOLG, lauf.hinweis);
    }
    // An empty text means the table went to a file, and aus is not called. A failed write turns
    // the successful run into status 1.
    if (!lauf.ausgabe.empty() && !ausgaben.aus(lauf.ausgabe)) {
        return melden(FEHLER, "die Standardausgabe kann nicht geschrieben werden");
    }
    return ERFOLG;
}

int laufBeenden(const Lauf& lauf, std::ostream& aus, std::ostream& fehler, const std::string& name)
{
    Stroeme stroeme(aus, fehler);
    return laufBeenden(lauf, stroeme, name);
}

int programm(const std::vector<std::string>& argumente, Ausgaben& ausgaben, const std::string& name,
             const std::string& version)
{
    // Where memory still runs out, say so and end with an error rather than abort.
    try {
        return programmOhneSpeicherFehler(argumente, ausgaben, name, version);
    } catch (const std::bad_alloc&) {
        ausgaben.fehler(name + ": zu wenig Arbeitsspeicher\n");
        return FEHLER;
    }
}

int programm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
             const std::string& name, const std::string& version)
{
    Stroeme stroeme(aus, fehler);
    return programm(argumente, stroeme, name, version);
}

} // namespace Sft2Asm
