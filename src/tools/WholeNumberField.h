#pragma once
// Text fields whose operation takes whole numbers (the colour ranges of the
// distance haze and the zero-light filter).

#include "tools/ColorRange.h"

#include <string_view>

namespace tintory {

// The number at the start of the text (NumberAtStart: no number reads as 0),
// rounded half to even and held within lowest..highest, so "2.5" reads as 2,
// "6.5" as 6, "1e99" as `highest` and "-1e99" as `lowest`.
int WholeNumberAtStart(std::string_view text, int lowest, int highest);

// The "Starting color" and "End color" fields of the haze and filter dialogs:
// each end read with WholeNumberAtStart within kLowestRangeEnd..kHighestRangeEnd,
// the ends tintory-cli's --colors accepts. Neither end is clamped to the
// palette nor checked against the other.
ColorRange ReadColorRange(std::string_view firstText, std::string_view lastText);

} // namespace tintory
