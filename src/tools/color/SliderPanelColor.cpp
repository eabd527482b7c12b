/*
 * Turns the three slider values into a colour to paint and a caption to print; the colour is
 * scaled by four, while the caption keeps the sliders' own numbers.
 */
#include "tools/color/SliderPanelColor.h"

#include "tools/ChannelCaption.h"
#include "tools/Numbers.h"

namespace tintory {

std::array<int, kChannelCount> SliderPanelColor(const SliderValues& sliders) {
    return {4 * sliders[Red], 4 * sliders[Green], 4 * sliders[Blue]};
}

std::string SliderPanelCaption(const SliderValues& sliders) {
    return ChannelsCaption(ShortestNumberText(double(sliders[Red])),
                           ShortestNumberText(double(sliders[Green])),
                           ShortestNumberText(double(sliders[Blue])), " ");
}

} // namespace tintory
