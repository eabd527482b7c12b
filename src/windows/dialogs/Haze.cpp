/*
 * Gathers the haze amount, colour, colour range and two exclusions, and sends them out as one
 * parameter set without touching the colour map. The constructor places the controls and registers
 * them with the dialog's memory; the range fields register themselves. Each run or announcement
 * reads the controls anew, so no second copy of the settings has to be kept in step.
 */
#include "windows/dialogs/Haze.h"

#include "tools/color/DistanceHaze.h"
#include "windows/parts/ColorRangeFields.h"
#include "windows/parts/ColorSliderPanel.h"
#include "windows/parts/DialogControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

namespace tintory {

namespace {

// The buttons start at 228 and are 33 high, with 8 pixels below them: 228 + 33 + 8 = 269.
constexpr int kClientHeight = 269;

const SliderSettings kAmountSlider = SettingSlider(Tool("haze").setting("amount"), 5, 1, 5);

} // namespace

Haze::Haze(QWidget& owner, const GlobalModule& state) : ToolDialog(owner, state, Tool("haze")) {
    QLabel* amountCaption = AddLabel(this, "Label1", QRect(12, 12, 41, 13), "Amount");
    amountSlider_ = AddHorizontalSlider(this, "Slider1", QRect(56, 8, 229, 21), kAmountSlider);
    FitCaptionBefore(amountCaption, amountSlider_);
    ShowPercentIn(amountSlider_, AddLabel(this, "Label2", QRect(292, 12, 29, 13), ""));

    hazePanel_ = new ColorSliderPanel("Haze color", PanelRefresh::OnValueChangeOrClick, this);
    hazePanel_->move(12, 36);

    range_ = new ColorRangeFields(this, 152, "Label3", "Label5");
    ignoreLowColors_ = AddCheckBox(this, "Check1", QRect(12, 182, 309, 17),
                                   "&Ignore luminescent and engine-fixed colors (0-31)", true);
    skipZeroLight_ =
        AddCheckBox(this, "Check2", QRect(12, 202, 309, 17), "&Skip zero ambient light", false);

    addCancelAndRunButtons(228, "Command2", "Command1", "&Add");

    // A new control needs its own line here with a name not yet used in this dialog, or it will
    // not come back with the last run's value.
    memory().remember("amount", amountSlider_);
    memory().remember("color", hazePanel_);
    range_->rememberIn(memory());
    memory().remember("ignoreLowColors", ignoreLowColors_);
    memory().remember("skipZeroLight", skipZeroLight_);
    addDefaultsButton(228);

    setFixedClientSizeBesideMain(kClientWidth, kClientHeight);
}

HazeParameters Haze::parameters() const {
    const ColorRange colors = range_->range();
    HazeParameters parameters;
    parameters.firstColor = colors.first;
    parameters.lastColor = colors.last;
    parameters.amount = amountSlider_->value();
    parameters.hazeColor = hazePanel_->color();
    // The exclusion travels as a flag beside the range; the range itself is passed on as entered,
    // even where it covers 0 to 31.
    parameters.ignoreLowColors = ignoreLowColors_->isChecked();
    parameters.skipZeroLight = skipZeroLight_->isChecked();
    return parameters;
}

void Haze::run() {
    emit accepted(parameters());
}

void Haze::announce() {
    emit changed(parameters());
}

} // namespace tintory
