#include "tools/color/DesaturatePalette.h"

#include "tools/Numbers.h"

namespace tintory {

void DesaturatePalette(Palette& palette) {
    for (int e = 0; e < kPaletteSize; ++e) {
        const int sum = palette(e, Red) + palette(e, Green) + palette(e, Blue);
        // A third never ends in a half, so the rounding rule never has to choose.
        const int16_t grey = ToolChannel(int(RoundHalfEven(sum / 3.0)));
        for (int k = 0; k < kChannelCount; ++k)
            palette(e, k) = grey;
    }
}

} // namespace tintory
