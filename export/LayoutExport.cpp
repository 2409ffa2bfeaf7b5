/*
 * Turns one project file into an export in a chosen layout: it reads the file, parses it in its
 * own dimension, builds the text, then hands it back or writes it. A failure ends the run at once
 * with a message, so nothing is written until the whole text exists.
 */
#include "export/LayoutExport.hpp"

#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <filesystem>

namespace LayoutExport {

Sft2Asm::Lauf ausfuehren(const Aufruf& aufruf)
{
    const auto fehler = [&aufruf](const std::string& grund) {
        return Sft2Asm::Lauf{Sft2Asm::FEHLER, {}, aufruf.projekt + ": " + grund, {}};
    };
    const auto inhalt = Datei::lesen(aufruf.projekt);
    if (!inhalt) {
        return {Sft2Asm::FEHLER, {}, inhalt.meldung(), {}};
    }
    const auto satz = Projektdatei::mitEigenerDimension(*inhalt);
    if (!satz) {
        return fehler(satz.meldung());
    }
    // A copy, since the source name is set here and the caller's request is const.
    Export::Ausgabe ausgabe = aufruf.ausgabe;
    // The file name only: the header stays the same on every machine that builds it.
    ausgabe.quelle = std::filesystem::path(aufruf.projekt).filename().string();
    auto text = Export::ausgabeText(*satz, ausgabe);
    if (!text) {
        return fehler("Export abgelehnt: " + text.meldung());
    }
    if (aufruf.ziel && *aufruf.ziel == "-") {
        return {Sft2Asm::ERFOLG, std::move(*text), {}, {}};
    }
    const std::string ziel = aufruf.ziel.value_or(Export::dateiName(ausgabe));
    // Must come before the write, which would otherwise replace the project with its own export.
    if (Sft2Asm::dieselbeDatei(aufruf.projekt, ziel)) {
        return {Sft2Asm::FEHLER, {}, "Ausgabe und Projektdatei sind dieselbe Datei: " + ziel, {}};
    }
    if (const auto geschrieben = Datei::schreibenAtomar(ziel, *text); !geschrieben) {
        return {Sft2Asm::FEHLER, {}, geschrieben.meldung(), {}};
    }
    return {Sft2Asm::ERFOLG, {}, {}, ziel};
}

} // namespace LayoutExport
