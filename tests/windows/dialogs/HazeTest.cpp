// "Add haze": its controls and their initial values at every opening, the
// amount label and the range preset, runs against AddDistanceHaze, and the
// progress in the title.
#include "document/Document.h"
#include "tools/Numbers.h"
#include "tools/color/DistanceHaze.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

namespace {

// The array is indexed by the channel constants, while the controls are named by number: 0 for
// red, 1 for green, 2 for blue. Setting a slider from code sends the same valueChanged signal as a
// user's move, provided the value differs from the current one.
void SetPanel(const QWidget* dialog, const SliderValues& sliders) {
    Control<QSlider>(dialog, "Slider2(0)")->setValue(sliders[Red]);
    Control<QSlider>(dialog, "Slider2(1)")->setValue(sliders[Green]);
    Control<QSlider>(dialog, "Slider2(2)")->setValue(sliders[Blue]);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and once per row where a
// function has a _data partner. A row therefore starts with an editor that no earlier row has
// touched.
class HazeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyOpeningStartsFromTheInitialValues();
    void theAmountLabelAndThePresetFollowTheirControls();
    void aRunChangesTheColorMapAsAddDistanceHazeDoes_data();
    void aRunChangesTheColorMapAsAddDistanceHazeDoes();
    void theTitleShowsTheProgress();

private:
    // Opens the dialog through the main window's menu entry and hands back the open window,
    // without taking ownership. The call returns while the dialog is still up, which lets a test
    // work its controls afterwards.
    DialogWindow* open() { return OpenFromMenu(editor_->main(), "colormap_haze"); }
    std::unique_ptr<ToolDialogEditor> editor_;
};

// The run test expects a history count of exactly 0 or 1, which holds only because the editor is
// new for each row.
void HazeTest::init() {
    editor_ = std::make_unique<ToolDialogEditor>();
}

// Runs after a failed check too, since a failing QCOMPARE merely returns from the test function.
// The old editor is gone before the next init() builds another.
void HazeTest::cleanup() {
    editor_.reset();
}

// The first pass checks the initial values, moves controls away from them and cancels. The second
// pass repeats the same checks, so a value remembered from the first opening would fail there.
void HazeTest::everyOpeningStartsFromTheInitialValues() {
    for (int opening = 0; opening < 2; ++opening) {
        DialogWindow* dialog = open();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Add haze"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        auto* amount = Control<QSlider>(dialog, "Slider1");
        QCOMPARE(amount->value(), 25);
        QCOMPARE(amount->minimum(), 0);
        QCOMPARE(amount->maximum(), 100);
        QCOMPARE(amount->tickInterval(), 5);
        QCOMPARE(amount->singleStep(), 1);
        QCOMPARE(amount->pageStep(), 5);
        QCOMPARE(Control<QLabel>(dialog, "Label1")->text(), QString("Amount"));
        QCOMPARE(Control<QLabel>(dialog, "Label2")->text(), QString("25%"));
        QCOMPARE(Control<QGroupBox>(dialog, "Frame1")->title(), QString("Haze color"));
        QCOMPARE(Control<QLabel>(dialog, "Label4")->text(), QString("R:0 G:0 B:0"));
        QCOMPARE(Control<QLabel>(dialog, "Label3")->text(), QString("Starting color"));
        QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QString("0"));
        QCOMPARE(Control<QLabel>(dialog, "Label5")->text(), QString("End color"));
        QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), QString("255"));
        QCOMPARE(Control<QAbstractButton>(dialog, "Command3")->text(), QString("Range 0-255"));
        auto* ignore = Control<QCheckBox>(dialog, "Check1");
        QCOMPARE(ignore->text(), QString("&Ignore luminescent and engine-fixed colors (0-31)"));
        QVERIFY(ignore->isChecked());
        auto* skip = Control<QCheckBox>(dialog, "Check2");
        QCOMPARE(skip->text(), QString("&Skip zero ambient light"));
        QVERIFY(!skip->isChecked());
        QCOMPARE(Control<QAbstractButton>(dialog, "Command2")->text(), QString("Cancel"));
        QCOMPARE(Control<QAbstractButton>(dialog, "Command1")->text(), QString("&Add"));
        // Every control lies inside the client area.
        for (const QWidget* control : dialog->findChildren<QWidget*>())
            QVERIFY2(dialog->rect().contains(PlaceInDialog(control)),
                     qPrintable(control->objectName()));

        // These values differ from the initial ones just checked: 90 against 25, 1, 2, 3 against
        // black, 40 against 255. The two clicks below turn the first box off and the second on.
        amount->setValue(90);
        SetPanel(dialog, {1, 2, 3});
        Control<QLineEdit>(dialog, "Text2")->setText("40");
        ignore->click();
        skip->click();
        Control<QAbstractButton>(dialog, "Command2")->click();
        // Polls with the event loop running until no dialog is current, so the next pass cannot
        // pick up the window that is still closing.
        QTRY_VERIFY(!DialogWindow::current());
    }
}

void HazeTest::theAmountLabelAndThePresetFollowTheirControls() {
    DialogWindow* dialog = open();
    auto* amount = Control<QSlider>(dialog, "Slider1");
    // One page step is 5, so the label goes from the initial 25% to 20%. Home then jumps to the
    // minimum, 0.
    QTest::keyClick(amount, Qt::Key_PageDown);
    QCOMPARE(Control<QLabel>(dialog, "Label2")->text(), QString("20%"));
    QTest::keyClick(amount, Qt::Key_Home);
    QCOMPARE(Control<QLabel>(dialog, "Label2")->text(), QString("0%"));

    // Neither 12 nor 7 is an end of the preset, so the click has to rewrite both fields to pass.
    Control<QLineEdit>(dialog, "Text1")->setText("12");
    Control<QLineEdit>(dialog, "Text2")->setText("7");
    QTest::mouseClick(Control<QWidget>(dialog, "Command3"), Qt::LeftButton);
    QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QString("0"));
    QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), QString("255"));
}

// Each row holds the range twice: as the text entered in the two fields and as the numbers that
// text should turn into. The test feeds the text to the dialog and the numbers to the direct call.
void HazeTest::aRunChangesTheColorMapAsAddDistanceHazeDoes_data() {
    QTest::addColumn<int>("amount");
    QTest::addColumn<SliderValues>("sliders");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("ignoreLowColors");
    QTest::addColumn<bool>("skipZeroLight");
    QTest::addColumn<int>("firstColor"); // the range AddDistanceHaze is expected to get
    QTest::addColumn<int>("lastColor");
    QTest::newRow("defaults") << 25 << SliderValues{0, 0, 0} << "0"
                              << "255" << true << false << 0 << 255;
    QTest::newRow("full haze, all columns, light 0 kept") << 100 << SliderValues{63, 40, 2} << "0"
                                                          << "255" << false << true << 0 << 255;
    // The upper end stays 300 in the expected parameters: the dialog is to pass it on as entered,
    // and the tool itself deals with colors past 255.
    QTest::newRow("a range beyond the palette") << 60 << SliderValues{10, 50, 30} << "250"
                                                << "300" << true << false << 250 << 300;
    // 2.5 becomes 2 and 6.5 becomes 6. Rounding halves up would give 3 and 7 instead, so both ends
    // tell the two rules apart.
    QTest::newRow("fractional ends round half to even") << 40 << SliderValues{0, 63, 0} << "2.5"
                                                        << "6.5" << false << false << 2 << 6;
    // Reading stops at the first character that cannot belong to a number: "abc" gives 0, and "
    // 40xyz" gives 40 after its leading space is skipped.
    QTest::newRow("text that is no number reads as 0") << 40 << SliderValues{5, 5, 5} << "abc"
                                                       << " 40xyz" << false << false << 0 << 40;
    // The ends are expected in the order entered, 200 then 100, and are not swapped.
    QTest::newRow("first above last") << 80 << SliderValues{63, 63, 63} << "200"
                                      << "100" << false << false << 200 << 100;
}

void HazeTest::aRunChangesTheColorMapAsAddDistanceHazeDoes() {
    QFETCH(int, amount);
    QFETCH(SliderValues, sliders);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, ignoreLowColors);
    QFETCH(bool, skipZeroLight);
    QFETCH(int, firstColor);
    QFETCH(int, lastColor);
    HazeParameters parameters;
    parameters.firstColor = firstColor;
    parameters.lastColor = lastColor;
    parameters.amount = amount;
    parameters.hazeColor = SliderPanelColor(sliders);
    parameters.ignoreLowColors = ignoreLowColors;
    parameters.skipZeroLight = skipZeroLight;
    // The direct call works on this separate map, so the editor's own map is still untouched when
    // the dialog runs on it.
    ColorMap expected = editor_->state().ColorMap;
    AddDistanceHaze(editor_->state().Palette, expected, parameters);
    const Palette palette = editor_->state().Palette;
    // Has to be worked out before the run: afterwards the editor's map should equal the expected
    // one, and the comparison would say nothing.
    const bool changes = expected != editor_->state().ColorMap;

    QPointer<DialogWindow> dialog = open();
    Control<QSlider>(dialog, "Slider1")->setValue(amount);
    SetPanel(dialog, sliders);
    auto* firstField = Control<QLineEdit>(dialog, "Text1");
    // The field already holds "0". With its text selected, the typed keys replace it instead of
    // being added to it. The second field is filled by setText, which replaces the text by itself.
    firstField->selectAll();
    QTest::keyClicks(firstField, first);
    Control<QLineEdit>(dialog, "Text2")->setText(last);
    Control<QCheckBox>(dialog, "Check1")->setChecked(ignoreLowColors);
    Control<QCheckBox>(dialog, "Check2")->setChecked(skipZeroLight);
    QTest::mouseClick(Control<QWidget>(dialog, "Command1"), Qt::LeftButton);

    // Checked without waiting, so the click must not return until the haze is applied and the
    // dialog has closed.
    QVERIFY(!DialogWindow::current());
    QCOMPARE(editor_->state().ColorMap, expected);
    QCOMPARE(editor_->state().Palette, palette);
    QVERIFY(editor_->main().isEnabled());
    // A run that leaves the map as it was must not add an undo step, so the expected count depends
    // on whether the direct call changed anything.
    QCOMPARE(editor_->main().document().history().count(), changes ? 1 : 0);
    if (changes)
        QCOMPARE(editor_->main().document().history().undoText(), QString("Distance haze"));
}

void HazeTest::theTitleShowsTheProgress() {
    const struct {
        const char* first;
        const char* last;
        int firstColor;
        int lastColor;
    } ranges[] = {{"0", "255", 0, 255}, {"250", "300", 250, 300}, {"7", "7", 7, 7}};
    // The three runs share one editor, so the second and third start from a map that is already
    // hazed. The expected titles are worked out afresh from the current map each time.
    for (const auto& range : ranges) {
        QStringList expected;
        HazeParameters parameters;
        parameters.firstColor = range.firstColor;
        parameters.lastColor = range.lastColor;
        // The direct call is made for its progress reports alone; this map is thrown away, and the
        // dialog run below starts from the unchanged state.
        ColorMap scratch = editor_->state().ColorMap;
        AddDistanceHaze(editor_->state().Palette, scratch, parameters, [&](int percent) {
            const QString title = QString::fromStdString(ProgressTitle(percent));
            // Testing for an empty list first matters, as last() must not be called on one. Only
            // neighbouring repeats are dropped, because windowTitleChanged is sent just when the
            // title differs from the one before.
            if (expected.isEmpty() || expected.last() != title) // a title seen again is no change
                expected << title;
        });

        DialogWindow* dialog = open();
        Control<QLineEdit>(dialog, "Text1")->setText(range.first);
        Control<QLineEdit>(dialog, "Text2")->setText(range.last);
        // Attached after the fields are filled and before the click, so that it records the titles
        // of the run. The dialog pointer is not used again once the click has returned.
        QSignalSpy titles(dialog, &QWidget::windowTitleChanged);
        Control<QAbstractButton>(dialog, "Command1")->click();
        QStringList shown;
        for (const QList<QVariant>& change : titles)
            shown << change.at(0).toString();
        QCOMPARE(shown, expected);
        // The closing title is pinned only for the range starting at 0. The other two ranges are
        // held just to the titles that the direct call reports.
        if (range.firstColor == 0)
            QCOMPARE(shown.last(), QString("100% complete"));
    }
}

// Supplies main() with a QApplication and runs the test slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(HazeTest)
#include "HazeTest.moc"
