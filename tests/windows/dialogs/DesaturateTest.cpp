// "Desaturate": its controls and first values, the presets and the amount
// label, and runs over typed ranges and amounts against DesaturatePalette.
#include "document/Document.h"
#include "tools/color/DesaturatePalette.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

class DesaturateTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void theAmountSliderAndItsLabel();
    void presetsFillTheRange();
    void aRunChangesThePaletteAsDesaturatePaletteDoes_data();
    void aRunChangesThePaletteAsDesaturatePaletteDoes();

private:
    DialogWindow* open() { return OpenFromMenu(editor_->main(), "palette_desaturate"); }
    std::unique_ptr<ToolDialogEditor> editor_;
};

void DesaturateTest::init() {
    editor_ = std::make_unique<ToolDialogEditor>();
}

void DesaturateTest::cleanup() {
    editor_.reset();
}

void DesaturateTest::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1") << "Label1" << QRect(12, 12, 81, 13) << "Range of colors:";
    QTest::newRow("Text1") << "Text1" << QRect(96, 8, 45, 21) << "32";
    QTest::newRow("Label2") << "Label2" << QRect(144, 12, 13, 13) << "to";
    QTest::newRow("Text2") << "Text2" << QRect(156, 8, 45, 21) << "255";
    QTest::newRow("Command1") << "Command1" << QRect(208, 8, 53, 21) << "32-255";
    QTest::newRow("Command2") << "Command2" << QRect(268, 8, 53, 21) << "0-255";
    QTest::newRow("Label3") << "Label3" << QRect(12, 44, 41, 13) << "Amount";
    QTest::newRow("Slider1") << "Slider1" << QRect(56, 40, 229, 21) << "";
    QTest::newRow("Label4") << "Label4" << QRect(292, 44, 29, 13) << "100%";
    QTest::newRow("Defaults") << "Defaults" << QRect(12, 72, 77, 33) << "Defaults";
    QTest::newRow("Command4") << "Command4" << QRect(160, 72, 77, 33) << "Cancel";
    QTest::newRow("Command3") << "Command3" << QRect(244, 72, 77, 33) << "Desaturate";
}

void DesaturateTest::controlsStandWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    DialogWindow* dialog = open();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Desaturate"));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    auto* control = Control<QWidget>(dialog, name.toUtf8().constData());
    QCOMPARE(PlaceInDialog(control), place);
    QVERIFY(dialog->rect().contains(PlaceInDialog(control)));
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), caption);
    if (auto* field = qobject_cast<QLineEdit*>(control))
        QCOMPARE(field->text(), caption);
}

void DesaturateTest::theAmountSliderAndItsLabel() {
    DialogWindow* dialog = open();
    auto* amount = Control<QSlider>(dialog, "Slider1");
    auto* label = Control<QLabel>(dialog, "Label4");
    QCOMPARE(amount->minimum(), 0);
    QCOMPARE(amount->maximum(), 100);
    QCOMPARE(amount->value(), 100);
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_PageDown); // large step
    QCOMPARE(label->text(), QString("95%"));
    QTest::keyClick(amount, Qt::Key_Left); // small step
    QCOMPARE(label->text(), QString("94%"));
    QTest::keyClick(amount, Qt::Key_Home);
    QCOMPARE(label->text(), QString("0%"));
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
    QTest::newRow("typed ends, rounded") << " 10"
                                         << "40.5abc" << 37 << 10 << 40;
    QTest::newRow("ends far beyond") << "-1e9"
                                     << "1000" << 1 << -32768 << 1000;
}

void DesaturateTest::aRunChangesThePaletteAsDesaturatePaletteDoes() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, amount);
    QFETCH(int, expectedFirst);
    QFETCH(int, expectedLast);
    const Palette before = editor_->state().Palette;
    Palette expected = before;
    DesaturatePalette(expected, {expectedFirst, expectedLast, amount});
    QVERIFY(expected != before);

    QPointer<DialogWindow> dialog = open();
    Control<QLineEdit>(dialog, "Text1")->setText(first);
    auto* lastField = Control<QLineEdit>(dialog, "Text2");
    lastField->clear();
    QTest::keyClicks(lastField, last);
    Control<QSlider>(dialog, "Slider1")->setValue(amount);
    QTest::keyClick(lastField, Qt::Key_Return); // Enter runs it

    QCOMPARE(editor_->state().Palette, expected);
    if (expectedFirst >= 32) {
        for (int e = 0; e < 32; ++e)
            QCOMPARE(editor_->state().Palette.entries[e], before.entries[e]);
    }
    QVERIFY(editor_->main().isEnabled());
    QTRY_VERIFY(!dialog);
    QUndoStack& history = editor_->main().document().history();
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), QString("Desaturate"));
    history.undo();
    QCOMPARE(editor_->state().Palette, before);
}

QTEST_MAIN(DesaturateTest)
#include "DesaturateTest.moc"
