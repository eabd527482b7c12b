// The form a registered tool of a range alone gets from its row (Invert, ...):
// its range and how it starts, and a run over a typed range against the
// tool's function, as one step named after the row.
#include "document/Document.h"
#include "windows/support/ToolDialogs.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

// Checks the forms of all registered range tools with one set of tests, taking the tools from
// ToolRows() so that a newly registered one is covered without a change here. The data functions
// build rows for each tool, and the tests open its form by the row's menu name. One test checks
// the range shown at opening; the other runs the form and compares the palette with a direct call
// of the row's function. Each data row gets its own editor.
class RangeToolFormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theRangeStartsAsTheRowsOrTheSelections_data();
    void theRangeStartsAsTheRowsOrTheSelections();
    void aRunChangesThePaletteAsTheToolDoes_data();
    void aRunChangesThePaletteAsTheToolDoes();

private:
    // Valid only between init() and cleanup(), while the editor exists.
    Main& main() { return editor_->main(); }
    std::unique_ptr<ToolDialogEditor> editor_;
};

// Lets a row pointer travel through the QVariant behind QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(const ToolRow*)

namespace {

// The registered tools of a range alone, each with the cases of `add`.
template <typename Add> void ForEachRangeTool(Add add) {
    // The callers store the address of each row in the test data and use it after this loop has
    // ended, so ToolRows() has to hand out rows that stay in place.
    for (const ToolRow& row : ToolRows())
        if (row.rangeTool)
            add(row);
}

} // namespace

void RangeToolFormTest::init() {
    editor_ = std::make_unique<ToolDialogEditor>();
}

void RangeToolFormTest::cleanup() {
    editor_.reset();
}

void RangeToolFormTest::theRangeStartsAsTheRowsOrTheSelections_data() {
    QTest::addColumn<const ToolRow*>("tool");
    QTest::addColumn<int>("selectedFirst"); // -1: nothing selected
    QTest::addColumn<int>("selectedLast");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    ForEachRangeTool([](const ToolRow& row) {
        const QString first = QString::number(row.initialRange.first);
        const QString last = QString::number(row.initialRange.last);
        QTest::addRow("%s, nothing selected", row.name) << &row << -1 << -1 << first << last;
        // A single selected entry does not count as a range: the form shows the row's own range,
        // not 7 to 7.
        QTest::addRow("%s, one entry selected", row.name) << &row << 7 << 7 << first << last;
        // Selected backwards, from 90 to 10, yet shown in ascending order as 10 and 90.
        QTest::addRow("%s, entries selected", row.name)
            << &row << 90 << 10 << QString("10") << QString("90");
    });
}

void RangeToolFormTest::theRangeStartsAsTheRowsOrTheSelections() {
    QFETCH(const ToolRow*, tool);
    QFETCH(int, selectedFirst);
    QFETCH(int, selectedLast);
    QFETCH(QString, first);
    QFETCH(QString, last);
    // Has to come before the opening, since the form's fields are compared as they first appear.
    // Rows with -1 leave the selection alone.
    if (selectedFirst >= 0)
        main().selectPaletteEntries(selectedFirst, selectedLast);
    DialogWindow* dialog = OpenFromMenu(main(), tool->menuName);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QString(tool->formName));
    QCOMPARE(dialog->windowTitle(), QString(tool->formTitle));
    QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), first);
    QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), last);
}

// The text columns are what is typed; the expected columns are the whole numbers the form should
// hand to the tool.
void RangeToolFormTest::aRunChangesThePaletteAsTheToolDoes_data() {
    QTest::addColumn<const ToolRow*>("tool");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("expectedFirst");
    QTest::addColumn<int>("expectedLast");
    ForEachRangeTool([](const ToolRow& row) {
        QTest::addRow("%s, the first values", row.name)
            << &row << QString::number(row.initialRange.first)
            << QString::number(row.initialRange.last) << row.initialRange.first
            << row.initialRange.last;
        QTest::addRow("%s, one entry", row.name) << &row << "200"
                                                 << "200" << 200 << 200;
        // The leading space and trailing letters are ignored, and 40.5 becomes 40, not 41.
        QTest::addRow("%s, typed ends, rounded", row.name) << &row << " 10"
                                                           << "40.5abc" << 10 << 40;
        // -1e9 is held at -32768, the lowest signed 16-bit value, while 1000 passes unchanged. A
        // range tool therefore has to cope with ends outside the palette.
        QTest::addRow("%s, ends far beyond", row.name) << &row << "-1e9"
                                                       << "1000" << -32768 << 1000;
    });
}

void RangeToolFormTest::aRunChangesThePaletteAsTheToolDoes() {
    QFETCH(const ToolRow*, tool);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, expectedFirst);
    QFETCH(int, expectedLast);
    // The whole state is kept, not just the palette, so the colour map can be shown to be
    // untouched as well.
    const GlobalModule before = editor_->state();
    Palette expected = before.Palette;
    tool->rangeTool(expected, {expectedFirst, expectedLast});
    // A tool that leaves the starting palette as it is would make the comparison below
    // meaningless; this has to hold even for entry 200 alone.
    QVERIFY(expected != before.Palette);

    QPointer<DialogWindow> dialog = OpenFromMenu(main(), tool->menuName);
    QVERIFY(dialog);
    Control<QLineEdit>(dialog, "Text1")->setText(first);
    auto* lastField = Control<QLineEdit>(dialog, "Text2");
    // One field is set in a single call and the other typed key by key, so the form is tried with
    // both kinds of input.
    lastField->clear();
    QTest::keyClicks(lastField, last);
    QTest::keyClick(lastField, Qt::Key_Return); // Enter runs it

    QCOMPARE(editor_->state().Palette, expected);
    QCOMPARE(editor_->state().ColorMap, before.ColorMap);
    QTRY_VERIFY(!dialog);
    QUndoStack& history = main().document().history();
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), QString(tool->stepName));
    // One undo has to bring back the entire palette, including entries changed by an oversized
    // range.
    history.undo();
    QCOMPARE(editor_->state().Palette, before.Palette);
}

QTEST_MAIN(RangeToolFormTest)
#include "RangeToolFormTest.moc"
