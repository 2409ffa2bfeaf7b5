/*
 * Adds the metrics subcommand, which changes ascent, advances, kerning and code page of a project
 * and writes the result. Parsing fills one shared Werte; the callback then turns it into a single
 * Metrikaenderung, reads the project, applies the change, sets the code page and writes the text.
 * Each step hands back a result or a message, and the first failure ends the run with a status.
 * Since writing comes last, an error in an earlier step leaves the target untouched, even where
 * the target is the project itself.
 */
#include "cli/Befehl.hpp"

#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Codeseite.hpp"
#include "glyphs/Metrikaenderung.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <memory>

namespace Sft {
namespace {

// "CODES=N": the codes as every command reads them, the advance after the last "=" (so
// "==5" gives the character "=" the advance 5).
[[nodiscard]] Ergebnis<std::pair<std::vector<int>, int>> breiteLesen(const std::string& text)
{
    using E = Ergebnis<std::pair<std::vector<int>, int>>;
    const auto gleich = text.rfind('=');
    // The test for a missing "=" must come first, as adding 1 to npos would wrap to 0. Both sides
    // need content, and the number may have at most three digits: "65-90=12" has "=" at 5 and
    // length 8, and 9 < 8 is false, so it passes; "65=1234" has it at 2 and length 7, and 6 < 7
    // refuses it.
    if (gleich == std::string::npos || gleich == 0 || gleich + 1 == text.size() || gleich + 4 < text.size() ||
        text.find_first_not_of("0123456789", gleich + 1) != std::string::npos) {
        return E::fehler("\xE2\x80\x9E" + text + "\xE2\x80\x9C hat nicht die Form CODES=BREITE (wie 65-90=12)");
    }
    auto codes = Codeauswahl::lesen({text.substr(0, gleich)});
    if (!codes) {
        return E::fehler(codes.meldung());
    }
    // stoi can neither throw nor overflow here, because the text is known to be one to three
    // digits. This bounds the length and not the range: 999 gets this far.
    return std::pair{std::move(*codes), std::stoi(text.substr(gleich + 1))};
}

// "LEFT,RIGHT=N": two codes as every command reads them, each one code, and a signed number
// of pixels (0 removes the pair; the range is checked with the change).
[[nodiscard]] Ergebnis<Glyphen::Kernpaar> kernLesen(const std::string& text)
{
    using E = Ergebnis<Glyphen::Kernpaar>;
    const auto gleich = text.rfind('=');
    // Searching backwards from the "=" finds the last comma before it, so in ",,65=1" the left
    // side is the comma character itself. Without an "=" komma becomes npos too, which lets one
    // test below cover both cases.
    const auto komma = gleich == std::string::npos ? std::string::npos : text.rfind(',', gleich);
    const std::string wert = gleich == std::string::npos ? std::string{} : text.substr(gleich + 1);
    // The index of the first digit: 1 after a minus sign, otherwise 0. A plus sign is not skipped
    // and fails the digit test.
    const std::size_t ziffern = !wert.empty() && wert[0] == '-' ? 1 : 0;
    // For "65,86=-1" wert is "-1" and ziffern 1, so one digit remains and passes; a lone "-" has
    // none and is refused. An empty right side, as in "65,=1", gets through and is left to the
    // reading and the count of codes below.
    if (komma == std::string::npos || komma == 0 || wert.size() <= ziffern || wert.size() > ziffern + 3 ||
        wert.find_first_not_of("0123456789", ziffern) != std::string::npos) {
        return E::fehler("\xE2\x80\x9E" + text + "\xE2\x80\x9C hat nicht die Form LINKS,RECHTS=PIXEL (wie 65,86=-1)");
    }
    auto links = Codeauswahl::lesen({text.substr(0, komma)});
    auto rechts = Codeauswahl::lesen({text.substr(komma + 1, gleich - komma - 1)});
    if (!links || !rechts) {
        // Both sides are read before either is judged; if both fail, the message for the left one
        // is reported.
        return E::fehler(links ? rechts.meldung() : links.meldung());
    }
    // The reader accepts lists and ranges, so "65-70,86=1" arrives here with six codes on the left
    // and is turned down.
    if (links->size() != 1 || rechts->size() != 1) {
        return E::fehler("\xE2\x80\x9E" + text + "\xE2\x80\x9C: links und rechts je ein Code");
    }
    return Glyphen::Kernpaar{links->front(), rechts->front(), std::stoi(wert)};
}

// Every "--kern" into the change, in the order given.
[[nodiscard]] Status kernpaareLesen(const std::vector<std::string>& texte, Glyphen::Metrikaenderung& aenderung)
{
    for (const auto& text : texte) {
        auto paar = kernLesen(text);
        if (!paar) {
            // Pairs read before the bad one remain in aenderung, so the caller must drop it on
            // failure, as aenderungLesen does.
            return Status::fehler(paar.meldung());
        }
        aenderung.kerning.push_back(*paar);
    }
    return erledigt();
}

// The option values as parsed. CLI11 writes into these fields by reference, so the callback shares
// ownership and keeps them alive.
struct Werte {
    std::string projekt, ausgabe;
    int aufstieg = 0, abstand = 0;
    std::vector<std::string> breiten;
    std::vector<std::string> kerning;
    std::string proportional;
    std::string codeseite;
};

// The change the options ask for, in the order the footer names; a list that cannot be read
// is a usage error.
[[nodiscard]] Ergebnis<Glyphen::Metrikaenderung> aenderungLesen(const CLI::App* befehl, const Werte& w)
{
    using E = Ergebnis<Glyphen::Metrikaenderung>;
    Glyphen::Metrikaenderung aenderung;
    // Zero is a valid ascent and a valid spacing, so the number cannot show whether the option was
    // given; count() can.
    if (befehl->count("--ascent") > 0) {
        aenderung.aufstieg = w.aufstieg;
    }
    if (befehl->count("--spacing") > 0) {
        aenderung.abstand = w.abstand;
    }
    if (befehl->count("--proportional") > 0) {
        // This list has no check at parsing, so a text that cannot be read first shows up here and
        // its message is passed on.
        auto codes = Codeauswahl::lesen({w.proportional});
        if (!codes) {
            return E::fehler(codes.meldung());
        }
        aenderung.proportional = std::move(*codes);
    }
    // No count() is needed: without --advance the vector is empty and the loop does nothing.
    // Entries keep the order of the command line.
    for (const auto& text : w.breiten) {
        auto breite = breiteLesen(text);
        if (!breite) {
            return E::fehler(breite.meldung());
        }
        aenderung.vorschuebe.push_back(std::move(*breite));
    }
    if (auto paare = kernpaareLesen(w.kerning, aenderung); !paare) {
        return E::fehler(paare.meldung());
    }
    return aenderung;
}

// The project at its own dimension; what was skipped or is missing goes out as warnings.
[[nodiscard]] Ergebnis<MODUL_ALLGEMEIN::Zeichensatz> projektLesen(Kontext& kontext, const Werte& w)
{
    using E = Ergebnis<MODUL_ALLGEMEIN::Zeichensatz>;
    std::vector<std::string> warnungen;
    const auto inhalt = Projektdatei::anfangLesen(w.projekt, &warnungen);
    if (!inhalt) {
        return E::fehler(inhalt.meldung());
    }
    int datensaetze = 0;
    std::vector<std::string> metrik;
    auto satz = Projektdatei::mitEigenerDimension(*inhalt, &datensaetze, &metrik);
    if (!satz) {
        // mitEigenerDimension is given the content and not the path, so the project's name is put
        // in front of its message here.
        return E::fehler(w.projekt + ": " + satz.meldung());
    }
    // Warnings from reading the file come first, then those about the metrics, then a note on too
    // few records.
    warnungen.insert(warnungen.end(), metrik.begin(), metrik.end());
    if (const auto zuWenig = Projektdatei::zuWenigDatensaetze(datensaetze); !zuWenig.empty()) {
        warnungen.push_back(zuWenig);
    }
    for (const auto& warnung : warnungen) {
        // The status melden returns is dropped, so a warning does not stop the command or count as
        // its failure.
        melden(kontext, "metrics", ERFOLG, w.projekt + ": Warnung: " + warnung);
    }
    return satz;
}

// --code-page: the page the codes are in. A character the new page gives a code would have
// two glyphs; the next reading would drop the extra one.
[[nodiscard]] Status codeseiteSetzen(MODUL_ALLGEMEIN::Zeichensatz& satz, const std::string& name)
{
    // Dereferenced without a test, which relies on the option's check having accepted the name at
    // parsing.
    const auto seite = *Glyphen::codeseiteAusName(name);
    // Tested before the page is set, so a refusal leaves the project's page as it was. The message
    // names the first such character and gives the number of all of them.
    if (const auto doppelt = satz.ZUSATZ.mitCodeIn(seite); !doppelt.empty()) {
        return Status::fehler("--code-page " + name + ": " + Glyphen::codepunktText(doppelt.front()) +
                              " hat dort einen Code, das Projekt aber eine Zusatzglyphe daf\xC3\xBCr (" +
                              std::to_string(doppelt.size()) + " solche Zeichen)");
    }
    satz.METRIK.codeseite = seite;
    return erledigt();
}

// Reads, changes and writes the project (atomically, or to standard output); the exit status.
[[nodiscard]] int metricsAusfuehren(Kontext& kontext, const CLI::App* befehl, const Werte& w)
{
    // The options are read before the project, so a malformed list is reported as a usage error
    // without opening the file.
    const auto aenderung = aenderungLesen(befehl, w);
    if (!aenderung) {
        return melden(kontext, "metrics", AUFRUF_FEHLER, aenderung.meldung());
    }
    auto satz = projektLesen(kontext, w);
    if (!satz) {
        return melden(kontext, "metrics", FEHLER, satz.meldung());
    }
    // The change comes back as new metrics while the set stays as it is. A refusal counts as a
    // usage error, since the values came from the command line.
    auto neu = Glyphen::aendern(*satz, *aenderung);
    if (!neu) {
        return melden(kontext, "metrics", AUFRUF_FEHLER, neu.meldung());
    }
    satz->METRIK = std::move(*neu);
    // Must follow the assignment above: the code page is part of METRIK, and replacing METRIK
    // afterwards would undo it.
    if (befehl->count("--code-page") > 0) {
        if (const auto gesetzt = codeseiteSetzen(*satz, w.codeseite); !gesetzt) {
            return melden(kontext, "metrics", AUFRUF_FEHLER, gesetzt.meldung());
        }
    }
    // The whole text exists before the output is touched, and the project has been read
    // completely, so both names may mean the same file.
    const std::string text = Projektdatei::text(*satz);
    if (w.ausgabe == "-") {
        kontext.aus << text;
        return ERFOLG;
    }
    if (const auto geschrieben = Datei::schreibenAtomar(w.ausgabe, text); !geschrieben) {
        return melden(kontext, "metrics", FEHLER, geschrieben.meldung());
    }
    return ERFOLG;
}

} // namespace

// Changes the metrics of a project without the editor, for a build or a script.
void befehlMetrics(CLI::App& sft, Kontext& kontext)
{
    auto w = std::make_shared<Werte>();
    CLI::App* befehl = sft.add_subcommand("metrics", "Aufstieg und Breiten eines Projekts setzen");
    befehl
        ->add_option("PROJEKT", w->projekt,
                     "Projektdatei (.sft), gelesen in der Dimension ihrer ersten Zeile; \"-\": die Standardeingabe")
        ->required();
    befehl->add_option("--ascent", w->aufstieg, "N: Zeilen über der Grundlinie (0 bis HOEHE)");
    befehl->add_option("--advance", w->breiten,
                       "CODES=N: Breite N (0 bis 255) für diese Codes, z. B. 32=6 oder 65-90,0xC4=12; "
                       "mehrfach erlaubt, zuletzt angewandt");
    befehl->add_option("--kern", w->kerning,
                       "LINKS,RECHTS=N: Kerning N Pixel (-127 bis 127, negativ enger, 0 "
                       "entfernt das Paar) zwischen zwei Codes, z. B. 65,86=-1; mehrfach erlaubt");
    // The pointer is kept because --spacing below names this option as its precondition.
    auto* proportional =
        befehl->add_option("--proportional", w->proportional,
                           "CODES: Breite = letzte gesetzte Spalte + 1 + Abstand; leere Glyphen behalten ihre");
    // A spacing without --proportional is refused at parsing.
    befehl->add_option("--spacing", w->abstand, "N: der Abstand der Regel (0 bis 255), bleibt im Projekt")
        ->needs(proportional);
    befehl
        ->add_option("--code-page", w->codeseite,
                     "NAME: die Codeseite der Codes (" + Glyphen::codeseitenNamen() + "); keine Glyphe ändert sich")
        ->check([](const std::string& t) {
            return Glyphen::codeseiteAusName(t)
                       ? std::string{}
                       : "unbekannte Codeseite \"" + t + "\" (m\xC3\xB6glich: " + Glyphen::codeseitenNamen() + ")";
        });
    // Has no default, so overwriting the project takes naming it a second time.
    befehl
        ->add_option("-o,--output", w->ausgabe,
                     "das Projekt, das geschrieben wird (auch PROJEKT selbst; - für "
                     "die Standardausgabe)")
        ->required();
    befehl->footer("Die Reihenfolge: --ascent, --spacing, --proportional, dann jedes --advance, dann jedes --kern.\n"
                   "Das Projekt wird atomar geschrieben, bei einem Fehler gar nicht.\n"
                   "Exit-Status: 0 Erfolg, 1 Projekt nicht lesbar oder nicht schreibbar, 2 Aufruffehler.");
    // The callback returns nothing to CLI11, so the exit status travels through kontext, which is
    // held by reference and must outlive parsing.
    befehl->callback([&kontext, befehl, w] { kontext.status = metricsAusfuehren(kontext, befehl, *w); });
}

} // namespace Sft
