#pragma once

#include <QIcon>

// The window icon: a small black glyph on a white pixel grid, drawn at the sizes a
// title bar and a task bar ask for.
namespace Programmsymbol {

[[nodiscard]] QIcon symbol();

} // namespace Programmsymbol
