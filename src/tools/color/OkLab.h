#pragma once
// OKLab, the perceptual colour space of Björn Ottosson: equal steps in it look
// like equal steps to the eye. Conversions to and from sRGB with channels in
// 0..1, through linear light, with his published matrices.

#include <array>

namespace tintory {

using SrgbColor = std::array<double, 3>;  // red, green, blue, 0..1, gamma-encoded
using OkLabColor = std::array<double, 3>; // L (0 black .. 1 white), a, b

OkLabColor OkLabOfSrgb(const SrgbColor& color);
// Channels that fall outside the sRGB gamut are clamped to 0..1.
SrgbColor SrgbOfOkLab(const OkLabColor& color);

} // namespace tintory
