#include "export/Sft2Asm.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

std::string heute()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    return MODUL_ALLGEMEIN::kurzesDatum({lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday});
}

int melden(int status, const std::string& text)
{
    std::fprintf(stderr, "sft2asm: %s\n", text.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const auto aufruf = Sft2Asm::argumenteLesen(std::vector<std::string>(argv + 1, argv + argc));
    if (!aufruf) {
        melden(Sft2Asm::AUFRUF_FEHLER, aufruf.meldung());
        std::fputs("Hilfe: sft2asm --help\n", stderr);
        return Sft2Asm::AUFRUF_FEHLER;
    }
    if (aufruf->hilfe) {
        std::fputs(Sft2Asm::hilfeText().c_str(), stdout);
        return Sft2Asm::ERFOLG;
    }
    if (aufruf->version) {
        std::puts("sft2asm " ZEICHENSATZ_VERSION);
        return Sft2Asm::ERFOLG;
    }

    std::string datum;
    if (aufruf->datum) {
        datum = *aufruf->datum;
    } else {
        const auto gewaehlt = Sft2Asm::datumWaehlen(std::getenv("SOURCE_DATE_EPOCH"), heute());
        if (!gewaehlt) {
            return melden(Sft2Asm::AUFRUF_FEHLER, gewaehlt.meldung());
        }
        datum = *gewaehlt;
    }

    const Sft2Asm::Lauf lauf = Sft2Asm::ausfuehren(*aufruf, datum);
    if (lauf.status != Sft2Asm::ERFOLG) {
        return melden(lauf.status, lauf.meldung);
    }
    if (!lauf.ausgabe.empty()) {
        if (std::fwrite(lauf.ausgabe.data(), 1, lauf.ausgabe.size(), stdout) != lauf.ausgabe.size() ||
            std::fflush(stdout) != 0) {
            return melden(Sft2Asm::FEHLER, "die Standardausgabe kann nicht geschrieben werden");
        }
    }
    return Sft2Asm::ERFOLG;
}
