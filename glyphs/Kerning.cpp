/*
 * Looks up and edits kerning pairs in a sorted list. Reading and changing both find their place
 * through stelle, so the list passed in must already be sorted. kernSetzen edits a copy and
 * returns either the whole new list or a message.
 */
#include "glyphs/Kerning.hpp"

#include "glyphs/Windows1252.hpp"

#include <algorithm>
#include <string>

namespace Glyphen {
namespace {

// Leaves wert out of the order, so stelle can search with a 0 in its place. (65, 90) comes before
// (66, 10).
[[nodiscard]] bool kleiner(const Kernpaar& a, const Kernpaar& b)
{
    return a.links != b.links ? a.links < b.links : a.rechts < b.rechts;
}

[[nodiscard]] std::vector<Kernpaar>::const_iterator stelle(const std::vector<Kernpaar>& paare, int links, int rechts)
{
    return std::lower_bound(paare.begin(), paare.end(), Kernpaar{links, rechts, 0}, kleiner);
}

} // namespace

int kernwert(const std::vector<Kernpaar>& paare, int links, int rechts)
{
    const auto s = stelle(paare, links, rechts);
    return s != paare.end() && s->links == links && s->rechts == rechts ? s->wert : 0;
}

Ergebnis<std::vector<Kernpaar>> kernSetzen(const std::vector<Kernpaar>& paare, int links, int rechts, int wert)
{
    using E = Ergebnis<std::vector<Kernpaar>>;
    for (const int code : {links, rechts}) {
        if (code < 0 || code > 255) {
            return E::fehler("Der Code " + std::to_string(code) +
                             " eines Kerningpaars liegt nicht zwischen 0 und 255.");
        }
    }
    if (wert < -MAX_KERNWERT || wert > MAX_KERNWERT) {
        return E::fehler("Das Kerning " + std::to_string(wert) + " liegt nicht zwischen -" +
                         std::to_string(MAX_KERNWERT) + " und " + std::to_string(MAX_KERNWERT) + ".");
    }
    std::vector<Kernpaar> neu = paare;
    // The offset found in paare is valid in the copy too, and gives an iterator that can be
    // written through.
    const auto s = neu.begin() + (stelle(paare, links, rechts) - paare.begin());
    const bool da = s != neu.end() && s->links == links && s->rechts == rechts;
    if (wert == 0) {
        if (da) {
            neu.erase(s);
        }
    } else if (da) {
        s->wert = wert;
    } else if (neu.size() >= MAX_KERNPAARE) {
        // Checked only for a new pair: a full list can still have pairs changed or removed.
        return E::fehler("Mehr als " + std::to_string(MAX_KERNPAARE) + " Kerningpaare nimmt ein Satz nicht auf.");
    } else {
        neu.insert(s, Kernpaar{links, rechts, wert});
    }
    return neu;
}

std::string kernpaarText(int links, int rechts)
{
    // Codes 65 and 86 become the two bytes "AV"; the explicit length below keeps a code 0 from
    // ending the text.
    const char paar[2] = {static_cast<char>(links & 0xFF), static_cast<char>(rechts & 0xFF)};
    return "Kerning \xE2\x80\x9E" + sichtbarAlsUtf8(std::string_view(paar, 2)) + "\xE2\x80\x9C";
}

} // namespace Glyphen
