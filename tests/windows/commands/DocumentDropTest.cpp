// Dropping palette and colour map files onto the main window opens them as a
// pair, by the open dialog's linking rule and with its questions, the one
// about unsaved changes first.
#include "document/Document.h"
#include "support/FileSystemTraps.h"
#include "windows/dialogs/FileOpen.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/Drops.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace tintory;
using namespace tintory::testing;

// Sends drags and drops of files to a started editor and checks which palette and colour map end
// up open. Each test sets up a work folder, the files to drop, the editor, and then a scripted
// toolkit that records messages and hands out prepared answers. The outcome is read back from
// editor.state and from the recorded messages. A drop may take effect after its event has
// returned, so a test that expects an effect first waits for a sign of it with QTRY_COMPARE and
// then compares the rest directly.
class DocumentDropTest : public QObject {
    Q_OBJECT
private slots:
    void droppedFilesOpenAsAPair_data();
    void droppedFilesOpenAsAPair();
    void aMissingPartnerIsAskedAbout();
    void filesDroppedOnATextFieldOpenTooAndTextStillDropsInIt();
    void dragsWithoutAPairAreRefused();
    void aDroppedFifoIsRefusedWithoutWaiting();
    void aDropOverUnsavedChangesAsksFirst();
    void aDropCopiesAndNeverMovesTheFiles();
};

void DocumentDropTest::droppedFilesOpenAsAPair_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("colorMap");
    // One file is enough: the partner has the same stem and the other extension, so SECBASE.PAL
    // brings in SECBASE.CMP, and the next row goes the other way.
    QTest::newRow("a palette") << QStringList{"SECBASE.PAL"} << "SECBASE.PAL"
                               << "SECBASE.CMP";
    QTest::newRow("a colour map") << QStringList{"SECBASE.CMP"} << "SECBASE.PAL"
                                  << "SECBASE.CMP";
    // The partner's extension follows the case of the dropped name. Only talay.cmp is written, so
    // on a file system that tells case apart a search for talay.CMP would find nothing.
    QTest::newRow("a lower-case palette") << QStringList{"talay.pal"} << "talay.pal"
                                          << "talay.cmp";
    // Each file keeps its own stem when both kinds are dropped, so no partner is looked up. The
    // colour map comes first in the list, which shows that the extension decides a file's role and
    // not its position.
    QTest::newRow("both, of different stems")
        << QStringList{"talay.cmp", "SECBASE.PAL"} << "SECBASE.PAL"
        << "talay.cmp";
    // The text file stands first, so code that looked at the first file alone would fail this row.
    QTest::newRow("with a file of another kind")
        << QStringList{"notes.txt", "SECBASE.PAL"} << "SECBASE.PAL"
        << "SECBASE.CMP";
}

void DocumentDropTest::droppedFilesOpenAsAPair() {
    QFETCH(QStringList, dropped);
    QFETCH(QString, palette);
    QFETCH(QString, colorMap);
    WorkFolder folder;
    // The two stems get different contents, 1 for SECBASE and 2 for talay, so the bytes loaded
    // tell which file was read and not just which name is shown.
    WriteFile(Here("SECBASE.PAL"), PaletteFileBytes(1));
    WriteFile(Here("SECBASE.CMP"), ColorMapFileBytes(1));
    WriteFile(Here("talay.pal"), PaletteFileBytes(2));
    WriteFile(Here("talay.cmp"), ColorMapFileBytes(2));
    WriteFile(Here("notes.txt"), "x");
    StartedEditor editor;
    ScriptedToolkit toolkit;
    // The test owns the mime data and passes plain pointers on, so it has to outlive both the drag
    // and the drop.
    const std::unique_ptr<QMimeData> data(FilesData(dropped));
    QVERIFY(DragOver(editor.main(), data.get()));
    Drop(editor.main(), data.get());
    // Runs the event loop until the name arrives or the wait times out. The compares after it do
    // not wait, so contents, folder and caption must be in place together with the name.
    QTRY_COMPARE(editor.state.PaletteFileName, palette);
    QCOMPARE(editor.state.ColorMapFileName, colorMap);
    // The first letter of the expected name picks the contents. For the row of different stems the
    // palette SECBASE.PAL gives 1, while the colour map talay.cmp gives 2 in the next line.
    QCOMPARE(editor.state.Palette, PaletteOfFile(PaletteFileBytes(palette[0] == 't' ? 2 : 1)));
    QCOMPARE(editor.state.ColorMap, ColorMapOfFile(ColorMapFileBytes(colorMap[0] == 't' ? 2 : 1)));
    QCOMPARE(editor.state.PaletteFolder, QDir::currentPath());
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(ShownCaption(editor.main()),
             palette + " & " + colorMap + " / Tintory Version 0.77 beta");
    // The whole pair goes in as one undo step, under the same name as an open.
    QCOMPARE(MenuEntry(editor.main(), "edit_undo")->text(), QString("&Undo Open"));
}

void DocumentDropTest::aMissingPartnerIsAskedAbout() {
    // Everything is built anew inside the loop, so the second answer meets an untitled document
    // and an empty message list again.
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        WorkFolder folder;
        WriteFile(Here("ALONE.PAL"), PaletteFileBytes(1));
        // Contents 4 differ from the palette's 1, so a default map that was really loaded can be
        // told from one that was merely named.
        WriteFile(Here("DEFAULT.CMP"), ColorMapFileBytes(4));
        StartedEditor editor;
        ScriptedToolkit toolkit;
        // The answer has to be queued before the drop, because the question is asked while the
        // drop is being handled.
        toolkit.answerNext(answer);
        const std::unique_ptr<QMimeData> data(FilesData({"ALONE.PAL"}));
        Drop(editor.main(), data.get());
        QTRY_COMPARE(toolkit.messages().size(), 1);
        QCOMPARE(toolkit.messages()[0].title, QString("Missing file!"));
        QCOMPARE(toolkit.messages()[0].text,
                 "The specified color map file " + Here("ALONE.CMP") +
                     " does not exist! Load default color map instead?");
        if (answer == MessageAnswer::No) {
            // Declining the default gives up the whole open: ALONE.PAL exists and is readable, yet
            // it is not loaded without a colour map.
            QCOMPARE(editor.state.PaletteFileName, QString("Untitled.PAL"));
            QCOMPARE(editor.state.Palette, Palette{});
        } else {
            QCOMPARE(editor.state.PaletteFileName, QString("ALONE.PAL"));
            QCOMPARE(editor.state.ColorMapFileName, QString("DEFAULT.CMP"));
            QCOMPARE(editor.state.ColorMap, ColorMapOfFile(ColorMapFileBytes(4)));
        }
    }
}

void DocumentDropTest::filesDroppedOnATextFieldOpenTooAndTextStillDropsInIt() {
    WorkFolder folder;
    WriteFile(Here("SECBASE.PAL"), PaletteFileBytes(1));
    WriteFile(Here("SECBASE.CMP"), ColorMapFileBytes(1));
    StartedEditor editor;
    ScriptedToolkit toolkit;
    // A Replace field takes drags of text itself, and file managers send the
    // path as text beside the file.
    auto* field = editor.main().findChild<QLineEdit*>("Text1");
    const std::unique_ptr<QMimeData> files(FilesData({"SECBASE.PAL"}));
    // With both a file list and a text in the data, the field could take the drag as text. The
    // file list has to win.
    files->setText(Here("SECBASE.PAL"));
    QVERIFY(DragOver(*field, files.get()));
    Drop(*field, files.get());
    QTRY_COMPARE(editor.state.PaletteFileName, QString("SECBASE.PAL"));
    QCOMPARE(editor.state.ColorMapFileName, QString("SECBASE.CMP"));
    QCOMPARE(field->text(), QString("0")); // no path typed into the field

    // Data with text and no files must still be accepted by the field, so the handling of files
    // may not swallow other drags.
    auto text = std::make_unique<QMimeData>();
    text->setText("12");
    QVERIFY(DragOver(*field, text.get()));
    QDragLeaveEvent leave; // the drag goes on elsewhere, as every drag ends
    QCoreApplication::sendEvent(field, &leave);
}

void DocumentDropTest::dragsWithoutAPairAreRefused() {
    WorkFolder folder;
    WriteFile(Here("notes.txt"), "x");
    // This palette really exists, so the refusal of its path as plain text below comes from the
    // kind of data and not from a missing file.
    WriteFile(Here("LEVEL.PAL"), PaletteFileBytes());
    StartedEditor editor;
    ScriptedToolkit toolkit;
    const std::unique_ptr<QMimeData> other(FilesData({"notes.txt"}));
    QVERIFY(!DragOver(editor.main(), other.get()));
    auto text = std::make_unique<QMimeData>();
    text->setText(Here("LEVEL.PAL"));
    QVERIFY(!DragOver(editor.main(), text.get()));
    // While a dialog is open the main window takes nothing, drops included.
    MenuEntry(editor.main(), "file_open")->trigger();
    // LEVEL.PAL has no partner here. Had the drop been taken, the question about the missing
    // colour map would show up in the messages, which are checked below along with the name.
    const std::unique_ptr<QMimeData> palette(FilesData({"LEVEL.PAL"}));
    QVERIFY(!DragOver(editor.main(), palette.get()));
    // The drop is sent although the drag was refused, so the drop handler has to hold back by
    // itself too.
    Drop(editor.main(), palette.get());
    // There is no change to wait for when nothing should happen, so the event loop runs for 20 ms
    // to give a postponed open the chance to show itself.
    QTest::qWait(20);
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(editor.state.PaletteFileName, QString("Untitled.PAL"));
    DialogWindow::current()->close();
}

void DocumentDropTest::aDropOverUnsavedChangesAsksFirst() {
    for (MessageAnswer answer :
         {MessageAnswer::Save, MessageAnswer::Discard, MessageAnswer::Cancel}) {
        WorkFolder folder;
        WriteFile(Here("SECBASE.PAL"), PaletteFileBytes(2));
        WriteFile(Here("SECBASE.CMP"), ColorMapFileBytes(2));
        StartedEditor editor;
        ScriptedToolkit toolkit;
        // Leaves LEVEL.PAL and LEVEL.CMP open and on disk with contents 1. The dropped pair has
        // contents 2.
        LoadLevelDocument(editor.main(), editor.state);
        // The edit goes through the document and not straight into the state, so that it counts as
        // an unsaved change.
        editor.main().document().apply("Replace",
                                       [](GlobalModule& state) { state.Palette(0, Red) = 252; });
        toolkit.answerNext(answer);
        const std::unique_ptr<QMimeData> data(FilesData({"SECBASE.PAL"}));
        Drop(editor.main(), data.get());
        QTRY_COMPARE(toolkit.messages().size(), 1);
        QCOMPARE(toolkit.messages()[0].text, QString("Save changes to LEVEL.PAL & LEVEL.CMP?"));
        QCOMPARE(toolkit.messages()[0].buttons, MessageButtons::SaveDiscardCancel);
        const bool saved = answer == MessageAnswer::Save;
        // Only Save may touch the old file. The edited 252 is stored as 63, a quarter of it; after
        // Discard or Cancel the first byte is still the one from contents 1.
        QCOMPARE(FileBytes(Here("LEVEL.PAL"))->at(0), saved ? char(63) : PaletteFileBytes(1)[0]);
        // Save and Discard both go on to open the dropped pair, and Cancel keeps the old one.
        QCOMPARE(editor.state.PaletteFileName,
                 answer == MessageAnswer::Cancel ? "LEVEL.PAL" : "SECBASE.PAL");
    }
}

void DocumentDropTest::aDropCopiesAndNeverMovesTheFiles() {
    WorkFolder folder;
    WriteFile(Here("SECBASE.PAL"), PaletteFileBytes(1));
    WriteFile(Here("SECBASE.CMP"), ColorMapFileBytes(1));
    StartedEditor editor;
    ScriptedToolkit toolkit;
    const std::unique_ptr<QMimeData> data(FilesData({"SECBASE.PAL"}));
    // A file manager proposes a move while Shift is held; the window answers
    // with a copy at every step, so the source keeps its file.
    const DropAnswers answers =
        DropWithShift(editor.main(), data.get(), Qt::CopyAction | Qt::MoveAction);
    // Checks the premise: had the source not proposed a move, the copy answers below would prove
    // nothing.
    QCOMPARE(answers.proposed, Qt::MoveAction);
    for (int k = 0; k < 3; ++k) {
        QVERIFY(answers.accepted[k]);
        QCOMPARE(answers.action[k], Qt::CopyAction);
    }
    // Looks for the file only after the open has gone through, so a removal during the open would
    // be noticed as well.
    QTRY_COMPARE(editor.state.PaletteFileName, QString("SECBASE.PAL"));
    QVERIFY(QFileInfo::exists(Here("SECBASE.PAL")));

    // A source that can only move the files away is refused.
    const DropAnswers moveOnly = DropWithShift(editor.main(), data.get(), Qt::MoveAction);
    // The same data was taken a moment ago, so the refusal at all three steps can only come from
    // the missing copy action.
    for (int k = 0; k < 3; ++k)
        QVERIFY(!moveOnly.accepted[k]);
}

// The macro needs no more than the class declaration, so a test slot may be defined after it.
QTEST_MAIN(DocumentDropTest)
void DocumentDropTest::aDroppedFifoIsRefusedWithoutWaiting() {
    WorkFolder folder;
    // Nobody writes to this FIFO, so a plain open for reading would block and the test would hang.
    // The file type has to be checked before the open.
    QVERIFY(MakeFifo(Here("PIPE.PAL")));
    // The partner is an ordinary file, so no question about a missing colour map gets in the way
    // and the refusal is the one message.
    WriteFile(Here("PIPE.CMP"), ColorMapFileBytes(1));
    StartedEditor editor;
    ScriptedToolkit toolkit;
    const std::unique_ptr<QMimeData> data(FilesData({"PIPE.PAL"}));
    Drop(editor.main(), data.get());
    QTRY_COMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages()[0].title, QString("Error"));
    QVERIFY2(toolkit.messages()[0].text.contains(Here("PIPE.PAL")) &&
                 toolkit.messages()[0].text.contains("not an ordinary file"),
             qPrintable(toolkit.messages()[0].text));
    QCOMPARE(editor.state.PaletteFileName, QString("Untitled.PAL"));
    // The colour map could have been read, but a pair with one bad half leaves both halves of the
    // document as they were.
    QCOMPARE(editor.state.ColorMap, ColorMap{});
}

#include "DocumentDropTest.moc"
