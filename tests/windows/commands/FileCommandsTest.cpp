// The File menu's commands and "Save and &Quit": New, Save and its turn to
// Save as, Revert, the recent entries, and the failures they report. Exit and
// the questions about unsaved changes: UnsavedChangesTest.
#include "document/Document.h"
#include "document/archive/GobArchive.h"
#include "document/formats/DocumentFiles.h"
#include "support/FileSystemTraps.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/dialogs/SaveAs.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

// What the whole document holds, to compare before and after a command.
struct DocumentView {
    Palette palette;
    ColorMap colorMap;
    QStringList names;
    // Taken once before and once after a command. The names go in as folder and file name of the
    // palette, then of the colour map, so a load that changed only a folder shows up too.
    static DocumentView Of(const GlobalModule& state) {
        return {state.Palette,
                state.ColorMap,
                {state.PaletteFolder, state.PaletteFileName, state.ColorMapFolder,
                 state.ColorMapFileName}};
    }
    // Covers contents and names only. The undo history is not part of it, so a test that cares
    // about undo steps has to check the menu entry separately.
    bool operator==(const DocumentView& other) const {
        return palette == other.palette && colorMap == other.colorMap && names == other.names;
    }
};

// A real mouse click on the button, so its signal connection is tested along with the command. In
// the Save as dialog the name Command2 belongs to the cancelling button instead.
void PressSaveAndQuit(Main& main) {
    QTest::mouseClick(main.findChild<QPushButton*>("Command2"), Qt::LeftButton);
}

} // namespace

// The tests make their WorkFolder before the StartedEditor, since the editor takes its current
// folder and its Tintory.DAT from there. Many then write to `editor.state` directly: that changes
// the document without adding an undo step, which later checks of the undo entry rely on.
class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void newEmptiesTheDocument();
    void saveTurnsToSaveAsExactlyWhenBothNamesAreUntitled_data();
    void saveTurnsToSaveAsExactlyWhenBothNamesAreUntitled();
    void aFailedSaveIsReported();
    void aSaveOnAFullDiskKeepsBothFilesAndSaysWhy();
    void aSaveIntoAnArchiveThatIsGoneSaysSoAndWritesNothing();
    void revertReadsBothFilesAgainUnderTheSameNames();
    void recentEntriesOpenTheirPair_data();
    void recentEntriesOpenTheirPair();
    void aFailedLoadIsReportedAndChangesNothing_data();
    void aFailedLoadIsReportedAndChangesNothing();
    void saveAndQuitEndsOnlyOnceBothFilesAreWritten_data();
    void saveAndQuitEndsOnlyOnceBothFilesAreWritten();
};

void FileCommandsTest::newEmptiesTheDocument() {
    WorkFolder folder;
    StartedEditor editor;
    QDir().mkdir("elsewhere");
    LoadLevelDocument(editor.main(), editor.state);
    // Moves the palette's folder away from the current one; without this the check that New
    // returns to the current folder would hold even if New left the folder alone.
    editor.state.PaletteFolder = Here("elsewhere");
    MenuEntry(editor.main(), "file_new")->trigger();
    QCOMPARE(editor.state.Palette, Palette{});
    QCOMPARE(editor.state.ColorMap, ColorMap{});
    QCOMPARE(editor.state.PaletteFileName, QString("Untitled.PAL"));
    QCOMPARE(editor.state.ColorMapFileName, QString("Untitled.CMP"));
    QCOMPARE(editor.state.PaletteFolder, QDir::currentPath());
    QCOMPARE(ShownCaption(editor.main()),
             QString("Untitled.PAL & Untitled.CMP / Tintory Version 0.77 beta"));
    QCOMPARE(MenuEntry(editor.main(), "edit_undo")->text(), QString("&Undo New"));
    // New can be undone like an edit: one step brings back the name and the palette of seed 1 that
    // LoadLevelDocument had loaded.
    MenuEntry(editor.main(), "edit_undo")->trigger();
    QCOMPARE(editor.state.PaletteFileName, QString("LEVEL.PAL"));
    QCOMPARE(editor.state.Palette, PaletteOfFile(PaletteFileBytes(1)));
}

// The rule behind the rows: Save asks for names only if both names begin with "Untitled", in
// exactly that case. What follows the word does not matter, and a single real name is enough to
// save at once.
void FileCommandsTest::saveTurnsToSaveAsExactlyWhenBothNamesAreUntitled_data() {
    QTest::addColumn<QString>("paletteName");
    QTest::addColumn<QString>("colorMapName");
    QTest::addColumn<bool>("asksForNames");
    QTest::newRow("both untitled") << "Untitled.PAL"
                                   << "Untitled.CMP" << true;
    QTest::newRow("more after the word still counts") << "Untitled2.PAL"
                                                      << "UntitledX" << true;
    QTest::newRow("only the palette untitled") << "Untitled.PAL"
                                               << "LEVEL.CMP" << false;
    QTest::newRow("only the colour map untitled") << "LEVEL.PAL"
                                                  << "Untitled.CMP" << false;
    // These names are taken as chosen by the user, so files called untitled.PAL and untitled.CMP
    // are written without a question.
    QTest::newRow("lower case is another word") << "untitled.PAL"
                                                << "untitled.CMP" << false;
}

void FileCommandsTest::saveTurnsToSaveAsExactlyWhenBothNamesAreUntitled() {
    QFETCH(QString, paletteName);
    QFETCH(QString, colorMapName);
    QFETCH(bool, asksForNames);
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    // Seed 2 gives the palette contents that an empty document lacks, so the file written below
    // can be told from one saved without them.
    editor.state.Palette = PaletteOfFile(PaletteFileBytes(2));
    editor.state.PaletteFileName = paletteName;
    editor.state.ColorMapFileName = colorMapName;
    MenuEntry(editor.main(), "file_save")->trigger();
    QVERIFY(toolkit.messages().isEmpty());
    if (asksForNames) {
        QVERIFY(OpenDialogOfType<SaveAs>());
        QVERIFY(!editor.main().isEnabled());
        QCOMPARE(QDir().entryList(QDir::Files), QStringList()); // nothing written yet
        // The dialog is closed before the fixtures go out of scope, and the checks on written
        // files are skipped, as nothing was saved.
        DialogWindow::current()->close();
        return;
    }
    QVERIFY(!DialogWindow::current());
    // Loading a palette and saving it gives back the same bytes, so the file can be compared
    // whole. The colour map was left as the new document has it, and only its file's size is
    // checked.
    QCOMPARE(FileBytes(Here(paletteName)), PaletteFileBytes(2));
    QCOMPARE(FileBytes(Here(colorMapName))->size(), 8320);
    QVERIFY(!MenuEntry(editor.main(), "edit_undo")->isEnabled()); // saving is no step
}

void FileCommandsTest::aFailedSaveIsReported() {
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    // Only the palette's folder is missing; the colour map's is still there and could be written.
    // That makes the checks below show that neither file is saved without the other.
    editor.state.PaletteFolder = Here("removed");
    MenuEntry(editor.main(), "file_save")->trigger();
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages()[0].title, QString("Error"));
    QVERIFY2(toolkit.messages()[0].text.contains(Here("removed/LEVEL.PAL")),
             qPrintable(toolkit.messages()[0].text));
    // A save does not create a missing folder to make room for its file.
    QVERIFY(!QFileInfo::exists(Here("removed")));
    // A pair is saved whole or not at all: the colour map, whose folder is
    // there, keeps its old bytes, and the message names it too.
    QVERIFY2(toolkit.messages()[0].text.contains(Here("LEVEL.CMP")),
             qPrintable(toolkit.messages()[0].text));
    QCOMPARE(*FileBytes(Here("LEVEL.CMP")), ColorMapFileBytes(1));
}

void FileCommandsTest::aSaveIntoAnArchiveThatIsGoneSaysSoAndWritesNothing() {
    WorkFolder folder;
    // Both halves live in one archive, so they are named by the archive's path, a colon and the
    // entry's name.
    WriteFile(Here("LVL.GOB"), GobArchiveBytes({{{"SECBASE.PAL", PaletteFileBytes(1)},
                                                 {"SECBASE.CMP", ColorMapFileBytes(1)}}}));
    StartedEditor editor;
    ScriptedToolkit toolkit;
    QVERIFY(OpenDocumentPair(editor.main(), &editor.main(), Here("LVL.GOB:SECBASE.PAL"),
                             Here("LVL.GOB:SECBASE.CMP")));
    // Renamed rather than deleted, after the pair was opened: the document still points to
    // LVL.GOB, and the save must neither create it again nor look for another archive.
    QVERIFY(QFile::rename(Here("LVL.GOB"), Here("MOVED.GOB")));
    // Listed after the renaming and with hidden files, so that a temporary file left behind by the
    // failed save would show as a difference.
    const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);
    editor.state.Palette(0, Red) = 252;
    MenuEntry(editor.main(), "file_save")->trigger();
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages()[0].title, QString("Error"));
    QVERIFY2(toolkit.messages()[0].text.contains("the archive \"" + Here("LVL.GOB") +
                                                 "\" does not exist"),
             qPrintable(toolkit.messages()[0].text));
    // No loose file named like an entry, nor anything else.
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), before);
    QVERIFY(!QFileInfo::exists(Here("LVL.GOB")));
}

void FileCommandsTest::aSaveOnAFullDiskKeepsBothFilesAndSaysWhy() {
    FullDisk disk;
    // Where no such disk can be set up the test is skipped with the reason, not failed.
    if (!disk.ready())
        QSKIP(qPrintable(disk.skipReason()));
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    WriteFile(disk.file("A.PAL"), PaletteFileBytes(2));
    WriteFile(disk.file("A.CMP"), ColorMapFileBytes(2));
    // LoadDocument gives back something that tests true on failure, hence the negation;
    // OpenDocumentPair above is the other way round and gives true on success.
    QVERIFY(!LoadDocument(editor.state, disk.file(""), "A.PAL", disk.file(""), "A.CMP"));
    editor.state.Palette(1, Red) = 40;
    // The disk is filled only now, once both files are written and loaded, so the save is the
    // first step to run out of space.
    QVERIFY(disk.fill());
    MenuEntry(editor.main(), "file_save")->trigger();
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages()[0].title, QString("Error"));
    QVERIFY2(toolkit.messages()[0].text.contains("No space left on device"),
             qPrintable(toolkit.messages()[0].text));
    // The edit made above must not have reached the disk: both files still hold seed 2 whole,
    // neither cut short nor half replaced.
    QCOMPARE(*FileBytes(disk.file("A.PAL")), PaletteFileBytes(2));
    QCOMPARE(*FileBytes(disk.file("A.CMP")), ColorMapFileBytes(2));
    // With just the two names left, no partly written temporary file remains on the full disk.
    QCOMPARE(disk.names(), QStringList({"A.CMP", "A.PAL"}));
}

void FileCommandsTest::revertReadsBothFilesAgainUnderTheSameNames() {
    WorkFolder folder;
    StartedEditor editor;
    LoadLevelDocument(editor.main(), editor.state);
    // One edit in each half, so that a revert that reads only one of the two files again fails one
    // of the comparisons below.
    editor.state.Palette(3, Green) = 17;
    editor.state.ColorMap(5, 6) = 200;
    MenuEntry(editor.main(), "file_revert")->trigger();
    QCOMPARE(editor.state.Palette, PaletteOfFile(PaletteFileBytes(1)));
    QCOMPARE(editor.state.ColorMap, ColorMapOfFile(ColorMapFileBytes(1)));
    QCOMPARE(editor.state.PaletteFileName, QString("LEVEL.PAL"));
    QCOMPARE(editor.state.ColorMapFolder, QDir::currentPath());
    QCOMPARE(MenuEntry(editor.main(), "edit_undo")->text(), QString("&Undo Revert"));
}

void FileCommandsTest::recentEntriesOpenTheirPair_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("byShortcut");
    // Four entries, each by both ways of choosing it, make eight rows.
    for (int entry = 1; entry <= 4; ++entry) {
        QTest::addRow("entry %d from the menu", entry) << entry << false;
        QTest::addRow("entry %d by Shift+F%d", entry, entry) << entry << true;
    }
}

void FileCommandsTest::recentEntriesOpenTheirPair() {
    QFETCH(int, entry);
    QFETCH(bool, byShortcut);
    WorkFolder folder;
    // Pair k: the palette in pal<k>/, the colour map in cmp<k>/; pair 3 has a
    // bare colour map name, in the current directory.
    QByteArray settings = "1\r\n4\r\n";
    // The second line of the settings is the number of pairs that follow: 4 here, 1 in the
    // failed-load test. A pair takes two lines, the palette and then the colour map, and k is also
    // the seed of its files.
    for (int k = 1; k <= 4; ++k) {
        const QString palette = Here(QString("pal%1/P%1.PAL").arg(k));
        const QString colorMap = k == 3 ? QString("C3.CMP") : Here(QString("cmp%1/C%1.CMP").arg(k));
        WriteFile(palette, PaletteFileBytes(k));
        // The bare name C3.CMP goes into the settings as it stands, while the file itself is
        // written to the work folder, where the editor has to find it.
        WriteFile(k == 3 ? Here(colorMap) : colorMap, ColorMapFileBytes(k));
        settings += palette.toUtf8() + "\r\n" + colorMap.toUtf8() + "\r\n";
    }
    // Must be written before the editor is made on the next line, because the recent entries are
    // read from it when the editor starts.
    folder.write("Tintory.DAT", settings);
    StartedEditor editor;
    ScriptedToolkit toolkit;
    if (byShortcut) {
        editor.main().activateWindow();
        // Shortcuts reach only an active window, and a window becomes active some time after it is
        // asked to, so the key press has to wait.
        QVERIFY(QTest::qWaitForWindowActive(&editor.main()));
        // The function keys have consecutive values in Qt: entry 3 gives Key_F1 + 2, which is F3.
        QTest::keyClick(&editor.main(), Qt::Key(Qt::Key_F1 + entry - 1), Qt::ShiftModifier);
    } else {
        const char* const entries[] = {"file_one", "file_two", "file_three", "file_four"};
        MenuEntry(editor.main(), entries[entry - 1])->trigger();
    }
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(editor.state.Palette, PaletteOfFile(PaletteFileBytes(entry)));
    QCOMPARE(editor.state.ColorMap, ColorMapOfFile(ColorMapFileBytes(entry)));
    QCOMPARE(editor.state.PaletteFolder, Here(QString("pal%1").arg(entry)));
    QCOMPARE(editor.state.PaletteFileName, QString("P%1.PAL").arg(entry));
    // The full path of an entry is split into folder and file name. Entry 3 has no folder in its
    // colour map's name, so the current directory stands in.
    QCOMPARE(editor.state.ColorMapFolder,
             entry == 3 ? QDir::currentPath() : Here(QString("cmp%1").arg(entry)));
    QCOMPARE(ShownCaption(editor.main()),
             QString("P%1.PAL & C%1.CMP / Tintory Version 0.77 beta").arg(entry));
    QCOMPARE(MenuEntry(editor.main(), "edit_undo")->text(), QString("&Undo Open recent"));
}

// In each row exactly one of the two files is bad, and it is the one the message has to name. Both
// commands that load without a dialog are covered, each with a fault in either half.
void FileCommandsTest::aFailedLoadIsReportedAndChangesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("paletteBytes"); // "full", "short", "none" or "fifo"
    QTest::addColumn<QString>("colorMapBytes");
    QTest::addColumn<QString>("named"); // the file the message names
    QTest::newRow("revert, palette gone") << "file_revert"
                                          << "none"
                                          << "full"
                                          << "LEVEL.PAL";
    QTest::newRow("revert, colour map gone") << "file_revert"
                                             << "full"
                                             << "none"
                                             << "LEVEL.CMP";
    QTest::newRow("revert, palette short") << "file_revert"
                                           << "short"
                                           << "full"
                                           << "LEVEL.PAL";
    QTest::newRow("revert, colour map short") << "file_revert"
                                              << "full"
                                              << "short"
                                              << "LEVEL.CMP";
    QTest::newRow("recent, palette gone") << "file_one"
                                          << "none"
                                          << "full"
                                          << "R.PAL";
    QTest::newRow("recent, colour map short") << "file_one"
                                              << "full"
                                              << "short"
                                              << "R.CMP";
    // A FIFO would keep the read waiting for a writer for ever.
    QTest::newRow("revert, palette a FIFO") << "file_revert"
                                            << "fifo"
                                            << "full"
                                            << "LEVEL.PAL";
    QTest::newRow("recent, colour map a FIFO") << "file_one"
                                               << "full"
                                               << "fifo"
                                               << "R.CMP";
}

void FileCommandsTest::aFailedLoadIsReportedAndChangesNothing() {
    QFETCH(QString, command);
    QFETCH(QString, paletteBytes);
    QFETCH(QString, colorMapBytes);
    QFETCH(QString, named);
    WorkFolder folder;
    // Lists R.PAL and R.CMP as the only recent pair before either file exists; `place` below
    // creates them as the row asks, after the editor has started.
    folder.write("Tintory.DAT",
                 "1\r\n1\r\n" + Here("R.PAL").toUtf8() + "\r\n" + Here("R.CMP").toUtf8() + "\r\n");
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    editor.state.Palette(9, Blue) = 33; // an edit that a failed revert must keep
    // Taken after the edit, so the comparison at the end also proves that the edit is still there.
    const DocumentView before = DocumentView::Of(editor.state);
    const QString stem = command == "file_revert" ? "LEVEL" : "R";
    // Puts one file on the disk in the state that `kind` names. A short file is the start of the
    // full one, cut at `shortSize` bytes.
    const auto place = [&](const QString& name, const QString& kind, const QByteArray& full,
                           int shortSize) {
        // LoadLevelDocument has left real LEVEL files behind. They must go first: "none" means a
        // missing file, and a FIFO cannot be made under a name in use.
        QFile::remove(Here(name));
        // A failed QVERIFY in here leaves only the lambda; the test is marked as failed but runs
        // on.
        if (kind == "fifo")
            QVERIFY(MakeFifo(Here(name)));
        else if (kind != "none")
            WriteFile(Here(name), kind == "full" ? full : full.left(shortSize));
    };
    // Seed 7 differs from the seed 1 of the loaded document. If the good half of a bad pair were
    // taken over, the comparison with `before` would show it.
    place(stem + ".PAL", paletteBytes, PaletteFileBytes(7), 767);
    place(stem + ".CMP", colorMapBytes, ColorMapFileBytes(7), 8191);
    MenuEntry(editor.main(), qPrintable(command))->trigger();
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages()[0].title, QString("Error"));
    QVERIFY2(toolkit.messages()[0].text.contains(Here(named)),
             qPrintable(toolkit.messages()[0].text));
    QVERIFY(DocumentView::Of(editor.state) == before);
    // Bites only in the rows where the palette is gone: a failed load must not leave an empty file
    // in its place.
    QVERIFY(!QFileInfo::exists(Here(stem + ".PAL")) || paletteBytes != "none"); // never created
    // The failed load adds no undo step, and the edit above was written straight to the state, so
    // there is nothing to undo.
    QVERIFY(!MenuEntry(editor.main(), "edit_undo")->isEnabled());
}

// The program may end only after a complete save. A failed write or a cancelled dialog has to
// leave it running, with the unsaved work still in it.
void FileCommandsTest::saveAndQuitEndsOnlyOnceBothFilesAreWritten_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("inTheDialog"); // "Save", "Cancel", or "" when none opens
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("ends");
    QTest::newRow("named files") << true << "" << true << true;
    QTest::newRow("named files that cannot be written") << true << "" << false << false;
    QTest::newRow("untitled, saved in the dialog") << false << "Save" << true << true;
    QTest::newRow("untitled, cancelled in the dialog") << false << "Cancel" << true << false;
}

void FileCommandsTest::saveAndQuitEndsOnlyOnceBothFilesAreWritten() {
    QFETCH(bool, named);
    QFETCH(QString, inTheDialog);
    QFETCH(bool, writable);
    QFETCH(bool, ends);
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    if (named)
        LoadLevelDocument(editor.main(), editor.state);
    // An unsaved edit, about which Save and Quit asks nothing: it saves.
    editor.main().document().apply("Replace",
                                   [](GlobalModule& state) { state.Palette(0, Red) = 40; });
    // Only the colour map's folder is missing, yet the save fails as a whole with one message and
    // the program goes on.
    if (!writable)
        editor.state.ColorMapFolder = Here("removed");
    PressSaveAndQuit(editor.main());
    // The file whose first byte is checked at the end; the dialog's names replace this one when a
    // dialog opens.
    QString written = named ? "LEVEL.PAL" : "Untitled.PAL";
    if (!inTheDialog.isEmpty()) {
        auto* dialog = OpenDialogOfType<SaveAs>();
        QVERIFY(dialog);
        // Ending here would lose the edit, as the user has not yet chosen names and nothing is on
        // the disk.
        QCOMPARE(toolkit.endRequests(), 0); // it waits for the dialog
        // Text2 takes the palette's name and Text4 the colour map's. They are filled in before
        // cancelling too, so that a save in spite of Cancel would leave a SAVED.PAL to be found.
        dialog->findChild<QLineEdit*>("Text2")->setText("SAVED.PAL");
        dialog->findChild<QLineEdit*>("Text4")->setText("SAVED.CMP");
        written = "SAVED.PAL";
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(inTheDialog == "Save" ? "Command1" : "Command2"),
            Qt::LeftButton);
        QVERIFY(!DialogWindow::current());
    }
    // The toolkit counts requests to end instead of ending the test program, so a second request
    // would be noticed as well.
    QCOMPARE(toolkit.endRequests(), ends ? 1 : 0);
    QCOMPARE(toolkit.messages().size(), writable ? 0 : 1);
    // Palette values are stored in the file as a quarter of what the state holds: the 40 set above
    // is written as 10, in the first byte, since it is the red of entry 0. A 10 there proves that
    // the edit was saved before the end was requested.
    if (ends)
        QCOMPARE(FileBytes(Here(written))->at(0), char(10));
    else if (inTheDialog == "Cancel")
        QVERIFY(!QFileInfo::exists(Here(written)));
}

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
