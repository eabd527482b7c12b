#pragma once
// Pointer events at exact, fractional positions of a widget, with the buttons
// held, as the window system delivers them.

#include <QPointF>
#include <Qt>

class QWidget;

namespace tintory::testing {

void MovePointer(QWidget* widget, QPointF position, Qt::MouseButtons held = Qt::NoButton);
void PressPointer(QWidget* widget, QPointF position, Qt::MouseButton button = Qt::LeftButton);

} // namespace tintory::testing
