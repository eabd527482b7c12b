// "Add tone": its initial values at every opening, the presets and the
// amount label, and one run of each mode against AddTone (its layout:
// layout/ToolFormLayoutTest.cpp).
#include "document/Document.h"
#include "document/formats/DocumentFiles.h"
#include "tools/Numbers.h"
#include "tools/color/AddTone.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

// Exercises the "Add tone" dialog from its menu entry to its effect on the document. Some tests
// look only at the controls: their starting state, the amount label and the range presets. The
// others press the run button and compare the document's palette with one that AddTone changed
// directly, or with the untouched palette when the range selects nothing. Each test works on its
// own editor, made before it and destroyed after it.
class PaletteToneTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyOpeningStartsFromTheInitialValues();
    void theAmountLabelFollowsTheSlider();
    void presetsFillTheRange();
    void aRunChangesThePaletteAsAddToneDoes_data();
    void aRunChangesThePaletteAsAddToneDoes();
    void aRangeOutsideThePaletteChangesNothingButStillCloses();

private:
    DialogWindow* open() { return OpenFromMenu(editor_->main(), "palette_tone"); }
    std::unique_ptr<ToolDialogEditor> editor_;
};

void PaletteToneTest::init() {
    // Made anew for every data row as well, so a run is always the first entry in the undo
    // history.
    editor_ = std::make_unique<ToolDialogEditor>();
}

void PaletteToneTest::cleanup() {
    editor_.reset();
}

void PaletteToneTest::everyOpeningStartsFromTheInitialValues() {
    // The second pass is the real test: it repeats all checks after the first pass has changed the
    // mode, amount, range and a color slider and then cancelled.
    for (int opening = 0; opening < 2; ++opening) {
        DialogWindow* dialog = open();
        QVERIFY(dialog);
        QVERIFY(Control<QRadioButton>(dialog, "Option1(2)")->isChecked());
        QVERIFY(!Control<QRadioButton>(dialog, "Option1(0)")->isChecked());
        QVERIFY(!Control<QRadioButton>(dialog, "Option1(1)")->isChecked());
        auto* amount = Control<QSlider>(dialog, "Slider1");
        QCOMPARE(amount->value(), 50);
        QCOMPARE(amount->minimum(), 0);
        QCOMPARE(amount->maximum(), 100);
        QCOMPARE(amount->tickInterval(), 10);
        QCOMPARE(amount->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(amount->singleStep(), 1);
        QCOMPARE(amount->pageStep(), 5);
        QCOMPARE(Control<QLabel>(dialog, "Label1")->text(), QString("50%"));
        QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QString("32"));
        QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), QString("255"));
        for (const char* slider : {"Slider2(0)", "Slider2(1)", "Slider2(2)"})
            QCOMPARE(Control<QSlider>(dialog, slider)->value(), 0);
        // One label shows all three color sliders together.
        QCOMPARE(Control<QLabel>(dialog, "Label4")->text(), QString("R:0 G:0 B:0"));

        // What is changed and then cancelled is forgotten by the next opening.
        Control<QRadioButton>(dialog, "Option1(0)")->click();
        // Each value set here differs from the initial one checked above (80 against 50, 7 against
        // 32, 30 against 0), so anything carried over would fail the next pass.
        amount->setValue(80);
        Control<QLineEdit>(dialog, "Text1")->setText("7");
        Control<QSlider>(dialog, "Slider2(1)")->setValue(30);
        Control<QAbstractButton>(dialog, "Command4")->click();
        // Waits until no dialog is current, so that the next pass opens a new one and does not
        // meet the cancelled one.
        QTRY_VERIFY(!DialogWindow::current());
    }
}

void PaletteToneTest::theAmountLabelFollowsTheSlider() {
    DialogWindow* dialog = open();
    auto* amount = Control<QSlider>(dialog, "Slider1");
    auto* label = Control<QLabel>(dialog, "Label1");
    amount->setFocus();
    // From the initial 50 a page up adds 5 to give 55, the left key takes 1 to give 54, and End
    // jumps to the maximum.
    QTest::keyClick(amount, Qt::Key_PageUp); // large step
    QCOMPARE(label->text(), QString("55%"));
    QTest::keyClick(amount, Qt::Key_Left); // small step
    QCOMPARE(label->text(), QString("54%"));
    QTest::keyClick(amount, Qt::Key_End);
    QCOMPARE(label->text(), QString("100%"));
    // The widest amount is shown whole, still inside the dialog.
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(dialog->rect().contains(PlaceInDialog(label)));
    // Set from code and not by a key: the label has to follow any change of value.
    amount->setValue(0);
    QCOMPARE(label->text(), QString("0%"));
}

void PaletteToneTest::presetsFillTheRange() {
    DialogWindow* dialog = open();
    auto* first = Control<QLineEdit>(dialog, "Text1");
    auto* last = Control<QLineEdit>(dialog, "Text2");
    QTest::mouseClick(Control<QWidget>(dialog, "Command2"), Qt::LeftButton);
    QCOMPARE(first->text(), QString("0"));
    QCOMPARE(last->text(), QString("255"));
    // Without this the upper end would already read 255 from the first preset, and the second one
    // could pass without writing it.
    last->setText("99");
    QTest::mouseClick(Control<QWidget>(dialog, "Command1"), Qt::LeftButton);
    QCOMPARE(first->text(), QString("32"));
    QCOMPARE(last->text(), QString("255"));
}

void PaletteToneTest::aRunChangesThePaletteAsAddToneDoes_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("amount");
    QTest::addColumn<SliderValues>("sliders");
    // The three color values are slider positions for red, green and blue; this row adds to red
    // alone.
    QTest::newRow("add over the default range") << "Option1(0)" << int(ToneMode::Add) << "32"
                                                << "255" << 50 << SliderValues{20, 0, 0};
    // A leading space and trailing letters test that the ends are read as the number at the start
    // of the text: 10 and 40.
    QTest::newRow("subtract over typed ends") << "Option1(1)" << int(ToneMode::Subtract) << " 10"
                                              << "40abc" << 50 << SliderValues{0, 33, 63};
    QTest::newRow("blend 75% with fractional ends")
        << "Option1(2)" << int(ToneMode::Median) << "2.5"
        << "6" << 75 << SliderValues{63, 1, 12};
    // Both ends lie outside the palette, yet the range between them covers all of it, so the run
    // must still change entries.
    QTest::newRow("blend with an end far beyond") << "Option1(2)" << int(ToneMode::Median) << "-1e9"
                                                  << "1000" << 100 << SliderValues{5, 6, 7};
}

void PaletteToneTest::aRunChangesThePaletteAsAddToneDoes() {
    QFETCH(QString, option);
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, amount);
    QFETCH(SliderValues, sliders);
    Palette expected = editor_->state().Palette;
    // The ends go through NumberAtStart and the color through SliderPanelColor, so the expected
    // palette is built from the same raw input that the dialog is given below: text for the range,
    // slider positions for the color.
    AddTone(expected, {ToneMode(mode), NumberAtStart(first.toStdString()),
                       NumberAtStart(last.toStdString()), SliderPanelColor(sliders), amount});
    // Makes sure that the row really alters something; otherwise a dialog that ignored the click
    // could pass.
    QVERIFY(expected != editor_->state().Palette);

    QPointer<DialogWindow> dialog = open();
    QTest::mouseClick(Control<QRadioButton>(dialog, option.toUtf8().constData()), Qt::LeftButton);
    Control<QSlider>(dialog, "Slider1")->setValue(amount);
    auto* firstField = Control<QLineEdit>(dialog, "Text1");
    // Typed keys are added to what the field holds, so the preset "32" would otherwise become part
    // of the number.
    firstField->clear();
    QTest::keyClicks(firstField, first);
    Control<QLineEdit>(dialog, "Text2")->setText(last);
    Control<QSlider>(dialog, "Slider2(0)")->setValue(sliders[Red]);
    Control<QSlider>(dialog, "Slider2(1)")->setValue(sliders[Green]);
    Control<QSlider>(dialog, "Slider2(2)")->setValue(sliders[Blue]);
    QTest::mouseClick(Control<QWidget>(dialog, "Command3"), Qt::LeftButton);

    // The document keeps what the palette file holds of the tool's values.
    QCOMPARE(editor_->state().Palette, AsStoredPalette(expected));
    // The main window must accept input again as soon as the run is over, even before the dialog
    // object is gone.
    QVERIFY(editor_->main().isEnabled());
    QTRY_VERIFY(!dialog);
    QUndoStack& history = editor_->main().document().history();
    // The whole run counts as one undo step, however many entries it changed.
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), QString("Add tone"));
}

void PaletteToneTest::aRangeOutsideThePaletteChangesNothingButStillCloses() {
    const Palette before = editor_->state().Palette;
    // Two ways to select no entry: a range wholly past the last entry, 255, and one whose first
    // end is greater than its last.
    for (const auto& [first, last] : {std::pair{"300", "400"}, std::pair{"10", "5"}}) {
        // A marker title: it can only disappear if the run sets the window title again, which the
        // last check of the loop uses as its sign of a redraw.
        editor_->main().setWindowTitle("not redrawn");
        DialogWindow* dialog = open();
        Control<QRadioButton>(dialog, "Option1(0)")->click();
        // Adding with red at its maximum would show in the palette if any entry were taken into
        // the range.
        Control<QSlider>(dialog, "Slider2(0)")->setValue(63);
        Control<QLineEdit>(dialog, "Text1")->setText(first);
        Control<QLineEdit>(dialog, "Text2")->setText(last);
        Control<QAbstractButton>(dialog, "Command3")->click();
        // Checked without waiting: the dialog must stop being the current one within the click
        // itself.
        QVERIFY(!DialogWindow::current());
        QCOMPARE(editor_->state().Palette, before);
        QVERIFY(editor_->main().windowTitle().startsWith("Untitled.PAL & ")); // redrawn
    }
}

QTEST_MAIN(PaletteToneTest)
#include "PaletteToneTest.moc"
