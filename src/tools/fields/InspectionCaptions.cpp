#include "tools/fields/InspectionCaptions.h"

#include "tools/Numbers.h"
#include "tools/fields/ChannelCaption.h"

namespace tintory {

namespace {

std::string ChannelsText(const Palette& palette, int entry, const std::string& separator) {
    return ChannelsCaption(QuarterChannelText(palette(entry, Red)),
                           QuarterChannelText(palette(entry, Green)),
                           QuarterChannelText(palette(entry, Blue)), separator);
}

} // namespace

std::string PaletteEntryCaption(const Palette& palette, int entry) {
    return ChannelsText(palette, entry, std::string(1, kCaptionBreak));
}

std::string PictureIndexCaption(const Palette& palette, int index) {
    return "Index " + std::to_string(index) + "   " + ChannelsText(palette, index, "  ");
}

std::string IndexAtLightCaption(const Palette& palette, const ColorMap& colorMap, int light,
                                int index) {
    const int entry = colorMap(light, index);
    return "At light " + std::to_string(light) + ": " + std::to_string(entry) + "   " +
           ChannelsText(palette, entry, "  ");
}

std::string ColorMapCellCaption(int colour, int light) {
    const double percent = RoundHalfEven(light * 100.0 / (kLightCount - 1));
    return "Ref:" + std::to_string(colour) + kCaptionBreak + "Lig:" + std::to_string(light) +
           kCaptionBreak + "Lig(%):" + ShortestNumberText(percent);
}

} // namespace tintory
