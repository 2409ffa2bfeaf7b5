/*
 * Keeps the extra glyphs in one list sorted by code point, without repeats. Lookup, removal and
 * ranges search it by bisection and so rely on that order, which `alleSetzen` checks and
 * `einsetzen` preserves. Both of these ask `abgelehnt`, which keeps out characters that the given
 * code page already holds, so that a character has one home.
 */
#include "glyphs/Zusatzglyphen.hpp"

#include <algorithm>
#include <cstdio>

namespace Glyphen {
namespace {

[[nodiscard]] bool kleiner(const Zusatzglyphe& g, char32_t c)
{
    return g.codepunkt < c;
}

} // namespace

std::string codepunktText(char32_t c)
{
    char puffer[16];
    // At least four digits: 0x41 gives U+0041, 0x1F600 gives U+1F600. Eight hex digits still fit
    // the 16 bytes.
    std::snprintf(puffer, sizeof puffer, "U+%04X", static_cast<unsigned>(c));
    return puffer;
}

std::optional<int> codeDerSeite(Codeseite seite, char32_t codepunkt)
{
    const auto c = code(seite, codepunkt);
    if (!c) {
        return std::nullopt;
    }
    return static_cast<int>(*c);
}

const Zusatzglyphe* Zusatzglyphen::finden(char32_t codepunkt) const
{
    const auto it = std::lower_bound(glyphen_.begin(), glyphen_.end(), codepunkt, kleiner);
    // The search gives the first glyph not below the code point, which may be a larger one or the
    // end, hence both tests.
    return it != glyphen_.end() && it->codepunkt == codepunkt ? &*it : nullptr;
}

Zusatzglyphe* Zusatzglyphen::finden(char32_t codepunkt)
{
    // The cast is allowed because this object is not const. Callers must leave `codepunkt` alone,
    // or the order breaks.
    return const_cast<Zusatzglyphe*>(static_cast<const Zusatzglyphen&>(*this).finden(codepunkt));
}

namespace {

// Why a character cannot be an extra glyph; nothing when it can.
[[nodiscard]] std::optional<std::string> abgelehnt(char32_t c, Codeseite seite)
{
    if (!unicodeSkalar(c)) {
        return codepunktText(c) + " ist kein Unicode-Zeichen (h\xC3\xB6"
                                  "chstens U+10FFFF, keine Surrogate)";
    }
    if (const auto eigener = codeDerSeite(seite, c)) {
        return codepunktText(c) + " ist Code " + std::to_string(*eigener) + " der Codepage " +
               std::string(codeseitenName(seite)) + "; seine Glyphe ist die dieses Codes";
    }
    return std::nullopt;
}

} // namespace

Status Zusatzglyphen::alleSetzen(Liste&& glyphen, Codeseite seite)
{
    for (std::size_t k = 0; k < glyphen.size(); ++k) {
        if (const auto warum = abgelehnt(glyphen[k].codepunkt, seite)) {
            return Status::fehler(*warum);
        }
        // Equal neighbours are refused too. The list is taken over after the last check, so a
        // refusal leaves the old one in place.
        if (k > 0 && glyphen[k - 1].codepunkt >= glyphen[k].codepunkt) {
            return Status::fehler(codepunktText(glyphen[k].codepunkt) + " steht nicht nach " +
                                  codepunktText(glyphen[k - 1].codepunkt));
        }
    }
    glyphen_ = std::move(glyphen);
    return erledigt();
}

Status Zusatzglyphen::einsetzen(Zusatzglyphe glyphe, Codeseite seite)
{
    const char32_t c = glyphe.codepunkt;
    if (const auto warum = abgelehnt(c, seite)) {
        return Status::fehler(*warum);
    }
    // Glyphs that arrive in ascending order are appended without a search.
    if (glyphen_.empty() || glyphen_.back().codepunkt < c) {
        if (glyphen_.size() >= MAX_ZUSATZGLYPHEN) {
            return Status::fehler("mehr Zeichen gibt es nicht");
        }
        glyphen_.push_back(std::move(glyphe));
        return erledigt();
    }
    const auto it = std::lower_bound(glyphen_.begin(), glyphen_.end(), c, kleiner);
    if (it != glyphen_.end() && it->codepunkt == c) {
        *it = std::move(glyphe);
    } else {
        glyphen_.insert(it, std::move(glyphe));
    }
    return erledigt();
}

bool Zusatzglyphen::entfernen(char32_t codepunkt)
{
    const auto it = std::lower_bound(glyphen_.begin(), glyphen_.end(), codepunkt, kleiner);
    if (it == glyphen_.end() || it->codepunkt != codepunkt) {
        return false;
    }
    glyphen_.erase(it);
    return true;
}

// These are the stored characters that `alleSetzen` would refuse under `seite`; nothing is removed
// here.
std::vector<char32_t> Zusatzglyphen::mitCodeIn(Codeseite seite) const
{
    std::vector<char32_t> aus;
    for (const auto& g : glyphen_) {
        if (codeDerSeite(seite, g.codepunkt)) {
            aus.push_back(g.codepunkt);
        }
    }
    return aus;
}

std::span<const Zusatzglyphe> Zusatzglyphen::bereich(char32_t von, char32_t bis) const
{
    if (von > bis) {
        return {};
    }
    // Both limits belong to the range: from the first glyph not below `von` up to the first above
    // `bis`. The span views the list itself, so it must not be used after a change to it.
    const auto a = std::lower_bound(glyphen_.begin(), glyphen_.end(), von, kleiner);
    const auto e =
        std::upper_bound(a, glyphen_.end(), bis, [](char32_t c, const Zusatzglyphe& g) { return c < g.codepunkt; });
    return {a, e};
}

} // namespace Glyphen
