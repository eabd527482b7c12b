// Where a window opens beside the main window: the side with more room, on
// the screen whole, clear of open dialogs and of the main window's inspector.
#include "tools/fields/WindowPlacement.h"

#include <gtest/gtest.h>

namespace tintory {

// How a failing case shows a place.
std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

TEST(PlaceWindowBeside, TakesTheBestPlaceBesideTheWindow) {
    const ScreenRect screen{0, 0, 1920, 1000};
    struct Case {
        const char* name;
        ScreenRect beside, inspector;
        std::vector<ScreenRect> dialogs;
        int width, height, leastWidth, leastHeight;
        ScreenRect expected;
    };
    const Case cases[] = {
        {"room on the right", {100, 50, 800, 600}, {}, {}, 600, 500, 300, 200, {908, 50, 600, 500}},
        {"more room on the left",
         {1000, 50, 800, 600},
         {},
         {},
         600,
         500,
         300,
         200,
         {392, 50, 600, 500}},
        {"as much room either side: the right, narrowed to it",
         {560, 200, 800, 600},
         {},
         {},
         600,
         500,
         300,
         200,
         {1368, 200, 552, 500}},
        // A window asking more than a 1000-pixel screen is made as high as it.
        {"taller than the screen",
         {0, 0, 1100, 900},
         {},
         {},
         720,
         1200,
         400,
         1100,
         {1108, 0, 720, 1000}},
        // Neither side has room: the right covers more of the main window
        // than the left, but the left would lie over the inspector.
        {"no room either side: clear of the inspector",
         {200, 0, 1600, 1000},
         {200, 30, 80, 300},
         {},
         600,
         500,
         300,
         200,
         {1620, 0, 300, 500}},
        {"a dialog on the right: below, shortened to the room",
         {100, 50, 800, 600},
         {},
         {{908, 50, 400, 400}},
         600,
         500,
         300,
         200,
         {100, 658, 600, 342}},
    };
    for (const Case& c : cases) {
        const PlacementRequest request{screen,  c.beside, c.inspector,  c.dialogs,
                                       c.width, c.height, c.leastWidth, c.leastHeight};
        EXPECT_EQ(PlaceWindowBeside(request), c.expected) << c.name;
    }
}

TEST(PlaceWindowBeside, KeepsTheWindowWhollyOnAScreenThatDoesNotStartAtZero) {
    // A second screen left of the first, its task bar at the top.
    const ScreenRect screen{-1280, 40, 1280, 984};
    for (const ScreenRect beside :
         {ScreenRect{-1280, 40, 1280, 984}, ScreenRect{-1300, 0, 200, 200},
          ScreenRect{-100, 900, 400, 400}}) {
        const ScreenRect place = PlaceWindowBeside({screen, beside, {}, {}, 1400, 1100, 500, 400});
        EXPECT_GE(place.left, screen.left) << beside;
        EXPECT_GE(place.top, screen.top) << beside;
        EXPECT_LE(place.right(), screen.right()) << beside;
        EXPECT_LE(place.bottom(), screen.bottom()) << beside;
        EXPECT_GE(place.width, 500) << beside;
        EXPECT_GE(place.height, 400) << beside;
    }
}

} // namespace
} // namespace tintory
