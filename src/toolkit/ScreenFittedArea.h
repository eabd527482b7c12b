#pragma once
// The area that fills a window whose content changes what it needs (a row of
// choosers that shows for some pictures only): it keeps the window within the
// available area of its screen. The window's least size is its content's,
// never more than the screen leaves it; when the content needs more than the
// window has, the window grows as far as the screen allows and moves back
// onto the screen, and when the content needs less again it returns to the
// size it was given (where it was placed, or as the user left it). Where the
// screen is smaller than the content's least size the content scrolls, so
// that every control stays reachable.

#include <QScrollArea>
#include <QSize>

namespace tintory {

class ScreenFittedArea : public QScrollArea {
    Q_OBJECT
public:
    // Fills `window`, as its layout's only control, with `content`.
    ScreenFittedArea(QWidget& window, QWidget* content);

    // The size the window was given, before any growing for its content;
    // empty until it is shown.
    QSize givenSize() const { return given_; }

    // Sizes the window to its content and its screen now; this runs by itself
    // whenever the content's layout, the window's size or its screen changes.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sizeContent();

    QWidget& window_;
    QSize given_;  // the window's size as placed or left by the user; empty until shown
    QSize fitted_; // the size fit() gave the window last
    bool fitting_ = false;
    bool followsScreen_ = false;
};

} // namespace tintory
