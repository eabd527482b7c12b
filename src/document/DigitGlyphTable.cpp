/*
 * Converts ten digit glyphs from QString to UTF-8 strings, each keeping its index.
 */
#include "document/DigitGlyphTable.h"

namespace tintory {

DigitGlyphTable ToDigitGlyphTable(const std::array<QString, 10>& glyphs) {
    DigitGlyphTable table;
    for (size_t d = 0; d < glyphs.size(); ++d)
        table[d] = glyphs[d].toStdString();
    return table;
}

} // namespace tintory
