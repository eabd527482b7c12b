/*
 * Packs a range's two fields, their captions and a preset button into one row that a dialog can
 * place as a single widget. The texts are the only state, and they are read again at each request.
 */
#include "windows/parts/ColorRangeFields.h"

#include "tools/fields/RangeFields.h"
#include "windows/parts/DialogControls.h"
#include "windows/parts/DialogMemory.h"

#include <QLabel>
#include <QLineEdit>

namespace tintory {

ColorRangeFields::ColorRangeFields(QWidget* parent, int top, const char* firstLabelName,
                                   const char* lastLabelName)
    : QWidget(parent) {
    // Child positions count from this row, not from the dialog; the button ends at 244 + 77 = 321,
    // 8 short of the width.
    setGeometry(0, top, 329, 21);
    QLabel* firstLabel = AddLabel(this, firstLabelName, QRect(12, 4, 69, 13), "Starting color");
    firstField_ = AddTextBox(this, "Text1", QRect(84, 0, 45, 21), "0");
    FitCaptionBefore(firstLabel, firstField_);
    QLabel* lastLabel = AddLabel(this, lastLabelName, QRect(140, 4, 49, 13), "End color");
    lastField_ = AddTextBox(this, "Text2", QRect(192, 0, 45, 21), "255");
    FitCaptionBefore(lastLabel, lastField_);
    PresetRange(AddButton(this, "Command3", QRect(244, 0, 77, 21), "Range 0-255"), firstField_,
                lastField_, "0", "255");
}

ColorRange ColorRangeFields::range() const {
    return ReadColorRange(firstField_->text().toStdString(), lastField_->text().toStdString());
}

// Only registers the fields; the dialog must call this before it recalls its values.
void ColorRangeFields::rememberIn(DialogMemory& memory) const {
    memory.remember("first", firstField_);
    memory.remember("last", lastField_);
}

} // namespace tintory
