/*
 * Draws the ramp as a line in a labelled plot box and lets the left mouse button reshape it.
 * Painting and pointing both measure from plotArea(), so a press lands on the step drawn under it.
 * A press copies the ramp into dragStart_, moves rewrite ramp_ through dragTo, and the release
 * compares the two and emits edited if they differ. setRamp just stores and repaints, so an owner
 * that answers edited by calling it starts no loop.
 */
#include "windows/parts/HeadlightRampView.h"

#include "tools/picture/HeadlightRampEdit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tintory {

namespace {

const QColor kPlotBackground(28, 28, 30);
const QColor kGrid(62, 62, 66);
const QColor kAxisText(160, 160, 166);
const QColor kCurve(255, 200, 64); // the warm yellow of a lamp
constexpr int kGridLight = 8;
constexpr int kGridStep = 32;

} // namespace

HeadlightRampView::HeadlightRampView(QWidget* parent) : QWidget(parent) {
    setToolTip("How much of the player's headlight is lost at each of the 128 steps of "
               "distance, as the colour map file holds it after its 32 light rows. Press or "
               "drag to set the steps under the pointer.");
    setCursor(Qt::CrossCursor);
}

void HeadlightRampView::setRamp(const HeadlightRamp& ramp) {
    ramp_ = ramp;
    update();
}

// The left margin has room for three digits and the bottom one for a line of text, both measured
// in the current font. In a very small widget the width or height can turn out negative, which
// paintEvent checks before it draws.
QRectF HeadlightRampView::plotArea() const {
    const QFontMetrics metrics(font());
    const double left = metrics.horizontalAdvance("000") + 8;
    const double bottom = metrics.height() + 4;
    return QRectF(left, 6, width() - left - 8, height() - 6 - bottom);
}

void HeadlightRampView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPlotBackground);
    const QRectF plot = plotArea();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;

    const int top = RampTop(ramp_);
    painter.setPen(QPen(kGrid, 1));
    // With a top of 31 the lines fall at lights 0, 8, 16 and 24. dragTo uses the same
    // RampTop(ramp_), so the pointer is read on the scale drawn here.
    for (int light = 0; light <= top; light += kGridLight) {
        const double y = plot.bottom() - plot.height() * light / top;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // Dividing by the size less one puts the last step, 127, exactly on the right edge; step 32
    // lies at 32/127 of the width.
    for (int step = 0; step < kHeadlightRampSize; step += kGridStep) {
        const double x = plot.left() + plot.width() * step / (kHeadlightRampSize - 1);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    painter.setPen(kAxisText);
    const QFontMetrics metrics(font());
    const double textLeft = 2, textWidth = plot.left() - 6;
    painter.drawText(QRectF(textLeft, plot.top() - 6, textWidth, metrics.height()),
                     Qt::AlignRight | Qt::AlignTop, QString::number(top));
    painter.drawText(
        QRectF(textLeft, plot.bottom() - metrics.height() + 6, textWidth, metrics.height()),
        Qt::AlignRight | Qt::AlignBottom, "0");
    const QRectF below(plot.left(), plot.bottom() + 2, plot.width(), metrics.height());
    painter.drawText(below, Qt::AlignLeft | Qt::AlignTop, "near");
    painter.drawText(below, Qt::AlignRight | Qt::AlignTop, "far");
    painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop, "distance");

    QPainterPath curve;
    const std::vector<CurvePoint> points = RampCurve(ramp_, plot.width(), plot.height());
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF at(plot.left() + points[i].x, plot.top() + points[i].y);
        if (i == 0)
            curve.moveTo(at);
        else
            curve.lineTo(at);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kCurve, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve);
}

void HeadlightRampView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Copied before dragTo changes ramp_, or the release would have nothing to compare with.
    dragStart_ = ramp_;
    dragTo(event->position());
}

void HeadlightRampView::mouseMoveEvent(QMouseEvent* event) {
    if (dragStart_)
        dragTo(event->position());
}

void HeadlightRampView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragStart_)
        return QWidget::mouseReleaseEvent(event);
    // The pointer may have moved since the last move event, so the release position counts too.
    // The comparison must come before the reset, and the signal after it, so that a slot finds no
    // drag under way.
    dragTo(event->position());
    const bool changed = ramp_ != *dragStart_;
    dragStart_.reset();
    if (changed)
        emit edited(ramp_);
}

void HeadlightRampView::dragTo(QPointF at) {
    const QRectF plot = plotArea();
    const RampPoint point = RampPointAt(at.x() - plot.left(), at.y() - plot.top(), plot.width(),
                                        plot.height(), RampTop(ramp_));
    setRamp(DragRampPoint(ramp_, point.step, point.value));
}

} // namespace tintory
