#include "cli/Befehl.hpp"

#include "check/Pruefung.hpp"
#include "glyphs/Codeauswahl.hpp"
#include "glyphs/Textbild.hpp"
#include "project/Projektdatei.hpp"

#include <algorithm>
#include <memory>

namespace Sft {
namespace {

// The glyphs a Unicode part names: a character the code page gives a code is that code's
// glyph; the others are the set's extra glyphs. A single character without a glyph is
// said in `fehlend`.
void unicodeAufloesen(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Codeauswahl::MitUnicode& auswahl,
                      std::vector<int>& codes, std::vector<const Glyphen::Zusatzglyphe*>& zusatz,
                      std::vector<std::string>& fehlend)
{
    const auto seite = satz.METRIK.codeseite;
    for (const auto& b : auswahl.unicode) {
        // The code page's characters lie below U+10000; a range beyond holds only extras.
        for (char32_t c = b.von; c <= std::min<char32_t>(b.bis, 0xFFFF); ++c) {
            if (const auto code = Glyphen::codeDerSeite(seite, c)) {
                codes.push_back(*code);
            }
        }
        for (const auto& g : satz.ZUSATZ.bereich(b.von, b.bis)) {
            zusatz.push_back(&g);
        }
        if (b.von == b.bis && !Glyphen::codeDerSeite(seite, b.von) && satz.ZUSATZ.finden(b.von) == nullptr) {
            fehlend.push_back("keine Glyphe f\xC3\xBCr " + Glyphen::codepunktText(b.von));
        }
    }
}

} // namespace

void befehlShow(CLI::App& sft, Kontext& kontext)
{
    struct Werte {
        std::string projekt;
        std::vector<std::string> codes;
        bool metrik = false;
    };
    auto werte = std::make_shared<Werte>();
    CLI::App* befehl = sft.add_subcommand("show", "Zeichen als Textbild im Terminal zeigen");
    befehl
        ->add_option("PROJEKT", werte->projekt,
                     "Projektdatei (.sft), gelesen in der Dimension ihrer ersten Zeile; \"-\": die Standardeingabe")
        ->required();
    befehl->add_option("CODES", werte->codes,
                       "Codes: 65, 0x41, Bereiche 65-70, Listen 32-126,0xC4, Zeichen wie A, Unicode-Zeichen U+0416 "
                       "und Bereiche U+0400-U+04FF; ohne Angabe alle 256");
    befehl->add_flag("--metrics", werte->metrik,
                     "die Metrik auch zeigen, wenn das Projekt keine hat (dann gelten die Vorgaben)");
    befehl->footer("Je Zeichen eine Zeile mit Code, Zeichen und Bemerkung, darunter ein Zeichen je Pixel:\n"
                   "\"#\" gesetzt (Ziffern 1 bis 9 im Bit-Text), \".\" frei.\n"
                   "Hat das Projekt eine Metrik (oder mit --metrics), zuerst Aufstieg, Abstand, Name und\n"
                   "Codepage, und je Zeichen unter der ersten Zeile Breite, Box, Abstand vom Stift und\n"
                   "Lage zur Grundlinie (nur \"1\" zählt, wie im Export).");
    befehl->callback([&kontext, werte] {
        const auto codes = Codeauswahl::mitUnicodeLesen(werte->codes);
        if (!codes) {
            kontext.status = melden(kontext, "show", AUFRUF_FEHLER, codes.meldung());
            kontext.fehler << "Hilfe: sft show --help\n" << std::flush;
            return;
        }
        std::vector<std::string> warnungen;
        const auto inhalt = Projektdatei::anfangLesen(werte->projekt, &warnungen);
        if (!inhalt) {
            kontext.status = melden(kontext, "show", FEHLER, inhalt.meldung());
            return;
        }
        int datensaetze = 0;
        std::vector<std::string> metrik;
        auto satz = Projektdatei::mitEigenerDimension(*inhalt, &datensaetze, &metrik);
        // Only a project is shown: a first line that names no dimension is refused, as lint does.
        if (const auto d = Projektdatei::dimension(*inhalt); !d) {
            kontext.status = melden(kontext, "show", FEHLER, werte->projekt + ": " + d.meldung());
            return;
        }
        if (!satz) {
            kontext.status = melden(kontext, "show", FEHLER, werte->projekt + ": " + satz.meldung());
            return;
        }
        warnungen.insert(warnungen.end(), metrik.begin(), metrik.end());
        if (const auto zuWenig = Projektdatei::zuWenigDatensaetze(datensaetze); !zuWenig.empty()) {
            warnungen.push_back(zuWenig);
        }
        for (const auto& w : warnungen) {
            melden(kontext, "show", ERFOLG, werte->projekt + ": Warnung: " + w);
        }
        const bool mitMetrik = werte->metrik || !satz->METRIK.standard();
        satz->PROJEKT_DATEI = werte->projekt; // the font's name when the metrics set none
        std::vector<int> liste = codes->codes;
        std::vector<const Glyphen::Zusatzglyphe*> zusatz;
        std::vector<std::string> fehlend;
        unicodeAufloesen(*satz, *codes, liste, zusatz, fehlend);
        for (const auto& f : fehlend) {
            melden(kontext, "show", ERFOLG, werte->projekt + ": " + f);
        }
        kontext.aus << Textbild::glyphen(*satz, liste, zusatz, mitMetrik);
        // All 256 codes shown: the extra glyphs beside them are named, with how to see them.
        if (werte->codes.empty() && !satz->ZUSATZ.leer()) {
            const auto& alle = satz->ZUSATZ.alle();
            kontext.aus << '\n'
                        << Pruefung::zusatzUebersicht(satz->ZUSATZ) << " (zeigen: sft show " << werte->projekt << ' '
                        << Codeauswahl::unicodeText({{alle.front().codepunkt, alle.back().codepunkt}}) << ")\n";
        }
        // Only characters were listed, and the set has a glyph for none of them.
        kontext.status = liste.empty() && zusatz.empty() ? FEHLER : ERFOLG;
    });
}

} // namespace Sft
