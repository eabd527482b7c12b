/*
 * Asks for a range of palette entries and a colour space to ramp in, and sends both out. Unlike a
 * plain reader of controls, it tests the range first: a run with a refused range shows the reason
 * and sends nothing, while an announcement is dropped silently.
 */
#include "windows/dialogs/PaletteRamp.h"

#include "toolkit/MessageBox.h"
#include "tools/fields/RangeFields.h"
#include "windows/parts/DialogControls.h"

#include <QLineEdit>
#include <QRadioButton>

namespace tintory {

namespace {

// The buttons end at 321 x 121, with the same 8-pixel margin below as on the right.
constexpr int kClientHeight = 129;

} // namespace

PaletteRamp::PaletteRamp(QWidget& owner, const GlobalModule& state,
                         std::optional<ColorRange> selection)
    : ToolDialog(owner, state, Tool("ramp")) {
    // The range is not registered with the memory below, so each new dialog starts from the
    // selection or, without one, from the tool's initial range. Only the colour space is
    // remembered.
    const EntryRangeFields range = AddEntryRangeRow(this, 8, "Label1", "Label2",
                                                    selection.value_or(Tool("ramp").initialRange));
    firstField_ = range.first;
    lastField_ = range.last;
    QRadioButton* okLabOption =
        AddOptionButton(this, "Option1(0)", QRect(12, 40, 220, 17), "&OKLab (perceptual)", true);
    rgbOption_ = AddOptionButton(this, "Option1(1)", QRect(12, 60, 220, 17), "R&GB", false);
    addCancelAndRunButtons(88, "Command2", "Command1", "&Ramp");
    memory().remember("space", {{"oklab", okLabOption}, {"rgb", rgbOption_}});
    addDefaultsButton(88);
    setFixedClientSizeBesideMain(kClientWidth, kClientHeight);
}

RampParameters PaletteRamp::parameters() const {
    const ColorRange range =
        ReadColorRange(firstField_->text().toStdString(), lastField_->text().toStdString());
    return {range.first, range.last, rgbOption_->isChecked() ? RampSpace::Rgb : RampSpace::OkLab};
}

void PaletteRamp::run() {
    const RampParameters ramp = parameters();
    if (const auto refusal = RampRangeRefusal(ramp.first, ramp.last)) {
        ShowMessage(this, {QString::fromStdString(*refusal), "Error", MessageButtons::Ok,
                           MessageIcon::None});
        // Nothing has been sent and the dialog is not closed here, so the range can be corrected
        // and run again.
        return;
    }
    emit accepted(ramp);
}

void PaletteRamp::announce() {
    const RampParameters ramp = parameters();
    // No message here, since it would interrupt the user while the range is still being typed.
    if (!RampRangeRefusal(ramp.first, ramp.last))
        emit changed(ramp);
}

} // namespace tintory
