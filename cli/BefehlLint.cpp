#include "cli/Befehl.hpp"
#include "cli/LayoutOptionen.hpp"

#include "check/Pruefung.hpp"
#include "export/formats/Formate.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "glyphs/Bildvorrat.hpp"
#include "project/Projektdatei.hpp"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

namespace Sft {

namespace {

// The export the glyphs are judged against: none given is the seed's table where it takes
// the dimension; `ausgabe` is set for an export in a layout or a format of its own.
struct Ziel {
    std::optional<Pruefung::Exportziel> ziel;
    std::optional<Export::Ausgabe> ausgabe;
};

[[nodiscard]] Ergebnis<Ziel> zielLesen(const LayoutOptionen& layout)
{
    Ziel z;
    if (!layout.seedTabelle()) {
        const auto a = layoutOptionenLesen(layout);
        if (!a) {
            return Ergebnis<Ziel>::fehler(a.meldung());
        }
        z.ziel = Pruefung::Exportziel{false, a->codes, Export::formatEintrag(a->format).grosseZellen};
        z.ausgabe = *a;
    } else if (layout.format) {
        z.ziel = Pruefung::Exportziel{}; // "--format asm" alone: the table
    }
    return z;
}

// A format that writes codes of its own choosing (HD44780: its CGRAM's) is judged on those
// alone, as if they were given with --codes. Whether it did.
[[nodiscard]] bool eigeneCodesSetzen(Ziel& z, const LayoutOptionen& layout, const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    if (!z.ausgabe || layout.codes || Export::formatEintrag(z.ausgabe->format).standardCodes == nullptr) {
        return false;
    }
    const auto codes = Export::gewaehlteCodes(*z.ausgabe, satz.DIMENSION2.HOEHE);
    if (codes.empty()) {
        return false;
    }
    z.ziel->codes = {codes.front(), codes.back()};
    if (static_cast<int>(codes.size()) != codes.back() - codes.front() + 1) {
        for (const int c : codes) {
            z.ziel->codes.liste.set(static_cast<std::size_t>(c));
        }
    }
    return true;
}

// The target's own limits: what its writer would refuse, or write otherwise than asked.
[[nodiscard]] std::vector<Export::Zielbefund> zielBefundeLesen(const std::optional<Export::Ausgabe>& ausgabe,
                                                               const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    std::vector<Export::Zielbefund> zielBefunde;
    if (!ausgabe) {
        return zielBefunde;
    }
    if (!ausgabe->unicode.empty()) {
        // Characters beyond the 256 codes: whether the format takes them at all comes first.
        if (const auto an = Export::nimmtAn(Export::formatEintrag(ausgabe->format), satz, *ausgabe); !an) {
            zielBefunde.push_back({true, an.meldung()});
        }
    }
    if (zielBefunde.empty() && !Export::formatEintrag(ausgabe->format).folgtLayout()) {
        zielBefunde = Export::zielBefunde(ausgabe->format, satz, *ausgabe);
    }
    return zielBefunde;
}

// Extra glyphs no --codes chose: the export leaves them out, said once with what writes them.
[[nodiscard]] std::vector<Export::Zielbefund> zusatzHinweis(const LayoutOptionen& layout,
                                                            const std::optional<Export::Ausgabe>& ausgabe,
                                                            const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    if (satz.ZUSATZ.leer() || layout.codes) {
        return {};
    }
    const std::string zusatz = Pruefung::zusatzUebersicht(satz.ZUSATZ);
    if (!ausgabe) {
        return {{false, zusatz + ": die Tabelle h\xC3\xA4lt nur die 256 Codes und schreibt sie nicht"}};
    }
    const Export::Formateintrag& e = Export::formatEintrag(ausgabe->format);
    if (!e.nimmtZusatzglyphen) {
        return {{false, zusatz + ": " + std::string(e.name) +
                            " nimmt keine Zeichen au\xC3\x9F"
                            "erhalb der 256 Codes und schreibt sie nicht"}};
    }
    return {{false, zusatz + ": " + std::string(e.name) +
                        " schreibt sie nur, wenn --codes ihre Bereiche nennt (alle: --codes 0-255," +
                        Codeauswahl::unicodeText(
                            {{satz.ZUSATZ.alle().front().codepunkt, satz.ZUSATZ.alle().back().codepunkt}}) +
                        ")"}};
}

// Reads the project, prints every finding and judges them; the exit status.
[[nodiscard]] int lintAusfuehren(Kontext& kontext, const std::string& projekt, bool streng,
                                 const LayoutOptionen& layout, Ziel z)
{
    std::vector<std::string> warnungen;
    const auto satz = Projektdatei::mitEigenerDimensionLesen(projekt, &warnungen);
    if (!satz) {
        return melden(kontext, "lint", AUFRUF_FEHLER, satz.meldung());
    }
    // What the reading noticed about the file comes first: it explains findings below.
    for (const auto& w : warnungen) {
        kontext.aus << "Warnung: " << w << '\n';
    }
    if (z.ausgabe) {
        // A listed character of the project's code page is judged at its code.
        Export::zeichenAufCodes(*satz, *z.ausgabe);
        if (z.ziel && !z.ziel->tabelle) {
            z.ziel->codes = z.ausgabe->codes;
        }
    }
    const bool eigeneCodes = eigeneCodesSetzen(z, layout, *satz);
    // The checks and the target's writer read the same pictures: once each.
    const Glyphen::Bildvorrat bilder(*satz);
    auto befunde = z.ziel ? Pruefung::pruefen(*satz, *z.ziel) : Pruefung::pruefen(*satz);
    // Codes the user left out with --codes are no findings: that they are not written
    // is what was asked for.
    if (layout.codes || eigeneCodes) {
        std::erase_if(befunde, [](const Pruefung::Befund& b) { return b.art == Pruefung::Art::NichtInTabelle; });
    }
    // The extra glyphs listed, for a format that writes them.
    if (z.ausgabe && !z.ausgabe->unicode.empty() && Export::formatEintrag(z.ausgabe->format).nimmtZusatzglyphen) {
        std::ranges::move(Pruefung::zusatzPruefen(*satz, z.ausgabe->unicode), std::back_inserter(befunde));
    }
    for (const auto& b : befunde) {
        kontext.aus << Pruefung::zeile(b) << '\n';
    }
    auto zielBefunde = zielBefundeLesen(z.ausgabe, *satz);
    std::ranges::move(zusatzHinweis(layout, z.ausgabe, *satz), std::back_inserter(zielBefunde));
    for (const auto& b : zielBefunde) {
        kontext.aus << (b.fehler ? "Fehler: " : "Warnung: ") << b.text << '\n';
    }
    const bool zielFehler = std::any_of(zielBefunde.begin(), zielBefunde.end(), [](const auto& b) { return b.fehler; });
    const bool durchgefallen = Pruefung::hatFehler(befunde) || zielFehler ||
                               (streng && (!befunde.empty() || !warnungen.empty() || !zielBefunde.empty()));
    return durchgefallen ? FEHLER : ERFOLG;
}

} // namespace

// The editor's checks for a build: errors fail it, with --strict warnings as well. The
// glyphs are judged against the export that will be used: the options of export and
// verify choose it; without them, the seed's table where it takes the dimension, else the
// layout export.
void befehlLint(CLI::App& sft, Kontext& kontext)
{
    CLI::App* befehl = sft.add_subcommand("lint", "ein Projekt vor dem Export prüfen");
    auto projekt = std::make_shared<std::string>();
    auto streng = std::make_shared<bool>(false);
    auto layout = std::make_shared<LayoutOptionen>();
    befehl->add_option("PROJEKT", *projekt, "Projektdatei (.sft); \"-\": die Standardeingabe")->required();
    befehl->add_flag("--strict", *streng, "auch bei Warnungen mit Status 1 enden");
    layoutOptionenAnmelden(*befehl, *layout, false);
    std::string ziele;
    for (const auto& e : Export::formate()) {
        ziele += (ziele.empty() ? "" : ", ") + std::string(e.name);
    }
    befehl
        ->add_option("--target", layout->format,
                     "auch die eigenen Grenzen dieses Formats prüfen, bevor etwas geschrieben wird: " + ziele)
        ->excludes("--format");
    befehl->footer("Ohne --format, --layout, --bit-order und --codes gilt die Tabelle OUT_16x24.asm, wo sie die\n"
                   "Dimension nimmt, sonst der Layout-Export aller 256 Codes. Codes, die der Export nicht\n"
                   "schreibt, sind keine Befunde.\n"
                   "Exit-Status: 0 kein Fehler (mit --strict: kein Befund), 1 Befunde, 2 Aufruffehler, Datei "
                   "nicht lesbar\noder Standardausgabe nicht schreibbar.");
    befehl->callback([&kontext, projekt, streng, layout] {
        auto ziel = zielLesen(*layout);
        if (!ziel) {
            kontext.status = melden(kontext, "lint", AUFRUF_FEHLER, ziel.meldung());
            kontext.fehler << "Hilfe: sft lint --help\n" << std::flush;
            return;
        }
        kontext.status = lintAusfuehren(kontext, *projekt, *streng, *layout, std::move(*ziel));
    });
}

} // namespace Sft
