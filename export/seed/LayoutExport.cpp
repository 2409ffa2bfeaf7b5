#include "export/seed/LayoutExport.hpp"

#include "project/Datei.hpp"
#include "project/Projektdatei.hpp"

#include <filesystem>
#include <new>

namespace LayoutExport {

namespace {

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
    Export::Ausgabe ausgabe = aufruf.ausgabe;
    // The file name only: the header stays the same on every machine that builds it.
    ausgabe.quelle = std::filesystem::path(aufruf.projekt).filename().string();
    auto text = Export::ausgabeText(*satz, ausgabe);
    if (!text) {
        return fehler("Export abgelehnt: " + text.meldung());
    }
    auto warnung = Sft2Asm::nachpruefen(*inhalt, datensaetze, aufruf.projekt, aufruf.streng);
    if (!warnung) {
        return {Sft2Asm::FEHLER, {}, warnung.meldung(), {}};
    }
    if (aufruf.ziel && *aufruf.ziel == "-") {
        return {Sft2Asm::ERFOLG, std::move(*text), {}, {}, std::move(*warnung)};
    }
    const std::string ziel = aufruf.ziel.value_or(Export::dateiName(ausgabe));
    if (Sft2Asm::dieselbeDatei(aufruf.projekt, ziel)) {
        return {Sft2Asm::FEHLER, {}, "Ausgabe und Projektdatei sind dieselbe Datei: " + ziel, {}};
    }
    if (const auto geschrieben = Datei::schreibenAtomar(ziel, *text); !geschrieben) {
        return {Sft2Asm::FEHLER, {}, geschrieben.meldung(), {}};
    }
    return {Sft2Asm::ERFOLG, {}, {}, ziel, std::move(*warnung)};
}

} // namespace

Sft2Asm::Lauf ausfuehren(const Aufruf& aufruf)
{
    try {
        return ausfuehrenOhneSpeicherFehler(aufruf);
    } catch (const std::bad_alloc&) {
        return {Sft2Asm::FEHLER, {}, aufruf.projekt + ": zu wenig Arbeitsspeicher", {}};
    }
}

} // namespace LayoutExport
