/*
 * Builds a form for a range of palette entries from a tool's registry row. Both run() and
 * announce() send what entries() reads from the two fields at that moment, so a preview and an
 * accepted run with the same texts get the same range.
 */
#include "windows/dialogs/RangeToolForm.h"

#include "tools/fields/RangeFields.h"
#include "tools/registry/ToolRegistry.h"
#include "windows/parts/DialogControls.h"

#include <QLineEdit>

namespace tintory {

namespace {

// The range row at the top, the buttons below it, 8 pixels from the right and
// the bottom as in "Swap entries".
constexpr int kButtonsTop = 40;
constexpr int kClientHeight = 81;

} // namespace

RangeToolForm::RangeToolForm(QWidget& owner, const GlobalModule& state, const ToolRow& row,
                             std::optional<ColorRange> selection)
    : ToolDialog(owner, state, row) {
    const EntryRangeFields range = AddEntryRangeRow(this, 8, "Label1", "Label2", row.initialRange);
    AddEntryRangePresets(this, 8, range);
    firstField_ = range.first;
    lastField_ = range.last;
    addCancelAndRunButtons(kButtonsTop, row.cancelName, row.runName, row.runCaption);
    memory().remember("first", firstField_);
    memory().remember("last", lastField_);
    // This recalls the last run's range, so both fields must be registered before it, and the
    // selection goes in after it or the recalled values would overwrite it.
    addDefaultsButton(kButtonsTop);
    ShowSelectedRange(selection, firstField_, lastField_);
    setFixedClientSizeBesideMain(kClientWidth, kClientHeight);
}

ColorRange RangeToolForm::entries() const {
    return ReadColorRange(firstField_->text().toStdString(), lastField_->text().toStdString());
}

void RangeToolForm::run() {
    emit accepted(entries());
}

void RangeToolForm::announce() {
    emit changed(entries());
}

} // namespace tintory
