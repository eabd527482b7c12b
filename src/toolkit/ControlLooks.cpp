#include "toolkit/ControlLooks.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tintory {

namespace {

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
    label.replace(QChar('\r'), QChar('\n'));
    return label;
}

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
    if (QWindow* own = window->windowHandle(); own && owner.windowHandle())
        own->setTransientParent(owner.windowHandle());
    window->show();
    window->raise();
    window->activateWindow();
}

void PlaceBeside(QWidget* window, const QWidget* other) {
    constexpr int kGap = 8;
    const QScreen* screen = other->screen() ? other->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect beside = other->frameGeometry();
    const int left =
        std::min(beside.right() + kGap, area.right() - window->frameGeometry().width());
    window->move(std::max(area.left(), left), std::max(area.top(), beside.top()));
}

void WidenToFitText(QWidget* control) {
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(needed, control->height());
}

} // namespace tintory
