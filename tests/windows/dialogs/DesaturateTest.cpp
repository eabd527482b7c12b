// "Desaturate": the amount slider and its label, the presets, and runs over
// typed ranges and amounts against DesaturatePalette (its layout:
// layout/ToolFormLayoutTest.cpp).
#include "document/Document.h"
#include "document/formats/DocumentFiles.h"
#include "tools/color/DesaturatePalette.h"
#include "windows/support/ToolDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

// Drives the "Desaturate" dialog through its real controls in a fresh editor and compares what the
// user would see or get. The slider and preset tests read only the dialog's own fields. The
// data-driven run computes its expected palette by calling DesaturatePalette directly, then makes
// the dialog do the same work and compares the document's palette, the undo history and the
// closing of the dialog.
class DesaturateTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theAmountSliderAndItsLabel();
    void presetsFillTheRange();
    void aRunChangesThePaletteAsDesaturatePaletteDoes_data();
    void aRunChangesThePaletteAsDesaturatePaletteDoes();

private:
    DialogWindow* open() { return OpenFromMenu(editor_->main(), "palette_desaturate"); }
    std::unique_ptr<ToolDialogEditor> editor_;
};

void DesaturateTest::init() {
    // Qt Test calls this before each test function and each data row, so every row starts with an
    // empty undo history, which the count of 1 after a run relies on.
    editor_ = std::make_unique<ToolDialogEditor>();
}

void DesaturateTest::cleanup() {
    editor_.reset();
}

void DesaturateTest::theAmountSliderAndItsLabel() {
    DialogWindow* dialog = open();
    auto* amount = Control<QSlider>(dialog, "Slider1");
    auto* label = Control<QLabel>(dialog, "Label4");
    QCOMPARE(amount->minimum(), 0);
    QCOMPARE(amount->maximum(), 100);
    QCOMPARE(amount->value(), 100);
    amount->setFocus();
    // The steps add up from the initial 100: a page down takes 5 to give 95, then the left key
    // takes 1 to give 94.
    QTest::keyClick(amount, Qt::Key_PageDown); // large step
    QCOMPARE(label->text(), QString("95%"));
    QTest::keyClick(amount, Qt::Key_Left); // small step
    QCOMPARE(label->text(), QString("94%"));
    QTest::keyClick(amount, Qt::Key_Home);
    QCOMPARE(label->text(), QString("0%"));
    // Back to the longest text, because the two size checks below mean little with "0%" in the
    // label.
    amount->setValue(100);
    QCOMPARE(label->text(), QString("100%"));
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(dialog->rect().contains(PlaceInDialog(label)));
}

void DesaturateTest::presetsFillTheRange() {
    DialogWindow* dialog = open();
    auto* first = Control<QLineEdit>(dialog, "Text1");
    auto* last = Control<QLineEdit>(dialog, "Text2");
    QTest::mouseClick(Control<QWidget>(dialog, "Command2"), Qt::LeftButton);
    QCOMPARE(first->text(), QString("0"));
    QCOMPARE(last->text(), QString("255"));
    // Spoils the end that the first preset left at 255, so the check after the second click proves
    // that this preset writes both fields.
    last->setText("99");
    QTest::mouseClick(Control<QWidget>(dialog, "Command1"), Qt::LeftButton);
    QCOMPARE(first->text(), QString("32"));
    QCOMPARE(last->text(), QString("255"));
}

void DesaturateTest::aRunChangesThePaletteAsDesaturatePaletteDoes_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("expectedFirst");
    QTest::addColumn<int>("expectedLast");
    QTest::newRow("the first values") << "32"
                                      << "255" << 100 << 32 << 255;
    QTest::newRow("the whole palette") << "0"
                                       << "255" << 100 << 0 << 255;
    QTest::newRow("half way") << "32"
                              << "255" << 50 << 32 << 255;
    // The leading space and the trailing letters are ignored, and 40.5 becomes 40, not 41.
    QTest::newRow("typed ends, rounded") << " 10"
                                         << "40.5abc" << 37 << 10 << 40;
    // The lower end stops at -32768, the smallest 16-bit value, while 1000 fits and is kept
    // although the palette ends at 255.
    QTest::newRow("ends far beyond") << "-1e9"
                                     << "1000" << 40 << -32768 << 1000;
}

void DesaturateTest::aRunChangesThePaletteAsDesaturatePaletteDoes() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, amount);
    QFETCH(int, expectedFirst);
    QFETCH(int, expectedLast);
    const Palette before = editor_->state().Palette;
    Palette expected = before;
    // Takes the ends as the numbers given in the row, so the dialog's reading of the typed text is
    // checked against fixed values and not against itself.
    DesaturatePalette(expected, {expectedFirst, expectedLast, amount});
    // A row that left the stored palette as it was would pass even if the dialog did nothing.
    QVERIFY(AsStoredPalette(expected) != before);

    QPointer<DialogWindow> dialog = open();
    Control<QLineEdit>(dialog, "Text1")->setText(first);
    auto* lastField = Control<QLineEdit>(dialog, "Text2");
    // Key clicks insert into the existing text, so the initial value has to go first.
    lastField->clear();
    QTest::keyClicks(lastField, last);
    Control<QSlider>(dialog, "Slider1")->setValue(amount);
    QTest::keyClick(lastField, Qt::Key_Return); // Enter runs it

    // The document keeps what the palette file holds of the tool's values.
    QCOMPARE(editor_->state().Palette, AsStoredPalette(expected));
    // Checked without DesaturatePalette's help: when the range starts at 32 or later, entries 0 to
    // 31 must keep their values. Rows starting at 0, 10 or -32768 skip this.
    if (expectedFirst >= 32) {
        for (int e = 0; e < 32; ++e)
            QCOMPARE(editor_->state().Palette.entries[e], before.entries[e]);
    }
    QVERIFY(editor_->main().isEnabled());
    // The QPointer turns null once the dialog is deleted, which may need the event loop, hence the
    // retrying check.
    QTRY_VERIFY(!dialog);
    QUndoStack& history = editor_->main().document().history();
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), QString("Desaturate"));
    // One undo must bring back the whole palette, since the run is a single step in the history.
    history.undo();
    QCOMPARE(editor_->state().Palette, before);
}

QTEST_MAIN(DesaturateTest)
#include "DesaturateTest.moc"
