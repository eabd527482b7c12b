/*
 * Sends synthetic mouse events directly to a widget and works out where a slider's handle is
 * drawn, so that tests can aim at it. Positions are in the widget's own coordinates, and the
 * global ones are derived from them. Each event is handled before sendEvent returns.
 */
#include "windows/support/Pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QWidget>

namespace tintory::testing {

void MovePointer(QWidget* widget, QPointF position, Qt::MouseButtons held) {
    // No single button causes a move, hence NoButton; the buttons held down go in the argument
    // after it.
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void PressPointer(QWidget* widget, QPointF position, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, position, widget->mapToGlobal(position), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The button state is the one after the event, so the release names its button but reports
    // none held.
    QMouseEvent release(QEvent::MouseButtonRelease, position, widget->mapToGlobal(position), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

QPoint SliderHandleCentre(const QSlider* slider) {
    // QSlider's own initStyleOption is protected, so the fields the style needs to place the
    // handle are filled in here.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    // A horizontal slider runs left to right, a vertical one bottom to top,
    // unless its appearance is inverted.
    option.upsideDown = slider->invertedAppearance() != (slider->orientation() == Qt::Vertical);
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

} // namespace tintory::testing
