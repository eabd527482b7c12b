#pragma once
// A picture area in pixel units that keeps what is drawn on it in its own image
// and repaints the screen from that image without asking the program. The
// views, previews, colour fields and curves of every window are drawing
// surfaces.
//
// Colours are DrawingColor values (red + 256 * green + 65536 * blue);
// coordinates are pixels of the surface and may be fractional, mapped to whole
// pixels as PixelBuffer.h describes: boxes whose corners are whole numbers and
// meet leave no gaps. The image always has the widget's current size: when the
// surface grows, the new part is filled with the background colour and what was
// drawn before stays at the top left.
//
// Pointer presses and moves (moves also without a button held) arrive as
// signals with the position in the surface's pixels and the buttons held; a
// press also brings the keyboard modifiers held (Shift extends a selection).

#include "tools/picture/PixelBuffer.h"

#include <QImage>
#include <QWidget>

namespace tintory {

class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);

    double surfaceWidth() const { return width(); }
    double surfaceHeight() const { return height(); }

    // The colour clear() fills with; black until set.
    void setBackgroundColor(DrawingColor color);
    DrawingColor backgroundColor() const { return background_; }
    void clear();

    void fillBox(double x1, double y1, double x2, double y2, DrawingColor color);
    void drawRow(double x1, double x2, double y, DrawingColor color);
    void setPixel(double x, double y, DrawingColor color);
    // kNoColor (-1) outside the surface.
    DrawingColor pixel(double x, double y) const;

    // Draws many things at once straight into the image, without a call per
    // pixel: `draw` receives the image's pixels as a PixelBuffer; the surface
    // repaints once afterwards.
    template <typename Draw> void drawDirect(Draw&& draw) {
        draw(buffer());
        update();
    }

    // Shows `image`, an RGB32 image drawn elsewhere (a worker thread), without
    // copying it: the surface takes the image's size.
    void showImage(const QImage& image);

    // What the surface shows, for saving or comparing.
    const QImage& image() const;

signals:
    void pointerPressed(double x, double y, Qt::MouseButtons buttons,
                        Qt::KeyboardModifiers modifiers);
    void pointerMoved(double x, double y, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The image's pixels, resized first to the widget's size if that changed.
    PixelBuffer buffer();
    void matchImageToSize() const;

    DrawingColor background_ = MakeDrawingColor(0, 0, 0);
    mutable QImage image_;
};

} // namespace tintory
