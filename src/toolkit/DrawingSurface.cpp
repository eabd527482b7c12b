/*
 * Draws into a kept image and paints the widget from it. Drawing, reading and painting first bring
 * the image to the widget's size, so a resize needs no handler of its own. The drawing calls
 * change the image at once and only ask for a repaint with update(), which lets several calls
 * share one paint.
 */
#include "toolkit/DrawingSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace tintory {

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    // The image covers the whole widget, so Qt need not erase the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void DrawingSurface::setBackgroundColor(DrawingColor color) {
    background_ = color;
}

void DrawingSurface::clear() {
    FillAll(buffer(), background_);
    update();
}

void DrawingSurface::fillBox(double x1, double y1, double x2, double y2, DrawingColor color) {
    FillBox(buffer(), x1, y1, x2, y2, color);
    update();
}

void DrawingSurface::drawRow(double x1, double x2, double y, DrawingColor color) {
    DrawRow(buffer(), x1, x2, y, color);
    update();
}

void DrawingSurface::setPixel(double x, double y, DrawingColor color) {
    SetPixel(buffer(), x, y, color);
    update();
}

DrawingColor DrawingSurface::pixel(double x, double y) const {
    matchImageToSize();
    const QImage& image = image_; // read through the const image: no copy, no detach
    return ReadPixel(PixelsOf(image), x, y);
}

void DrawingSurface::showImage(const QImage& image) {
    // The size changes first, so that the new image already matches the widget and is not rebuilt
    // by matchImageToSize.
    setFixedSize(image.size());
    image_ = image;
    update();
}

const QImage& DrawingSurface::image() const {
    matchImageToSize();
    return image_;
}

PixelBuffer DrawingSurface::buffer() {
    matchImageToSize();
    return PixelsOf(image_);
}

void DrawingSurface::matchImageToSize() const {
    if (image_.size() == size())
        return;
    // An empty widget gives a null image; what was drawn before is then dropped. When the widget
    // shrinks, whatever lies outside the new size is lost.
    QImage resized(size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (resized.isNull()) {
        image_ = QImage();
        return;
    }
    FillAll(PixelsOf(resized), background_);
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
}

void DrawingSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image());
}

void DrawingSurface::mousePressEvent(QMouseEvent* event) {
    emit pointerPressed(event->position().x(), event->position().y(), event->buttons(),
                        event->modifiers());
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(event->position().x(), event->position().y(), event->buttons());
}

} // namespace tintory
