/*
 * Widens a control to its size hint when it is narrower; it never shrinks one.
 */
#include "toolkit/FitToText.h"

#include <QWidget>

namespace tintory {

void WidenToFitText(QWidget* control) {
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(needed, control->height());
}

} // namespace tintory
