/*
 * Composes the captions for a palette entry, a picture index and a colour map cell. Those that
 * show a colour share one helper, which puts the stored channels on the file's scale, and differ
 * in the text before it and in the separator.
 */
#include "tools/InspectionCaptions.h"

#include "tools/Numbers.h"

namespace tintory {

namespace {

constexpr char kLineBreak = '\r';

std::string FileScale(int16_t channel) {
    return ShortestNumberText(float(channel) / 4.0f);
}

std::string ChannelsText(const Palette& palette, int entry, const std::string& separator) {
    return "R:" + FileScale(palette(entry, Red)) + separator +
           "G:" + FileScale(palette(entry, Green)) + separator +
           "B:" + FileScale(palette(entry, Blue));
}

} // namespace

std::string PaletteEntryCaption(const Palette& palette, int entry) {
    return ChannelsText(palette, entry, std::string(1, kLineBreak));
}

std::string PictureIndexCaption(const Palette& palette, int index) {
    return "Index " + std::to_string(index) + "   " + ChannelsText(palette, index, "  ");
}

std::string IndexAtLightCaption(const Palette& palette, const ColorMap& colorMap, int light,
                                int index) {
    // The cell holds a palette index, so the channels shown are those of the entry drawn at this
    // light, not those of `index` itself.
    const int entry = colorMap(light, index);
    return "At light " + std::to_string(light) + ": " + std::to_string(entry) + "   " +
           ChannelsText(palette, entry, "  ");
}

std::string ColorMapCellCaption(int colour, int light) {
    // The divisor is 31, the highest light, so that light 31 reads 100. Light 16 gives 51.6, shown
    // as 52.
    const double percent = RoundHalfEven(light * 100.0 / (kLightCount - 1));
    return "Ref:" + std::to_string(colour) + kLineBreak + "Lig:" + std::to_string(light) +
           kLineBreak + "Lig(%):" + ShortestNumberText(percent);
}

} // namespace tintory
