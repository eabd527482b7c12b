#pragma once
// The headlight ramp editor under the light preview's strip: the curve (drag
// its points), three presets (the standard ramp, floor(i / 4), and the ramp of
// another colour map file) and a table of the 128 values, 8 steps a row. A
// typed value outside 0..31 or one that would make the ramp decrease is
// refused under "Error" and the cell shows the ramp's value again. The editor
// changes nothing itself: every edit is reported as the whole new ramp, for
// the owner to apply to the document and show back with setRamp.

#include "tools/picture/HeadlightRampCurve.h"

#include <QWidget>

class QTableWidget;

namespace tintory {

class HeadlightRampView;

class HeadlightRampEditor : public QWidget {
    Q_OBJECT
public:
    explicit HeadlightRampEditor(QWidget* parent = nullptr);

    void setRamp(const HeadlightRamp& ramp);
    // The folder the "From file..." chooser starts in.
    void setStartFolder(const QString& folder) { startFolder_ = folder; }

signals:
    void edited(const tintory::HeadlightRamp& ramp);

private:
    void copyFromFile();
    void typed(int row, int column);

    HeadlightRampView* view_ = nullptr;
    QTableWidget* table_ = nullptr;
    QString startFolder_;
    bool filling_ = false;
};

} // namespace tintory
