#pragma once
// The main window's one-cell editor: points colour map cell (light, colour) at
// a new palette index typed into three text fields.

#include "tools/ColorTables.h"

#include <string>
#include <string_view>

namespace tintory {

// The message shown when any of the three numbers is out of range.
inline constexpr char kIllegalInputValues[] = "Illegal input values!";

struct ReplaceOutcome {
    bool applied = false;
    std::string refusal; // the message to show when not applied
};

// Each text is read with NumberAtStart (no number reads as 0). Colour and index
// must lie in 0..255 and light in 0..31: a number below 0 is refused as typed
// (-0.4), one above passes when it rounds into the range (255.4 as 255; 255.6
// and 255.5 are refused). A refusal changes nothing. Passing numbers are
// rounded half to even and ColorMap(light, colour) := index.
ReplaceOutcome ReplaceColorMapCell(ColorMap& colorMap, std::string_view colourText,
                                   std::string_view lightText, std::string_view indexText);

} // namespace tintory
