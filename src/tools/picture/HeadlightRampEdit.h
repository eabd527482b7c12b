#pragma once
// The rules of editing a headlight ramp: its presets, what makes a ramp one
// the game can use (128 values of 0..31, each at least the one before it), a
// point dragged on the curve, and the ramp written as 128 numbers in a text.

#include "tools/picture/HeadlightRampCurve.h"

#include <optional>
#include <string>

namespace tintory {

constexpr int kRampLightTop = 31;

// floor(i / 4): the ramp climbs one light every four steps, 0 to 31.
HeadlightRamp QuarterRamp();

// Why `ramp` is not a usable ramp ("step 5: 32 is above 31", "step 9: 3 is
// below step 8's 4"), or nothing when it is.
std::optional<std::string> RampFault(const HeadlightRamp& ramp);

// Why `value` typed at `step` cannot stand (outside 0..31, below the step
// before it or above the step after it), or nothing when it can.
std::optional<std::string> RampValueRefusal(const HeadlightRamp& ramp, int step, int value);

// The ramp with `step` dragged to `value` (clamped to 0..31): the steps before
// it that lie above the value are pulled down to it and the steps after it
// that lie below it are pushed up to it, so the ramp never decreases.
HeadlightRamp DragRampPoint(const HeadlightRamp& ramp, int step, int value);

struct RampPoint {
    int step;
    int value;
};
// The step and light under the point (x, y) of a plot of width x height
// pixels drawn by RampCurve with `top` as its highest light; points outside
// the plot give its nearest step and light.
RampPoint RampPointAt(double x, double y, double width, double height, int top);

struct RampText {
    std::optional<HeadlightRamp> ramp;
    std::string error; // set when ramp is empty
};
// 128 whole numbers separated by white space or commas, making a usable ramp.
// An error quotes at most the first 16 characters of a bad word.
RampText ParseRampText(const std::string& text);

} // namespace tintory
