#pragma once
// The headlight ramp of the colour map as a curve: distance to the right (the
// ramp's 128 steps), the light lost upwards (0 at the bottom, 31 at the top),
// over a faint grid of every eighth light and every 32nd step. Pressing the
// mouse sets the step under the pointer to the light under it and dragging
// sweeps on across the steps passed; the neighbours are pushed along so the ramp
// never decreases (DragRampPoint). The whole drag is reported once, on release.

#include "tools/picture/HeadlightRampCurve.h"

#include <QWidget>
#include <optional>

namespace tintory {

class HeadlightRampView : public QWidget {
    Q_OBJECT
public:
    explicit HeadlightRampView(QWidget* parent = nullptr);

    void setRamp(const HeadlightRamp& ramp);
    const HeadlightRamp& ramp() const { return ramp_; }

    // The box the curve is drawn in, inside the axis labels.
    QRectF plotArea() const;

    QSize sizeHint() const override { return {240, 132}; }
    QSize minimumSizeHint() const override { return {160, 100}; }

signals:
    // A drag changed the ramp to `ramp`.
    void edited(const tintory::HeadlightRamp& ramp);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void dragTo(QPointF at);

    HeadlightRamp ramp_{};
    std::optional<HeadlightRamp> dragStart_; // the ramp before the drag under way
};

} // namespace tintory
