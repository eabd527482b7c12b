#pragma once
// The nearest-colour search that the colour map calculation, the distance haze
// and the zero-light filter share, in its plain form: every candidate is
// measured, one after the other. This is the definition the fast search in
// NearestColorSearch.h must agree with in every case.

#include "tools/ColorTables.h"

#include <cmath>

namespace tintory {

// The entry among `firstCandidate`..255 (firstCandidate in 0..255) nearest to
// the target (red, green, blue): the smallest |red - R| + |green - G| +
// |blue - B|, added in that order in double precision, the lowest index
// winning among equal distances. The first candidate is always the
// provisional best, so even a palette with channels far above 255 gives an
// index of the candidate range.
int FindNearestColor(const Palette& palette, double red, double green, double blue,
                     int firstCandidate);

// The distance that FindNearestColor compares, exactly as it computes it.
inline double ColorDistance(double red, double green, double blue, double entryRed,
                            double entryGreen, double entryBlue) {
    return std::fabs(red - entryRed) + std::fabs(green - entryGreen) + std::fabs(blue - entryBlue);
}

} // namespace tintory
