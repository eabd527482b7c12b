// "Swap entries": its controls, the pair taken from the palette selection,
// a run that stores what SwapPaletteEntries makes of the document as one step
// (the selection left as it was), and a pair outside the palette refused.
#include "document/Document.h"
#include "support/SameState.h"
#include "tools/color/SwapPaletteEntries.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

Q_DECLARE_METATYPE(std::optional<ColorRange>)

class SwapEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void aRunSwapsThePairAsOneStepAndUndoBringsBackEveryByte_data();
    void aRunSwapsThePairAsOneStepAndUndoBringsBackEveryByte();
    void anEntryOutsideThePaletteIsRefused();

private:
    Main& main() const { return editor_->main(); }
    GlobalModule& state() const { return editor_->state(); }
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<ToolDialogEditor> editor_;
};

void SwapEntriesTest::init() {
    toolkit_ = std::make_unique<ScriptedToolkit>();
    editor_ = std::make_unique<ToolDialogEditor>();
}

void SwapEntriesTest::cleanup() {
    editor_.reset();
    toolkit_.reset();
}

void SwapEntriesTest::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1") << "Label1" << QRect(12, 12, 81, 13) << "Swap entry";
    QTest::newRow("Text1") << "Text1" << QRect(96, 8, 45, 21) << "32";
    QTest::newRow("Label2") << "Label2" << QRect(146, 12, 28, 13) << "with";
    QTest::newRow("Text2") << "Text2" << QRect(176, 8, 45, 21) << "33";
    QTest::newRow("Defaults") << "Defaults" << QRect(12, 40, 77, 33) << "Defaults";
    QTest::newRow("Command2") << "Command2" << QRect(160, 40, 77, 33) << "Cancel";
    QTest::newRow("Command1") << "Command1" << QRect(244, 40, 77, 33) << "&Swap";
}

void SwapEntriesTest::controlsStandWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    DialogWindow* dialog = OpenFromMenu(main(), "palette_swap");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Swap entries"));
    auto* control = Control<QWidget>(dialog, name.toUtf8().constData());
    QCOMPARE(PlaceInDialog(control), place);
    QVERIFY(dialog->rect().contains(PlaceInDialog(control)));
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
        QVERIFY(label->width() >= label->sizeHint().width());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), caption);
    if (auto* field = qobject_cast<QLineEdit*>(control))
        QCOMPARE(field->text(), caption);
}

void SwapEntriesTest::aRunSwapsThePairAsOneStepAndUndoBringsBackEveryByte_data() {
    QTest::addColumn<std::optional<ColorRange>>("selection");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("two or more selected: the first and the last")
        << std::optional<ColorRange>(ColorRange{40, 90}) << 40 << 90;
    QTest::newRow("selected from the right")
        << std::optional<ColorRange>(ColorRange{255, 0}) << 0 << 255;
    QTest::newRow("one selected: the first values")
        << std::optional<ColorRange>(ColorRange{9, 9}) << 32 << 33;
    QTest::newRow("none selected: the first values") << std::optional<ColorRange>() << 32 << 33;
}

void SwapEntriesTest::aRunSwapsThePairAsOneStepAndUndoBringsBackEveryByte() {
    QFETCH(std::optional<ColorRange>, selection);
    QFETCH(int, a);
    QFETCH(int, b);
    if (selection)
        main().selectPaletteEntries(selection->first, selection->last);
    const std::optional<ColorRange> selected = main().paletteSelection();
    const GlobalModule before = state();
    GlobalModule expected = before;
    SwapPaletteEntries(expected.Palette, expected.ColorMap, a, b);
    QVERIFY(expected.Palette != before.Palette && expected.ColorMap != before.ColorMap);

    QPointer<DialogWindow> dialog = OpenFromMenu(main(), "palette_swap");
    QVERIFY(dialog);
    QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QString::number(a));
    QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), QString::number(b));
    QTest::mouseClick(Control<QAbstractButton>(dialog, "Command1"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);

    QVERIFY(SameState(state(), expected)); // the headlight tail included
    QUndoStack& history = main().document().history();
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), QString("Swap entries"));
    QCOMPARE(main().paletteSelection(), selected);
    QVERIFY(toolkit_->messages().isEmpty());

    history.undo();
    QVERIFY(SameState(state(), before));
}

void SwapEntriesTest::anEntryOutsideThePaletteIsRefused() {
    const GlobalModule before = state();
    DialogWindow* dialog = OpenFromMenu(main(), "palette_swap");
    QVERIFY(dialog);
    Control<QLineEdit>(dialog, "Text1")->setText("40");
    Control<QLineEdit>(dialog, "Text2")->setText("256");
    QTest::mouseClick(Control<QAbstractButton>(dialog, "Command1"), Qt::LeftButton);
    QCOMPARE(toolkit_->messages().size(), 1);
    QCOMPARE(toolkit_->messages()[0].text, QString("The entries to swap must lie within 0..255."));
    QCOMPARE(toolkit_->messages()[0].title, QString("Error"));
    QCOMPARE(DialogWindow::current(), dialog); // left open to correct the pair
    QCOMPARE(main().document().history().count(), 0);

    // The pair to correct shows nothing new, and Cancel brings back every byte.
    QTest::mouseClick(Control<QAbstractButton>(dialog, "Command2"), Qt::LeftButton);
    QVERIFY(!DialogWindow::current());
    QVERIFY(SameState(state(), before));
    QCOMPARE(main().document().history().count(), 0);
}

QTEST_MAIN(SwapEntriesTest)
#include "SwapEntriesTest.moc"
