#include "glyphs/Metrik.hpp"

#include <algorithm>

namespace Glyphen {

std::string_view codepageName(Codepage codepage)
{
    for (const auto& e : CODEPAGES) {
        if (e.codepage == codepage) {
            return e.name;
        }
    }
    return CODEPAGES.front().name;
}

std::optional<Codepage> codepageAusName(std::string_view name)
{
    const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& e : CODEPAGES) {
        if (std::ranges::equal(e.name, name, [&](char a, char b) { return klein(a) == klein(b); })) {
            return e.codepage;
        }
    }
    return std::nullopt;
}

bool Metrik::standard() const
{
    return *this == Metrik{};
}

} // namespace Glyphen
