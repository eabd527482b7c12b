/*
 * Builds the dialog that recalculates the document's colour map from its palette, and runs the
 * calculation. The constructor creates the controls, fills in the starting values and draws the
 * gamma curve, which is then redrawn from the slider's signals. Nothing typed or ticked is checked
 * until Calculate is pressed: the range fields are parsed first, and the slider and check boxes
 * are read only if the range is accepted. The result is worked out on a copy of the map and
 * reaches the document as one undoable step. CalculateColorMapCommand is the way in and turns away
 * an empty palette before a dialog opens.
 */
#include "windows/ColorCalc.h"

#include "toolkit/ControlLooks.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PlacedControl.h"
#include "toolkit/PointerSlider.h"
#include "tools/CalculationFields.h"
#include "tools/ColorMapCalculation.h"
#include "tools/ProgressTitle.h"
#include "windows/DocumentChange.h"
#include "windows/Main.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tintory {

namespace {

// The lower right button ends at 352 + 116 = 468 across and 240 + 30 = 270 down, so this size
// leaves a margin of 12 on both sides.
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 282;
constexpr int kCurveSize = 81;
constexpr DrawingColor kCurveColor = MakeDrawingColor(0, 255, 0);

// The caption starts 3 below the field's top so that its 13-high box sits about midway in the
// 20-high field: top 38 puts the caption at 41.
QLineEdit* PlaceRangeField(QWidget* parent, const char* labelName, const char* caption,
                           const char* fieldName, int top) {
    PlaceControl<QLabel>(parent, labelName, QRect(12, top + 3, 84, 13), caption);
    auto* field = PlaceControl<QLineEdit>(parent, fieldName, QRect(100, top, 60, 20), "");
    return field;
}

QCheckBox* PlaceCheckBox(QWidget* parent, const char* name, const QRect& place, const char* caption,
                         bool checked) {
    auto* box = PlaceControl<QCheckBox>(parent, name, place, caption);
    box->setChecked(checked);
    return box;
}

} // namespace

ColorCalc::ColorCalc(Main& main, GlobalModule& state) : DialogWindow(main, state) {
    setObjectName("ColorCalc");
    setWindowTitle("Calculate color map");
    setFont(TahomaFont(8.25));
    removeCloseBox();
    setFixedClientSizeCentred(kClientWidth, kClientHeight);
    // Made in reading order, which is also the order of the Tab key.
    buildRangeFields();
    buildGammaControls();
    buildOptionsAndButtons();
    // These two calls need the controls made above: setFullRange writes to the four range fields,
    // drawGammaCurve reads the slider and paints on curve_.
    setFullRange();
    drawGammaCurve();
    firstColorField_->setFocus();
}

void ColorCalc::buildRangeFields() {
    firstColorField_ = PlaceRangeField(this, "Label1", "Starting color", "Text1", 12);
    lastColorField_ = PlaceRangeField(this, "Label2", "End color", "Text2", 38);
    firstLightField_ = PlaceRangeField(this, "Label4", "Starting light", "Text4", 64);
    lastLightField_ = PlaceRangeField(this, "Label3", "End light", "Text3", 90);
    auto* hint =
        PlaceControl<QLabel>(this, "Label5", QRect(12, 116, 228, 28),
                             "Palette colors are in range 0-255, and lights have values 0-31.");
    hint->setWordWrap(true);
    keepLuminescent_ = PlaceCheckBox(this, "Check1", QRect(12, 150, 228, 17),
                                     "Maximize luminescent colors (0-23)", true);
    holdEngineFixed_ = PlaceCheckBox(this, "Check2", QRect(12, 170, 228, 17),
                                     "Hold engine-fixed colors (24-31)", true);
    auto* fullRange = PlaceControl<QPushButton>(this, "Command3", QRect(12, 196, 168, 25),
                                                "&Full range (0-255/0-31)");
    connect(fullRange, &QPushButton::clicked, this, &ColorCalc::setFullRange);
}

void ColorCalc::buildGammaControls() {
    PlaceControl<QLabel>(this, "Label6", QRect(256, 12, 100, 13), "Gamma");
    gamma_ = PlaceControl<PointerSlider>(this, "Slider1", QRect(252, 28, 216, 30), Qt::Horizontal);
    gamma_->setRange(-100, 100);
    gamma_->setValue(0);
    gamma_->setTickInterval(10);
    gamma_->setTickPosition(QSlider::TicksBelow);
    gamma_->setSingleStep(1);
    gamma_->setPageStep(5);
    // Connected after the range and value are set, so that setup cannot start a drawing before
    // curve_ is created further down.
    connect(gamma_, &QSlider::valueChanged, this, &ColorCalc::drawGammaCurve);
    connect(gamma_, &PointerSlider::pointerUsed, this, &ColorCalc::drawGammaCurve);

    auto* standard = PlaceControl<QPushButton>(this, "Command4", QRect(256, 64, 80, 25), "Default");
    // The redraw comes through valueChanged, which Qt does not emit when the slider already stands
    // at 0.
    connect(standard, &QPushButton::clicked, this, [this] { gamma_->setValue(0); });

    curve_ = PlaceControl<DrawingSurface>(this, "Picture1", QRect(384, 64, kCurveSize, kCurveSize));
    curve_->setBackgroundColor(MakeDrawingColor(0, 0, 0));
}

void ColorCalc::buildOptionsAndButtons() {
    reverse_ =
        PlaceCheckBox(this, "Check3", QRect(256, 150, 216, 17), "Reverse light order", false);
    excludeLow_ = PlaceCheckBox(this, "Check4", QRect(256, 170, 216, 17),
                                "Exclude colors 0-31 from calculations", true);

    auto* cancel = PlaceControl<QPushButton>(this, "Command2", QRect(228, 240, 116, 30), "Cancel");
    setCancelButton(cancel);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* run = PlaceControl<QPushButton>(this, "Command1", QRect(352, 240, 116, 30), "&Calculate");
    setDefaultButton(run);
    connect(run, &QPushButton::clicked, this, &ColorCalc::calculate);
}

// Resets only the four range fields; the slider and check boxes keep their settings.
void ColorCalc::setFullRange() {
    firstColorField_->setText("0");
    lastColorField_->setText("255");
    lastLightField_->setText("31");
    firstLightField_->setText("0");
}

// The points are computed for the surface's own size, and the background is filled first so that
// the previous curve disappears.
void ColorCalc::drawGammaCurve() {
    const auto points = GammaCurvePoints(gamma_->value(), int(curve_->surfaceWidth()),
                                         int(curve_->surfaceHeight()));
    curve_->drawDirect([&](const PixelBuffer& buffer) {
        FillAll(buffer, curve_->backgroundColor());
        for (const CurvePoint& point : points)
            SetPixel(buffer, point.x, point.y, kCurveColor);
    });
}

void ColorCalc::calculate() {
    CalculationParameters parameters;
    const CalculationRangeOutcome range = ReadCalculationRange(
        {firstColorField_->text().toStdString(), lastColorField_->text().toStdString(),
         firstLightField_->text().toStdString(), lastLightField_->text().toStdString()},
        parameters);
    // A refused range leaves the dialog open with its entries and the document untouched, so the
    // user can correct them.
    if (!range.accepted) {
        ShowMessage(this, {QString::fromStdString(range.refusal), "Error", MessageButtons::Ok,
                           MessageIcon::None});
        return;
    }
    // The same whole number from -100 to 100 that drawGammaCurve passes on, so curve and
    // calculation follow one setting.
    parameters.gamma = gamma_->value();
    parameters.reverse = reverse_->isChecked();
    parameters.excludeLowColors = excludeLow_->isChecked();
    parameters.keepLuminescent = keepLuminescent_->isChecked();
    parameters.holdEngineFixed = holdEngineFixed_->isChecked();

    // Worked out on a copy because ApplyDocumentChange takes its "before" snapshot itself: writing
    // into state_ here would make before and after equal, and no undo step would be recorded.
    ColorMap computed = state_.ColorMap;
    CalculateColorMap(state_.Palette, computed, parameters, [this](int percent) {
        setWindowTitle(QString::fromStdString(ProgressTitle(percent)));
    });
    // main_ and state_ are still used below, so the dialog object must outlive this call.
    close();
    ApplyDocumentChange(main_, state_, "Calculate color map",
                        [&](GlobalModule& state) { state.ColorMap = computed; });
    main_.setFocus();
}

void CalculateColorMapCommand(Main& main, GlobalModule& state) {
    if (PaletteIsEmpty(state.Palette)) {
        ShowMessage(&main, {"The palette is empty!", "Calculation cancelled", MessageButtons::Ok,
                            MessageIcon::None});
        return;
    }
    OpenDialog<ColorCalc>(main, state);
}

} // namespace tintory
