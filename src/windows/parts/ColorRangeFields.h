#pragma once
// The colour range of the haze and filter dialogs: "Starting color" `Text1`
// ("0"), "End color" `Text2` ("255") and the preset "Range 0-255" `Command3`,
// in one row. The ends are neither clamped to the palette nor checked against
// each other: colours outside 0..255 are skipped by the operations, and a
// first colour above the last processes nothing.

#include "tools/color/ColorRange.h"

#include <QWidget>

class QLineEdit;

namespace tintory {

class DialogMemory;

class ColorRangeFields : public QWidget {
    Q_OBJECT
public:
    // The row at `top` of `parent`'s client area, 329 pixels wide; the two
    // captions are the labels named `firstLabelName` and `lastLabelName`.
    ColorRangeFields(QWidget* parent, int top, const char* firstLabelName,
                     const char* lastLabelName);

    // The ends as typed, read by ReadColorRange: the number at the start of
    // each text ("abc" reads as 0), rounded half to even, within -32768..32767.
    ColorRange range() const;

    // Registers the two fields with the dialog's memory as "first" and "last".
    void rememberIn(DialogMemory& memory) const;

private:
    QLineEdit* firstField_;
    QLineEdit* lastField_;
};

} // namespace tintory
