#pragma once

#include "glyphs/Zeichensatz.hpp"
#include "project/Dateikennung.hpp"

#include <array>
#include <list>
#include <optional>
#include <string>

// What the project files on disk hold, as far as the editor knows: for each file it read or
// wrote, the glyphs, remarks and dimension then and the file's identity. From it the editor
// tells exactly what is unsaved, also after undo brings back an earlier project, and
// whether another program changed a file since.
class Dateistand {
public:
    // The set is what the file at `satz.PROJEKT_DATEI` holds now (just read or written).
    void merken(const MODUL_ALLGEMEIN::Zeichensatz& satz);

    // Whether `satz` differs from its file as last read or written: a glyph, a remark, the
    // dimension, the metrics; a file never read or written always differs.
    [[nodiscard]] bool weichtAb(const MODUL_ALLGEMEIN::Zeichensatz& satz) const;

    // Whether the file at `pfad` is no longer what was read or written there: size,
    // modification time or content differ, or it appeared or went. A file the editor never
    // read or wrote: false.
    [[nodiscard]] bool vonAussenGeaendert(const std::string& pfad) const;

    // The files remembered at most; the oldest is forgotten first.
    static constexpr std::size_t HOECHSTENS_DATEIEN = 16;

private:
    struct Stand {
        std::string pfad;
        std::array<std::string, MODUL_ALLGEMEIN::ANZAHL_CODES> symbole;
        std::array<std::string, MODUL_ALLGEMEIN::ANZAHL_CODES> bemerkungen;
        MODUL_ALLGEMEIN::Dimension dimension;
        Glyphen::Metrik metrik;
        std::optional<Dateikennung::Kennung> kennung;
        // The glyphs beyond the 256 codes: an extra glyph stored is unsaved work too.
        Glyphen::Zusatzglyphen zusatz;
    };
    [[nodiscard]] const Stand* finden(const std::string& pfad) const;

    std::list<Stand> staende_{}; // the newest first
};
