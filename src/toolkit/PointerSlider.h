#pragma once
// A slider that also tells when the pointer works it: a press of any button on
// it, every move with a button held and the release, each reported after the
// slider has moved its handle, so a handler reads the new position. Value
// changes from the keyboard report nothing here; valueChanged() still carries
// every change.

#include <QSlider>

namespace tintory {

class PointerSlider : public QSlider {
    Q_OBJECT
public:
    PointerSlider(Qt::Orientation orientation, QWidget* parent);

signals:
    void pointerUsed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tintory
