#include "toolkit/ControlLooks.h"

#include "tools/fields/WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tintory {

namespace {

// The substitutions are registered once, by the static's initializer, before the first font is
// made.
QFont DesignFont(const QString& family, double points, bool bold, bool italic) {
    // Metric-compatible and near faces first; the generic sans-serif last.
    static const bool substitutesSet = [] {
        QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
        return true;
    }();
    (void)substitutesSet;
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

QColor ToQColor(DrawingColor color) {
    const RgbColor rgb = SplitColor(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString LabelText(const std::string& text) {
    QString label = QString::fromStdString(text);
    // Each CR becomes its own line feed, so a CR LF pair would give two line breaks.
    label.replace(QChar('\r'), QChar('\n'));
    return label;
}

// Both roles are set because labels draw with WindowText, while entry fields and lists draw with
// Text.
void SetTextColor(QWidget* control, DrawingColor color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    palette.setColor(QPalette::Text, ToQColor(color));
    control->setPalette(palette);
}

void SetTextGrey(QWidget* control, int grey) {
    SetTextColor(control, MakeDrawingColor(grey, grey, grey));
}

void SetBackground(QWidget* control, DrawingColor color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    control->setPalette(palette);
    // Without this a child widget does not paint its Window colour and the parent shows through.
    control->setAutoFillBackground(true);
}

QFont TahomaFont(double points, bool bold) {
    return DesignFont("Tahoma", points, bold, false);
}

QFont ArialFont(double points, bool bold, bool italic) {
    return DesignFont("Arial", points, bold, italic);
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // This is the whole screen, task bars included, unlike the available area PlaceBeside uses.
    // The left edge is added because a second screen need not start at 0.
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.left() + area.width() / 2 - outer.width() / 2,
                 area.top() + area.height() / 2 - outer.height() / 2);
}

bool HasWindowFrame(const QWidget* window) {
    return window->frameGeometry().size() != window->size();
}

void ShowInFrontOf(QWidget* window, const QWidget& owner) {
    window->winId(); // the native window, to be made transient
    // The link has to be made before show() for the window system to know it at the first showing.
    // When the owner has no native window yet, the window is shown without it.
    if (QWindow* own = window->windowHandle(); own && owner.windowHandle())
        own->setTransientParent(owner.windowHandle());
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

ScreenRect ScreenRectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

} // namespace

void PlaceBeside(QWidget* window, const QWidget* other, const QList<QWidget*>& keepClear,
                 const QRect& keepClearOfOther) {
    const QScreen* screen = other->screen() ? other->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame around the client area, as the window system draws it; before
    // its first showing a window has none yet, and `other`'s stands for it.
    const QWidget* framed = window->isVisible() ? window : other;
    const QSize frame = framed->frameGeometry().size() - framed->size();
    // The offset from the outer top left corner to the client's: the left border's width and the
    // title bar's height.
    const QPoint inset = framed->geometry().topLeft() - framed->frameGeometry().topLeft();
    // The larger of the layout's minimum and the one set on the window, in each direction, so that
    // neither is undercut.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()) + frame;
    const QSize wanted = window->size() + frame;
    PlacementRequest request{ScreenRectOf(screen->availableGeometry()),
                             ScreenRectOf(other->frameGeometry()),
                             ScreenRectOf(keepClearOfOther),
                             {},
                             wanted.width(),
                             wanted.height(),
                             least.width(),
                             least.height()};
    // Null entries, hidden dialogs and the window itself take up no place that must be kept clear.
    for (const QWidget* dialog : keepClear)
        if (dialog && dialog != window && dialog->isVisible())
            request.dialogs.push_back(ScreenRectOf(dialog->frameGeometry()));
    const ScreenRect place = PlaceWindowBeside(request);
    // setGeometry takes the client area, so the frame comes off again. With a frame of 16 x 39 and
    // an inset of (8, 31), an outer place of 616 x 439 at (100, 100) gives a client area of 600 x
    // 400 at (108, 131).
    window->setGeometry(
        QRect(QPoint(place.left, place.top) + inset, QSize(place.width, place.height) - frame));
}

QList<QWidget*> OtherShownWindows(const QWidget* window, const QWidget* main) {
    QList<QWidget*> others;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other != main && other->isVisible())
            others << other;
    return others;
}

void WidenToFitText(QWidget* control) {
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(needed, control->height());
}

namespace {

bool TextFits(const QWidget* control) {
    const QSize needed = control->sizeHint();
    // A check box's or option button's caption is one line beside its mark,
    // for which the style may ask more height than the design gives: there
    // only the width counts.
    const bool oneLine = qobject_cast<const QAbstractButton*>(control);
    return needed.width() <= control->width() && (oneLine || needed.height() <= control->height());
}

} // namespace

void FitToText(QWidget* control, int right) {
    constexpr double kSmallestPoints = 6.0;
    control->setFont(QFont()); // the parent's font again
    // `right` is itself a usable column, hence the + 1: from x = 10 to right = 109 there are 100
    // columns. The current width is the lower bound, so a control already reaching past `right` is
    // not narrowed.
    const int room = std::max(control->width(), right - control->x() + 1);
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(std::min(needed, room), control->height());
    QFont font = control->font();
    // Every step lowers the size and the last is held at 6 points, so the loop ends even when the
    // text never fits. Only the font starts over in each call; a width gained earlier stays.
    while (!TextFits(control) && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 0.25));
        control->setFont(font);
    }
}

} // namespace tintory
