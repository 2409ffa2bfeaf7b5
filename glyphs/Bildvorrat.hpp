#pragma once

#include "glyphs/Bitmap.hpp"
#include "glyphs/Zeichensatz.hpp"

#include <array>
#include <optional>

// The export pictures of a set, each read from its bit text once, for a command that reads
// the set once and writes it many times: the size over every format, verify (the writer's
// check and the comparison), lint of a target. While one stands, exportBild of that very set
// answers from it, so the writers keep asking as they always did. The set must not change
// while it stands; it serves the thread that made it.
namespace Glyphen {

class Bildvorrat {
public:
    explicit Bildvorrat(const MODUL_ALLGEMEIN::Zeichensatz& satz);
    ~Bildvorrat();
    Bildvorrat(const Bildvorrat&) = delete;
    Bildvorrat& operator=(const Bildvorrat&) = delete;

    // The picture of `code` where a store stands for this set (the innermost, if several):
    // read from its bit text on first asking. nullptr where none stands, or for a code
    // outside 0..255.
    [[nodiscard]] static const Bitmap* bild(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code);

private:
    const MODUL_ALLGEMEIN::Zeichensatz& satz_;
    Bildvorrat* aeusserer_;
    std::array<std::optional<Bitmap>, MODUL_ALLGEMEIN::ANZAHL_CODES> bilder_{};
};

} // namespace Glyphen
