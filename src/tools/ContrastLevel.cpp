#include "tools/ContrastLevel.h"

namespace tintory {

namespace {
constexpr int kDarkestChannelSum = 284; // the brightest colour that still takes white text
} // namespace

int ContrastLevel(int red, int green, int blue) {
    return red + green + blue <= kDarkestChannelSum ? 255 : 0;
}

int ContrastLevel(const Palette& palette, int entry) {
    return ContrastLevel(palette(entry, Red), palette(entry, Green), palette(entry, Blue));
}

} // namespace tintory
