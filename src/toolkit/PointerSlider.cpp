#include "toolkit/PointerSlider.h"

#include <QMouseEvent>

namespace tintory {

PointerSlider::PointerSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent) {}

void PointerSlider::mousePressEvent(QMouseEvent* event) {
    QSlider::mousePressEvent(event);
    emit pointerUsed();
}

void PointerSlider::mouseMoveEvent(QMouseEvent* event) {
    QSlider::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton)
        emit pointerUsed();
}

void PointerSlider::mouseReleaseEvent(QMouseEvent* event) {
    // A press held on the track pages the handle on and on; the release
    // reports where it stopped.
    QSlider::mouseReleaseEvent(event);
    emit pointerUsed();
}

} // namespace tintory
