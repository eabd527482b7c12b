// The Palette and Color map menus, for every registered tool: each entry and
// its shortcut opens its dialog, the main window takes no input while it is
// open and gets it back on every way out, and Enter runs the tool whichever
// button has the focus.
#include "document/Document.h"
#include "toolkit/DrawingSurface.h"
#include "tools/registry/ToolRegistry.h"
#include "windows/support/ToolDialogs.h"

#include <QKeySequence>
#include <map>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

namespace {

struct DialogButtons {
    const char* cancel;
    const char* run;
};

// The objectNames of the Cancel and run buttons of a tool's dialog: those the
// editor's dialogs have always had; a tool registered since brings its own.
DialogButtons ButtonsOf(const ToolRow& row) {
    static const std::map<std::string, DialogButtons> known = {
        {"palette_tone", {"Command4", "Command3"}},
        {"palette_desaturate", {"Command4", "Command3"}},
        {"palette_ramp", {"Command2", "Command1"}},
        {"palette_swap", {"Command2", "Command1"}},
        {"colormap_calculate", {"Command2", "Command1"}},
        {"colormap_haze", {"Command2", "Command1"}},
        {"colormap_filter", {"Command2", "Command1"}},
    };
    const auto found = known.find(row.menuName);
    return found != known.end() ? found->second : DialogButtons{row.cancelName, row.runName};
}

} // namespace

class ToolCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuEntriesAndShortcutsOpenTheirDialogs_data();
    void menuEntriesAndShortcutsOpenTheirDialogs();
    void everyWayOutGivesTheMainWindowBack_data();
    void everyWayOutGivesTheMainWindowBack();
    void enterRunsEvenAfterAClickOnAnotherButton_data();
    void enterRunsEvenAfterAClickOnAnotherButton();
    void tabReachesTheRunButtonBeforeCancel_data();
    void tabReachesTheRunButtonBeforeCancel();

private:
    Main& main() { return editor_->main(); }
    std::unique_ptr<ToolDialogEditor> editor_;
};

void ToolCommandsTest::init() {
    editor_ = std::make_unique<ToolDialogEditor>();
}

void ToolCommandsTest::cleanup() {
    editor_.reset();
}

void ToolCommandsTest::menuEntriesAndShortcutsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    struct Expected {
        const char* caption;
        int key;
        const char* dialog;
        const char* title;
    };
    // The entries the editor has always had, as they must read; a tool
    // registered since is checked against its own row.
    const std::map<std::string, Expected> known = {
        {"palette_tone", {"Add &tone...", int(Qt::Key_F3), "PaletteTone", "Add tone"}},
        {"palette_desaturate", {"&Desaturate", 0, "Desaturate", "Desaturate"}},
        {"palette_ramp", {"&Ramp...", 0, "PaletteRamp", "Ramp"}},
        {"palette_swap", {"&Swap entries...", 0, "SwapEntries", "Swap entries"}},
        {"colormap_calculate",
         {"&Calculate color map...", int(Qt::Key_F2), "ColorCalc", "Calculate color map"}},
        {"colormap_haze", {"Add distance &haze...", int(Qt::Key_F4), "Haze", "Add haze"}},
        {"colormap_filter",
         {"&Zero-light filter...", int(Qt::Key_F5), "Filter", "Zero-light filter"}},
    };
    size_t knownSeen = 0;
    for (const ToolRow& row : ToolRows()) {
        const QKeySequence keys = QKeySequence::fromString(row.menuKey);
        Expected expected{row.menuCaption, keys.isEmpty() ? 0 : keys[0].toCombined(), row.formName,
                          row.formTitle};
        if (const auto found = known.find(row.menuName); found != known.end()) {
            expected = found->second;
            ++knownSeen;
        }
        QTest::newRow(row.formTitle) << row.menuName << expected.caption << expected.key
                                     << expected.dialog << expected.title;
    }
    QCOMPARE(knownSeen, known.size()); // none of them went from the registry
}

void ToolCommandsTest::menuEntriesAndShortcutsOpenTheirDialogs() {
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(int, key);
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    auto* action = Control<QAction>(&main(), entry.toUtf8().constData());
    QCOMPARE(action->text(), caption);

    // From the menu.
    QPointer<DialogWindow> opened = OpenFromMenu(main(), entry.toUtf8().constData());
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), dialog);
    QCOMPARE(opened->windowTitle(), title);
    QVERIFY(opened->isVisible());
    QVERIFY(!main().isEnabled());
    // The disabled main window opens nothing else.
    for (const ToolRow& other : ToolRows()) {
        Control<QAction>(&main(), other.menuName)->trigger();
        QCOMPARE(DialogWindow::current(), opened.data());
    }
    opened->close();
    QTRY_VERIFY(!opened);

    // From the shortcut, typed anywhere in the main window.
    if (!key)
        return;
    auto* field = Control<QLineEdit>(&main(), "Text1");
    main().activateWindow();
    field->setFocus();
    QTest::keyClick(field, Qt::Key(key));
    QVERIFY(DialogWindow::current());
    QCOMPARE(DialogWindow::current()->objectName(), dialog);
}

void ToolCommandsTest::everyWayOutGivesTheMainWindowBack_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("cancelButton");
    QTest::addColumn<QString>("runButton");
    QTest::addColumn<QString>("wayOut");
    QTest::addColumn<bool>("changes");
    struct Dialog {
        const char* name;
        const char* entry;
        const char* cancel;
        const char* run;
    };
    std::vector<Dialog> dialogs;
    for (const ToolRow& row : ToolRows()) {
        const DialogButtons buttons = ButtonsOf(row);
        dialogs.push_back({row.formTitle, row.menuName, buttons.cancel, buttons.run});
    }
    for (const auto& d : dialogs) {
        QTest::addRow("%s, Cancel", d.name) << d.entry << d.cancel << d.run << "cancel" << false;
        QTest::addRow("%s, Escape", d.name) << d.entry << d.cancel << d.run << "escape" << false;
        QTest::addRow("%s, run", d.name) << d.entry << d.cancel << d.run << "run" << true;
        QTest::addRow("%s, Enter", d.name) << d.entry << d.cancel << d.run << "enter" << true;
        // Enter is the run button's wherever the focus is; Escape is Cancel's.
        QTest::addRow("%s, Enter on Cancel", d.name)
            << d.entry << d.cancel << d.run << "enter on cancel" << true;
    }
}

void ToolCommandsTest::everyWayOutGivesTheMainWindowBack() {
    QFETCH(QString, entry);
    QFETCH(QString, cancelButton);
    QFETCH(QString, runButton);
    QFETCH(QString, wayOut);
    QFETCH(bool, changes);
    const GlobalModule before = editor_->state();
    main().setWindowTitle("not redrawn");
    QPointer<DialogWindow> dialog = OpenFromMenu(main(), entry.toUtf8().constData());
    QVERIFY(dialog);
    QVERIFY(!main().isEnabled());
    auto* cancel = Control<QPushButton>(dialog, cancelButton.toUtf8().constData());
    auto* run = Control<QPushButton>(dialog, runButton.toUtf8().constData());
    QVERIFY(run->isDefault());
    // Keys typed into a text box reach the dialog when the box has no use for them.
    auto* field = Control<QLineEdit>(dialog, "Text1");
    if (wayOut == "cancel")
        QTest::mouseClick(cancel, Qt::LeftButton);
    else if (wayOut == "escape")
        QTest::keyClick(field, Qt::Key_Escape);
    else if (wayOut == "run")
        QTest::mouseClick(run, Qt::LeftButton);
    else if (wayOut == "enter")
        QTest::keyClick(field, Qt::Key_Return);
    else {
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
    }

    QVERIFY(!DialogWindow::current());
    QVERIFY(main().isEnabled());
    QTRY_VERIFY(!dialog);
    const bool changed =
        editor_->state().Palette != before.Palette || editor_->state().ColorMap != before.ColorMap;
    QCOMPARE(changed, changes);
    QCOMPARE(main().document().history().count(), changes ? 1 : 0);
    // A run ends with Regen; leaving without a run draws nothing.
    QCOMPARE(main().windowTitle().startsWith("Untitled.PAL & "), changes);
}

void ToolCommandsTest::enterRunsEvenAfterAClickOnAnotherButton_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    struct Other {
        const char* entry;
        const char* button;
        const char* caption;
    };
    std::vector<Other> rows = {
        {"palette_tone", "Command1", "32-255"},
        {"palette_tone", "Command2", "0-255"},
        {"palette_desaturate", "Command1", "32-255"},
        {"palette_desaturate", "Command2", "0-255"},
        {"colormap_calculate", "Command3", "&Full range (0-255/0-31)"},
        {"colormap_calculate", "Command4", "Default"},
        {"colormap_haze", "Command3", "Range 0-255"},
        {"colormap_filter", "Command3", "Range 0-255"},
    };
    // Every tool's dialog puts back its first values with "Defaults"; the
    // form of a range tool has the range presets too.
    for (const ToolRow& tool : ToolRows()) {
        rows.push_back({tool.menuName, "Defaults", "Defaults"});
        if (tool.rangeTool) {
            rows.push_back({tool.menuName, "Command1", "32-255"});
            rows.push_back({tool.menuName, "Command2", "0-255"});
        }
    }
    for (const auto& row : rows)
        QTest::addRow("%s, %s", row.entry, row.caption) << row.entry << row.button << row.caption;
}

void ToolCommandsTest::enterRunsEvenAfterAClickOnAnotherButton() {
    QFETCH(QString, entry);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QPointer<DialogWindow> dialog = OpenFromMenu(main(), entry.toUtf8().constData());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* other = Control<QPushButton>(dialog, button.toUtf8().constData());
    QCOMPARE(other->text(), caption);
    QVERIFY(!other->autoDefault());
    QVERIFY(!other->isDefault());
    int clicks = 0;
    connect(other, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    other->setFocus(); // where a click leaves the focus on a desktop
    QTest::keyClick(other, Qt::Key_Return);

    QCOMPARE(clicks, 1); // not pressed again
    QTRY_VERIFY(!dialog);
    QCOMPARE(main().document().history().count(), 1); // the tool ran
}

void ToolCommandsTest::tabReachesTheRunButtonBeforeCancel_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("cancelButton");
    QTest::addColumn<QString>("runButton");
    for (const ToolRow& row : ToolRows()) {
        const DialogButtons buttons = ButtonsOf(row);
        QTest::newRow(row.formTitle) << row.menuName << buttons.cancel << buttons.run;
    }
}

void ToolCommandsTest::tabReachesTheRunButtonBeforeCancel() {
    QFETCH(QString, entry);
    QFETCH(QString, cancelButton);
    QFETCH(QString, runButton);
    QPointer<DialogWindow> dialog = OpenFromMenu(main(), entry.toUtf8().constData());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* cancel = Control<QPushButton>(dialog, cancelButton.toUtf8().constData());
    auto* run = Control<QPushButton>(dialog, runButton.toUtf8().constData());
    // Walk the whole Tab order from the first field: the run button comes,
    // and Cancel straight after it.
    auto* field = Control<QLineEdit>(dialog, "Text1");
    field->setFocus();
    QList<QWidget*> order{field};
    for (int press = 0; press < 64; ++press) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        if (dialog->focusWidget() == field)
            break;
        order << dialog->focusWidget();
    }
    const qsizetype runAt = order.indexOf(run);
    QVERIFY2(runAt >= 0, "Tab never reaches the run button");
    QCOMPARE(order.value(runAt + 1), cancel);
}

QTEST_MAIN(ToolCommandsTest)
#include "ToolCommandsTest.moc"
