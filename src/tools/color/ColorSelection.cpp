/*
 * Converts between stored channels and slider positions, shades the brightness strip, words the
 * two captions and writes the chosen colour into the palette. Positions run opposite to
 * brightness, and one slider step is worth four channel units.
 */
#include "tools/color/ColorSelection.h"

#include "tools/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tintory {

int SliderPosition(int channel) {
    const double position = RoundHalfEven(kSliderSteps - channel / 4.0);
    return int(std::clamp(position, 0.0, double(kSliderSteps)));
}

int SliderChannel(int position) {
    // Going through the sliders loses detail: channel 6 stands at position 62, which gives back 4.
    return 4 * (kSliderSteps - position);
}

DrawingColor FountainColor(int red, int green, int blue, int row) {
    const int scale = 255 - row;
    // The division by 256 is done in double so that the rounding sees the fraction: channel 252 in
    // row 0 gives 251.02, stored as 251.
    auto scaled = [scale](int channel) { return int(RoundHalfEven(scale * channel / 256.0)); };
    return MakeDrawingColor(scaled(red), scaled(green), scaled(blue));
}

void DrawFountain(const PixelBuffer& buffer, const RgbColor& base) {
    for (int row = 0; row < kFountainRows; ++row)
        DrawRow(buffer, 0, buffer.width, row, FountainColor(base.red, base.green, base.blue, row));
}

namespace {

std::string WholeQuarterText(int channel) {
    return ShortestNumberText(std::floor(channel / 4.0));
}

} // namespace

std::string OldColorCaption(int red, int green, int blue) {
    return std::string("Original color:") + kCaptionBreak +
           ChannelsCaption(QuarterChannelText(red), QuarterChannelText(green),
                           QuarterChannelText(blue), " ");
}

std::string NewColorCaption(int red, int green, int blue) {
    return std::string("New color:") + kCaptionBreak +
           ChannelsCaption(WholeQuarterText(red), WholeQuarterText(green), WholeQuarterText(blue),
                           " ");
}

void SetEntryColor(Palette& palette, const EntryColor& edit) {
    // Channels are stored as given, with no clamping here.
    palette(edit.entry, Red) = int16_t(edit.color.red);
    palette(edit.entry, Green) = int16_t(edit.color.green);
    palette(edit.entry, Blue) = int16_t(edit.color.blue);
}

} // namespace tintory
