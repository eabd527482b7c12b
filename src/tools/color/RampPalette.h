#pragma once
// Ramp: the entries between two palette entries become an even ramp from the
// first to the last, the two ends unchanged.

#include "tools/ColorTables.h"

#include <optional>
#include <string>

namespace tintory {

enum class RampSpace {
    OkLab, // perceptually even steps: the ends interpolated in OKLab
    Rgb,   // plain steps of each channel
};

// What the Ramp dialog and tintory-cli ramp hand on.
struct RampParameters {
    int first = 32;
    int last = 255;
    RampSpace space = RampSpace::OkLab;
};

// Why first..last can be no ramp, or nothing when it can: both ends must be
// entries (0..255), the first below the last, with at least one entry between
// them. The dialog shows the text, tintory-cli names --range with it.
std::optional<std::string> RampRangeRefusal(int first, int last);

// Entry i of first < i < last takes the colour at t = (i - first) / (last - first)
// of the way from entry `first` to entry `last`, each channel rounded half to
// even to a 6-bit file value v (0..63) and stored as 4 v, the value a file
// byte v reads as, so that saving writes exactly v. The ends are read as the
// 6-bit values the views show (a file byte above 63 as 63) and left exactly as
// they were, bytes above 63 included.
//
// Rgb: each channel is e + (f - e) t of the ends' 6-bit values e and f.
// OkLab: each end's 6-bit value v is the sRGB value v / 63 (the file's 63 is
// full intensity); both ends go to OKLab, L, a and b are interpolated
// linearly, and the result goes back to sRGB, clamped to the gamut, and to the
// 6-bit value x * 63.
//
// A range that RampRangeRefusal refuses changes nothing.
void RampPalette(Palette& palette, int first, int last, RampSpace space);

} // namespace tintory
