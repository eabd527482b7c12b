#pragma once
// The nearest-colour search that the colour map calculation, the distance haze
// and the zero-light filter share, in its plain form: every candidate is
// measured, one after the other. This is the definition the fast search in
// NearestColorSearch.h must agree with in every case. Beside it the engine
// rule's search by squared distance, the definition SumOrderedCandidates'
// search by squares agrees with.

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

// The engine rule's search: the entry among `firstCandidate`..255 with the
// smallest squared distance (SquaredDistance) to the whole-number target,
// the lowest index winning among equal distances.
int FindNearestBySquares(const Palette& palette, int red, int green, int blue, int firstCandidate);

// (red - R)² + (green - G)² + (blue - B)².
inline int SquaredDistance(int red, int green, int blue, int entryRed, int entryGreen,
                           int entryBlue) {
    return (red - entryRed) * (red - entryRed) + (green - entryGreen) * (green - entryGreen) +
           (blue - entryBlue) * (blue - entryBlue);
}

} // namespace tintory
