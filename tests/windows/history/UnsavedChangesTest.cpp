// Unsaved changes are not lost without a word: Escape, Exit and the close box,
// and the commands that replace the document (New, Open, the recent entries),
// ask "Save changes to ...?" first when the history stands away from the
// last Open, New, Revert or save; with nothing unsaved they go on at once.
#include "document/Document.h"
#include "windows/dialogs/FileOpen.h"
#include "windows/dialogs/SaveAs.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

using namespace tintory;
using namespace tintory::testing;

// Puts a document level with its files or ahead of them, then leaves or replaces it and checks
// which boxes came up, whether the program's end was requested and what the files hold. Answers
// are handed to ScriptedToolkit before the command runs, because the question comes up and is
// answered inside that call. The Save as and Open dialogs are different: they are still open when
// the command returns, and the tests find, fill in and click them afterwards. Most tests are
// table-driven, with a _data function supplying the rows that QFETCH reads, and this declaration
// lets a MessageAnswer be a column of such a table.
Q_DECLARE_METATYPE(tintory::MessageAnswer)

namespace {

// The settings file that lists the recent pair R.PAL & R.CMP first and a
// pair that is not there (GONE.PAL & GONE.CMP) second.
void WriteRecentPairs(const WorkFolder& folder) {
    // These files are built from 3 and the LEVEL files are checked against 1, so the two pairs
    // differ in content as well as in name.
    WriteFile(Here("R.PAL"), PaletteFileBytes(3));
    WriteFile(Here("R.CMP"), ColorMapFileBytes(3));
    // Both callers write this before they construct StartedEditor and then reach the pairs as
    // file_one and file_two, so the order of the pairs here decides which entry opens and which
    // fails.
    folder.write("Tintory.DAT", "1\r\n2\r\n" + Here("R.PAL").toUtf8() + "\r\n" +
                                    Here("R.CMP").toUtf8() + "\r\n" + Here("GONE.PAL").toUtf8() +
                                    "\r\n" + Here("GONE.CMP").toUtf8() + "\r\n");
}

// An edit through the history: the first palette entry becomes 252 (63 in the file).
void Edit(Main& main) {
    // Red of entry 0 is the very first byte of a palette file, and 252 / 4 = 63, so the tests can
    // tell whether the edit was saved by looking at byte 0.
    main.document().apply("Replace",
                          [](GlobalModule& document) { document.Palette(0, Red) = 252; });
}

// The ways a user ends the program from the main window.
void EndBy(Main& main, const QString& way) {
    // Any value other than Escape and Exit counts as the close box, so a new way needs its own
    // branch before the last one.
    if (way == "Escape") {
        QTest::keyClick(&main, Qt::Key_Escape);
    } else if (way == "Exit") {
        MenuEntry(main, "file_exit")->trigger();
    } else {
        QCloseEvent close; // the close box, as the window system delivers it
        // sendEvent delivers before it returns, so the event can live on the stack, and a question
        // it raises has been answered by the time the caller checks.
        QCoreApplication::sendEvent(main.windowHandle(), &close);
    }
}

// The first box asked for is the question about unsaved changes to `names`.
void CheckSaveQuestion(const ScriptedToolkit& toolkit, const QString& names) {
    // A failing check leaves just this helper and the calling test runs on. The number of boxes is
    // left to the callers, because one of them expects an error box after the question.
    QVERIFY(!toolkit.messages().isEmpty());
    const MessageRequest& asked = toolkit.messages()[0];
    QCOMPARE(asked.text, "Save changes to " + names + "?");
    QCOMPARE(asked.title, QString("Tintory"));
    QCOMPARE(asked.buttons, MessageButtons::SaveDiscardCancel);
}

} // namespace

// No state is kept in the class. Each test declares WorkFolder, StartedEditor and ScriptedToolkit
// in that order, so they are destroyed in reverse and the folder outlasts the editor working in
// it.
class UnsavedChangesTest : public QObject {
    Q_OBJECT
private slots:
    void endingAsksAboutUnsavedChanges_data();
    void endingAsksAboutUnsavedChanges();
    void withNothingUnsavedEachWayEndsAtOnce_data();
    void withNothingUnsavedEachWayEndsAtOnce();
    void unsavedMeansAwayFromTheLastOpenNewRevertOrSave_data();
    void unsavedMeansAwayFromTheLastOpenNewRevertOrSave();
    void savingFromTheQuestionEndsOnlyOnceSaved_data();
    void savingFromTheQuestionEndsOnlyOnceSaved();
    void commandsThatReplaceTheDocumentAskFirst_data();
    void commandsThatReplaceTheDocumentAskFirst();
    void anUntitledDocumentIsSavedAsBeforeTheCommandGoesOn();
};

void UnsavedChangesTest::endingAsksAboutUnsavedChanges_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<MessageAnswer>("answer");
    // Three ways times three answers make nine rows, so no way of ending can treat an answer
    // differently from the others unnoticed.
    for (const char* way : {"Escape", "Exit", "close box"}) {
        QTest::addRow("%s, Save", way) << way << MessageAnswer::Save;
        QTest::addRow("%s, Discard", way) << way << MessageAnswer::Discard;
        QTest::addRow("%s, Cancel", way) << way << MessageAnswer::Cancel;
    }
}

void UnsavedChangesTest::endingAsksAboutUnsavedChanges() {
    QFETCH(QString, way);
    QFETCH(MessageAnswer, answer);
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    Edit(editor.main());
    toolkit.answerNext(answer);
    EndBy(editor.main(), way);
    CheckSaveQuestion(toolkit, "LEVEL.PAL & LEVEL.CMP");
    QCOMPARE(toolkit.messages().size(), 1);
    // Save and Discard both lead to one request to end, and Cancel to none.
    QCOMPARE(toolkit.endRequests(), answer == MessageAnswer::Cancel ? 0 : 1);
    QVERIFY(editor.main().isVisible()); // the end, if any, is EndProgram's
    // Byte 0 holds the edit after Save. Discard and Cancel must both leave the palette file as it
    // was loaded, byte for byte.
    if (answer == MessageAnswer::Save)
        QCOMPARE(FileBytes(Here("LEVEL.PAL"))->at(0), char(63));
    else
        QCOMPARE(FileBytes(Here("LEVEL.PAL")), PaletteFileBytes(1));
}

void UnsavedChangesTest::withNothingUnsavedEachWayEndsAtOnce_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Exit") << "Exit";
    QTest::newRow("close box") << "close box";
}

// The document is edited and then saved, so the history is not empty here: having steps to undo
// must not be enough to raise the question.
void UnsavedChangesTest::withNothingUnsavedEachWayEndsAtOnce() {
    QFETCH(QString, way);
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    Edit(editor.main());
    MenuEntry(editor.main(), "file_save")->trigger();
    EndBy(editor.main(), way);
    QVERIFY(toolkit.messages().isEmpty());
    // The close box differs from the other two ways: the window itself closes and no end request
    // is expected, whereas Escape and Exit leave one request in the toolkit.
    if (way == "close box")
        QVERIFY(!editor.main().isVisible()); // closed, and the program ends with it
    else
        QCOMPARE(toolkit.endRequests(), 1);
}

void UnsavedChangesTest::unsavedMeansAwayFromTheLastOpenNewRevertOrSave_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("nothing done") << QStringList{} << false;
    QTest::newRow("an edit") << QStringList{"edit"} << true;
    QTest::newRow("an edit undone") << QStringList{"edit", "undo"} << false;
    QTest::newRow("an edit undone and redone") << QStringList{"edit", "undo", "redo"} << true;
    QTest::newRow("saved") << QStringList{"edit", "save"} << false;
    // What counts is the distance from the saved point, in either direction: one undo after a save
    // is an unsaved change, and the redo in the next row cancels it.
    QTest::newRow("saved, then undone") << QStringList{"edit", "save", "undo"} << true;
    QTest::newRow("saved, then undone and redone")
        << QStringList{"edit", "save", "undo", "redo"} << false;
    QTest::newRow("saved as") << QStringList{"edit", "save as"} << false;
    QTest::newRow("saved as, then undone") << QStringList{"edit", "save as", "undo"} << true;
    QTest::newRow("reverted") << QStringList{"edit", "revert"} << false;
    QTest::newRow("new") << QStringList{"edit", "new"} << false;
    QTest::newRow("a recent pair opened") << QStringList{"edit", "open recent"} << false;
    // A failed command must not move the saved point. If it did, the edit would be taken for saved
    // and lost at the next exit.
    QTest::newRow("a failed save") << QStringList{"edit", "failed save"} << true;
    QTest::newRow("a failed revert") << QStringList{"edit", "failed revert"} << true;
    QTest::newRow("a failed open") << QStringList{"edit", "failed open"} << true;
}

// Plays the row's steps in order and then uses Exit as a probe: the question appears exactly when
// the editor holds that something is unsaved.
void UnsavedChangesTest::unsavedMeansAwayFromTheLastOpenNewRevertOrSave() {
    QFETCH(QStringList, steps);
    QFETCH(bool, unsaved);
    WorkFolder folder;
    WriteRecentPairs(folder);
    StartedEditor editor;
    ScriptedToolkit toolkit;
    Main& main = editor.main();
    LoadLevelDocument(main, editor.state);
    for (const QString& step : steps) {
        // New and the recent entries ask here because the edit before them is unsaved, and Discard
        // lets them go on.
        toolkit.answerNext(MessageAnswer::Discard); // should the step ask
        if (step == "edit") {
            Edit(main);
        } else if (step == "undo" || step == "redo") {
            MenuEntry(main, step == "undo" ? "edit_undo" : "edit_redo")->trigger();
        } else if (step == "save" || step == "failed save") {
            if (step == "failed save") { // a folder in the palette file's place
                // The file has to go first, since a folder cannot be made where a file of that
                // name stands. After that the palette cannot be written at this path.
                QFile::remove(Here("LEVEL.PAL"));
                QDir().mkdir(Here("LEVEL.PAL"));
            }
            MenuEntry(main, "file_save")->trigger();
        } else if (step == "save as") {
            MenuEntry(main, "file_save_as")->trigger();
            auto* dialog = OpenDialogOfType<SaveAs>();
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>("Text2")->setText("OTHER.PAL");
            dialog->findChild<QLineEdit*>("Text4")->setText("OTHER.CMP");
            QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            // A dialog still open here would mean that the save had not gone through.
            QVERIFY(!DialogWindow::current());
        } else if (step == "revert" || step == "failed revert") {
            // The palette file is still there and just its partner is missing: half a pair must
            // not count as a revert, and the edit stays unsaved.
            if (step == "failed revert")
                QFile::remove(Here("LEVEL.CMP"));
            MenuEntry(main, "file_revert")->trigger();
        } else if (step == "new") {
            MenuEntry(main, "file_new")->trigger();
        } else if (step == "open recent" || step == "failed open") {
            // The second recent entry names the GONE files, which were never written, so opening
            // it has to fail.
            MenuEntry(main, step == "open recent" ? "file_one" : "file_two")->trigger();
        }
    }
    // Save questions carry the title Tintory and are left out, so this counts the failures alone.
    const auto errors = std::count_if(toolkit.messages().begin(), toolkit.messages().end(),
                                      [](const MessageRequest& m) { return m.title == "Error"; });
    // filter keeps the steps whose name contains "failed": edit, failed save gives 1, and edit,
    // save gives 0. A new failing step needs that word in its name.
    QCOMPARE(errors, steps.filter("failed").size()); // each failure is shown, and only they
    // The boxes of the steps are dropped so that the count below is that of Exit alone. Cancel
    // then separates the outcomes: asked means one box and no end, not asked means no box and one
    // end.
    toolkit.clear();
    toolkit.answerNext(MessageAnswer::Cancel);
    MenuEntry(main, "file_exit")->trigger();
    QCOMPARE(toolkit.messages().size(), unsaved ? 1 : 0);
    QCOMPARE(toolkit.endRequests(), unsaved ? 0 : 1);
}

void UnsavedChangesTest::savingFromTheQuestionEndsOnlyOnceSaved_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("inTheDialog"); // "Save", "Cancel", or "" when none opens
    // Applies to the named rows: the untitled ones choose their files in the dialog, and both have
    // it true.
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("ends");
    QTest::newRow("named files") << true << "" << true << true;
    QTest::newRow("named files that cannot be written") << true << "" << false << false;
    QTest::newRow("untitled, saved in the dialog") << false << "Save" << true << true;
    QTest::newRow("untitled, cancelled in the dialog") << false << "Cancel" << true << false;
}

// Choosing Save is a promise to end only if the save works. A failed write or a cancelled dialog
// must leave the program running with the edit in it.
void UnsavedChangesTest::savingFromTheQuestionEndsOnlyOnceSaved() {
    QFETCH(bool, named);
    QFETCH(QString, inTheDialog);
    QFETCH(bool, writable);
    QFETCH(bool, ends);
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    if (named)
        LoadLevelDocument(editor.main(), editor.state);
    Edit(editor.main());
    // The folder is set directly on the state rather than through apply, so it adds no step to the
    // history. The test never creates that folder, so the colour map has nowhere to go.
    if (!writable)
        editor.state.ColorMapFolder = Here("removed");
    toolkit.answerNext(MessageAnswer::Save);
    EndBy(editor.main(), "Escape");
    CheckSaveQuestion(toolkit, named ? "LEVEL.PAL & LEVEL.CMP" : "Untitled.PAL & Untitled.CMP");
    if (!inTheDialog.isEmpty()) {
        auto* dialog = OpenDialogOfType<SaveAs>();
        QVERIFY(dialog);
        QCOMPARE(toolkit.endRequests(), 0); // it waits for the dialog
        dialog->findChild<QLineEdit*>("Text2")->setText("SAVED.PAL");
        dialog->findChild<QLineEdit*>("Text4")->setText("SAVED.CMP");
        // Command1 saves and Command2 cancels. The names are filled in either way, so a cancelled
        // dialog is turned down by the click and not for want of names.
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(inTheDialog == "Save" ? "Command1" : "Command2"),
            Qt::LeftButton);
        QVERIFY(!DialogWindow::current());
    }
    QCOMPARE(toolkit.endRequests(), ends ? 1 : 0);
    // One box is the question itself. When the colour map cannot be written an error box follows,
    // which makes two.
    QCOMPARE(toolkit.messages().size(), writable ? 1 : 2);
    if (!writable)
        QCOMPARE(toolkit.messages()[1].title, QString("Error"));
    if (ends)
        QCOMPARE(FileBytes(Here(named ? "LEVEL.PAL" : "SAVED.PAL"))->at(0), char(63));
}

void UnsavedChangesTest::commandsThatReplaceTheDocumentAskFirst_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<MessageAnswer>("answer");
    for (const char* entry : {"file_new", "file_open", "file_one"}) {
        QTest::addRow("%s, Save", entry) << entry << MessageAnswer::Save;
        QTest::addRow("%s, Discard", entry) << entry << MessageAnswer::Discard;
        QTest::addRow("%s, Cancel", entry) << entry << MessageAnswer::Cancel;
    }
}

// The same question guards commands that do not end the program: Save and Discard both let the
// command run, and Cancel must leave document and files untouched.
void UnsavedChangesTest::commandsThatReplaceTheDocumentAskFirst() {
    QFETCH(QString, entry);
    QFETCH(MessageAnswer, answer);
    WorkFolder folder;
    WriteRecentPairs(folder);
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    Edit(editor.main());
    toolkit.answerNext(answer);
    MenuEntry(editor.main(), qPrintable(entry))->trigger();
    CheckSaveQuestion(toolkit, "LEVEL.PAL & LEVEL.CMP");
    QCOMPARE(toolkit.messages().size(), 1);
    if (answer == MessageAnswer::Save)
        QCOMPARE(FileBytes(Here("LEVEL.PAL"))->at(0), char(63));
    else
        QCOMPARE(FileBytes(Here("LEVEL.PAL")), PaletteFileBytes(1));

    const bool ran = answer != MessageAnswer::Cancel;
    // Open has replaced nothing yet at this point, so its dialog is the sign that it ran. On
    // Cancel the lookup is expected to give null. New and the recent entry act at once and show in
    // the palette's name.
    if (entry == "file_open") {
        FileOpen* dialog = OpenDialogOfType<FileOpen>();
        QCOMPARE(dialog != nullptr, ran);
        if (dialog)
            dialog->close();
    } else {
        const QString opened = entry == "file_new" ? "Untitled.PAL" : "R.PAL";
        QCOMPARE(editor.state.PaletteFileName, ran ? opened : QString("LEVEL.PAL"));
    }
    if (!ran)
        QCOMPARE(editor.state.Palette(0, Red), int16_t(252)); // the edit is still there
    // None of the answers may be taken for a wish to end the program, although the question is the
    // same one that Exit asks.
    QCOMPARE(toolkit.endRequests(), 0);
}

void UnsavedChangesTest::anUntitledDocumentIsSavedAsBeforeTheCommandGoesOn() {
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    // No document is loaded first, so the edit belongs to an untitled pair and Save has no files
    // to write to until the dialog names them.
    Edit(editor.main());
    toolkit.answerNext(MessageAnswer::Save);
    MenuEntry(editor.main(), "file_open")->trigger();
    auto* saveAs = OpenDialogOfType<SaveAs>();
    QVERIFY(saveAs);
    saveAs->findChild<QLineEdit*>("Text2")->setText("MINE.PAL");
    saveAs->findChild<QLineEdit*>("Text4")->setText("MINE.CMP");
    QTest::mouseClick(saveAs->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // The file is checked before the Open dialog is looked for: the edit must already be on disk
    // when the command goes on.
    QCOMPARE(FileBytes(Here("MINE.PAL"))->at(0), char(63));
    FileOpen* open = OpenDialogOfType<FileOpen>(); // the command goes on once saved
    QVERIFY(open);
    open->close();
}

// The .moc include that follows has to stay, because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
