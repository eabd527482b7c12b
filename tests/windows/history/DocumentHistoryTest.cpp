// Undo and redo: every change made through Document::apply is one step of
// the Edit menu, named after it, and each undo or redo redraws the window.
#include "document/Document.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

// Drives a started editor through document edits, the Edit menu and key presses, and after each
// move compares the shared state, the menu's texts and the window's caption. The slots share no
// fields: each builds its own work folder and editor, so it begins with an empty history and may
// run alone. Edits come from Document::apply with a small function that alters the state, or from
// the Replace fields and button. Undo and redo mostly go through the menu entries, so the entries'
// link to the history is tested along with the history itself.
class DocumentHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void theEditMenuStandsBetweenFileAndPalette();
    void stepsAreUndoneAndRedoneInOrderWithARedraw();
    void aChangeThatChangesNothingIsNoStep();
    void replaceIsOneStep();
    void theHistoryKeysWorkWhileAReplaceFieldHasTheFocus();
    void theHistoryHoldsAtLeastAHundredSteps();
    void undoingAnEditKeepsTheNamesTheFilesHaveNow();
    void theCaptionMarksUnsavedChangesUntilSavedOrUndone();
};

void DocumentHistoryTest::theEditMenuStandsBetweenFileAndPalette() {
    WorkFolder folder;
    StartedEditor editor;
    QStringList titles;
    for (QAction* menu : editor.main().menuBar()->actions())
        titles << menu->text();
    // Only the first three titles are compared, so menus added after Palette leave this check
    // alone.
    QCOMPARE(titles.mid(0, 3), (QStringList{"&File", "&Edit", "&Palette"}));
    QCOMPARE(MenuEntry(editor.main(), "edit_undo")->text(), QString("&Undo"));
    QCOMPARE(MenuEntry(editor.main(), "edit_undo")->shortcut(), QKeySequence("Ctrl+Z"));
    // The order counts: Qt takes the first key sequence of an action as its primary shortcut, the
    // one a menu shows.
    QCOMPARE(MenuEntry(editor.main(), "edit_redo")->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    QVERIFY(!MenuEntry(editor.main(), "edit_undo")->isEnabled());
}

// The two steps touch different parts of the state, the first a palette entry, the second a file
// name and a colour map cell, so a wrong order of undoing shows up in the values.
void DocumentHistoryTest::stepsAreUndoneAndRedoneInOrderWithARedraw() {
    WorkFolder folder;
    StartedEditor editor;
    Main& main = editor.main();
    main.document().apply("Desaturate", [](GlobalModule& state) { state.Palette(1, Red) = 40; });
    main.document().apply("Open", [](GlobalModule& state) {
        state.PaletteFileName = "LEVEL.PAL";
        state.ColorMap(3, 4) = 5;
    });
    QVERIFY(main.windowTitle().startsWith("LEVEL.PAL & "));
    QCOMPARE(MenuEntry(main, "edit_undo")->text(), QString("&Undo Open"));

    MenuEntry(main, "edit_undo")->trigger();
    // One undo takes back everything its step set, name and cell together, while the 40 of the
    // earlier step stays.
    QCOMPARE(editor.state.PaletteFileName, QString("Untitled.PAL"));
    QCOMPARE(editor.state.ColorMap(3, 4), int16_t(0));
    QCOMPARE(editor.state.Palette(1, Red), int16_t(40));
    QVERIFY(main.windowTitle().startsWith("Untitled.PAL & ")); // redrawn
    QCOMPARE(MenuEntry(main, "edit_undo")->text(), QString("&Undo Desaturate"));
    QCOMPARE(MenuEntry(main, "edit_redo")->text(), QString("&Redo Open"));

    MenuEntry(main, "edit_undo")->trigger();
    // The whole table is compared, so a value left behind in another entry would be noticed too.
    QCOMPARE(editor.state.Palette, Palette{});
    QVERIFY(!MenuEntry(main, "edit_undo")->isEnabled());

    // Redo runs oldest first: Desaturate, then Open.
    MenuEntry(main, "edit_redo")->trigger();
    MenuEntry(main, "edit_redo")->trigger();
    QCOMPARE(editor.state.PaletteFileName, QString("LEVEL.PAL"));
    QCOMPARE(editor.state.ColorMap(3, 4), int16_t(5));
}

void DocumentHistoryTest::aChangeThatChangesNothingIsNoStep() {
    WorkFolder folder;
    StartedEditor editor;
    editor.main().document().apply("New", [](GlobalModule&) {});
    // count() includes undone steps as well, so 0 means that nothing was pushed at all.
    QCOMPARE(editor.main().document().history().count(), 0);
}

void DocumentHistoryTest::replaceIsOneStep() {
    WorkFolder folder;
    StartedEditor editor;
    Main& main = editor.main();
    // Text1 is the colour, Text2 the light and Text3 the new index; the map is addressed light
    // first, so 7 and 3 reach ColorMap(3, 7).
    main.findChild<QLineEdit*>("Text1")->setText("7");
    main.findChild<QLineEdit*>("Text2")->setText("3");
    main.findChild<QLineEdit*>("Text3")->setText("99");
    main.findChild<QPushButton*>("Command1")->click();
    QCOMPARE(editor.state.ColorMap(3, 7), int16_t(99));
    QCOMPARE(MenuEntry(main, "edit_undo")->text(), QString("&Undo Replace"));
    MenuEntry(main, "edit_undo")->trigger();
    QCOMPARE(editor.state.ColorMap(3, 7), int16_t(0));
}

void DocumentHistoryTest::theHistoryKeysWorkWhileAReplaceFieldHasTheFocus() {
    // Replace leaves the focus in its fields (a press on the colour map puts
    // it there too), and an editable field takes these keys for its own text
    // unless the window keeps them for the document.
    WorkFolder folder;
    StartedEditor editor;
    Main& main = editor.main();
    // Without an active window no field gets the keyboard focus, and the focus check below would
    // fail.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* index = main.findChild<QLineEdit*>("Text3");
    main.findChild<QLineEdit*>("Text1")->setText("7");
    main.findChild<QLineEdit*>("Text2")->setText("3");
    index->clear();
    index->setFocus();
    QTest::keyClicks(index, "99");
    // Return in the field carries out the replace and must leave the focus there, since the keys
    // that follow are sent to this field.
    QTest::keyClick(index, Qt::Key_Return);
    QCOMPARE(editor.state.ColorMap(3, 7), int16_t(99));
    QVERIFY(index->hasFocus());

    QTest::keyClick(index, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.state.ColorMap(3, 7), int16_t(0));
    QCOMPARE(index->text(), QString("99")); // the field keeps what was typed
    QTest::keyClick(index, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor.state.ColorMap(3, 7), int16_t(99));
    // Undone once more so that the second redo shortcut has a step to bring back.
    QTest::keyClick(index, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(index, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor.state.ColorMap(3, 7), int16_t(99));
}

void DocumentHistoryTest::theHistoryHoldsAtLeastAHundredSteps() {
    WorkFolder folder;
    StartedEditor editor;
    // The value starts at 0 and differs in each round, because an unchanged value would add no
    // step.
    for (int step = 1; step <= 150; ++step)
        editor.main().document().apply(
            "Replace", [step](GlobalModule& state) { state.ColorMap(0, 0) = int16_t(step); });
    QUndoStack& history = editor.main().document().history();
    while (history.canUndo())
        history.undo();
    // All 150 steps must be held for this: were only the newest 100 kept, undoing would stop at
    // 50.
    QCOMPARE(editor.state.ColorMap(0, 0), int16_t(0));
}

void DocumentHistoryTest::undoingAnEditKeepsTheNamesTheFilesHaveNow() {
    WorkFolder folder;
    StartedEditor editor;
    Main& main = editor.main();
    main.document().apply("Open", [](GlobalModule& state) {
        state.PaletteFileName = "A.PAL";
        state.Palette(0, Red) = 8;
    });
    main.document().apply("Desaturate", [](GlobalModule& state) { state.Palette(0, Red) = 4; });
    // The name goes from A.PAL to SAVED.PAL while Desaturate remains the step to undo.
    main.document().rename( // as Save as renames it: no step
        [](GlobalModule& state) { state.PaletteFileName = "SAVED.PAL"; });
    QCOMPARE(MenuEntry(main, "edit_undo")->text(), QString("&Undo Desaturate"));

    MenuEntry(main, "edit_undo")->trigger(); // the edit: tables back, names as saved
    QCOMPARE(editor.state.Palette(0, Red), int16_t(8));
    QCOMPARE(editor.state.PaletteFileName, QString("SAVED.PAL"));
    MenuEntry(main, "edit_redo")->trigger();
    QCOMPARE(editor.state.PaletteFileName, QString("SAVED.PAL"));

    MenuEntry(main, "edit_undo")->trigger();
    MenuEntry(main, "edit_undo")->trigger(); // the load: its names go too
    // The load itself changed the name, so undoing it returns to the name before the load, unlike
    // undoing the edit above.
    QCOMPARE(editor.state.PaletteFileName, QString("Untitled.PAL"));
    QVERIFY(main.windowTitle().startsWith("Untitled.PAL & "));
    MenuEntry(main, "edit_redo")->trigger(); // and come back as saved, not as loaded
    QCOMPARE(editor.state.PaletteFileName, QString("SAVED.PAL"));
    QVERIFY(main.windowTitle().startsWith("SAVED.PAL & "));
}

void DocumentHistoryTest::theCaptionMarksUnsavedChangesUntilSavedOrUndone() {
    WorkFolder folder;
    StartedEditor editor;
    Main& main = editor.main();
    LoadLevelDocument(main, editor.state);
    const QString saved("LEVEL.PAL & LEVEL.CMP / Tintory Version 0.77 beta");
    const QString unsaved("LEVEL.PAL & LEVEL.CMP* / Tintory Version 0.77 beta");
    QCOMPARE(ShownCaption(main), saved);

    main.document().apply("Desaturate", [](GlobalModule& state) { state.Palette(1, Red) = 40; });
    QCOMPARE(ShownCaption(main), unsaved);
    MenuEntry(main, "edit_undo")->trigger(); // back at the files' state
    QCOMPARE(ShownCaption(main), saved);
    MenuEntry(main, "edit_redo")->trigger();
    QCOMPARE(ShownCaption(main), unsaved);

    ScriptedToolkit toolkit;
    MenuEntry(main, "file_save")->trigger();
    QVERIFY(toolkit.messages().isEmpty());
    // Entry 1 begins at byte 3, with three bytes to an entry and red first; 40 / 4 = 10.
    QCOMPARE(FileBytes(Here("LEVEL.PAL"))->at(3), char(10)); // 40 on the 6-bit scale
    QCOMPARE(ShownCaption(main), saved);
    // The palette is back to what was first loaded, but the file now holds the 40, so the star
    // returns.
    MenuEntry(main, "edit_undo")->trigger(); // now away from what was saved
    QCOMPARE(ShownCaption(main), unsaved);

    // Revert reads the files; undoing it brings the edit back, undoing that
    // brings back what the files hold: saved, though the history's saved mark
    // is the revert's.
    main.document().history().redo();
    // Puts the document at odds with the files, so that Revert has something to take back.
    main.document().apply("Replace", [](GlobalModule& state) { state.Palette(2, Red) = 80; });
    MenuEntry(main, "file_revert")->trigger();
    QCOMPARE(ShownCaption(main), saved);
    MenuEntry(main, "edit_undo")->trigger(); // the revert
    QCOMPARE(ShownCaption(main), unsaved);
    MenuEntry(main, "edit_undo")->trigger(); // the replace
    // The files hold the 40 but not the 80, and with the 80 undone the document matches them
    // again.
    QCOMPARE(ShownCaption(main), saved);
    QVERIFY(!main.document().hasUnsavedChanges());
}

// Supplies main() with a QApplication, which the editor's widgets need before they can be created.
QTEST_MAIN(DocumentHistoryTest)
#include "DocumentHistoryTest.moc"
