// The save-as dialog: the names it shows, the trailing-separator rule, writing
// both files under the new names, and what a failed write leaves behind.
#include "windows/dialogs/SaveAs.h"
#include "document/Document.h"
#include "document/archive/GobArchive.h"
#include "document/formats/DocumentFiles.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/support/DesignedLayout.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Opens the dialog through its menu entry, as a user would. Callers use the pointer without a
// check, so a missing dialog has to end the run with qFatal; QVERIFY leaves by a bare return and
// does not fit a function that returns a value.
SaveAs* OpenTheDialog(Main& main) {
    MenuEntry(main, "file_save_as")->trigger();
    SaveAs* dialog = OpenDialogOfType<SaveAs>();
    if (!dialog)
        qFatal("the save-as dialog did not open");
    return dialog;
}

// Looks a text box up by its object name, so renaming a control in the dialog breaks the tests at
// run time, not when they are built.
QLineEdit* Box(SaveAs* dialog, const char* name) {
    auto* box = dialog->findChild<QLineEdit*>(name);
    if (!box)
        qFatal("no text box %s", name);
    return box;
}

// Replaces all four texts exactly as given. Folders are not completed here: a test that wants an
// absolute folder passes it through Here, and one that wants a relative folder passes the bare
// name.
void Type(SaveAs* dialog, const QString& paletteFolder, const QString& paletteName,
          const QString& colorMapFolder, const QString& colorMapName) {
    Box(dialog, "Text1")->setText(paletteFolder);
    Box(dialog, "Text2")->setText(paletteName);
    Box(dialog, "Text3")->setText(colorMapFolder);
    Box(dialog, "Text4")->setText(colorMapName);
}

// Command1 is the button captioned "&Save". The click is delivered before mouseClick returns, so a
// test can look at files, messages and names on its next line.
void ClickSave(SaveAs* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
}

// A document whose tables come from known files, untitled still.
void FillDocument(GlobalModule& state) {
    // Only the two tables are set, straight into the state, so there is no history step and the
    // folders and names stay as the editor started with them. The expected bytes elsewhere are
    // built from the same 4; change them together.
    state.Palette = PaletteOfFile(PaletteFileBytes(4));
    state.ColorMap = ColorMapOfFile(ColorMapFileBytes(4));
}

// The colour map file the document above is saved as: its rows and the fixed ramp.
QByteArray SavedColorMapBytes() {
    // Whatever the fixture has after its first 8192 bytes is cut off, because a saved file ends in
    // the standard tail and not in the tail the document was loaded with.
    QByteArray bytes = ColorMapFileBytes(4).left(8192);
    for (uint8_t tail : StandardColorMapTail())
        bytes.append(char(tail));
    return bytes;
}

} // namespace

// Each test builds its own WorkFolder first and its editor second, so no files or names carry over
// between tests or data rows, and the editor is destroyed before the folder it worked in. Slots
// ending in _data supply the rows for the slot of the same name.
class SaveAsTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheDocumentsFoldersAndNames();
    void controlsStandAsDesignedWithTheirCaptions_data();
    void controlsStandAsDesignedWithTheirCaptions();
    void oneTrailingSeparatorIsDropped_data();
    void oneTrailingSeparatorIsDropped();
    void savingWritesBothFilesAndTakesTheNewNames();
    void savingUnderTheUntitledNamesKeepsAskingOnSave();
    void aFailedWriteKeepsTheDialogAndTheNames_data();
    void aFailedWriteKeepsTheDialogAndTheNames();
    void savingIntoAnArchiveThatDoesNotExistAsksToCreateIt();
    void cancelChangesNothing();
    void undoAndRedoAfterwardsKeepTheNewNames_data();
    void undoAndRedoAfterwardsKeepTheNewNames();
};

void SaveAsTest::showsTheDocumentsFoldersAndNames() {
    WorkFolder folder;
    StartedEditor editor;
    SaveAs* dialog = OpenTheDialog(editor.main());
    QCOMPARE(dialog->windowTitle(), QString("Save as..."));
    QCOMPARE(dialog->size(), QSize(474, 150));
    // Without the close button the user's ways out are Save, Cancel and Escape; close() called
    // from code still works, and the tests rely on it.
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    // The main window is disabled for as long as the dialog is open. Tests that end the dialog
    // check that it is enabled again.
    QVERIFY(!editor.main().isEnabled());
    // A new document has the current directory for both folders, so saving at once would put the
    // two Untitled files there.
    QCOMPARE(Box(dialog, "Text1")->text(), QDir::currentPath());
    QCOMPARE(Box(dialog, "Text2")->text(), QString("Untitled.PAL"));
    QCOMPARE(Box(dialog, "Text3")->text(), QDir::currentPath());
    QCOMPARE(Box(dialog, "Text4")->text(), QString("Untitled.CMP"));
    dialog->close();
}

void SaveAsTest::controlsStandAsDesignedWithTheirCaptions_data() {
    QTest::addColumn<DesignedControl>("designed");
    // Each row gives a control's name, class, rectangle and caption. The rectangles fit the 474 by
    // 150 dialog: the boxes stand 24 apart (8, 32, 56, 80) and end at 120 + 349 = 469, the same
    // right edge as Command1 at 356 + 113.
    const DesignedControl rows[] = {
        {"Label1", "QLabel", {8, 12, 110, 13}, "Palette target folder"},
        {"Text1", "QLineEdit", {120, 8, 349, 21}, ""},
        {"Label2", "QLabel", {8, 36, 110, 13}, "Palette output file"},
        {"Text2", "QLineEdit", {120, 32, 349, 21}, ""},
        {"Label3", "QLabel", {8, 60, 110, 13}, "Colormap target folder"},
        {"Text3", "QLineEdit", {120, 56, 349, 21}, ""},
        {"Label4", "QLabel", {8, 84, 110, 13}, "Colormat output file"},
        {"Text4", "QLineEdit", {120, 80, 349, 21}, ""},
        {"Command2", "QPushButton", {236, 108, 113, 33}, "Cancel"},
        {"Command1", "QPushButton", {356, 108, 113, 33}, "&Save"},
    };
    // Each row is named after its control, so a failure tells at once which one has moved or
    // changed.
    for (const DesignedControl& row : rows)
        QTest::newRow(qPrintable(row.name)) << row;
}

void SaveAsTest::controlsStandAsDesignedWithTheirCaptions() {
    QFETCH(DesignedControl, designed);
    WorkFolder folder;
    StartedEditor editor;
    SaveAs* dialog = OpenTheDialog(editor.main());
    CheckDesignedControl(dialog, designed);
    dialog->close();
}

void SaveAsTest::oneTrailingSeparatorIsDropped_data() {
    QTest::addColumn<QString>("typed"); // a folder under the current directory
    QTest::addColumn<QString>("stored");
    QTest::newRow("none") << "out"
                          << "out";
    QTest::newRow("one") << "out/"
                         << "out";
    // Only a single separator goes, not all of them: "out//" becomes "out/". That still names the
    // same folder, so the check for out/A.PAL holds in each row.
    QTest::newRow("two keep one") << "out//"
                                  << "out/";
}

void SaveAsTest::oneTrailingSeparatorIsDropped() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    WorkFolder folder;
    // The folder has to be there before the save, because saving does not create missing folders
    // and would end in an error message.
    QDir().mkdir("out");
    StartedEditor editor;
    SaveAs* dialog = OpenTheDialog(editor.main());
    Type(dialog, Here(typed), "A.PAL", Here(typed), "A.CMP");
    ClickSave(dialog);
    // The dialog is read here after a successful save, when it is closed but must not be deleted
    // yet. Keep anything that runs the event loop out from between the click and these reads.
    QCOMPARE(Box(dialog, "Text1")->text(), Here(stored)); // the box shows it shortened
    QCOMPARE(Box(dialog, "Text3")->text(), Here(stored));
    QCOMPARE(editor.state.PaletteFolder, Here(stored));
    QCOMPARE(editor.state.ColorMapFolder, Here(stored));
    QVERIFY(QFileInfo::exists(Here("out/A.PAL")));
}

void SaveAsTest::savingWritesBothFilesAndTakesTheNewNames() {
    WorkFolder folder;
    QDir().mkpath("pal");
    QDir().mkpath("cmp");
    StartedEditor editor;
    FillDocument(editor.state);
    SaveAs* dialog = OpenTheDialog(editor.main());
    // The QPointer turns null once the dialog is deleted. That may come only after Enter has been
    // handled, which is why the check below waits for it instead of testing once.
    QPointer<SaveAs> watched = dialog;
    // A name without an extension is used exactly as typed.
    Type(dialog, Here("pal"), "LEVEL", "cmp", "level.cmp");
    // Enter is pressed inside the last text box, not on the button, so this covers saving from the
    // keyboard while a box has the focus.
    QTest::keyClick(Box(dialog, "Text4"), Qt::Key_Return); // Enter saves
    QTRY_VERIFY(!watched);
    QVERIFY(editor.main().isEnabled());
    QCOMPARE(FileBytes(Here("pal/LEVEL")), PaletteFileBytes(4));
    // The folder was typed as the relative "cmp", and the file is found in cmp under the current
    // directory.
    QCOMPARE(FileBytes(Here("cmp/level.cmp")), SavedColorMapBytes());
    QCOMPARE(editor.state.PaletteFolder, Here("pal"));
    QCOMPARE(editor.state.PaletteFileName, QString("LEVEL"));
    // The relative folder is stored as typed and not turned into an absolute path, unlike the
    // palette folder, which was absolute from the start.
    QCOMPARE(editor.state.ColorMapFolder, QString("cmp"));
    QCOMPARE(ShownCaption(editor.main()), QString("LEVEL & level.cmp / Tintory Version 0.77 beta"));
    QVERIFY(!MenuEntry(editor.main(), "edit_undo")->isEnabled()); // saving is no history step

    // The names are no longer untitled: the next Save writes directly.
    editor.state.Palette(0, Red) = 252;
    MenuEntry(editor.main(), "file_save")->trigger();
    QVERIFY(!DialogWindow::current());
    QCOMPARE(FileBytes(Here("pal/LEVEL"))->at(0), char(63));
}

void SaveAsTest::savingUnderTheUntitledNamesKeepsAskingOnSave() {
    WorkFolder folder;
    StartedEditor editor;
    FillDocument(editor.state);
    // The names are left as the dialog offers them, so this save is a real one that writes two
    // files called Untitled.
    ClickSave(OpenTheDialog(editor.main()));
    QVERIFY(!DialogWindow::current());
    QCOMPARE(FileBytes(Here("Untitled.PAL")), PaletteFileBytes(4));
    QCOMPARE(FileBytes(Here("Untitled.CMP")), SavedColorMapBytes());
    // Both files exist by now, yet Save asks again: the untitled name decides this, not whether a
    // file of that name is on the disk.
    MenuEntry(editor.main(), "file_save")->trigger();
    QVERIFY(OpenDialogOfType<SaveAs>());
    DialogWindow::current()->close();
}

void SaveAsTest::aFailedWriteKeepsTheDialogAndTheNames_data() {
    QTest::addColumn<QString>("paletteFolder"); // under the current directory
    QTest::addColumn<QString>("paletteName");
    QTest::addColumn<QString>("colorMapFolder");
    QTest::addColumn<QString>("colorMapName");
    QTest::addColumn<QString>("failing"); // the file the message names
    // Both folders are missing, but the message names the palette, so the palette is the first of
    // the two to fail.
    QTest::newRow("a folder that does not exist") << "nowhere"
                                                  << "A.PAL"
                                                  << "nowhere"
                                                  << "A.CMP"
                                                  << "nowhere/A.PAL";
    // The palette could be written here and only the colour map fails. The document must still
    // keep both of its old names, or it would be left with one new and one old.
    QTest::newRow("only the colour map's folder is missing") << "out"
                                                             << "B.PAL"
                                                             << "nowhere"
                                                             << "B.CMP"
                                                             << "nowhere/B.CMP";
    // The test creates out/sub as a folder beforehand, so no file can be written under that name.
    QTest::newRow("a name that is a folder") << "out"
                                             << "sub"
                                             << "out"
                                             << "C.CMP"
                                             << "out/sub";
    // With no name the path to write is just the folder, and that is what the message shows.
    QTest::newRow("an empty name") << "out"
                                   << ""
                                   << "out"
                                   << "D.CMP"
                                   << "out/";
}

void SaveAsTest::aFailedWriteKeepsTheDialogAndTheNames() {
    QFETCH(QString, paletteFolder);
    QFETCH(QString, paletteName);
    QFETCH(QString, colorMapFolder);
    QFETCH(QString, colorMapName);
    QFETCH(QString, failing);
    WorkFolder folder;
    QDir().mkpath("out/sub");
    StartedEditor editor;
    // Takes the message boxes in place of the user, so the error does not block the test and its
    // title and text can be read afterwards.
    ScriptedToolkit toolkit;
    FillDocument(editor.state);
    SaveAs* dialog = OpenTheDialog(editor.main());
    Type(dialog, Here(paletteFolder), paletteName, Here(colorMapFolder), colorMapName);
    ClickSave(dialog);
    // One message in each row, also where both folders are missing: a failed save reports its
    // first failure and does not go on to a second one.
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages()[0].title, QString("Error"));
    QVERIFY2(toolkit.messages()[0].text.contains(Here(failing)),
             qPrintable(toolkit.messages()[0].text));
    // The dialog stays with the texts typed; the document keeps its names.
    QCOMPARE(DialogWindow::current(), dialog);
    QCOMPARE(Box(dialog, "Text1")->text(), Here(paletteFolder));
    QCOMPARE(Box(dialog, "Text2")->text(), paletteName);
    QCOMPARE(editor.state.PaletteFileName, QString("Untitled.PAL"));
    QCOMPARE(editor.state.ColorMapFolder, QDir::currentPath());
    QVERIFY(!editor.main().isEnabled());
    // A failed save must not create the folder it was missing; in the rows that never mention
    // "nowhere" this holds anyway.
    QVERIFY(!QFileInfo::exists(Here("nowhere")));

    // Corrected, the same dialog saves.
    Type(dialog, Here("out"), "FIXED.PAL", Here("out"), "FIXED.CMP");
    // Shows that the failure left nothing behind that blocks a second try: the same dialog writes
    // the files, closes and hands over the new names.
    ClickSave(dialog);
    QVERIFY(!DialogWindow::current());
    QCOMPARE(editor.state.PaletteFileName, QString("FIXED.PAL"));
    QCOMPARE(FileBytes(Here("out/FIXED.PAL")), PaletteFileBytes(4));
}

void SaveAsTest::savingIntoAnArchiveThatDoesNotExistAsksToCreateIt() {
    // Each answer gets a folder and an editor of its own, so the archive made after Yes cannot
    // influence the No case.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        WorkFolder folder;
        StartedEditor editor;
        ScriptedToolkit toolkit;
        FillDocument(editor.state);
        SaveAs* dialog = OpenTheDialog(editor.main());
        // The part before the colon is the archive and the part after it the entry, so both files
        // are meant for one NEWARC.GOB.
        Type(dialog, Here(""), "NEWARC.GOB:X.PAL", Here(""), "NEWARC.GOB:X.CMP");
        // Listed just before the click and with hidden files included, so a temporary file left
        // behind after No would show up as a difference.
        const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);
        // The answer must be queued before the click, because the question is asked while the
        // click is being handled.
        toolkit.answerNext(answer);
        ClickSave(dialog);
        // One question for the one archive both files go into.
        QCOMPARE(toolkit.messages().size(), 1);
        QCOMPARE(toolkit.messages()[0].text, QString("NEWARC.GOB does not exist. Create it?"));
        QCOMPARE(toolkit.messages()[0].buttons, MessageButtons::YesNo);
        // After No the save counts as not done: the dialog stays, nothing is written and the names
        // are kept. It is closed here because the editor is destroyed at the end of this pass.
        if (answer == MessageAnswer::No) {
            QCOMPARE(DialogWindow::current(), dialog);
            QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), before);
            QCOMPARE(editor.state.PaletteFileName, QString("Untitled.PAL"));
            dialog->close();
            continue;
        }
        QVERIFY(!DialogWindow::current());
        const GobRead read = ReadGobArchive(Here("NEWARC.GOB"));
        QVERIFY2(read.archive, qPrintable(read.error));
        QCOMPARE(read.archive->entries.size(), 2);
        // The entries are checked by position: the palette goes into the new archive first and the
        // colour map second.
        QCOMPARE(read.archive->entries[0].name, QString("X.PAL"));
        QCOMPARE(read.archive->entries[0].bytes, PaletteFileBytes(4));
        QCOMPARE(read.archive->entries[1].name, QString("X.CMP"));
        QCOMPARE(read.archive->entries[1].bytes, SavedColorMapBytes());
        // The name with the colon must be taken apart and never used as the name of a loose file.
        QVERIFY(!QFileInfo::exists(Here("NEWARC.GOB:X.PAL")));
        QCOMPARE(editor.state.PaletteFileName, QString("NEWARC.GOB:X.PAL"));
    }
}

void SaveAsTest::cancelChangesNothing() {
    const char* const ways[] = {"Cancel", "Escape"};
    for (const char* way : ways) {
        WorkFolder folder;
        StartedEditor editor;
        SaveAs* dialog = OpenTheDialog(editor.main());
        Type(dialog, Here(""), "A.PAL", Here(""), "A.CMP");
        // Compared as a QString because == between two char pointers compares addresses, not text.
        // The same string serves as the failure message below.
        if (QString(way) == "Cancel")
            QTest::mouseClick(dialog->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        else
            QTest::keyClick(Box(dialog, "Text2"), Qt::Key_Escape);
        QVERIFY2(!DialogWindow::current(), way);
        QVERIFY(editor.main().isEnabled());
        QCOMPARE(editor.state.PaletteFileName, QString("Untitled.PAL"));
        QCOMPARE(editor.state.PaletteFolder, QDir::currentPath());
        // The folder starts out without files, so an empty list proves that neither A.PAL nor
        // A.CMP was written.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList());
    }
}

void SaveAsTest::undoAndRedoAfterwardsKeepTheNewNames_data() {
    QTest::addColumn<QString>("keys"); // Z for Ctrl+Z, Y for Ctrl+Y
    // The history holds two steps, the open and the edit. The expected value follows from the
    // keys: "ZZY" takes both back and redoes only the open, so the edit is missing at the end.
    QTest::addColumn<bool>("edited");  // whether the edit is in the document at the end
    QTest::newRow("undo both steps, redo both") << "ZZYY" << true;
    QTest::newRow("undo the edit") << "Z" << false;
    QTest::newRow("undo both steps, redo the open") << "ZZY" << false;
    QTest::newRow("undo the edit, redo it") << "ZY" << true;
}

void SaveAsTest::undoAndRedoAfterwardsKeepTheNewNames() {
    // Open U, change it, save it as U2, then walk the history: U2 stays the
    // document's name, and Save writes U2 and leaves U as it was.
    QFETCH(QString, keys);
    QFETCH(bool, edited);
    WorkFolder folder;
    WriteFile(Here("U.PAL"), PaletteFileBytes(5));
    WriteFile(Here("U.CMP"), ColorMapFileBytes(5));
    StartedEditor editor;
    Main& main = editor.main();
    QVERIFY(LoadDocumentStep(main, &main, "Open", QDir::currentPath(), "U.PAL", QDir::currentPath(),
                             "U.CMP"));
    // Goes through apply, so the edit becomes a history step of its own that Ctrl+Z can take back;
    // writing to the state directly would leave nothing to undo.
    main.document().apply("Replace", [](GlobalModule& state) { state.Palette(0, Red) = 252; });
    SaveAs* dialog = OpenTheDialog(main);
    Type(dialog, QDir::currentPath(), "U2.PAL", QDir::currentPath(), "U2.CMP");
    ClickSave(dialog);
    QVERIFY(!DialogWindow::current());
    QCOMPARE(FileBytes(Here("U2.PAL"))->at(0), char(63));

    // Shortcuts reach the main window only while it is active, and the dialog has just closed, so
    // wait before sending keys.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    for (QChar key : keys)
        QTest::keyClick(&main, key == 'Z' ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    // Unsaved wherever the history is away from what Save as wrote.
    QCOMPARE(ShownCaption(main),
             QString("U2.PAL & U2.CMP%1 / Tintory Version 0.77 beta").arg(edited ? "" : "*"));
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!DialogWindow::current());
    QCOMPARE(FileBytes(Here("U.PAL")), PaletteFileBytes(5));
    QCOMPARE(FileBytes(Here("U.CMP")), ColorMapFileBytes(5));
    // Save writes the document as the history left it: red 252 as 63 if the edit is in, otherwise
    // the byte U.PAL began with.
    QCOMPARE(FileBytes(Here("U2.PAL"))->at(0), edited ? char(63) : PaletteFileBytes(5).at(0));
    // Only the rows are compared, since saving puts the standard tail after them. U.CMP above was
    // never written again and so must match in full.
    QCOMPARE(FileBytes(Here("U2.CMP"))->left(8192), ColorMapFileBytes(5).left(8192));
}

// Supplies main() with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SaveAsTest)
#include "SaveAsTest.moc"
