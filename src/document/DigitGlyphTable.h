#pragma once
// The digit glyphs as the view drawing takes them.

#include "tools/ViewDrawing.h"

#include <QString>
#include <array>

namespace tintory {

DigitGlyphTable ToDigitGlyphTable(const std::array<QString, 10>& glyphs);

} // namespace tintory
