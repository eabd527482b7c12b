#include "tools/color/DesaturatePalette.h"

#include "tools/color/ColorRange.h"

namespace tintory {

namespace {

// numerator / denominator rounded to the nearest whole number, an exact half
// going to the even neighbour; denominator > 0.
int DivideRoundHalfEven(int numerator, int denominator) {
    int quotient = numerator / denominator;
    int remainder = numerator % denominator;
    if (remainder < 0) { // towards minus infinity, so that 0 <= remainder < denominator
        --quotient;
        remainder += denominator;
    }
    const int twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

} // namespace

void DesaturatePalette(Palette& palette, const DesaturateParameters& parameters) {
    const ColorRange range{parameters.first, parameters.last};
    const int amount = parameters.amount;
    for (int e = range.begin(); e <= range.end(); ++e) {
        // A third never ends in a half, so the rounding rule never has to choose.
        const int sum = palette(e, Red) + palette(e, Green) + palette(e, Blue);
        const int grey = ToolChannel(DivideRoundHalfEven(sum, 3));
        for (int k = 0; k < kChannelCount; ++k) {
            // In 32 bits: channels read from a file reach 1020, and 1020 x 100
            // does not fit the 16 bits of a stored channel.
            const int channel = palette(e, k);
            palette(e, k) =
                ToolChannel(DivideRoundHalfEven(channel * (100 - amount) + grey * amount, 100));
        }
    }
}

} // namespace tintory
