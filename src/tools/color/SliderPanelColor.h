#pragma once
// The arithmetic of the colour slider panel shared by the tone, haze and filter
// dialogs: three sliders 0..63 in the 6-bit units of the palette file.

#include "tools/ColorTables.h"

#include <array>
#include <string>

namespace tintory {

constexpr int kSliderPanelMaximum = 63;

using SliderValues = std::array<int, kChannelCount>; // red, green, blue slider values

// The panel's colour on the palette's 0..255 scale: four times each slider
// value, so all sliders at 63 give (252, 252, 252), not white.
std::array<int, kChannelCount> SliderPanelColor(const SliderValues& sliders);

// The value label: the raw slider values, "R:63 G:0 B:12".
std::string SliderPanelCaption(const SliderValues& sliders);

} // namespace tintory
