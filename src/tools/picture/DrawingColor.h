#pragma once
// A drawing colour as the pictures of the program hold it: one whole number,
// red + 256 * green + 65536 * blue, each channel 0..255.

#include <cstdint>

namespace tintory {

using DrawingColor = int32_t;

struct RgbColor {
    int red;
    int green;
    int blue;

    friend bool operator==(const RgbColor& a, const RgbColor& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    friend bool operator!=(const RgbColor& a, const RgbColor& b) { return !(a == b); }
};

constexpr DrawingColor MakeDrawingColor(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}
constexpr DrawingColor MakeDrawingColor(const RgbColor& color) {
    return MakeDrawingColor(color.red, color.green, color.blue);
}

// The three channels of a drawing colour (0..16777215).
constexpr RgbColor SplitColor(DrawingColor color) {
    return RgbColor{color % 256, (color % 65536) / 256, color / 65536};
}

} // namespace tintory
