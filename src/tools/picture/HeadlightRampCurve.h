#pragma once
// The colour map file's headlight ramp (its 128 tail bytes: how much of the
// player's headlight is lost at each step of distance) as a curve in a plot box.

#include "tools/picture/CurvePoint.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tintory {

constexpr int kHeadlightRampSize = 128;
using HeadlightRamp = std::array<uint8_t, kHeadlightRampSize>;

// The highest light of the plot: 31, or the ramp's largest value when a file
// holds more.
int RampTop(const HeadlightRamp& ramp);

// The 128 points of the curve in a plot of width x height pixels: step i at
// x = i * width / 127, value v at y = height * (1 - v / RampTop), so distance
// runs to the right and the light lost upwards, 0 on the bottom edge.
std::vector<CurvePoint> RampCurve(const HeadlightRamp& ramp, double width, double height);

} // namespace tintory
