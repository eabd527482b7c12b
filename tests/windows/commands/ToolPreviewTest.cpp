// While a tool dialog is open, both views of the main window and the light
// preview show what its settings would do; the run button records exactly that
// as one step, and every other way out brings back the document byte for byte.
#include "document/Document.h"
#include "document/formats/DocumentFiles.h"
#include "support/SameState.h"
#include "toolkit/DrawingSurface.h"
#include "tools/color/AddTone.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/color/DesaturatePalette.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/RampPalette.h"
#include "tools/color/SwapPaletteEntries.h"
#include "tools/color/ZeroLightFilter.h"
#include "tools/registry/ToolRegistry.h"
#include "windows/secondary/LightPreview.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

using namespace tintory;
using namespace tintory::testing;

namespace {

// A tool dialog, the settings a test gives it, and what the tool makes of
// the document with those settings.
struct ToolCase {
    const char* name; // the row's title
    // The action's objectName in the main window. OpenFromMenu() is given it to open the dialog,
    // and addToolRows() compares it with ToolRow::menuName to see that the tool is covered.
    const char* entry;
    const char* runButton;
    const char* cancelButton;
    int light; // one the settings change, for the light preview to show
    // Works the open dialog's controls. These settings and the parameters in `expected` must
    // describe the same run, or the wait for the preview times out.
    std::function<void(QWidget* dialog)> set;
    std::function<void(GlobalModule& document)> expected;
};

void SetSlider(QWidget* dialog, const char* name, int value) {
    Control<QSlider>(dialog, name)->setValue(value);
}

void SetText(QWidget* dialog, const char* name, const char* text) {
    Control<QLineEdit>(dialog, name)->setText(text);
}

// Matches what the "Calculate color map" case enters, Slider1 at 40 and Text4 at 3. The other
// members keep their defaults, which therefore have to agree with the values the dialog opens
// with.
CalculationParameters GammaForty() {
    CalculationParameters parameters;
    parameters.gamma = 40;
    parameters.firstLight = 3;
    return parameters;
}

// The first two places are fixed: later tests take Case(0) as the tone tool and Case(1) as the
// color map calculation. Range tools from the registry go after the written-out cases, so they
// shift no index.
std::vector<ToolCase> MakeCases() {
    std::vector<ToolCase> cases = {
        {"Add tone", "palette_tone", "Command3", "Command4", 16,
         [](QWidget* dialog) {
             Control<QAbstractButton>(dialog, "Option1(0)")->click();
             Control<QAbstractButton>(dialog, "Command2")->click(); // 0-255
             // The colour sliders count in steps of 4: 20 here is the red 80 expected below, and 9
             // on Slider2(2) is the blue 36. Slider2(1) stays untouched, hence the green 0.
             SetSlider(dialog, "Slider2(0)", 20);
             SetSlider(dialog, "Slider2(2)", 9);
         },
         [](GlobalModule& document) {
             ToneParameters parameters;
             parameters.mode = ToneMode::Add;
             parameters.first = 0;
             parameters.tone = {80, 0, 36};
             AddTone(document.Palette, parameters);
         }},
        {"Calculate color map", "colormap_calculate", "Command1", "Command2", 16,
         [](QWidget* dialog) {
             SetSlider(dialog, "Slider1", 40);
             SetText(dialog, "Text4", "3");
         },
         [](GlobalModule& document) {
             CalculateColorMap(document.Palette, document.ColorMap, GammaForty());
         }},
        {"Add haze", "colormap_haze", "Command1", "Command2", 16,
         [](QWidget* dialog) {
             SetSlider(dialog, "Slider1", 60);
             SetSlider(dialog, "Slider2(2)", 50);
             // A click toggles the box, so skipZeroLight comes out true only if the dialog opens
             // with it unticked.
             Control<QAbstractButton>(dialog, "Check2")->click();
         },
         [](GlobalModule& document) {
             HazeParameters parameters;
             parameters.amount = 60;
             parameters.hazeColor = {0, 0, 200};
             parameters.skipZeroLight = true;
             AddDistanceHaze(document.Palette, document.ColorMap, parameters);
         }},
        {"Zero-light filter", "colormap_filter", "Command1", "Command2", 0,
         [](QWidget* dialog) {
             // The same steps of 4 turn 63 and 30 into the 252 and 120 of filterColor.
             SetSlider(dialog, "Slider2(0)", 63);
             SetSlider(dialog, "Slider2(1)", 30);
             Control<QAbstractButton>(dialog, "Option1(1)")->click();
             SetText(dialog, "Text1", "10");
         },
         [](GlobalModule& document) {
             FilterParameters parameters;
             parameters.firstColor = 10;
             parameters.filterColor = {252, 120, 0};
             parameters.absolute = true;
             ApplyZeroLightFilter(document.Palette, document.ColorMap, parameters);
         }},
        {"Desaturate", "palette_desaturate", "Command3", "Command4", 16,
         [](QWidget* dialog) {
             Control<QAbstractButton>(dialog, "Command2")->click(); // 0-255
             SetSlider(dialog, "Slider1", 60);
         },
         [](GlobalModule& document) {
             DesaturatePalette(document.Palette, {0, 255, 60});
         }},
        {"Ramp", "palette_ramp", "Command1", "Command2", 31,
         [](QWidget* dialog) {
             SetText(dialog, "Text1", "33");
             SetText(dialog, "Text2", "130");
             Control<QAbstractButton>(dialog, "Option1(1)")->click(); // RGB
         },
         [](GlobalModule& document) { RampPalette(document.Palette, 33, 130, RampSpace::Rgb); }},
        {"Swap entries", "palette_swap", "Command1", "Command2", 16,
         [](QWidget* dialog) {
             SetText(dialog, "Text1", "40");
             SetText(dialog, "Text2", "100");
         },
         [](GlobalModule& document) {
             SwapPaletteEntries(document.Palette, document.ColorMap, 40, 100);
         }},
    };
    // A tool of a range alone, over entries 40..100 of its form's range row.
    for (const ToolRow& row : ToolRows()) {
        // A tool without a rangeTool has settings of its own and needs a case written out above;
        // addToolRows() fails for a registered tool that has neither.
        if (!row.rangeTool)
            continue;
        cases.push_back({row.formTitle, row.menuName, row.runName, row.cancelName, 16,
                         [](QWidget* dialog) {
                             SetText(dialog, "Text1", "40");
                             SetText(dialog, "Text2", "100");
                         },
                         [tool = row.rangeTool](GlobalModule& document) {
                             tool(document.Palette, {40, 100});
                         }});
    }
    return cases;
}

// Built at the first call and kept until the program ends, so the references Case() returns stay
// valid and a data row can carry a plain index instead of the functions.
const std::vector<ToolCase>& Cases() {
    static const std::vector<ToolCase> cases = MakeCases();
    return cases;
}

const ToolCase& Case(int number) {
    return Cases()[number];
}

// What the editor shows: the state the views draw from, and the views.
struct Look {
    // Held by value: previews change the editor's state in place, and a reference would end up
    // compared with itself.
    GlobalModule state;
    QImage palette;
    QImage colorMap;
    QImage light;
};

} // namespace

// Every test starts from a new editor with the light preview already open on a small picture. The
// usual course is to take a Look, open a dialog, enter a case's settings, wait until the live
// state equals the tool's result on a copy, leave the dialog, and compare Looks again.
class ToolPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void thePreviewIsWhatTheRunStoresAsOneStep_data();
    void thePreviewIsWhatTheRunStoresAsOneStep();
    void everyOtherWayOutBringsBackEveryByte_data();
    void everyOtherWayOutBringsBackEveryByte();
    void aRefusedLightRangePreviewsNothingNewAndSaysNothing();
    void aRunBeforeThePreviewCaughtUpStoresTheSettingsRun();
    void aStepFromElsewhereIsPreviewedOverInTurn();

private:
    Main& main() { return editor_->main(); }
    // The live state, which previews overwrite while a dialog is open. Tests copy it before
    // opening one, because that copy is their only record of the unpreviewed document.
    GlobalModule& state() { return editor_->state(); }
    QUndoStack& history() { return main().document().history(); }
    Look look();
    // Waits until the state the views draw from is `expected`.
    bool showsOnly(const GlobalModule& expected) {
        // The preview follows the controls from the event loop, so comparing at once would be too
        // early. qWaitFor() handles events and returns as soon as the states match, or false after
        // 10 seconds.
        return QTest::qWaitFor([&] { return SameState(state(), expected); }, 10000);
    }
    // Runs the tool on a copy of `before`, which has to be the document without any preview;
    // passing the live state would apply the tool on top of its own preview.
    GlobalModule expectedOf(const ToolCase& tool, const GlobalModule& before) {
        // The document keeps what the files hold of the tool's values.
        GlobalModule expected = before;
        tool.expected(expected);
        expected.Palette = AsStoredPalette(expected.Palette);
        return expected;
    }
    void addToolRows();

    std::unique_ptr<ToolDialogEditor> editor_;
    LightPreview* lightPreview_ = nullptr;
};

void ToolPreviewTest::init() {
    editor_ = std::make_unique<ToolDialogEditor>();
    main().Regen();
    // The light preview over an indexed picture of entries in both parts of
    // the palette.
    Control<QAction>(&main(), "colormap_light_preview")->trigger();
    // Cleared first, so that a failed search cannot leave the pointer of the previous test's
    // window and slip past the check below.
    lightPreview_ = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<LightPreview*>(window))
            lightPreview_ = preview;
    QVERIFY(lightPreview_);
    QImage picture(8, 2, QImage::Format_Indexed8);
    // All 256 entries are black, so the pixels differ by index alone and any colour in the preview
    // comes from the document. The full table is needed because index 255 is used.
    picture.setColorTable(QList<QRgb>(256, qRgb(0, 0, 0)));
    // Entries 40 and 100 are the pair swapped and the ends of the range tools' range; 40, 77 and
    // 100 lie inside the ramp from 33 to 130. Without such pixels the light preview would have no
    // change to show.
    const uchar indices[16] = {0, 5, 31, 32, 40, 100, 130, 200, 11, 12, 13, 77, 150, 199, 254, 255};
    for (int i = 0; i < 16; ++i)
        picture.scanLine(i / 8)[i % 8] = indices[i];
    const QString path = QDir::current().filePath("sign.png");
    QVERIFY(picture.save(path, "PNG"));
    QSignalSpy opened(lightPreview_, &LightPreview::pictureOpened);
    lightPreview_->openPicture(path);
    // wait() counts only signals that arrive after it starts, so this relies on the picture being
    // reported from the event loop. The signal's first argument tells whether opening succeeded.
    QVERIFY(opened.wait(10000) && opened.first().first().toBool());
}

void ToolPreviewTest::cleanup() {
    editor_.reset();
}

// Waits for the light preview to finish rendering, then takes the state and all three images
// together. A timeout ends the program with qFatal(), since QVERIFY returns without a value and
// cannot be used in a function that returns one.
Look ToolPreviewTest::look() {
    if (!QTest::qWaitFor([this] { return !lightPreview_->rendering(); }, 10000))
        qFatal("the light preview does not settle");
    return {state(), Control<DrawingSurface>(&main(), "PaletteView")->image(),
            Control<DrawingSurface>(&main(), "ColorMapView")->image(),
            Control<DrawingSurface>(lightPreview_, "PictureView")->image()};
}

// The caller must have added the int column "tool" first. A further column would need its own
// rows, as in everyOtherWayOutBringsBackEveryByte_data().
void ToolPreviewTest::addToolRows() {
    for (int tool = 0; tool < int(Cases().size()); ++tool)
        QTest::newRow(Case(tool).name) << tool;
    // Every registered tool is previewed here.
    for (const ToolRow& row : ToolRows()) {
        // string_view makes this a comparison of characters; two const char* would compare
        // addresses.
        const auto covered = std::find_if(Cases().begin(), Cases().end(), [&](const ToolCase& c) {
            return std::string_view(c.entry) == row.menuName;
        });
        QVERIFY2(covered != Cases().end(), row.menuName);
    }
}

void ToolPreviewTest::thePreviewIsWhatTheRunStoresAsOneStep_data() {
    QTest::addColumn<int>("tool");
    addToolRows();
}

void ToolPreviewTest::thePreviewIsWhatTheRunStoresAsOneStep() {
    QFETCH(int, tool);
    // The light is chosen before the first Look, so a later difference in the light preview is the
    // tool's doing and not the slider's.
    Control<QSlider>(lightPreview_, "LightSlider")->setValue(Case(tool).light);
    const Look before = look();
    const int steps = history().count();
    DialogWindow* dialog = OpenFromMenu(main(), Case(tool).entry);
    QVERIFY(dialog);
    // The initial settings show first; the next settings start from the
    // document again, not from that preview.
    QVERIFY(QTest::qWaitFor([&] { return !SameState(state(), before.state); }, 10000));
    // By now the initial settings have been previewed. If the next preview built on that one, the
    // tool would be applied twice and the state would miss expectedOf(), which starts from
    // before.state.
    Case(tool).set(dialog);
    QVERIFY(showsOnly(expectedOf(Case(tool), before.state)));
    const Look shown = look();
    // One changed view is enough here, as a tool need not alter both.
    QVERIFY(shown.palette != before.palette || shown.colorMap != before.colorMap);
    QVERIFY(shown.light != before.light);
    // A preview changes the state without a history step and without marking the document as
    // unsaved.
    QCOMPARE(history().count(), steps);
    QVERIFY(!main().document().hasUnsavedChanges());

    Control<QAbstractButton>(dialog, Case(tool).runButton)->click();
    QVERIFY(!DialogWindow::current());
    const Look after = look();
    // The click has run the tool and closed the dialog before it returns. The run must store the
    // previewed state exactly, neither applying the tool a second time nor rounding differently.
    QVERIFY(SameState(after.state, shown.state));
    QCOMPARE(after.palette, shown.palette);
    QCOMPARE(after.colorMap, shown.colorMap);
    QCOMPARE(after.light, shown.light);
    QCOMPARE(history().count(), steps + 1);
    QVERIFY(main().document().hasUnsavedChanges());

    // Undo has to lead back to the document from before the dialog, not to a previewed state that
    // was live when the run was recorded.
    history().undo();
    const Look undone = look();
    QVERIFY(SameState(undone.state, before.state));
    QCOMPARE(undone.palette, before.palette);
    QCOMPARE(undone.colorMap, before.colorMap);
    QCOMPARE(undone.light, before.light);
}

void ToolPreviewTest::everyOtherWayOutBringsBackEveryByte_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("way");
    for (int tool = 0; tool < int(Cases().size()); ++tool)
        for (const char* way : {"Cancel", "Escape", "closed"})
            QTest::addRow("%s, %s", Case(tool).name, way) << tool << QString(way);
}

void ToolPreviewTest::everyOtherWayOutBringsBackEveryByte() {
    QFETCH(int, tool);
    QFETCH(QString, way);
    Control<QSlider>(lightPreview_, "LightSlider")->setValue(Case(tool).light);
    const Look before = look();
    const int steps = history().count();
    DialogWindow* dialog = OpenFromMenu(main(), Case(tool).entry);
    QVERIFY(dialog);
    // Entered at once, without waiting for the initial preview, unlike in the test above.
    Case(tool).set(dialog);
    QVERIFY(showsOnly(expectedOf(Case(tool), before.state)));
    // Proves that the preview had reached the light view; otherwise finding the old image there
    // after leaving would show nothing.
    QVERIFY(look().light != before.light);

    if (way == "Cancel")
        Control<QAbstractButton>(dialog, Case(tool).cancelButton)->click();
    else if (way == "Escape") {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        dialog->close();
    }
    QVERIFY(!DialogWindow::current());
    const Look after = look();
    QVERIFY(SameState(after.state, before.state));
    QCOMPARE(after.palette, before.palette);
    QCOMPARE(after.colorMap, before.colorMap);
    QCOMPARE(after.light, before.light);
    QCOMPARE(history().count(), steps);
    QVERIFY(!main().document().hasUnsavedChanges());
    // Nothing previews after the dialog has gone.
    QTest::qWait(100);
    // The wait handles events, so a preview still pending when the dialog closed would have
    // changed the state by now.
    QVERIFY(SameState(state(), before.state));
}

void ToolPreviewTest::aRefusedLightRangePreviewsNothingNewAndSaysNothing() {
    ScriptedToolkit toolkit;
    const GlobalModule before = state();
    DialogWindow* dialog = OpenFromMenu(main(), "colormap_calculate");
    QVERIFY(dialog);
    SetSlider(dialog, "Slider1", 40);
    // Text3 is the last light. With the first light still 0, the range 0 to 10 is valid and gets
    // previewed.
    SetText(dialog, "Text3", "10");
    CalculationParameters valid;
    valid.gamma = 40;
    valid.lastLight = 10;
    GlobalModule lastValid = before;
    CalculateColorMap(lastValid.Palette, lastValid.ColorMap, valid);
    QVERIFY(showsOnly(lastValid));

    SetText(dialog, "Text4", "20"); // starting light above the end light
    QTest::qWait(100);
    // The range 20 to 10 is refused, so the view keeps the result of the last valid settings. It
    // does not fall back to the unchanged document.
    QVERIFY(SameState(state(), lastValid));
    QVERIFY(toolkit.messages().isEmpty());

    // The same range that passed silently while typing is reported once it is run; the dialog
    // stays open with the old preview and no step is recorded.
    Control<QAbstractButton>(dialog, "Command1")->click();
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages().at(0).text, QString("Invalid light range!"));
    QCOMPARE(DialogWindow::current(), dialog);
    QVERIFY(SameState(state(), lastValid));
    QCOMPARE(history().count(), 0);

    Control<QAbstractButton>(dialog, "Command2")->click();
    QVERIFY(SameState(state(), before));
}

void ToolPreviewTest::aRunBeforeThePreviewCaughtUpStoresTheSettingsRun() {
    const GlobalModule before = state();
    DialogWindow* dialog = OpenFromMenu(main(), "colormap_calculate");
    QVERIFY(dialog);
    Case(1).set(dialog);
    // A run writes its progress into the dialog's title, and this list collects the titles in
    // order.
    QStringList titles;
    connect(dialog, &QWidget::windowTitleChanged, this,
            [&](const QString& title) { titles << title; });
    // No event is handled between the settings and the run.
    Control<QAbstractButton>(dialog, "Command1")->click();
    QVERIFY(!DialogWindow::current());
    // The preview has had no chance to show these settings, so the run must read the controls
    // itself rather than record whatever state is on view.
    QVERIFY(SameState(state(), expectedOf(Case(1), before)));
    QCOMPARE(history().count(), 1);
    // value() returns an empty string for an index outside the list, so a run without titles fails
    // the comparison instead of crashing.
    QCOMPARE(titles.value(0), QString("0% complete"));
    QCOMPARE(titles.value(titles.size() - 1), QString("100% complete"));
    history().undo();
    QVERIFY(SameState(state(), before));
}

void ToolPreviewTest::aStepFromElsewhereIsPreviewedOverInTurn() {
    // The light preview stays usable beside a dialog: its ramp editor records steps.
    const GlobalModule before = state();
    DialogWindow* dialog = OpenFromMenu(main(), Case(0).entry);
    QVERIFY(dialog);
    Case(0).set(dialog);
    QVERIFY(showsOnly(expectedOf(Case(0), before)));
    const auto editRamp = [](GlobalModule& document) {
        // The tail needs a value before fill() can reach into it.
        document.ColorMapTail = ColorMapTail{};
        document.ColorMapTail->fill(9);
    };
    // Recorded while the tone preview is on view. The step must hold the ramp edit alone, with the
    // tone shown over it afterwards but not stored in it.
    main().document().apply("Edit ramp", editRamp);
    GlobalModule edited = before;
    editRamp(edited);
    // The tone is worked out again over the edited document, so both changes show: the tail of 9s
    // and the new palette.
    QVERIFY(showsOnly(expectedOf(Case(0), edited)));

    Control<QAbstractButton>(dialog, Case(0).runButton)->click();
    QVERIFY(SameState(state(), expectedOf(Case(0), edited)));
    QCOMPARE(history().count(), 2);
    // One undo removes the tone and keeps the ramp edit, which is a step of its own.
    history().undo();
    QVERIFY(SameState(state(), edited));
}

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class.
QTEST_MAIN(ToolPreviewTest)
#include "ToolPreviewTest.moc"
