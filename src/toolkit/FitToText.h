#pragma once
// Captions in the design font fit the places the windows give them; where that
// font is not installed, the face standing in for it can run wider. A label or
// check box whose caption would then be cut off grows to the right, from the
// same left and top, just enough to show it whole; one that fits keeps its size.

class QWidget;

namespace tintory {

void WidenToFitText(QWidget* control);

} // namespace tintory
