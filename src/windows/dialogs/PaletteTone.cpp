#include "windows/dialogs/PaletteTone.h"

#include "tools/Numbers.h"
#include "tools/color/AddTone.h"
#include "windows/parts/ColorSliderPanel.h"
#include "windows/parts/DialogControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace tintory {

namespace {

// The controls end at 321 x 249; the client area leaves them the same 8-pixel
// margin at the bottom as on the right (335 x 257 is about its outer size).
constexpr int kClientHeight = 257;

const SliderSettings kAmountSlider = SettingSlider(Tool("tone").setting("amount"), 10, 1, 5);

} // namespace

PaletteTone::PaletteTone(QWidget& owner, const GlobalModule& state,
                         std::optional<ColorRange> selection)
    : ToolDialog(owner, state, Tool("tone")) {
    addOption_ = AddOptionButton(this, "Option1(0)", QRect(8, 8, 220, 13),
                                 "&Add specified color to the palette", false);
    subtractOption_ = AddOptionButton(this, "Option1(1)", QRect(8, 28, 220, 13),
                                      "&Subtract specified color from the palette", false);
    QRadioButton* blendOption = AddOptionButton(this, "Option1(2)", QRect(8, 48, 159, 13),
                                                "Calculate &median of amount:", true);
    amountSlider_ = AddHorizontalSlider(this, "Slider1", QRect(164, 48, 161, 17), kAmountSlider);
    QLabel* amountValue = AddLabel(this, "Label1", QRect(296, 32, 25, 13), "");
    ShowPercentIn(amountSlider_, amountValue);
    // The amount's value stands at the end of the second option's row, and
    // the third option reaches under the slider by a few pixels.
    FitCaptionBefore(subtractOption_, amountValue);
    FitCaptionBefore(blendOption, amountSlider_);

    const EntryRangeFields range =
        AddEntryRangeRow(this, 72, "Label2", "Label3", Tool("tone").initialRange);
    AddEntryRangePresets(this, 72, range);
    firstField_ = range.first;
    lastField_ = range.last;

    tonePanel_ = new ColorSliderPanel("Color", PanelRefresh::OnValueChange, this);
    tonePanel_->move(12, 100);

    addCancelAndRunButtons(216, "Command4", "Command3", "Add &Tone");

    memory().remember("mode",
                      {{"add", addOption_}, {"subtract", subtractOption_}, {"blend", blendOption}});
    memory().remember("amount", amountSlider_);
    memory().remember("first", firstField_);
    memory().remember("last", lastField_);
    memory().remember("tone", tonePanel_);
    addDefaultsButton(216);
    // A selection of two or more entries is the range, over the remembered one.
    ShowSelectedRange(selection, firstField_, lastField_);

    setFixedClientSizeBesideMain(kClientWidth, kClientHeight);
}

ToneParameters PaletteTone::parameters() const {
    ToneParameters parameters;
    parameters.first = NumberAtStart(firstField_->text().toStdString());
    parameters.last = NumberAtStart(lastField_->text().toStdString());
    parameters.mode = addOption_->isChecked()        ? ToneMode::Add
                      : subtractOption_->isChecked() ? ToneMode::Subtract
                                                     : ToneMode::Median;
    parameters.tone = tonePanel_->color();
    parameters.amount = amountSlider_->value();
    return parameters;
}

void PaletteTone::run() {
    emit accepted(parameters());
}

void PaletteTone::announce() {
    emit changed(parameters());
}

} // namespace tintory
