/*
 * Turns one export request into a Lauf: the project is read and parsed, the text built, the
 * project's completeness checked, and the text then handed back or written to a file. Nothing is
 * printed here; message, warning and hint travel in the Lauf for the caller to report. The target
 * is written last, so a refusal at an earlier step leaves an existing output file as it was.
 */
#include "export/seed/LayoutExport.hpp"

#include "export/formats/Formate.hpp"
#include "export/formats/Geraeteformate.hpp"
#include "glyphs/Codeseite.hpp"
#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <filesystem>
#include <new>

namespace LayoutExport {

namespace {

// How many of the chosen codes the format leaves out on purpose, and why: "92 vorbelegte
// Codes weggelassen (--keep-empty schreibt sie)". Empty where it writes them all.
[[nodiscard]] std::string auslassHinweis(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Export::Ausgabe& ausgabe)
{
    const Export::Formateintrag& e = Export::formatEintrag(ausgabe.format);
    if (e.laesstAus == nullptr) {
        return {};
    }
    int vorbelegt = 0;
    int andere = 0;
    for (const int c : Export::gewaehlteCodes(ausgabe, satz.DIMENSION2.HOEHE)) {
        if (c >= 0 && c < MODUL_ALLGEMEIN::ANZAHL_CODES && e.laesstAus(satz, ausgabe, c)) {
            // The conditional picks which counter the one increment raises. A preset code left out
            // although empty ones are kept counts as andere, since --keep-empty would not bring it
            // back.
            ++(!ausgabe.leereBehalten && Export::istVorbelegt(satz, c) ? vorbelegt : andere);
        }
    }
    std::string s;
    if (vorbelegt > 0) {
        s = std::to_string(vorbelegt) + (vorbelegt == 1 ? " vorbelegter Code" : " vorbelegte Codes") +
            " weggelassen (--keep-empty schreibt " + (vorbelegt == 1 ? "ihn)" : "sie)");
    }
    if (andere > 0) {
        // With both counters set the parts are joined: 92 preset and 3 other codes give the
        // --keep-empty part, a comma, then "3 Codes" and the reason.
        s.append(s.empty() ? "" : ", ").append(std::to_string(andere)).append(andere == 1 ? " Code" : " Codes");
        if (e.nachZeichen) {
            s.append(" ohne Zeichen in ").append(Glyphen::codeseitenName(satz.METRIK.codeseite)).append(" weggelassen");
        } else {
            s.append(" weggelassen: ").append(e.auslassGrund(ausgabe));
        }
    }
    return s;
}

[[nodiscard]] Sft2Asm::Lauf ausfuehrenOhneSpeicherFehler(const Aufruf& aufruf)
{
    const auto fehler = [&aufruf](const std::string& grund) {
        return Sft2Asm::Lauf{Sft2Asm::FEHLER, {}, aufruf.projekt + ": " + grund, {}};
    };
    const auto inhalt = Projektdatei::anfangLesen(aufruf.projekt);
    if (!inhalt) {
        return {Sft2Asm::FEHLER, {}, inhalt.meldung(), {}};
    }
    int datensaetze = 0;
    const auto satz = Projektdatei::mitEigenerDimension(*inhalt, &datensaetze);
    if (!satz) {
        return fehler(satz.meldung());
    }
    // The request is const, so quelle is filled in on a copy.
    Export::Ausgabe ausgabe = aufruf.ausgabe;
    Export::zeichenAufCodes(*satz, ausgabe);
    // The file name only: the header stays the same on every machine that builds it.
    ausgabe.quelle = std::filesystem::path(aufruf.projekt).filename().string();
    auto text = Export::ausgabeText(*satz, ausgabe);
    if (!text) {
        return fehler("Export abgelehnt: " + text.meldung());
    }
    auto warnung = Sft2Asm::nachpruefen(*inhalt, datensaetze, aufruf.projekt, aufruf.streng);
    if (!warnung) {
        // This message already begins with the project path, so it bypasses fehler, which would
        // put the path in front twice.
        return {Sft2Asm::FEHLER, {}, warnung.meldung(), {}};
    }
    std::string hinweis = auslassHinweis(*satz, ausgabe);
    if (!hinweis.empty()) {
        hinweis.insert(0, aufruf.projekt + ": ");
    }
    // Returning here keeps "-" from being taken as a file name below.
    if (aufruf.ziel && *aufruf.ziel == "-") {
        return {Sft2Asm::ERFOLG, std::move(*text), {}, {}, std::move(*warnung), {}, std::move(hinweis)};
    }
    const std::string ziel = aufruf.ziel.value_or(Export::dateiName(ausgabe));
    // A target that does not exist yet compares as different, so a first export passes.
    if (Sft2Asm::dieselbeDatei(aufruf.projekt, ziel)) {
        return {Sft2Asm::FEHLER, {}, "Ausgabe und Projektdatei sind dieselbe Datei: " + ziel, {}};
    }
    if (const auto geschrieben = Datei::schreibenAtomar(ziel, *text); !geschrieben) {
        return {Sft2Asm::FEHLER, {}, geschrieben.meldung(), {}};
    }
    return {Sft2Asm::ERFOLG, {}, {}, ziel, std::move(*warnung), {}, std::move(hinweis)};
}

} // namespace

Sft2Asm::Lauf ausfuehren(const Aufruf& aufruf)
{
    // Running out of memory becomes an ordinary refusal that names the project.
    try {
        return ausfuehrenOhneSpeicherFehler(aufruf);
    } catch (const std::bad_alloc&) {
        return {Sft2Asm::FEHLER, {}, aufruf.projekt + ": zu wenig Arbeitsspeicher", {}};
    }
}

} // namespace LayoutExport
