/*
 * Builds the form for calculating a colour map and turns its controls into CalculationParameters.
 * The constructor makes the controls, connects them and draws the curve before it hands them to
 * the dialog's memory, so a setting put back there acts through the same signals as a user's
 * change. Both announce and run read the form through readParameters; an accepted range leaves as
 * the signal changed or accepted, while a refused one sends nothing. The choice of method governs
 * which controls are enabled, and the gamma slider drives the curve picture.
 */
#include "windows/dialogs/ColorCalc.h"

#include "toolkit/DrawingSurface.h"
#include "toolkit/MessageBox.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/fields/RangeFields.h"
#include "windows/parts/DialogControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace tintory {

namespace {

constexpr int kClientHeight = 369;
// Sizes both the box and the points computed for it, so the two must stay equal. The box starts at
// x 240 and ends at 321, the right edge of the 309-pixel rows that start at 12.
constexpr int kCurveSize = 81;
constexpr DrawingColor kCurveColor = MakeDrawingColor(0, 255, 0);
const SliderSettings kGammaSlider = SettingSlider(Tool("calc").setting("gamma"), 10, 1, 5);

// A caption and its field, the field 45 pixels wide at `left` + `labelWidth`.
QLineEdit* AddRangeField(QWidget* parent, const char* labelName, const char* caption,
                         const char* fieldName, int left, int labelWidth, int top) {
    // The 13-pixel caption starts 4 pixels lower to stand centred beside the 21-pixel field. With
    // `left` 12 and `labelWidth` 76 the field starts at x 88.
    AddLabel(parent, labelName, QRect(left, top + 4, labelWidth, 13), caption);
    return AddTextBox(parent, fieldName, QRect(left + labelWidth, top, 45, 21), "");
}

} // namespace

ColorCalc::ColorCalc(QWidget& owner, const GlobalModule& state)
    : ToolDialog(owner, state, Tool("calc")) {
    // Made in reading order, which is also the order of the Tab key.
    buildRangeControls();
    buildGammaControls();
    reverse_ = AddCheckBox(this, "Check3", QRect(12, 258, 309, 17), "Reverse light order", false);
    excludeLow_ = AddCheckBox(this, "Check4", QRect(12, 278, 309, 17),
                              "Exclude colors 0-31 from calculations", true);
    QRadioButton* curveRule =
        AddOptionButton(this, "Option1(0)", QRect(12, 300, 150, 17), "&Tintory curve", true);
    engineRule_ =
        AddOptionButton(this, "Option1(1)", QRect(172, 300, 150, 17), "&Engine rule", false);
    // Connected before the kept method is put back below, so that a kept engine rule disables the
    // curve's controls too. One button is enough: the two exclude each other, so choosing the
    // curve toggles this one off.
    connect(engineRule_, &QRadioButton::toggled, this, &ColorCalc::showMethod);
    addCancelAndRunButtons(328, "Command2", "Command1", "&Calculate");
    setFixedClientSizeBesideMain(kClientWidth, kClientHeight);
    // Drawn once here, because a slider that stays at its starting value sends no valueChanged and
    // the box would stay without a curve.
    drawGammaCurve();

    // The method first: the engine rule unticks the exclusion, which is then
    // put back as it was kept.
    memory().remember("method", {{"curve", curveRule}, {"engine", engineRule_}});
    memory().remember("firstColor", firstColorField_);
    memory().remember("lastColor", lastColorField_);
    memory().remember("firstLight", firstLightField_);
    memory().remember("lastLight", lastLightField_);
    memory().remember("keepLuminescent", keepLuminescent_);
    memory().remember("holdEngineFixed", holdEngineFixed_);
    memory().remember("gamma", gamma_);
    memory().remember("reverse", reverse_);
    memory().remember("excludeLowColors", excludeLow_);
    addDefaultsButton(328);
    firstColorField_->setFocus();
}

void ColorCalc::buildRangeControls() {
    firstColorField_ = AddRangeField(this, "Label1", "Starting color", "Text1", 12, 76, 8);
    lastColorField_ = AddRangeField(this, "Label2", "End color", "Text2", 172, 60, 8);
    // The control names run against the order here: Text4 holds the first light and Text3 the
    // last.
    firstLightField_ = AddRangeField(this, "Label4", "Starting light", "Text4", 12, 76, 36);
    lastLightField_ = AddRangeField(this, "Label3", "End light", "Text3", 172, 60, 36);
    // Needs all four fields to exist, as it writes to each of them.
    setFullRange();
    AddLabel(this, "Label5", QRect(12, 66, 309, 26),
             "Palette colors are in range 0-255, and lights have values 0-31.")
        ->setWordWrap(true);
    keepLuminescent_ = AddCheckBox(this, "Check1", QRect(12, 96, 309, 17),
                                   "Maximize luminescent colors (0-23)", true);
    holdEngineFixed_ = AddCheckBox(this, "Check2", QRect(12, 116, 309, 17),
                                   "Hold engine-fixed colors (24-31)", true);
    connect(AddButton(this, "Command3", QRect(12, 140, 157, 25), "&Full range (0-255/0-31)"),
            &QPushButton::clicked, this, &ColorCalc::setFullRange);
}

void ColorCalc::buildGammaControls() {
    gammaLabel_ = AddLabel(this, "Label6", QRect(12, 180, 81, 13), "Gamma");
    gamma_ = AddHorizontalSlider(this, "Slider1", QRect(12, 196, 213, 30), kGammaSlider);
    // The setting as a number, right-aligned above the slider's right end.
    gammaValue_ = AddLabel(this, "Label7", QRect(184, 180, 41, 13), "");
    gammaValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ShowNumberIn(gamma_, gammaValue_);
    // A click on the slider redraws too: on the handle, or on the track where
    // the handle cannot move further.
    connect(gamma_, &QSlider::valueChanged, this, &ColorCalc::drawGammaCurve);
    connect(gamma_, &QSlider::sliderPressed, this, &ColorCalc::drawGammaCurve);
    // Qt sends actionTriggered before the slider takes its new value, so this redraw still uses
    // the old one; valueChanged draws again if the value does change.
    connect(gamma_, &QSlider::actionTriggered, this, &ColorCalc::drawGammaCurve);
    gammaDefault_ = AddButton(this, "Command4", QRect(12, 228, 77, 25), "Default");
    // Setting the slider is enough, since valueChanged redraws the curve. At 0 already, nothing is
    // sent and nothing needs redrawing.
    connect(gammaDefault_, &QPushButton::clicked, this, [this] { gamma_->setValue(0); });

    // The slots connected above draw into this box, so the slider must not be changed before it is
    // made.
    curve_ = AddBox(this, "Picture1", QRect(240, 176, kCurveSize, kCurveSize),
                    MakeDrawingColor(0, 0, 0));
}

void ColorCalc::setFullRange() {
    firstColorField_->setText("0");
    lastColorField_->setText("255");
    lastLightField_->setText("31");
    firstLightField_->setText("0");
}

// Going back to the curve enables its controls with the values they had, but leaves the exclusion
// as it stands.
void ColorCalc::showMethod(bool engineRule) {
    // The engine's rule has no curve and holds columns 0..31 itself.
    for (QWidget* curveOnly :
         std::initializer_list<QWidget*>{gammaLabel_, gamma_, gammaValue_, gammaDefault_, curve_,
                                         reverse_, keepLuminescent_, holdEngineFixed_})
        curveOnly->setEnabled(!engineRule);
    // Its candidates are all entries unless the user asks otherwise.
    if (engineRule)
        excludeLow_->setChecked(false);
}

void ColorCalc::drawGammaCurve() {
    const auto points = GammaCurvePoints(gamma_->value(), kCurveSize, kCurveSize);
    curve_->drawDirect([&](const PixelBuffer& buffer) {
        // Wipes the curve of the previous value, which would otherwise show through under the new
        // points.
        FillAll(buffer, curve_->backgroundColor());
        for (const CurvePoint& point : points)
            SetPixel(buffer, point.x, point.y, kCurveColor);
    });
}

// The method and the options are filled in even when the range is refused, so a caller must check
// `accepted` before using `parameters`. Controls disabled by the engine rule are read as well.
CalculationRangeOutcome ColorCalc::readParameters(CalculationParameters& parameters) const {
    parameters.method =
        engineRule_->isChecked() ? CalculationMethod::Engine : CalculationMethod::Curve;
    const CalculationRangeOutcome range = ReadCalculationRange(
        {firstColorField_->text().toStdString(), lastColorField_->text().toStdString(),
         firstLightField_->text().toStdString(), lastLightField_->text().toStdString()},
        parameters);
    parameters.gamma = gamma_->value();
    parameters.reverse = reverse_->isChecked();
    parameters.excludeLowColors = excludeLow_->isChecked();
    parameters.keepLuminescent = keepLuminescent_->isChecked();
    parameters.holdEngineFixed = holdEngineFixed_->isChecked();
    return range;
}

void ColorCalc::run() {
    CalculationParameters parameters;
    const CalculationRangeOutcome range = readParameters(parameters);
    if (!range.accepted) {
        // The form stays open with the text as typed, so the range can be corrected and run again.
        ShowMessage(this, {QString::fromStdString(range.refusal), "Error", MessageButtons::Ok,
                           MessageIcon::None});
        return;
    }
    // Closing the form is left to the receiver of this signal, as ToolPreview::accept does.
    emit accepted(parameters);
}

// Unlike run, shows no box for a refused range: a field may be empty or half typed while it is
// edited, and the last settings announced stay in force until the range is accepted again.
void ColorCalc::announce() {
    CalculationParameters parameters;
    if (readParameters(parameters).accepted)
        emit changed(parameters);
}

} // namespace tintory
