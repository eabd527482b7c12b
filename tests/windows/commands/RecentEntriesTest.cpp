// The File menu's recent entries as the editor keeps them: every open and
// save puts its pair first, the menu follows at once, the settings file keeps
// the list for the next start, a settings file that cannot be written is told
// once in the status bar, and an entry whose file is gone is forgotten once
// the user has been told.
#include "support/FileSystemTraps.h"
#include "windows/dialogs/FileOpen.h"
#include "windows/dialogs/SaveAs.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/Drops.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace tintory;
using namespace tintory::testing;

namespace {

const char* const kRecentEntries[] = {"file_one", "file_two", "file_three", "file_four"};

// The pair STEM.PAL & STEM.CMP of the current directory, written with the seed.
void WritePair(const QString& stem, int seed) {
    WriteFile(Here(stem + ".PAL"), PaletteFileBytes(seed));
    WriteFile(Here(stem + ".CMP"), ColorMapFileBytes(seed));
}

// The settings line pair of STEM.PAL & STEM.CMP.
QByteArray SettingsPair(const QString& stem) {
    // One pair is two lines, palette then colour map, in UTF-8 with CR LF ends. The tests use it
    // both to prepare a settings file and to state what the editor should have written, so the
    // layout stands in one place.
    return Here(stem + ".PAL").toUtf8() + "\r\n" + Here(stem + ".CMP").toUtf8() + "\r\n";
}

// The captions of the visible recent entries, first first.
QStringList ShownEntries(Main& main) {
    QStringList shown;
    for (const char* name : kRecentEntries) {
        if (MenuEntry(main, name)->isVisible())
            shown << MenuEntry(main, name)->text();
    }
    return shown;
}

// The captions the entries of these pairs have, in this order.
QStringList EntriesOf(const QStringList& stems) {
    QStringList captions;
    // The ampersand makes the digit the entry's key. The number is filled in before the path is
    // appended, so a % in the path is not taken for a placeholder.
    for (int k = 0; k < stems.size(); ++k)
        captions << QString("&%1   ").arg(k + 1) + Here(stems[k] + ".PAL") + " ; " +
                        Here(stems[k] + ".CMP");
    return captions;
}

// The open dialog's Open on the pair STEM.
void OpenInTheDialog(Main& main, const QString& stem) {
    // trigger() returns while the dialog is still open, so its fields can be filled in and its
    // button clicked from here. The callers check the document right after the click, without
    // waiting.
    MenuEntry(main, "file_open")->trigger();
    FileOpen* dialog = OpenDialogOfType<FileOpen>();
    // A QVERIFY here would only leave this helper and let the caller run on with no document
    // opened; qFatal ends the program.
    if (!dialog)
        qFatal("the open dialog did not open");
    dialog->findChild<QLineEdit*>("Text1")->setText(Here(stem + ".PAL"));
    dialog->findChild<QLineEdit*>("Text2")->setText(Here(stem + ".CMP"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
}

QLabel* SettingsStatus(Main& main) {
    return main.findChild<QLabel*>("SettingsStatus");
}

} // namespace

// The settings file Tintory.DAT is the state these tests share with the editor: it is read when a
// StartedEditor is made and written after an open or save. Whatever a test wants the editor to
// find there has to be in place before the editor is constructed. The results are then read from
// the menu through ShownEntries() and from the bytes of the file.
class RecentEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void everyOpenAndSavePutsItsPairFirst_data();
    void everyOpenAndSavePutsItsPairFirst();
    void theListKeepsFourAndTheNextStartShowsIt();
    void aSettingsFileThatCannotBeWrittenIsToldOnceInTheStatusBar_data();
    void aSettingsFileThatCannotBeWrittenIsToldOnceInTheStatusBar();
    void anEntryWhoseFileIsGoneIsForgottenOnceTold_data();
    void anEntryWhoseFileIsGoneIsForgottenOnceTold();
};

void RecentEntriesTest::everyOpenAndSavePutsItsPairFirst_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("after"); // the pairs the menu then shows
    // All rows start from A and B. A new pair goes in front and pushes both down, while choosing B
    // from the menu only moves it up and the list stays at two.
    QTest::newRow("open dialog") << "open dialog" << QStringList{"X", "A", "B"};
    QTest::newRow("drop") << "drop" << QStringList{"X", "A", "B"};
    QTest::newRow("recent entry") << "recent entry" << QStringList{"B", "A"};
    QTest::newRow("save") << "save" << QStringList{"LEVEL", "A", "B"};
    QTest::newRow("save as") << "save as" << QStringList{"Y", "A", "B"};
}

void RecentEntriesTest::everyOpenAndSavePutsItsPairFirst() {
    QFETCH(QString, way);
    QFETCH(QStringList, after);
    WorkFolder folder;
    WritePair("A", 1);
    WritePair("B", 2);
    WritePair("X", 3);
    // The first line is the index number setting, the second the number of pairs, then the pairs
    // follow. The 0 differs from the 1 a new file gets, so the check at the end proves that the
    // editor kept the line it read.
    folder.write("Tintory.DAT", "0\r\n2\r\n" + SettingsPair("A") + SettingsPair("B"));
    StartedEditor editor;
    ScriptedToolkit toolkit;
    QCOMPARE(ShownEntries(editor.main()), EntriesOf({"A", "B"}));
    if (way == "open dialog") {
        OpenInTheDialog(editor.main(), "X");
    } else if (way == "drop") {
        const std::unique_ptr<QMimeData> data(FilesData({"X.PAL", "X.CMP"}));
        Drop(editor.main(), data.get());
        // The open after a drop need not be finished when Drop() returns, so this check keeps the
        // event loop running until the name arrives or the time is up.
        QTRY_COMPARE(editor.state.PaletteFileName, QString("X.PAL"));
    } else if (way == "recent entry") {
        MenuEntry(editor.main(), "file_two")->trigger();
    } else if (way == "save") {
        LoadLevelDocument(editor.main(), editor.state); // loaded around the menu
        MenuEntry(editor.main(), "file_save")->trigger();
    } else {
        MenuEntry(editor.main(), "file_save_as")->trigger();
        SaveAs* dialog = OpenDialogOfType<SaveAs>();
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>("Text2")->setText("Y.PAL");
        dialog->findChild<QLineEdit*>("Text4")->setText("Y.CMP");
        QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    }
    QVERIFY(toolkit.messages().isEmpty());
    QVERIFY(!DialogWindow::current());
    QCOMPARE(ShownEntries(editor.main()), EntriesOf(after));
    QCOMPARE(MenuEntry(editor.main(), "fsep1")->isVisible(), true);

    // Written back in the file's own layout: the first line as it was.
    QByteArray written = "0\r\n" + QByteArray::number(after.size()) + "\r\n";
    for (const QString& stem : after)
        written += SettingsPair(stem);
    QCOMPARE(*FileBytes(Here("Tintory.DAT")), written);
    QVERIFY(!SettingsStatus(editor.main())->isVisible());
}

void RecentEntriesTest::theListKeepsFourAndTheNextStartShowsIt() {
    WorkFolder folder;
    // Five pairs for four places: once P5 is opened, P1 has dropped off the end.
    for (int k = 1; k <= 5; ++k)
        WritePair(QString("P%1").arg(k), k);
    {
        // The inner block ends the first editor before the next one starts, so the second can know
        // the list only from the settings file.
        StartedEditor editor; // no settings file yet
        ScriptedToolkit toolkit;
        QCOMPARE(ShownEntries(editor.main()), QStringList());
        QVERIFY(!MenuEntry(editor.main(), "fsep1")->isVisible());
        OpenInTheDialog(editor.main(), "P1");
        QCOMPARE(ShownEntries(editor.main()), EntriesOf({"P1"}));
        QVERIFY(MenuEntry(editor.main(), "fsep1")->isVisible());
        for (int k = 2; k <= 5; ++k)
            OpenInTheDialog(editor.main(), QString("P%1").arg(k));
        QCOMPARE(ShownEntries(editor.main()), EntriesOf({"P5", "P4", "P3", "P2"}));
        OpenInTheDialog(editor.main(), "P3"); // opened again: up, not twice
        QCOMPARE(ShownEntries(editor.main()), EntriesOf({"P3", "P5", "P4", "P2"}));
        MenuEntry(editor.main(), "file_three")->trigger(); // P4
        QCOMPARE(editor.state.Palette, PaletteOfFile(PaletteFileBytes(4)));
        QCOMPARE(ShownEntries(editor.main()), EntriesOf({"P4", "P3", "P5", "P2"}));
        QVERIFY(toolkit.messages().isEmpty());
    }
    // A new file: UTF-8, CR LF, and index numbers on, as without one.
    QVERIFY(FileBytes(Here("Tintory.DAT"))->startsWith("1\r\n4\r\n" + SettingsPair("P4")));
    StartedEditor next;
    QCOMPARE(ShownEntries(next.main()), EntriesOf({"P4", "P3", "P5", "P2"}));
    QCOMPARE(next.state.ShowIndexNumbers, int16_t(1));
}

void RecentEntriesTest::aSettingsFileThatCannotBeWrittenIsToldOnceInTheStatusBar_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder in its place") << "folder"
                                           << "it is a folder, not a file";
    QTest::newRow("a FIFO in its place") << "fifo"
                                         << "it is not an ordinary file";
    QTest::newRow("a read-only file") << "read-only file"
                                      << "not writable";
    // In this row the settings file keeps its own permissions and only the folder is closed to
    // changes; saving is expected to fail even so.
    QTest::newRow("a read-only folder") << "read-only folder"
                                        << "Permission denied";
}

void RecentEntriesTest::aSettingsFileThatCannotBeWrittenIsToldOnceInTheStatusBar() {
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    // The superuser passes over file permissions, so the write would succeed and the row would
    // fail through no fault of the editor.
    if (obstacle.startsWith("read-only") && ::geteuid() == 0)
        QSKIP("read-only files and folders do not stop the superuser");
    WorkFolder folder;
    // The pairs are written before the obstacle is set up, because a read-only folder would refuse
    // them.
    WritePair("X", 3);
    WritePair("Y", 4);
    const QByteArray settings = "1\r\n0\r\n";
    if (obstacle == "folder") {
        QVERIFY(QDir().mkdir("Tintory.DAT"));
    } else if (obstacle == "fifo") {
        // Opening a FIFO that nobody writes to normally blocks, so this row also shows that the
        // editor hangs neither at its start nor when it saves the list.
        QVERIFY(MakeFifo(Here("Tintory.DAT")));
    } else {
        folder.write("Tintory.DAT", settings);
        // A folder needs the execute right for the files in it to be reached; without it the pair
        // could not be opened either.
        QFile::setPermissions(obstacle == "read-only file" ? Here("Tintory.DAT") : Here("."),
                              QFile::ReadOwner | QFile::ExeOwner);
    }
    StartedEditor editor;
    ScriptedToolkit toolkit;
    QVERIFY(!editor.main().statusBar()->isVisible());
    OpenInTheDialog(editor.main(), "X");

    // No box: the document is open, the menu shows it, the status bar says why
    // the next start will not.
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(editor.state.PaletteFileName, QString("X.PAL"));
    QCOMPARE(editor.state.Palette, PaletteOfFile(PaletteFileBytes(3)));
    QCOMPARE(MenuEntry(editor.main(), "edit_undo")->text(), QString("&Undo Open"));
    QCOMPARE(ShownEntries(editor.main()), EntriesOf({"X"}));
    QVERIFY(editor.main().statusBar()->isVisible());
    const QString told = SettingsStatus(editor.main())->text();
    QVERIFY2(told.contains(Here("Tintory.DAT")) && told.contains(reason), qPrintable(told));

    // The next failure, for another reason, says nothing more.
    if (obstacle == "folder") {
        // Now the reason would be the FIFO, but the text compared below must still be the one
        // about the folder. The other rows simply meet the same obstacle again.
        QVERIFY(QDir().rmdir("Tintory.DAT"));
        QVERIFY(MakeFifo(Here("Tintory.DAT")));
    }
    OpenInTheDialog(editor.main(), "Y");
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(editor.state.PaletteFileName, QString("Y.PAL"));
    QCOMPARE(SettingsStatus(editor.main())->text(), told);
    QCOMPARE(ShownEntries(editor.main()), EntriesOf({"Y", "X"}));
    // The folder gets its write permission back, since files in a read-only folder cannot be
    // removed. The content compared below then shows that neither failed save touched the settings
    // file.
    QFile::setPermissions(Here("."), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (obstacle.startsWith("read-only")) {
        QFile::setPermissions(Here("Tintory.DAT"), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(*FileBytes(Here("Tintory.DAT")), settings);
    }
}

void RecentEntriesTest::anEntryWhoseFileIsGoneIsForgottenOnceTold_data() {
    QTest::addColumn<QString>("damage"); // what became of entry 2's palette
    QTest::addColumn<bool>("forgotten");
    QTest::newRow("removed") << "removed" << true;
    QTest::newRow("its folder removed") << "folder removed" << true;
    QTest::newRow("cut short, still there") << "short" << false;
}

void RecentEntriesTest::anEntryWhoseFileIsGoneIsForgottenOnceTold() {
    QFETCH(QString, damage);
    QFETCH(bool, forgotten);
    WorkFolder folder;
    WritePair("A", 1);
    // The colour map is there in each row, so the palette alone is at fault. One row writes only
    // its first 100 bytes; in the other two it is never created at all.
    WriteFile(Here("gone/G.CMP"), ColorMapFileBytes(2));
    if (damage == "short")
        WriteFile(Here("gone/G.PAL"), PaletteFileBytes(2).left(100));
    const QString palette = Here(damage == "folder removed" ? "nowhere/G.PAL" : "gone/G.PAL");
    // Put together by hand, because in one row palette and colour map name different folders,
    // which SettingsPair() cannot express.
    const QByteArray settings = "1\r\n2\r\n" + SettingsPair("A") + palette.toUtf8() + "\r\n" +
                                Here("gone/G.CMP").toUtf8() + "\r\n";
    folder.write("Tintory.DAT", settings);
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    const QStringList before = ShownEntries(editor.main());
    QCOMPARE(before.size(), 2); // a gone file stays until the entry is chosen

    MenuEntry(editor.main(), "file_two")->trigger();
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages()[0].title, QString("Error"));
    const QString told = toolkit.messages()[0].text;
    QVERIFY2(told.contains(palette), qPrintable(told));
    // The message says that the file does not exist in just those rows where the entry is then
    // forgotten; a file that is there but damaged keeps its entry.
    QCOMPARE(told.contains("does not exist"), forgotten);
    QCOMPARE(editor.state.PaletteFileName, QString("LEVEL.PAL")); // the document stays
    if (!forgotten) {
        QCOMPARE(ShownEntries(editor.main()), before);
        // The settings file is compared whole: its content must not change for an entry that
        // stays.
        QCOMPARE(*FileBytes(Here("Tintory.DAT")), settings);
        return;
    }
    QCOMPARE(ShownEntries(editor.main()), EntriesOf({"A"}));
    QCOMPARE(*FileBytes(Here("Tintory.DAT")), "1\r\n1\r\n" + SettingsPair("A"));
}

QTEST_MAIN(RecentEntriesTest)
#include "RecentEntriesTest.moc"
