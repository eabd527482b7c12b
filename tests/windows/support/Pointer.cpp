#include "windows/support/Pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tintory::testing {

void MovePointer(QWidget* widget, QPointF position, Qt::MouseButtons held) {
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void PressPointer(QWidget* widget, QPointF position, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, position, widget->mapToGlobal(position), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, position, widget->mapToGlobal(position), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace tintory::testing
