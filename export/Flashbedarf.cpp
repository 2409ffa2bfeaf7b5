/*
 * Works out what a font costs in each output format and lays the result out for a terminal.
 * flashbedarf puts the fixed table's line first, where the cell fits it, then walks the table of
 * formats; flashZeile asks nimmtAn before it takes a cost, so a refused format still gets a line,
 * with its reason. flashText formats such a list and computes no costs itself.
 */
#include "export/Flashbedarf.hpp"

#include "export/seed/Tabellenform.hpp"
#include "glyphs/Bildvorrat.hpp"

#include <algorithm>
#include <cstdio>

namespace Export {

std::vector<Flashzeile> flashbedarf(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& vorlage)
{
    return flashbedarf(satz, vorlage, {vorlage.layout});
}

std::vector<Flashzeile> flashbedarf(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& vorlage,
                                    const std::vector<Layout>& layouts)
{
    // Every format's writer reads the same glyphs, most of them twice (whether it takes the
    // set, then its cost): each picture is read from its bit text once for all of them.
    const Glyphen::Bildvorrat bilder(satz);
    std::vector<Flashzeile> zeilen;
    if (auto tabelle = tabellenZeile(satz)) {
        zeilen.push_back(std::move(*tabelle));
    }
    for (const Formateintrag& e : formate()) {
        // With `layouts` empty, a format that follows the layout gets no line at all.
        const std::size_t n = e.folgtLayout() ? layouts.size() : 1;
        for (std::size_t i = 0; i < n; ++i) {
            // A fresh copy for each line, so one line's format and layout do not carry over to the
            // next.
            Ausgabe a = vorlage;
            a.format = e.format;
            std::string titel(e.titel);
            if (e.folgtLayout()) {
                a.layout = layouts[i];
                if (layouts.size() > 1) {
                    titel.append(", ").append(name(a.layout.anordnung)).append(" ").append(name(a.layout.bitfolge));
                }
            }
            zeilen.push_back(flashZeile(e, satz, a, std::move(titel)));
        }
    }
    return zeilen;
}

std::optional<Flashzeile> tabellenZeile(const MODUL_ALLGEMEIN::Zeichensatz& satz)
{
    // Compares pixel counts, not sides, so a cell with width and height swapped gets the line as
    // well.
    if (static_cast<long>(satz.DIMENSION2.BREITE) * satz.DIMENSION2.HOEHE !=
        static_cast<long>(TABELLEN_BREITE) * TABELLEN_HOEHE) {
        return std::nullopt;
    }
    return Flashzeile{"tabelle", "Tabelle OUT_16x24.asm (Codes 0-127)", static_cast<std::size_t>(TABELLEN_BYTES), {}};
}

Flashzeile flashZeile(const Formateintrag& eintrag, const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& ausgabe,
                      std::string titel)
{
    Flashzeile z{std::string(eintrag.name), std::move(titel), std::nullopt, {}};
    // Only a set the writer takes has a cost; its refusal is the reason shown instead.
    if (const auto ok = nimmtAn(eintrag, satz, ausgabe); !ok) {
        z.grund = ok.meldung();
    } else {
        z.bytes = eintrag.geraeteBytes(satz, ausgabe);
    }
    return z;
}

std::string flashText(const std::vector<Flashzeile>& zeilen)
{
    std::size_t breite = 0;
    for (const auto& z : zeilen) {
        breite = std::max(breite, z.name.size());
    }
    std::string s;
    for (const auto& z : zeilen) {
        char zahl[32];
        if (z.bytes) {
            std::snprintf(zahl, sizeof zahl, "%8zu", *z.bytes);
        } else {
            std::snprintf(zahl, sizeof zahl, "%8s", "-");
        }
        // `breite` is the longest name, so the subtraction cannot go below 0: with a longest name
        // of 8, "asm" gets 8 - 3 + 2 = 7 blanks.
        s += z.name + std::string(breite - z.name.size() + 2, ' ') + zahl + "  " + (z.bytes ? z.titel : z.grund) + "\n";
    }
    return s;
}

} // namespace Export
