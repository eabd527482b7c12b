// The Palette and Color map menus: each entry and its shortcut opens its
// dialog, the main window takes no input while it is open and gets it back on
// every way out, and Desaturate runs at once.
#include "document/Document.h"
#include "toolkit/DrawingSurface.h"
#include "tools/color/DesaturatePalette.h"
#include "windows/support/ToolDialogs.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

class ToolCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuEntriesAndShortcutsOpenTheirDialogs_data();
    void menuEntriesAndShortcutsOpenTheirDialogs();
    void everyWayOutGivesTheMainWindowBack_data();
    void everyWayOutGivesTheMainWindowBack();
    void desaturateRunsAtOnceAsOneStep();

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
    QTest::newRow("Add tone") << "palette_tone"
                              << "Add &tone..." << int(Qt::Key_F3) << "PaletteTone"
                              << "Add tone";
    QTest::newRow("Calculate color map")
        << "colormap_calculate"
        << "&Calculate color map..." << int(Qt::Key_F2) << "ColorCalc"
        << "Calculate color map";
    QTest::newRow("Add haze") << "colormap_haze"
                              << "Add distance &haze..." << int(Qt::Key_F4) << "Haze"
                              << "Add haze";
    QTest::newRow("Zero-light filter") << "colormap_filter"
                                       << "&Zero-light filter..." << int(Qt::Key_F5) << "Filter"
                                       << "Zero-light filter";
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
    for (const char* other :
         {"palette_tone", "colormap_calculate", "colormap_haze", "colormap_filter"}) {
        Control<QAction>(&main(), other)->trigger();
        QCOMPARE(DialogWindow::current(), opened.data());
    }
    opened->close();
    QTRY_VERIFY(!opened);

    // From the shortcut, typed anywhere in the main window.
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
    const struct {
        const char* name;
        const char* entry;
        const char* cancel;
        const char* run;
    } dialogs[] = {
        {"Add tone", "palette_tone", "Command4", "Command3"},
        {"Calculate color map", "colormap_calculate", "Command2", "Command1"},
        {"Add haze", "colormap_haze", "Command2", "Command1"},
        {"Zero-light filter", "colormap_filter", "Command2", "Command1"},
    };
    for (const auto& d : dialogs) {
        QTest::addRow("%s, Cancel", d.name) << d.entry << d.cancel << d.run << "cancel" << false;
        QTest::addRow("%s, Escape", d.name) << d.entry << d.cancel << d.run << "escape" << false;
        QTest::addRow("%s, run", d.name) << d.entry << d.cancel << d.run << "run" << true;
        QTest::addRow("%s, Enter", d.name) << d.entry << d.cancel << d.run << "enter" << true;
        QTest::addRow("%s, Enter on Cancel", d.name)
            << d.entry << d.cancel << d.run << "enter on cancel" << false;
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

void ToolCommandsTest::desaturateRunsAtOnceAsOneStep() {
    Palette expected = editor_->state().Palette;
    DesaturatePalette(expected);
    Control<QAction>(&main(), "palette_desaturate")->trigger();
    QVERIFY(!DialogWindow::current());
    QVERIFY(main().isEnabled());
    QCOMPARE(editor_->state().Palette, expected);
    QCOMPARE(main().document().history().undoText(), QString("Desaturate"));
    // Redrawn: the first palette cell shows the grey of entry 0.
    const int grey = expected(0, Red);
    QCOMPARE(Control<DrawingSurface>(&main(), "PaletteView")->pixel(8, 20),
             MakeDrawingColor(grey, grey, grey));

    // A second run changes nothing more, and so adds no step.
    Control<QAction>(&main(), "palette_desaturate")->trigger();
    QCOMPARE(editor_->state().Palette, expected);
    QCOMPARE(main().document().history().count(), 1);
}

QTEST_MAIN(ToolCommandsTest)
#include "ToolCommandsTest.moc"
