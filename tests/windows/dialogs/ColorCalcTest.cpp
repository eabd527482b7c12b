// "Calculate color map": its controls and initial values at every opening, the
// presets, the gamma preview, the method choice's enabling and unticking, a run
// of either method against CalculateColorMap, the refusals,
// and the empty-palette test of the menu command. Opening it from the menu and
// F2 and every way out are in ToolCommandsTest.
#include "windows/dialogs/ColorCalc.h"
#include "document/Document.h"
#include "toolkit/DrawingSurface.h"
#include "tools/color/ColorMapCalculation.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/Pointer.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <cmath>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Works the dialog through its named controls and checks what comes out: the color map in the
// editor's state, the messages, the window titles and the pixels drawn. Each test gets a new
// toolkit, folder and editor, with a sample document filled in before the first drawing. Dialogs
// are opened by the menu entry, and controls are then looked up in whichever dialog is current, so
// a lookup has to come after open() and before the dialog closes. Expected maps come from calling
// CalculateColorMap directly on a copy of the old map.
constexpr DrawingColor kGreen = MakeDrawingColor(0, 255, 0);
constexpr DrawingColor kBlack = MakeDrawingColor(0, 0, 0);

// The row of the green point in column x of the 81 x 81 preview, -1 when none.
int CurveRowAt(const DrawingSurface* curve, int x) {
    // With several green points in a column the lowest one wins, since y grows downwards. A pixel
    // neither green nor black gives -2, which no caller accepts as a row.
    int row = -1;
    for (int y = 0; y < 81; ++y) {
        const DrawingColor pixel = curve->pixel(x, y);
        if (pixel == kGreen)
            row = y;
        else if (pixel != kBlack)
            return -2;
    }
    return row;
}

} // namespace

class ColorCalcTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyOpeningStartsFromTheInitialValues();
    void presetsSetTheFullRangeAndTheDefaultGamma();
    void thePreviewFollowsTheGammaSlider();
    void theEngineRuleDisablesTheCurveControlsAndUnticksTheExclusion();
    void aRunComputesWhatCalculateColorMapComputes_data();
    void aRunComputesWhatCalculateColorMapComputes();
    void anInvalidLightRangeIsRefused();
    void anEmptyPaletteIsRefusedBeforeTheDialogOpens_data();
    void anEmptyPaletteIsRefusedBeforeTheDialogOpens();

private:
    // Null when no dialog opens or when it is of another class; the empty-palette test relies on
    // the null.
    ColorCalc* open() {
        return qobject_cast<ColorCalc*>(OpenFromMenu(editor_->main(), "colormap_calculate"));
    }
    template <typename T> T* control(const char* name) {
        return Control<T>(DialogWindow::current(), name);
    }
    void setField(const char* name, const QString& text) {
        control<QLineEdit>(name)->setText(text);
    }
    // The three are created in this order and cleanup() releases them in reverse, so the toolkit
    // and the folder outlast the editor.
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<WorkFolder> folder_;
    std::unique_ptr<StartedEditor> editor_;
};

void ColorCalcTest::init() {
    toolkit_ = std::make_unique<ScriptedToolkit>();
    folder_ = std::make_unique<WorkFolder>();
    editor_ = std::make_unique<StartedEditor>();
    // The sample goes in before Regen(), which draws the views from the state.
    FillSampleDocument(editor_->state);
    editor_->main().Regen();
}

void ColorCalcTest::cleanup() {
    // Several tests end with the dialog still open, and it has to close while the editor it
    // belongs to exists.
    if (DialogWindow::current())
        DialogWindow::current()->close();
    editor_.reset();
    folder_.reset();
    toolkit_.reset();
}

void ColorCalcTest::everyOpeningStartsFromTheInitialValues() {
    // The second round repeats every check after the first has changed a field, a box, the slider
    // and the method, so a value remembered between openings would fail.
    for (int opening = 0; opening < 2; ++opening) {
        ColorCalc* dialog = open();
        QVERIFY(dialog);
        QVERIFY(!editor_->main().isEnabled());
        QCOMPARE(dialog->windowTitle(), QString("Calculate color map"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        // The numbering is not the reading order: Text4 is the first light and Text3 the last.
        // Swapping them would make 0 to 31 a refused range.
        const QList<QPair<const char*, QString>> fields = {
            {"Text1", "0"}, {"Text2", "255"}, {"Text4", "0"}, {"Text3", "31"}};
        for (const auto& [name, text] : fields)
            QCOMPARE(control<QLineEdit>(name)->text(), text);
        QCOMPARE(control<QLabel>("Label5")->text(),
                 QString("Palette colors are in range 0-255, and lights have values 0-31."));
        // In order these are the luminescent, engine-fixed, reverse and exclusion settings; only
        // the reversed light order starts unticked.
        const QList<QPair<const char*, bool>> checks = {
            {"Check1", true}, {"Check2", true}, {"Check3", false}, {"Check4", true}};
        for (const auto& [name, checked] : checks)
            QCOMPARE(control<QCheckBox>(name)->isChecked(), checked);
        QCOMPARE(control<QCheckBox>("Check1")->text(),
                 QString("Maximize luminescent colors (0-23)"));
        QCOMPARE(control<QCheckBox>("Check4")->text(),
                 QString("Exclude colors 0-31 from calculations"));
        auto* gamma = control<QSlider>("Slider1");
        QCOMPARE(gamma->orientation(), Qt::Horizontal);
        QCOMPARE(gamma->minimum(), -100);
        QCOMPARE(gamma->maximum(), 100);
        QCOMPARE(gamma->value(), 0);
        QCOMPARE(gamma->tickInterval(), 10);
        QCOMPARE(gamma->singleStep(), 1);
        QCOMPARE(gamma->pageStep(), 5);
        QCOMPARE(control<QPushButton>("Command1")->text(), QString("&Calculate"));
        QVERIFY(control<QPushButton>("Command1")->isDefault());
        QCOMPARE(control<QPushButton>("Command2")->text(), QString("Cancel"));
        QCOMPARE(control<DrawingSurface>("Picture1")->size(), QSize(81, 81));
        QCOMPARE(control<QRadioButton>("Option1(0)")->text(), QString("&Tintory curve"));
        QCOMPARE(control<QRadioButton>("Option1(1)")->text(), QString("&Engine rule"));
        QVERIFY(control<QRadioButton>("Option1(0)")->isChecked());
        QVERIFY(!control<QRadioButton>("Option1(1)")->isChecked());

        // What the first opening changes and cancels is forgotten by the second.
        setField("Text1", "7");
        control<QCheckBox>("Check3")->setChecked(true);
        gamma->setValue(40);
        // Choosing this method also unticks Check4, so the next opening has to bring back both the
        // curve method and the tick.
        control<QRadioButton>("Option1(1)")->click();
        // Leaves by Cancel, so the values above are dropped without a run.
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(editor_->main().isEnabled());
    }
}

void ColorCalcTest::presetsSetTheFullRangeAndTheDefaultGamma() {
    open();
    // All four fields and the slider are moved off their initial values first, so that a preset
    // that did nothing would be noticed.
    setField("Text1", "12");
    setField("Text2", "20");
    setField("Text3", "9");
    setField("Text4", "3");
    control<QSlider>("Slider1")->setValue(-70);
    QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString("0"));
    QCOMPARE(control<QLineEdit>("Text2")->text(), QString("255"));
    QCOMPARE(control<QLineEdit>("Text3")->text(), QString("31"));
    QCOMPARE(control<QLineEdit>("Text4")->text(), QString("0"));
    // The full range preset leaves the gamma alone; the other button resets it to 0.
    QCOMPARE(control<QSlider>("Slider1")->value(), -70);
    QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
    QCOMPARE(control<QSlider>("Slider1")->value(), 0);
}

void ColorCalcTest::thePreviewFollowsTheGammaSlider() {
    open();
    auto* curve = control<DrawingSurface>("Picture1");
    auto* gamma = control<QSlider>("Slider1");
    // s = 0: the diagonal from the bottom left to the top right, one point a column.
    for (int x = 1; x <= 80; ++x)
        QCOMPARE(CurveRowAt(curve, x), 81 - x);
    gamma->setValue(100); // bows above the diagonal
    // Rows count from the top, so above the diagonal means a smaller row. The diagonal crosses
    // column 40 at row 81 - 40 = 41, and the curve must be more than 10 rows away. The test for >=
    // 0 rules out the -1 and -2 of CurveRowAt().
    QVERIFY(CurveRowAt(curve, 40) >= 0 && CurveRowAt(curve, 40) < 41 - 10);
    gamma->setValue(-100); // and below it
    QVERIFY(CurveRowAt(curve, 40) > 41 + 10);
    // Kept as the reference for gamma -100; the later comparisons hold only with the slider back
    // at that value.
    const int below = CurveRowAt(curve, 40);
    // The setting is shown as a number beside the slider, whole, inside the dialog.
    auto* value = control<QLabel>("Label7");
    QCOMPARE(value->text(), QString("-100"));
    // A label narrower than its size hint would cut off the number.
    QVERIFY(value->width() >= value->sizeHint().width());
    QVERIFY(!value->geometry().intersects(curve->geometry()));
    QCOMPARE(value->geometry().right(), gamma->geometry().right());
    gamma->setFocus();
    // Page Up moves by the page step of 5, from -100 to -95.
    QTest::keyClick(gamma, Qt::Key_PageUp);
    QCOMPARE(value->text(), QString("-95"));
    // Reverse light order never changes the preview.
    gamma->setValue(-100);
    control<QCheckBox>("Check3")->setChecked(true);
    QCOMPARE(CurveRowAt(curve, 40), below);

    // A click on the slider that leaves its value redraws the curve too.
    curve->clear();
    // After clear() the column is black throughout, so a curve found there later must have been
    // drawn anew.
    QCOMPARE(CurveRowAt(curve, 40), -1);
    // Pressing the middle of the handle does not move it, so no valueChanged signal comes; the
    // redraw has to follow from the press itself.
    QTest::mousePress(gamma, Qt::LeftButton, Qt::NoModifier, SliderHandleCentre(gamma));
    QCOMPARE(gamma->value(), -100);
    QCOMPARE(CurveRowAt(curve, 40), below);
    QTest::mouseRelease(gamma, Qt::LeftButton, Qt::NoModifier, SliderHandleCentre(gamma));
}

void ColorCalcTest::theEngineRuleDisablesTheCurveControlsAndUnticksTheExclusion() {
    open();
    // Labels, sliders, boxes and the picture are mixed here, so the loops look them up as plain
    // QWidget.
    const QList<const char*> curveOnly = {"Label6",   "Slider1", "Label7", "Command4",
                                          "Picture1", "Check3",  "Check1", "Check2"};
    const QList<const char*> shared = {"Text1",    "Text2",  "Text3",   "Text4",
                                       "Command3", "Check4", "Command1"};
    auto* exclude = control<QCheckBox>("Check4");
    // The second round starts with the exclusion ticked by the first, and switching to the engine
    // rule must untick it again.
    for (int round = 0; round < 2; ++round) {
        control<QRadioButton>("Option1(1)")->click();
        for (const char* name : curveOnly)
            QVERIFY2(!control<QWidget>(name)->isEnabled(), name);
        for (const char* name : shared)
            QVERIFY2(control<QWidget>(name)->isEnabled(), name);
        QVERIFY(!exclude->isChecked());
        // The user may ask for the exclusion again; the rule keeps it.
        QTest::mouseClick(exclude, Qt::LeftButton);
        QVERIFY(exclude->isChecked());

        control<QRadioButton>("Option1(0)")->click();
        for (const char* name : curveOnly)
            QVERIFY2(control<QWidget>(name)->isEnabled(), name);
        // Still ticked from the click above; going back to the curve does not clear it.
        QVERIFY(exclude->isChecked());
    }
}

void ColorCalcTest::aRunComputesWhatCalculateColorMapComputes_data() {
    // The third field is the first light, Text4, and the fourth is the last light, Text3.
    QTest::addColumn<QStringList>("fields"); // Text1, Text2, Text4, Text3
    QTest::addColumn<int>("gamma");
    QTest::addColumn<QList<bool>>("checks"); // Check1 .. Check4
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("engineRule");
    // One title for each light, in whole percent with the fraction dropped: light 1 gives 100 / 31
    // = 3, and light 5 gives 500 / 31 = 16.
    QStringList everyLight; // floor(100 * l / 31): 0, 3, 6, 9, 12, 16, ...
    for (int l = 0; l < kLightCount; ++l)
        everyLight << QString("%1% complete").arg(100 * l / 31);
    QTest::newRow("initial values") << QStringList{"0", "255", "0", "31"} << 0
                                    << QList<bool>{true, true, false, true} << everyLight << false;
    // Lights 5 to 9 are four steps apart, so the titles go up by 25.
    QTest::newRow("every control changed")
        << QStringList{"10", "200", "5", "9"} << -35 << QList<bool>{false, false, true, false}
        << QStringList{"0% complete", "25% complete", "50% complete", "75% complete",
                       "100% complete"}
        << false;
    // -4 and 300 are clamped to 0 and 255, and 12.5 rounds to the even 12. That leaves light 12
    // alone, and a range of one light reports no progress.
    QTest::newRow("clamped and fractional fields, one light")
        << QStringList{"-4", "300", "12", "12.5"} << 60 << QList<bool>{true, false, false, true}
        << QStringList{} << false;
    // First colour 200 lies above last colour 100. Unlike a reversed light range this is not
    // refused: the run goes through its three lights and reports them.
    QTest::newRow("no colour") << QStringList{"200", "100", "0", "2"} << 0
                               << QList<bool>{true, true, false, true}
                               << QStringList{"0% complete", "50% complete", "100% complete"}
                               << false;
    // The engine's rule reads only the range and the exclusion.
    QTest::newRow("engine rule, all candidates")
        << QStringList{"0", "255", "0", "31"} << 0 << QList<bool>{true, true, false, false}
        << everyLight << true;
    // Lights 28 to 31 are three steps apart: 100 / 3 = 33 and 200 / 3 = 66.
    QTest::newRow("engine rule, partial range, exclusion ticked again")
        << QStringList{"20", "120", "28", "31"} << 0 << QList<bool>{true, true, false, true}
        << QStringList{"0% complete", "33% complete", "66% complete", "100% complete"} << true;
}

void ColorCalcTest::aRunComputesWhatCalculateColorMapComputes() {
    QFETCH(QStringList, fields);
    QFETCH(int, gamma);
    QFETCH(QList<bool>, checks);
    QFETCH(QStringList, titles);
    QFETCH(bool, engineRule);
    GlobalModule& state = editor_->state;
    const ColorMap before = state.ColorMap;
    // Noted before the dialog opens, because the focus has to come back to this same widget.
    QWidget* focusBefore = editor_->main().focusWidget();
    ColorCalc* dialog = open();
    // The method comes first because choosing the engine rule unticks Check4; the loop over the
    // boxes below then sets the tick the row asks for.
    if (engineRule)
        control<QRadioButton>("Option1(1)")->click();
    // Attached before the run, so it holds the progress titles from the first one on.
    QSignalSpy titleChanges(dialog, &QWidget::windowTitleChanged);
    setField("Text1", fields[0]);
    setField("Text2", fields[1]);
    setField("Text4", fields[2]);
    setField("Text3", fields[3]);
    // The slider may be disabled by the engine rule, but setValue() works on a disabled widget
    // too.
    control<QSlider>("Slider1")->setValue(gamma);
    const char* const checkNames[] = {"Check1", "Check2", "Check3", "Check4"};
    for (int k = 0; k < 4; ++k)
        control<QCheckBox>(checkNames[k])->setChecked(checks[k]);
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);

    CalculationParameters parameters;
    parameters.method = engineRule ? CalculationMethod::Engine : CalculationMethod::Curve;
    // Clamped first and rounded after, with halves going to the even number in the default
    // rounding mode; std::round would turn 12.5 into 13 and start a two-light range.
    parameters.firstColor = int(std::nearbyint(std::clamp(fields[0].toDouble(), 0.0, 255.0)));
    parameters.lastColor = int(std::nearbyint(std::clamp(fields[1].toDouble(), 0.0, 255.0)));
    parameters.firstLight = int(std::nearbyint(std::clamp(fields[2].toDouble(), 0.0, 31.0)));
    parameters.lastLight = int(std::nearbyint(std::clamp(fields[3].toDouble(), 0.0, 31.0)));
    parameters.gamma = gamma;
    parameters.keepLuminescent = checks[0];
    parameters.holdEngineFixed = checks[1];
    parameters.reverse = checks[2];
    parameters.excludeLowColors = checks[3];
    // Starts from the old map, so cells outside the chosen lights and colours are also checked to
    // be unchanged.
    ColorMap expected = before;
    CalculateColorMap(state.Palette, expected, parameters);

    QVERIFY(toolkit_->messages().isEmpty());
    QVERIFY(state.ColorMap == expected);
    QStringList seen;
    for (const QList<QVariant>& change : titleChanges)
        seen << change.at(0).toString();
    // Both number and order count: a missing, repeated or extra title fails.
    QCOMPARE(seen, titles);
    // Closed, the main window back with its focus and redrawn, the run one
    // step of the history.
    QVERIFY(!DialogWindow::current());
    QVERIFY(editor_->main().isEnabled());
    QCOMPARE(editor_->main().focusWidget(), focusBefore);
    auto* colorMapView = editor_->main().findChild<DrawingSurface*>("ColorMapView");
    const int light = parameters.lastLight;
    const int colour = std::min(parameters.firstColor, 255);
    // The view is a grid of 256 colours by 32 lights. Adding 1 moves the sample from the cell's
    // corner to its inside. The last light and first colour are read, as proof that the view was
    // redrawn after the run.
    QCOMPARE(colorMapView->pixel(colour * colorMapView->width() / 256.0 + 1,
                                 light * colorMapView->height() / 32.0 + 1),
             PaletteDrawingColor(state.Palette, state.ColorMap(light, colour)));
    // A run such as 200 to 100 can leave the map as it was, so the step's name is only looked at
    // when something changed.
    if (expected != before)
        QCOMPARE(editor_->main().document().history().undoText(), QString("Calculate color map"));
}

void ColorCalcTest::anInvalidLightRangeIsRefused() {
    const ColorMap before = editor_->state.ColorMap;
    ColorCalc* dialog = open();
    // Out of range on purpose: the refusal must not write the clamped 255 back into the field.
    setField("Text2", "300");
    setField("Text4", "20");
    setField("Text3", "10");
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(toolkit_->messages().size(), 1);
    QCOMPARE(toolkit_->messages()[0].text, QString("Invalid light range!"));
    QCOMPARE(toolkit_->messages()[0].title, QString("Error"));
    QCOMPARE(toolkit_->messages()[0].buttons, MessageButtons::Ok);
    QCOMPARE(toolkit_->messages()[0].icon, MessageIcon::None);
    // Nothing computed; the dialog stays open with its fields as typed.
    QVERIFY(editor_->state.ColorMap == before);
    QCOMPARE(DialogWindow::current(), dialog);
    QVERIFY(!editor_->main().isEnabled());
    QCOMPARE(control<QLineEdit>("Text2")->text(), QString("300"));
    QCOMPARE(control<QLineEdit>("Text4")->text(), QString("20"));
    // No progress title may be left behind by a refused run.
    QCOMPARE(dialog->windowTitle(), QString("Calculate color map"));

    // Mended, the same dialog runs: lights 5 to 31 form a valid range.
    setField("Text4", "5");
    setField("Text3", "31");
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    // Still the one message from the refusal; the second run adds none.
    QCOMPARE(toolkit_->messages().size(), 1);
    QVERIFY(!DialogWindow::current());
    QVERIFY(editor_->state.ColorMap != before);
    // Lights 0 to 4 lie below the first light 5 and keep their old rows.
    for (int l = 0; l < 5; ++l)
        QVERIFY(editor_->state.ColorMap.cells[l] == before.cells[l]);
}

void ColorCalcTest::anEmptyPaletteIsRefusedBeforeTheDialogOpens_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("opens");
    // Entry and channel are not used in this row, because the palette stays all zero.
    QTest::newRow("every channel 0") << 0 << 0 << false;
    QTest::newRow("one red channel") << 0 << int(Red) << true;
    QTest::newRow("one blue channel at the end") << 255 << int(Blue) << true;
}

void ColorCalcTest::anEmptyPaletteIsRefusedBeforeTheDialogOpens() {
    QFETCH(int, entry);
    QFETCH(int, channel);
    QFETCH(bool, opens);
    editor_->state.Palette = Palette{};
    // A single 4 in one channel is enough for the palette to count as filled, wherever it stands;
    // the rows try the first and the last entry.
    if (opens)
        editor_->state.Palette(entry, channel) = 4;
    ColorCalc* dialog = open();
    QCOMPARE(dialog != nullptr, opens);
    // The main window is disabled only while a dialog is open, so a refusal has to leave it
    // enabled.
    QCOMPARE(editor_->main().isEnabled(), !opens);
    if (opens) {
        QVERIFY(toolkit_->messages().isEmpty());
        return;
    }
    QCOMPARE(toolkit_->messages().size(), 1);
    QCOMPARE(toolkit_->messages()[0].text, QString("The palette is empty!"));
    QCOMPARE(toolkit_->messages()[0].title, QString("Calculation cancelled"));
    QCOMPARE(toolkit_->messages()[0].buttons, MessageButtons::Ok);
    QCOMPARE(toolkit_->messages()[0].icon, MessageIcon::None);
}

// Runs the private slots in order of declaration, with init() before and cleanup() after each data
// row.
QTEST_MAIN(ColorCalcTest)
#include "ColorCalcTest.moc"
