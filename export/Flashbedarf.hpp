#pragma once

#include "export/formats/Formate.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the font costs on the device in each format: the bytes the firmware holds for the
// font data, not the size of the file's text. `sft size` and the export dialog show it.
namespace Export {

struct Flashzeile {
    std::string name;                 // as --format names it; "tabelle" for OUT_16x24.asm
    std::string titel;                // as the export dialog names it
    std::optional<std::size_t> bytes; // nothing where the format refuses the set
    std::string grund;                // why it refuses
};

// The seed's table first (where the dimension fits it), then every format of the table of
// formats for `vorlage`'s codes and options.
[[nodiscard]] std::vector<Flashzeile> flashbedarf(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& vorlage);

// The same with one line for each of `layouts` where a format follows the layout (asm, c,
// bin), its title naming the layout when there is more than one.
[[nodiscard]] std::vector<Flashzeile> flashbedarf(const MODUL_ALLGEMEIN::Zeichensatz& satz, const Ausgabe& vorlage,
                                                  const std::vector<Layout>& layouts);

// The seed's table's line, where the set's dimension fits it.
[[nodiscard]] std::optional<Flashzeile> tabellenZeile(const MODUL_ALLGEMEIN::Zeichensatz& satz);

// One format's line for the set with `ausgabe`'s codes and options, titled `titel`: its cost,
// or why its writer refuses the set.
[[nodiscard]] Flashzeile flashZeile(const Formateintrag& eintrag, const MODUL_ALLGEMEIN::Zeichensatz& satz,
                                    const Ausgabe& ausgabe, std::string titel);

// The table as lines for a terminal: name, bytes right-aligned, title or reason.
[[nodiscard]] std::string flashText(const std::vector<Flashzeile>& zeilen);

} // namespace Export
