#pragma once
// A point of a curve plotted on a drawing surface, in pixel units.

namespace tintory {

struct CurvePoint {
    double x;
    double y;
};

} // namespace tintory
