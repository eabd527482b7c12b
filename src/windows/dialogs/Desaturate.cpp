/*
 * Collects a range of palette entries and a percentage and sends them out as signals; no palette
 * is touched here. The constructor builds the rows and ties the fields to the memory that brings
 * back the last run. Applying and announcing both read the controls afresh through the same
 * method, so a change and a run with equal settings carry equal values.
 */
#include "windows/dialogs/Desaturate.h"

#include "tools/fields/RangeFields.h"
#include "windows/parts/DialogControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace tintory {

namespace {

// The buttons end at 321 x 105, 8 pixels from the right and the bottom.
constexpr int kClientHeight = 113;

const SliderSettings kAmountSlider = SettingSlider(Tool("desaturate").setting("amount"), 10, 1, 5);

} // namespace

Desaturate::Desaturate(QWidget& owner, const GlobalModule& state,
                       std::optional<ColorRange> selection)
    : ToolDialog(owner, state, Tool("desaturate")) {
    // The range row of "Add tone".
    const EntryRangeFields range =
        AddEntryRangeRow(this, 8, "Label1", "Label2", Tool("desaturate").initialRange);
    AddEntryRangePresets(this, 8, range);
    firstField_ = range.first;
    lastField_ = range.last;

    // The amount row of "Add haze".
    QLabel* amountCaption = AddLabel(this, "Label3", QRect(12, 44, 41, 13), "Amount");
    amountSlider_ = AddHorizontalSlider(this, "Slider1", QRect(56, 40, 229, 21), kAmountSlider);
    FitCaptionBefore(amountCaption, amountSlider_);
    ShowPercentIn(amountSlider_, AddLabel(this, "Label4", QRect(292, 44, 29, 13), ""));

    addCancelAndRunButtons(72, "Command4", "Command3", "Desaturate");

    memory().remember("first", firstField_);
    memory().remember("last", lastField_);
    memory().remember("amount", amountSlider_);
    addDefaultsButton(72);
    // Comes after the remembered fields are set up, so that a selection takes the place of the
    // last run's range. The amount is not affected by the selection.
    ShowSelectedRange(selection, firstField_, lastField_);

    setFixedClientSizeBesideMain(kClientWidth, kClientHeight);
}

DesaturateParameters Desaturate::parameters() const {
    const ColorRange entries =
        ReadColorRange(firstField_->text().toStdString(), lastField_->text().toStdString());
    return {entries.first, entries.last, amountSlider_->value()};
}

void Desaturate::run() {
    emit accepted(parameters());
}

void Desaturate::announce() {
    emit changed(parameters());
}

} // namespace tintory
