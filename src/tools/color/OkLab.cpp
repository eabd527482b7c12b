/*
 * Converts colours between gamma-encoded sRGB and OKLab. On the way in each channel is decoded to
 * linear light, the three are mixed, cube-rooted and mixed again; the way back undoes those steps
 * in reverse order, cubing where the other takes roots. The matrices are rounded decimals, so a
 * round trip comes back close to its start, not bit for bit.
 */
#include "tools/color/OkLab.h"

#include <algorithm>
#include <cmath>

namespace tintory {

namespace {

// Near black the curve is a straight line; above it a power, so 0.5 decodes to about 0.214.
double LinearOfEncoded(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double EncodedOfLinear(double value) {
    return value <= 0.0031308 ? 12.92 * value : 1.055 * std::pow(value, 1 / 2.4) - 0.055;
}

} // namespace

OkLabColor OkLabOfSrgb(const SrgbColor& color) {
    const double r = LinearOfEncoded(color[0]);
    const double g = LinearOfEncoded(color[1]);
    const double b = LinearOfEncoded(color[2]);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

SrgbColor SrgbOfOkLab(const OkLabColor& color) {
    const double lightness = color[0];
    const double a = color[1];
    const double b = color[2];
    const double l = std::pow(lightness + 0.3963377774 * a + 0.2158037573 * b, 3);
    const double m = std::pow(lightness - 0.1055613458 * a - 0.0638541728 * b, 3);
    const double s = std::pow(lightness - 0.0894841775 * a - 1.2914855480 * b, 3);
    const double linear[3] = {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
                              -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
                              -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
    SrgbColor encoded{};
    // Clamped while still linear, so the power in EncodedOfLinear never gets a negative base.
    for (int k = 0; k < 3; ++k)
        encoded[k] = EncodedOfLinear(std::clamp(linear[k], 0.0, 1.0));
    return encoded;
}

} // namespace tintory
