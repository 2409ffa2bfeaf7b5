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
    return it != glyphen_.end() && it->codepunkt == codepunkt ? &*it : nullptr;
}

Zusatzglyphe* Zusatzglyphen::finden(char32_t codepunkt)
{
    return const_cast<Zusatzglyphe*>(static_cast<const Zusatzglyphen&>(*this).finden(codepunkt));
}

Status Zusatzglyphen::einsetzen(Zusatzglyphe glyphe, Codeseite seite)
{
    const char32_t c = glyphe.codepunkt;
    if (!unicodeSkalar(c)) {
        return Status::fehler(codepunktText(c) + " ist kein Unicode-Zeichen (h\xC3\xB6"
                                                 "chstens U+10FFFF, keine Surrogate)");
    }
    if (const auto eigener = codeDerSeite(seite, c)) {
        return Status::fehler(codepunktText(c) + " ist Code " + std::to_string(*eigener) + " der Codepage " +
                              std::string(codeseitenName(seite)) + "; seine Glyphe ist die dieses Codes");
    }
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

std::span<const Zusatzglyphe> Zusatzglyphen::bereich(char32_t von, char32_t bis) const
{
    if (von > bis) {
        return {};
    }
    const auto a = std::lower_bound(glyphen_.begin(), glyphen_.end(), von, kleiner);
    const auto e =
        std::upper_bound(a, glyphen_.end(), bis, [](char32_t c, const Zusatzglyphe& g) { return c < g.codepunkt; });
    return {a, e};
}

} // namespace Glyphen
