/*
 * Splits the client area at half its height between two views, then rounds a place to whole pixels
 * as a separate step. A client of 800 x 600 gives 720 x 290 at (80, 10) and 780 x 290 at (10,
 * 310).
 */
#include "tools/fields/ViewLayout.h"

#include "tools/Numbers.h"

#include <algorithm>

namespace tintory {

ViewPlaces LayoutViews(double clientWidth, double clientHeight) {
    const double half = clientHeight / 2;
    ViewPlaces places;
    places.palette = {80, 10, std::max(clientWidth - 80, 0.0), std::max(half - 10, 0.0)};
    places.colorMap = {10, half + 10, std::max(clientWidth - 20, 0.0), std::max(half - 10, 0.0)};
    return places;
}

PixelPlace WholePixels(const ViewPlace& place) {
    return {int(RoundHalfEven(place.left)), int(RoundHalfEven(place.top)),
            int(RoundHalfEven(place.width)), int(RoundHalfEven(place.height))};
}

} // namespace tintory
