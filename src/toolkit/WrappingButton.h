#pragma once
// A push button whose caption wraps onto several lines when it is wider than
// the button, as a tall narrow button ("Save and &Quit" in 65 x 37 pixels)
// needs. Everything else is QPushButton's: text(), the access key, clicks.

#include <QPushButton>

namespace tintory {

class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    WrappingButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintory
