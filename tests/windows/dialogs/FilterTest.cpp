// "Zero-light filter": its controls and their initial values at every opening,
// the range preset and the two modes, and runs against ApplyZeroLightFilter.
#include "document/Document.h"
#include "tools/color/ZeroLightFilter.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

// Works the filter dialog from the menu and compares the color map it leaves with one that
// ApplyZeroLightFilter computes on a copy. The expectation is made before the dialog opens,
// because the run changes the same state it starts from. Other tests cover the values at each
// opening, the two exclusive modes and the range preset. Every test or data row starts with an
// editor of its own, which keeps the undo count to that row's run.
class FilterTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyOpeningStartsFromTheInitialValues();
    void theModesFormOneGroupAndThePresetFillsTheRange();
    void aRunChangesLightZeroAsApplyZeroLightFilterDoes_data();
    void aRunChangesLightZeroAsApplyZeroLightFilterDoes();

private:
    DialogWindow* open() { return OpenFromMenu(editor_->main(), "colormap_filter"); }
    std::unique_ptr<ToolDialogEditor> editor_;
};

void FilterTest::init() {
    editor_ = std::make_unique<ToolDialogEditor>();
}

void FilterTest::cleanup() {
    editor_.reset();
}

void FilterTest::everyOpeningStartsFromTheInitialValues() {
    for (int opening = 0; opening < 2; ++opening) {
        DialogWindow* dialog = open();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Zero-light filter"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(Control<QGroupBox>(dialog, "Frame1")->title(), QString("Filter color"));
        QCOMPARE(Control<QLabel>(dialog, "Label4")->text(), QString("R:0 G:0 B:0"));
        QCOMPARE(Control<QLabel>(dialog, "Label1")->text(), QString("Starting color"));
        QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QString("0"));
        QCOMPARE(Control<QLabel>(dialog, "Label2")->text(), QString("End color"));
        QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), QString("255"));
        QCOMPARE(Control<QAbstractButton>(dialog, "Command3")->text(), QString("Range 0-255"));
        auto* ignore = Control<QCheckBox>(dialog, "Check1");
        QCOMPARE(ignore->text(), QString("&Ignore luminescent and engine-fixed colors (0-31)"));
        QVERIFY(ignore->isChecked());
        auto* rgb = Control<QRadioButton>(dialog, "Option1(0)");
        auto* absolute = Control<QRadioButton>(dialog, "Option1(1)");
        QCOMPARE(rgb->text(), QString("&RGB values"));
        QCOMPARE(absolute->text(), QString("&Absolute"));
        QVERIFY(rgb->isChecked());
        QVERIFY(!absolute->isChecked());
        QCOMPARE(Control<QAbstractButton>(dialog, "Command2")->text(), QString("Cancel"));
        QCOMPARE(Control<QAbstractButton>(dialog, "Command1")->text(), QString("&Filter"));
        // Goes through all nested widgets, so a control inside the frame is also required to lie
        // within the dialog.
        for (const QWidget* control : dialog->findChildren<QWidget*>())
            QVERIFY2(dialog->rect().contains(PlaceInDialog(control)),
                     qPrintable(control->objectName()));

        // Changes one control of each kind and cancels; the next pass of the loop then has to find
        // the initial values again.
        Control<QSlider>(dialog, "Slider2(2)")->setValue(40);
        Control<QLineEdit>(dialog, "Text1")->setText("100");
        ignore->click();
        absolute->click();
        Control<QAbstractButton>(dialog, "Command2")->click();
        // Waits for the dialog to be gone, so that the second opening does not meet the first one
        // still current.
        QTRY_VERIFY(!DialogWindow::current());
    }
}

void FilterTest::theModesFormOneGroupAndThePresetFillsTheRange() {
    DialogWindow* dialog = open();
    auto* rgb = Control<QRadioButton>(dialog, "Option1(0)");
    auto* absolute = Control<QRadioButton>(dialog, "Option1(1)");
    // Clicking one mode has to release the other, in both directions, which holds only if the two
    // buttons share a group.
    QTest::mouseClick(absolute, Qt::LeftButton);
    QVERIFY(absolute->isChecked());
    QVERIFY(!rgb->isChecked());
    QTest::mouseClick(rgb, Qt::LeftButton);
    QVERIFY(rgb->isChecked());
    QVERIFY(!absolute->isChecked());

    // Neither field holds its preset value, and one is blank, so the button has to fill both.
    Control<QLineEdit>(dialog, "Text1")->setText("31");
    Control<QLineEdit>(dialog, "Text2")->setText("");
    QTest::mouseClick(Control<QWidget>(dialog, "Command3"), Qt::LeftButton);
    QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QString("0"));
    QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), QString("255"));
}

void FilterTest::aRunChangesLightZeroAsApplyZeroLightFilterDoes_data() {
    QTest::addColumn<SliderValues>("sliders");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("ignoreLowColors");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("firstColor"); // the range ApplyZeroLightFilter is expected to get
    QTest::addColumn<int>("lastColor");
    // Sliders at zero and untouched fields: the run a user gets by pressing Enter straight after
    // opening.
    QTest::newRow("defaults: black filter") << SliderValues{0, 0, 0} << false << true << "0"
                                            << "255" << 0 << 255;
    // This row and the next differ only in the mode, so the same filter color and range go through
    // both calculations.
    QTest::newRow("RGB values, all colours") << SliderValues{63, 0, 63} << false << false << "0"
                                             << "255" << 0 << 255;
    QTest::newRow("absolute, all colours") << SliderValues{63, 0, 63} << true << false << "0"
                                           << "255" << 0 << 255;
    // The end of 300 is expected to reach the filter as typed, not cut to 255.
    QTest::newRow("a range beyond the palette") << SliderValues{20, 40, 60} << true << true << "250"
                                                << "300" << 250 << 300;
    // Halves go to the even neighbour: 3.5 up to 4, but 8.5 down to 8. Rounding halves upwards
    // would give 9 for the second.
    QTest::newRow("fractional ends round half to even")
        << SliderValues{33, 44, 55} << false << false << "3.5"
        << "8.5" << 4 << 8;
    // A reversed range is handed on as it is, 90 then 10, without swapping the ends and without a
    // refusal.
    QTest::newRow("first above last") << SliderValues{63, 63, 63} << false << false << "90"
                                      << "10" << 90 << 10;
}

void FilterTest::aRunChangesLightZeroAsApplyZeroLightFilterDoes() {
    QFETCH(SliderValues, sliders);
    QFETCH(bool, absolute);
    QFETCH(bool, ignoreLowColors);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, firstColor);
    QFETCH(int, lastColor);
    FilterParameters parameters;
    parameters.firstColor = firstColor;
    parameters.lastColor = lastColor;
    // The three slider values are turned into a filter color by the shared helper, so the row need
    // only list slider positions.
    parameters.filterColor = SliderPanelColor(sliders);
    parameters.absolute = absolute;
    parameters.ignoreLowColors = ignoreLowColors;
    ColorMap expected = editor_->state().ColorMap;
    ApplyZeroLightFilter(editor_->state().Palette, expected, parameters);
    // Worked out now, while the state still holds the old map. It decides below whether an undo
    // step is expected.
    const bool changes = expected != editor_->state().ColorMap;

    QPointer<DialogWindow> dialog = open();
    Control<QSlider>(dialog, "Slider2(0)")->setValue(sliders[Red]);
    Control<QSlider>(dialog, "Slider2(1)")->setValue(sliders[Green]);
    Control<QSlider>(dialog, "Slider2(2)")->setValue(sliders[Blue]);
    Control<QRadioButton>(dialog, absolute ? "Option1(1)" : "Option1(0)")->click();
    Control<QCheckBox>(dialog, "Check1")->setChecked(ignoreLowColors);
    auto* lastField = Control<QLineEdit>(dialog, "Text2");
    // Selecting the old text first makes the typed keys replace the initial 255 instead of adding
    // to it.
    lastField->selectAll();
    QTest::keyClicks(lastField, last);
    Control<QLineEdit>(dialog, "Text1")->setText(first);
    // Connected after the dialog is set up, so that only title changes made by the run would
    // count.
    QSignalSpy titles(dialog.data(), &QWidget::windowTitleChanged);
    // Key_Enter is the key on the numeric keypad; the main one is Key_Return. It is sent to the
    // field, so the filter has to run without its button being clicked.
    QTest::keyClick(lastField, Qt::Key_Enter); // Enter runs the filter

    QVERIFY(!DialogWindow::current());
    QCOMPARE(titles.count(), 0); // the filter shows no progress
    QCOMPARE(editor_->state().ColorMap, expected);
    QVERIFY(editor_->main().isEnabled());
    // A run that leaves the map as it was must add nothing to the history, so the count is 0 for
    // such a row.
    QCOMPARE(editor_->main().document().history().count(), changes ? 1 : 0);
    if (changes)
        QCOMPARE(editor_->main().document().history().undoText(), QString("Zero-light filter"));
}

// Supplies main for this test program, which is why each of these test classes is built as a
// program of its own.
QTEST_MAIN(FilterTest)
#include "FilterTest.moc"
