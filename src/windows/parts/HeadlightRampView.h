#pragma once
// The headlight ramp of the colour map as a read-only curve: distance to the
// right (the ramp's 128 steps), the light lost upwards (0 at the bottom, 31 at the top),
// over a faint grid of every eighth light and every 32nd step.

#include "tools/picture/HeadlightRampCurve.h"

#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HeadlightRamp ramp_{};
};

} // namespace tintory
