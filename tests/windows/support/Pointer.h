#pragma once
// Pointer events at exact, fractional positions of a widget, with the buttons
// held, as the window system delivers them.

#include <QPointF>
#include <Qt>

class QSlider;
class QWidget;

namespace tintory::testing {

void MovePointer(QWidget* widget, QPointF position, Qt::MouseButtons held = Qt::NoButton);
void PressPointer(QWidget* widget, QPointF position, Qt::MouseButton button = Qt::LeftButton);

// Where a slider's handle stands now, in the slider's pixels: a press there
// grabs the handle without moving it.
QPoint SliderHandleCentre(const QSlider* slider);

} // namespace tintory::testing
