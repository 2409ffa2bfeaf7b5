/*
 * Compares all fields with a fresh Metrik, so kept unknown lines count too.
 */
#include "glyphs/Metrik.hpp"

namespace Glyphen {

bool Metrik::standard() const
{
    return *this == Metrik{};
}

} // namespace Glyphen
