#pragma once
// Where the main window's two views go for a given client area: the palette
// view fills the upper half right of the fixed control column, the colour map
// view the lower half with a 10-pixel margin left and right.

namespace tintory {

struct ViewPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct ViewPlaces {
    ViewPlace palette;
    ViewPlace colorMap;
};

// W and H are the client area's width and height in pixels. Palette view: left
// 80, top 10, W - 80 by H / 2 - 10; colour map view: left 10, top H / 2 + 10,
// W - 20 by H / 2 - 10. A client too small for a view gives it a size of 0.
ViewPlaces LayoutViews(double clientWidth, double clientHeight);

// A place in whole pixels, each value rounded to the nearest (halves to even),
// as a widget takes it.
struct PixelPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
PixelPlace WholePixels(const ViewPlace& place);

} // namespace tintory
