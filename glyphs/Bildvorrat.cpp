/*
 * Keeps a per-thread chain of stores, linked on construction and unlinked on destruction, and
 * fills their pictures on demand.
 */
#include "glyphs/Bildvorrat.hpp"

namespace Glyphen {
namespace {

// The innermost store of this thread; each one links to the one it hides.
thread_local Bildvorrat* innerster = nullptr;

} // namespace

Bildvorrat::Bildvorrat(const MODUL_ALLGEMEIN::Zeichensatz& satz) : satz_(satz), aeusserer_(innerster)
{
    innerster = this;
}

Bildvorrat::~Bildvorrat()
{
    // Correct only if stores end in reverse order of their making, as nested scopes do.
    innerster = aeusserer_;
}

const Bitmap* Bildvorrat::bild(const MODUL_ALLGEMEIN::Zeichensatz& satz, int code)
{
    if (code < 0 || code >= MODUL_ALLGEMEIN::ANZAHL_CODES) {
        return nullptr;
    }
    for (Bildvorrat* v = innerster; v != nullptr; v = v->aeusserer_) {
        // Matched by address: an equal copy of the set finds nothing here.
        if (&v->satz_ != &satz) {
            continue;
        }
        auto& b = v->bilder_[static_cast<std::size_t>(code)];
        if (!b) {
            const auto& d = satz.DIMENSION2;
            b = Bitmap::ausBittext(satz.SYMBOLE[static_cast<std::size_t>(code)], d.BREITE, d.HOEHE, Regel::Export);
        }
        // Points into the store, so it dies with it.
        return &*b;
    }
    return nullptr;
}

} // namespace Glyphen
