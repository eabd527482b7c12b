#pragma once
// Where a window opens beside another one (the light preview or the Check
// window beside the main window), in screen pixels with the window frames
// included.

#include <vector>

namespace tintory {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }  // one past the last column
    int bottom() const { return top + height; } // one past the last row
    bool operator==(const ScreenRect& other) const {
        return left == other.left && top == other.top && width == other.width &&
               height == other.height;
    }
};

struct PlacementRequest {
    ScreenRect screen;          // the screen's available area
    ScreenRect beside;          // the window to open beside
    ScreenRect keepClearOfSide; // a part of `beside` to cover last (its inspector); may be empty
    std::vector<ScreenRect> dialogs; // open windows to cover even less
    int width = 0;                   // the size the window asks for
    int height = 0;
    int leastWidth = 0; // the size it cannot be made smaller than
    int leastHeight = 0;
};

// The gap left between the window and the one it opens beside.
constexpr int kPlacementGap = 8;

// The places beside `beside` are tried in this order: the side with more room
// (right on a tie), the other side, below, above; each is narrowed or
// shortened to the room there (not below the least size) and moved onto the
// screen, and is never larger than the screen. Of those the first place wins
// that covers least of the dialogs, then least of `keepClearOfSide`, then
// least of `beside`.
ScreenRect PlaceWindowBeside(const PlacementRequest& request);

} // namespace tintory
