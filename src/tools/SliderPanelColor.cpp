/*
 * Turns the three slider values into a colour, each channel four times its slider, and into a
 * caption that shows the values unscaled.
 */
#include "tools/SliderPanelColor.h"

#include "tools/Numbers.h"

namespace tintory {

std::array<int, kChannelCount> SliderPanelColor(const SliderValues& sliders) {
    return {4 * sliders[Red], 4 * sliders[Green], 4 * sliders[Blue]};
}

std::string SliderPanelCaption(const SliderValues& sliders) {
    return "R:" + ShortestNumberText(double(sliders[Red])) +
           " G:" + ShortestNumberText(double(sliders[Green])) +
           " B:" + ShortestNumberText(double(sliders[Blue]));
}

} // namespace tintory
