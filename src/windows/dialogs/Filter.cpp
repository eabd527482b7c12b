/*
 * Gathers the settings of the zero-light filter and sends them out as one parameter set; the
 * colour map itself is not changed here. The constructor builds the controls from top to bottom
 * and registers them with the dialog's memory. Running and announcing share one reader, so both
 * report the controls as they stand at that moment.
 */
#include "windows/dialogs/Filter.h"

#include "tools/color/ZeroLightFilter.h"
#include "windows/parts/ColorRangeFields.h"
#include "windows/parts/ColorSliderPanel.h"
#include "windows/parts/DialogControls.h"

#include <QCheckBox>
#include <QRadioButton>

namespace tintory {

namespace {

// The button row starts at 202, is 33 high and leaves 8 pixels below: 202 + 33 + 8 = 243. Moving
// the row means changing this too.
constexpr int kClientHeight = 243;

} // namespace

Filter::Filter(QWidget& owner, const GlobalModule& state)
    : ToolDialog(owner, state, Tool("filter")) {
    filterPanel_ = new ColorSliderPanel("Filter color", PanelRefresh::OnValueChange, this);
    filterPanel_->move(12, 8);

    range_ = new ColorRangeFields(this, 124, "Label1", "Label2");
    ignoreLowColors_ = AddCheckBox(this, "Check1", QRect(12, 154, 309, 17),
                                   "&Ignore luminescent and engine-fixed colors (0-31)", true);
    QRadioButton* rgbOption =
        AddOptionButton(this, "Option1(0)", QRect(12, 176, 121, 17), "&RGB values", true);
    absoluteOption_ =
        AddOptionButton(this, "Option1(1)", QRect(140, 176, 121, 17), "&Absolute", false);

    addCancelAndRunButtons(202, "Command2", "Command1", "&Filter");

    memory().remember("color", filterPanel_);
    range_->rememberIn(memory());
    memory().remember("ignoreLowColors", ignoreLowColors_);
    memory().remember("mode", {{"rgb", rgbOption}, {"absolute", absoluteOption_}});
    addDefaultsButton(202);

    setFixedClientSizeBesideMain(kClientWidth, kClientHeight);
}

FilterParameters Filter::parameters() const {
    const ColorRange colors = range_->range();
    FilterParameters parameters;
    parameters.firstColor = colors.first;
    parameters.lastColor = colors.last;
    parameters.filterColor = filterPanel_->color();
    // One button is enough to tell the mode: when "Absolute" is off, "RGB values" applies.
    parameters.absolute = absoluteOption_->isChecked();
    parameters.ignoreLowColors = ignoreLowColors_->isChecked();
    return parameters;
}

void Filter::run() {
    emit accepted(parameters());
}

void Filter::announce() {
    emit changed(parameters());
}

} // namespace tintory
