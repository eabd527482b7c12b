/*
 * Builds the inspector's and compare view's texts from palette entries, colour map cells and
 * comparison counts. The palette readouts share one helper and differ only in their lead text and
 * in what separates the channels: a carriage return under the swatch, two spaces in the one-line
 * forms. Indices are passed to the tables as they come, with no range check here.
 */
#include "tools/fields/InspectionCaptions.h"

#include "tools/ChannelCaption.h"
#include "tools/Numbers.h"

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
    // The channels shown are those of the entry the map puts in place of the index at this light,
    // not those of the index itself.
    const int entry = colorMap(light, index);
    return "At light " + std::to_string(light) + ": " + std::to_string(entry) + "   " +
           ChannelsText(palette, entry, "  ");
}

std::string ColorMapCellCaption(int colour, int light) {
    // The factor 100.0 keeps the division in floating point: light 16 gives 51.6 and shows as 52,
    // and light 31 gives exactly 100.
    const double percent = RoundHalfEven(light * 100.0 / (kLightCount - 1));
    return "Ref:" + std::to_string(colour) + kCaptionBreak + "Lig:" + std::to_string(light) +
           kCaptionBreak + "Lig(%):" + ShortestNumberText(percent);
}

std::string ComparisonCaption(const std::string& otherName, int differingCells) {
    const std::string head = "Compared with " + otherName + ": ";
    if (differingCells == 0)
        return head + "no cell differs";
    // The total is fixed text, 32 lights times 256 colours, so it does not follow a change of the
    // table size.
    return head + std::to_string(differingCells) + " of 8,192 cells " +
           (differingCells == 1 ? "differs" : "differ");
}

std::string ComparedCellCaption(int colour, int light, int here, int there) {
    const std::string head =
        "Light " + std::to_string(light) + ", colour " + std::to_string(colour) + ": ";
    if (here == there)
        return head + std::to_string(here) + " in both";
    return head + std::to_string(here) + " here, " + std::to_string(there) + " there";
}

} // namespace tintory
