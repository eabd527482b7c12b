// The headlight ramp editor of the light preview: the presets, a ramp copied
// from another colour map file, dragging the curve, typing in the table, one
// undo step for each change, and the ramp saved with the colour map.
#include "document/Document.h"
#include "document/formats/DocumentFiles.h"
#include "tools/picture/HeadlightRampEdit.h"
#include "windows/parts/HeadlightRampView.h"
#include "windows/secondary/LightPreview.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Works the ramp controls of the light preview and compares the places where the same 128 values
// appear: the document's colour map tail, the curve, the table and the saved file. Before each
// test init() starts an editor, loads a level document and opens the preview from the menu; the
// helpers then find controls by name, and the scripted toolkit supplies file choices and collects
// messages. Most tests begin with the quarter ramp, where step i holds i / 4, so expected values
// can be worked out by hand. Undo afterwards shows how many history steps the edits made.
QByteArray RampBytes(const HeadlightRamp& ramp) {
    return QByteArray(reinterpret_cast<const char*>(ramp.data()), int(ramp.size()));
}

} // namespace

class HeadlightRampEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void thePresetsReplaceTheRampOneUndoStepEach();
    void aRampIsCopiedFromAnotherColourMapFile();
    void aDragPushesTheNeighboursAlongInOneStep();
    void theTableTakesValuesThatKeepTheRampUsable();
    void theEditedRampIsSavedWithTheColourMap();
    void theHistoryKeysWorkInThePreviewWindow();

private:
    GlobalModule& state() { return editor_->state; }
    Main& main() { return editor_->main(); }
    // Returned by value, so a result kept in a local still holds the old ramp after later edits
    // and can be compared after undo.
    std::optional<ColorMapTail> tail() { return state().ColorMapTail; }
    HeadlightRampView* view() { return Control<HeadlightRampView>(preview_, "HeadlightRamp"); }
    QTableWidget* table() { return Control<QTableWidget>(preview_, "RampTable"); }
    void click(const char* button) { Control<QPushButton>(preview_, button)->click(); }
    void undo() { MenuEntry(main(), "edit_undo")->trigger(); }
    QString undoText() { return MenuEntry(main(), "edit_undo")->text(); }
    // Types `text` into the table's cell of `step`.
    void type(int step, const QString& text) { table()->item(step / 8, step % 8)->setText(text); }
    // The table has eight steps to a row: step 60 is at row 7, column 4, and step 127 at row 15,
    // column 7.
    QString cell(int step) { return table()->item(step / 8, step % 8)->text(); }
    // The pixel of the view over `step` at `light`.
    QPoint pointOf(int step, int light) {
        // Step 0 lies on the left edge and step 127 on the right; light 31 is at the top and 0 at
        // the bottom. Light 20 is therefore 11/31 of the height down from the top.
        const QRectF plot = view()->plotArea();
        return QPointF(plot.left() + plot.width() * step / 127.0,
                       plot.top() + plot.height() * (1 - light / 31.0))
            .toPoint();
    }

    std::unique_ptr<WorkFolder> folder_;
    std::unique_ptr<StartedEditor> editor_;
    std::unique_ptr<ScriptedToolkit> toolkit_;
    // Not owned here. init() looks it up again for each test, and it must not be used once
    // cleanup() has let the editor go.
    LightPreview* preview_ = nullptr;
};

void HeadlightRampEditorTest::init() {
    folder_ = std::make_unique<WorkFolder>();
    editor_ = std::make_unique<StartedEditor>();
    toolkit_ = std::make_unique<ScriptedToolkit>();
    LoadLevelDocument(main(), state());
    MenuEntry(main(), "colormap_light_preview")->trigger();
    // Cleared first, so that a preview that failed to open is caught by the check below instead of
    // leaving the previous test's pointer in use.
    preview_ = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<LightPreview*>(window))
            preview_ = preview;
    QVERIFY(preview_);
    // Large enough for pointOf() to be exact: the plot needs well over 127 pixels across, or
    // neighbouring steps would round to the same pixel.
    preview_->resize(900, 900);
}

void HeadlightRampEditorTest::cleanup() {
    // The reverse of the order in init(): the editor goes while its work folder still exists.
    toolkit_.reset();
    editor_.reset();
    folder_.reset();
}

void HeadlightRampEditorTest::thePresetsReplaceTheRampOneUndoStepEach() {
    const std::optional<ColorMapTail> opened = tail();
    // The loaded ramp must differ from both presets, or a click that did nothing could pass for
    // one that worked.
    QVERIFY(opened && *opened != QuarterRamp() && *opened != StandardColorMapTail());

    click("RampQuarter");
    QCOMPARE(tail(), std::optional<ColorMapTail>(QuarterRamp()));
    QCOMPARE(view()->ramp(), QuarterRamp());
    QCOMPARE(cell(5), QString("1"));
    QCOMPARE(cell(127), QString("31"));
    QCOMPARE(undoText(), QString("&Undo Headlight ramp"));

    click("RampStandard");
    QCOMPARE(tail(), std::optional<ColorMapTail>(StandardColorMapTail()));
    QCOMPARE(cell(127), QString::number(StandardColorMapTail()[127]));

    // One undo for each click: the first brings back the quarter ramp, the second the ramp the
    // document was opened with.
    undo();
    QCOMPARE(tail(), std::optional<ColorMapTail>(QuarterRamp()));
    undo();
    QCOMPARE(tail(), opened);
    QCOMPARE(view()->ramp(), *opened);
    QVERIFY(toolkit_->messages().isEmpty());
}

void HeadlightRampEditorTest::aRampIsCopiedFromAnotherColourMapFile() {
    HeadlightRamp other{};
    // A valid ramp that is neither preset: it never falls and ends at 127 / 5 = 25.
    for (int i = 0; i < kHeadlightRampSize; ++i)
        other[i] = uint8_t(i / 5 > 31 ? 31 : i / 5);
    // The cells are built with 3, while the check after the copy expects those built with 1, so
    // taking over the cells along with the ramp would show.
    const QByteArray cells = ColorMapFileBytes(3).left(kColorMapRowsSize);
    WriteFile(Here("other/OTHER.CMP"), cells + RampBytes(other));
    WriteFile(Here("other/NOTAIL.CMP"), cells);
    HeadlightRamp high = QuarterRamp();
    // The quarter ramp ends at 31, so 32 still does not fall and only the upper limit is broken.
    high[127] = 32;
    HeadlightRamp falling = QuarterRamp();
    // Step 63 holds 63 / 4 = 15, so a 3 after it stays within the range and breaks only the rule
    // that a ramp never falls.
    falling[64] = 3;
    WriteFile(Here("other/HIGH.CMP"), cells + RampBytes(high));
    WriteFile(Here("other/FALLING.CMP"), cells + RampBytes(falling));
    const std::optional<ColorMapTail> opened = tail();

    toolkit_->chooseFileNext(Here("other/OTHER.CMP"));
    click("RampFromFile");
    QCOMPARE(toolkit_->fileRequests().size(), 1);
    QCOMPARE(toolkit_->fileRequests()[0].start, state().ColorMapFolder);
    QCOMPARE(tail(), std::optional<ColorMapTail>(other));
    QCOMPARE(state().ColorMap, ColorMapOfFile(ColorMapFileBytes(1))); // the cells stay

    // A ramp the editor and a text of values refuse is refused from a file too,
    // with the same reason.
    const std::pair<QString, QString> refused[] = {
        {"other/NOTAIL.CMP", "holds no headlight ramp"},
        {"other/MISSING.CMP", ""},
        {"other/HIGH.CMP", "step 127: 32 is above 31"},
        {"other/FALLING.CMP", "step 64: 3 is below step 63's 15"}};
    for (const auto& [name, reason] : refused) {
        // Emptied in every round, so that the count of one message below belongs to this file
        // alone.
        toolkit_->clear();
        toolkit_->chooseFileNext(Here(name));
        click("RampFromFile");
        QCOMPARE(toolkit_->messages().size(), 1);
        QCOMPARE(toolkit_->messages()[0].title, QString("Error"));
        // mid(6) drops the leading "other/", leaving the bare file name the message has to
        // contain.
        QVERIFY2(toolkit_->messages()[0].text.contains(name.mid(6)) &&
                     toolkit_->messages()[0].text.contains(reason),
                 qPrintable(toolkit_->messages()[0].text));
        QCOMPARE(tail(), std::optional<ColorMapTail>(other));
    }
    // A single undo goes from the copied ramp to the opened one, so none of the refused files
    // added a step.
    undo();
    QCOMPARE(tail(), opened);
}

void HeadlightRampEditorTest::theHistoryKeysWorkInThePreviewWindow() {
    const std::optional<ColorMapTail> opened = tail();
    preview_->show();
    preview_->activateWindow();
    // A window's shortcuts work only while it is active, so the keys below would be lost without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(preview_));
    click("RampQuarter");
    QCOMPARE(tail(), std::optional<ColorMapTail>(QuarterRamp()));
    // Puts the focus on the curve, away from the table, so that Ctrl+Z is not taken by a cell
    // being edited.
    view()->setFocus();
    QTest::keyClick(preview_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tail(), opened);
    QTest::keyClick(preview_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(tail(), std::optional<ColorMapTail>(QuarterRamp()));
}

void HeadlightRampEditorTest::aDragPushesTheNeighboursAlongInOneStep() {
    click("RampQuarter");
    // From step 40 at light 20 sweep right to step 44; steps 40..79 held less
    // than 20 and are pushed up to it, the steps before stay.
    QTest::mousePress(view(), Qt::LeftButton, {}, pointOf(40, 20));
    QTest::mouseMove(view(), pointOf(42, 20));
    QCOMPARE(tail(), std::optional<ColorMapTail>(QuarterRamp())); // not applied mid-drag
    QTest::mouseRelease(view(), Qt::LeftButton, {}, pointOf(44, 20));
    const HeadlightRamp dragged = *tail();
    // The sweep on to step 44 at the same light adds nothing: steps 41 to 44 were already raised
    // to 20 by the press on step 40.
    QCOMPARE(dragged, DragRampPoint(QuarterRamp(), 40, 20));
    // 39 / 4 = 9 is untouched, and step 79 rises from 19 to 20. Step 80 held 20 already, so the
    // push ends there.
    QCOMPARE(dragged[39], uint8_t(9));
    QCOMPARE(dragged[79], uint8_t(20));
    QCOMPARE(cell(60), QString("20"));

    // Dragged down near the far end: the earlier steps are pulled down with it.
    QTest::mousePress(view(), Qt::LeftButton, {}, pointOf(100, 3));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, pointOf(100, 3));
    // Step 12 held 12 / 4 = 3 already; the steps after it up to 100 come down to 3, while step 101
    // keeps 101 / 4 = 25.
    QCOMPARE(tail()->at(12), uint8_t(3));
    QCOMPARE(tail()->at(100), uint8_t(3));
    QCOMPARE(tail()->at(101), uint8_t(25));
    QVERIFY(!RampFault(*tail()));

    undo();
    QCOMPARE(tail(), std::optional<ColorMapTail>(dragged));
    undo();
    QCOMPARE(tail(), std::optional<ColorMapTail>(QuarterRamp()));
}

void HeadlightRampEditorTest::theTableTakesValuesThatKeepTheRampUsable() {
    click("RampQuarter"); // steps 7..12: 1 2 2 2 2 3
    // Step 10 holds 2, so a 3 before it would make the ramp fall. The edit is refused and the cell
    // shows its old value again.
    type(9, "3");
    QCOMPARE(toolkit_->messages().size(), 1);
    QCOMPARE(toolkit_->messages()[0].title, QString("Error"));
    QVERIFY(toolkit_->messages()[0].text.contains("above step 10"));
    QCOMPARE(cell(9), QString("2"));
    QCOMPARE(tail(), std::optional<ColorMapTail>(QuarterRamp()));

    // Accepted, since step 12 already holds 3 and equal neighbours are allowed.
    type(11, "3");
    HeadlightRamp expected = QuarterRamp();
    expected[11] = 3;
    QCOMPARE(tail(), std::optional<ColorMapTail>(expected));
    QCOMPARE(view()->ramp(), expected);

    struct Refused {
        int step;
        const char* text;
        const char* message;
    };
    // One case for each rule: above the range, below the range, less than the step before (step 7
    // holds 1), and not a number.
    for (const Refused& r : {Refused{127, "32", "outside 0..31"}, Refused{0, "-1", "outside 0..31"},
                             Refused{8, "0", "below step 7"}, Refused{20, "x", "whole number"}}) {
        toolkit_->clear();
        const QString before = cell(r.step);
        type(r.step, r.text);
        QCOMPARE(toolkit_->messages().size(), 1);
        QCOMPARE(toolkit_->messages()[0].title, QString("Error"));
        QVERIFY2(toolkit_->messages()[0].text.contains(r.message),
                 qPrintable(toolkit_->messages()[0].text));
        QCOMPARE(cell(r.step), before);
        QCOMPARE(tail(), std::optional<ColorMapTail>(expected));
    }
    // One undo returns to the quarter ramp, so the accepted value made one step and the refused
    // ones none.
    undo();
    QCOMPARE(tail(), std::optional<ColorMapTail>(QuarterRamp()));
}

void HeadlightRampEditorTest::theEditedRampIsSavedWithTheColourMap() {
    click("RampQuarter");
    type(127, "31"); // unchanged: no step
    // Raises step 123 from 123 / 4 = 30 to 31, which is allowed because step 124 already holds 31.
    type(123, "31");
    HeadlightRamp expected = QuarterRamp();
    expected[123] = 31;
    QCOMPARE(tail(), std::optional<ColorMapTail>(expected));
    MenuEntry(main(), "file_save")->trigger();
    QVERIFY(toolkit_->messages().isEmpty());
    // The saved file must be the original cells, byte for byte, followed by the edited ramp.
    QCOMPARE(FileBytes(Here("LEVEL.CMP")),
             std::optional<QByteArray>(ColorMapFileBytes(1).left(kColorMapRowsSize) +
                                       RampBytes(expected)));
}

QTEST_MAIN(HeadlightRampEditorTest)
#include "HeadlightRampEditorTest.moc"
