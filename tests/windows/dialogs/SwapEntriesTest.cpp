// "Swap entries": the pair taken from the palette selection (its layout:
// layout/ToolFormLayoutTest.cpp),
// a run that stores what SwapPaletteEntries makes of the document as one step
// (the selection left as it was), and a pair outside the palette refused.
#include "document/Document.h"
#include "support/SameState.h"
#include "tools/color/SwapPaletteEntries.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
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
