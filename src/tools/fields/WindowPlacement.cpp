/*
 * Chooses a window's place by building four candidate rectangles around another window and taking
 * the one with the lowest cost. Candidates are fitted to the screen first and compared afterwards,
 * so the overlap that moving them back onto the screen causes is counted.
 */
#include "tools/fields/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace tintory {

namespace {

// The area two rectangles share, in pixels. Edges that merely touch give a width or height of 0,
// and separate rectangles a negative one; both count as no overlap. The product is widened to 64
// bits before multiplying.
int64_t Covered(const ScreenRect& a, const ScreenRect& b) {
    const int width = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const int height = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? int64_t(width) * height : 0;
}

// A window of `width` x `height` no smaller than the least size nor larger
// than the screen, at (left, top) or, where `endsAtLeft` or `endsAtTop` is set, with its right
// or bottom edge there; moved onto the screen.
ScreenRect OnScreen(const PlacementRequest& r, int left, int top, int width, int height,
                    bool endsAtLeft = false, bool endsAtTop = false) {
    const ScreenRect& screen = r.screen;
    // The least size is applied before the screen's limit, so the screen wins when the two
    // conflict.
    ScreenRect place{left, top, std::min(std::max(width, r.leastWidth), screen.width),
                     std::min(std::max(height, r.leastHeight), screen.height)};
    // The shift uses the final width, which may exceed the room asked for, so the right edge lands
    // on the given position.
    if (endsAtLeft)
        place.left -= place.width;
    if (endsAtTop)
        place.top -= place.height;
    // The size was capped to the screen above, which keeps the upper bound of the clamp from
    // falling below the lower one.
    place.left = std::clamp(place.left, screen.left, screen.right() - place.width);
    place.top = std::clamp(place.top, screen.top, screen.bottom() - place.height);
    return place;
}

} // namespace

ScreenRect PlaceWindowBeside(const PlacementRequest& r) {
    const ScreenRect& beside = r.beside;
    // A room is negative when the other window reaches to within the gap of the screen's edge or
    // beyond; the least size then takes over in OnScreen.
    const int roomRight = r.screen.right() - (beside.right() + kPlacementGap);
    const int roomLeft = beside.left - kPlacementGap - r.screen.left;
    const int roomBelow = r.screen.bottom() - (beside.bottom() + kPlacementGap);
    const int roomAbove = beside.top - kPlacementGap - r.screen.top;
    const int width = std::min(r.width, r.screen.width);
    const int height = std::min(r.height, r.screen.height);
    const ScreenRect right =
        OnScreen(r, beside.right() + kPlacementGap, beside.top, std::min(width, roomRight), height);
    // With 92 pixels of room and a least width of 400, the place becomes 400 wide, starts 308
    // pixels off the screen and is moved back onto it, covering part of the other window.
    const ScreenRect left = OnScreen(r, beside.left - kPlacementGap, beside.top,
                                     std::min(width, roomLeft), height, true);
    const bool leftFirst = roomLeft > roomRight;
    const ScreenRect candidates[] = {
        leftFirst ? left : right,
        leftFirst ? right : left,
        OnScreen(r, beside.left, beside.bottom() + kPlacementGap, width,
                 std::min(height, roomBelow)),
        OnScreen(r, beside.left, beside.top - kPlacementGap, width, std::min(height, roomAbove),
                 false, true),
    };
    const auto cost = [&](const ScreenRect& place) {
        int64_t dialogs = 0;
        for (const ScreenRect& dialog : r.dialogs)
            dialogs += Covered(place, dialog);
        // Tuples compare from the first element on, so a single pixel of a dialog outweighs any
        // overlap with the other two.
        return std::make_tuple(dialogs, Covered(place, r.keepClearOfSide), Covered(place, beside));
    };
    ScreenRect best = candidates[0];
    // The strict comparison keeps the earlier candidate on a tie, which makes the order of the
    // array the order of preference.
    for (const ScreenRect& candidate : candidates)
        if (cost(candidate) < cost(best))
            best = candidate;
    return best;
}

} // namespace tintory
