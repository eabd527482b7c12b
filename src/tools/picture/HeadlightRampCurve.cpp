/*
 * Scales a ramp's bytes into plot coordinates, with the largest light on the top edge.
 */
#include "tools/picture/HeadlightRampCurve.h"

#include <algorithm>

namespace tintory {

namespace {
constexpr int kLightTop = 31;
}

int RampTop(const HeadlightRamp& ramp) {
    // The explicit int lets the byte be compared with the constant. The floor of 31 also keeps
    // RampCurve from dividing by zero on an all-zero ramp.
    return std::max<int>(kLightTop, *std::max_element(ramp.begin(), ramp.end()));
}

std::vector<CurvePoint> RampCurve(const HeadlightRamp& ramp, double width, double height) {
    const double top = RampTop(ramp);
    std::vector<CurvePoint> points;
    points.reserve(ramp.size());
    for (int i = 0; i < kHeadlightRampSize; ++i)
        points.push_back({i * width / (kHeadlightRampSize - 1), height * (1.0 - ramp[i] / top)});
    return points;
}

} // namespace tintory
