#include "toolkit/ScreenFittedArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace tintory {

namespace {

QRect AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame the window system draws around the window's client area.
QSize FrameSize(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

// Moves the window, frame included, onto `area` as far as it needs to.
void MoveOnto(QWidget& window, const QRect& area) {
    const QRect frame = window.frameGeometry();
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        window.move(left, top);
}

} // namespace

ScreenFittedArea::ScreenFittedArea(QWidget& window, QWidget* content)
    : QScrollArea(&window), window_(window) {
    setObjectName("ScreenFittedArea");
    setFrameShape(QFrame::NoFrame);
    // Sized here rather than by QScrollArea, which would make a content of
    // wrapped labels as tall as it likes to be, not as the window is.
    setWidgetResizable(false);
    setWidget(content);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    content->installEventFilter(this); // its layout requests: what it needs has changed
    window.installEventFilter(this);
}

void ScreenFittedArea::fit() {
    const QRect area = AvailableArea(window_);
    if (area.isEmpty() || fitting_)
        return;
    fitting_ = true;
    widget()->ensurePolished(); // its least size in the style it is shown in
    const QSize room = area.size() - FrameSize(window_);
    const QSize least = widget()->minimumSizeHint().boundedTo(room);
    const bool sizedByUser = window_.isMaximized() || window_.isFullScreen();
    if (!window_.isVisible() || given_.isEmpty() || sizedByUser) {
        window_.setMinimumSize(least);
    } else {
        fitted_ = given_.expandedTo(least).boundedTo(room);
        window_.setMinimumSize(least);
        window_.resize(fitted_);
        MoveOnto(window_, area);
    }
    fitting_ = false;
    sizeContent();
}

void ScreenFittedArea::sizeContent() {
    // The content fills the area, down to its least size, below which it scrolls.
    const QSize least = widget()->minimumSizeHint();
    const QSize room = maximumViewportSize();
    QSize size = room.expandedTo(least);
    // A scroll bar needed one way takes room from the other.
    if (least.width() > room.width())
        size.setHeight(
            std::max(least.height(), room.height() - horizontalScrollBar()->sizeHint().height()));
    if (least.height() > room.height())
        size.setWidth(
            std::max(least.width(), room.width() - verticalScrollBar()->sizeHint().width()));
    widget()->resize(size);
}

void ScreenFittedArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    sizeContent();
}

bool ScreenFittedArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        fit();
    } else if (watched == &window_ && event->type() == QEvent::Resize) {
        // A size of the window's own: where it was placed, or where the user left it.
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        if (!fitting_ && size != fitted_)
            given_ = size;
    } else if (watched == &window_ && event->type() == QEvent::Show) {
        if (!followsScreen_ && window_.windowHandle()) {
            followsScreen_ = true;
            connect(window_.windowHandle(), &QWindow::screenChanged, this, &ScreenFittedArea::fit);
        }
        fit();
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace tintory
