/*
 * Builds channel captions from ready pieces; the separator decides how the three channels are set
 * apart.
 */
#include "tools/ChannelCaption.h"

#include "tools/Numbers.h"

namespace tintory {

std::string QuarterChannelText(int channel) {
    // Dividing by 4.0f keeps the fraction: 255 gives 63.75, where integer division would give 63.
    return ShortestNumberText(float(channel) / 4.0f);
}

std::string ChannelsCaption(const std::string& red, const std::string& green,
                            const std::string& blue, const std::string& separator) {
    return "R:" + red + separator + "G:" + green + separator + "B:" + blue;
}

} // namespace tintory
