// Edit > Copy and Paste of palette entries through the clipboard: the text
// paint programs take, the exact values Tintory takes back, text from other
// programs, the cut at entry 255, one undo step, and the Replace fields'
// own copy and paste.
#include "document/Document.h"
#include "document/formats/ClipboardEntries.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

// The tests send real Ctrl+C and Ctrl+V key presses to an active main window and check the
// clipboard, the palette, the selection and the undo history. Qt Test calls init() and cleanup()
// around each test and each data row, so every run has a new editor and toolkit. Copied entries
// travel in two forms, plain #rrggbb lines for other programs and a format of Tintory's own with
// the stored channel values; the tests cover each form and the lines a paste has to skip.
class PaletteClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copyGivesColourLinesAndTheExactValues();
    void pasteGivesTheCopiedValuesBackExactly();
    void pasteTakesColourLinesOfOtherPrograms_data();
    void pasteTakesColourLinesOfOtherPrograms();
    void pasteIsCutAtTheLastEntry();
    void aClipboardWithoutColoursChangesNothing();
    void pasteTakesTheColourLinesAndSaysHowManyWereSkipped();
    void theReplaceFieldsKeepTheirOwnCopyAndPaste();

private:
    Main& main() const { return editor_->main(); }
    GlobalModule& state() const { return editor_->state(); }
    // Ctrl+C or Ctrl+V with the focus on a button of the main window.
    void press(Qt::Key key) {
        // A push button does nothing with copy and paste keys itself, so they reach the window's
        // own commands. A line edit would use them up, as the last test shows.
        auto* button = Control<QPushButton>(&main(), "Command1");
        button->setFocus();
        QTest::keyClick(button, key, Qt::ControlModifier);
    }
    // Goes through the document's apply(), the way an edit does, so a test that counts undo steps
    // takes its starting count after calling this.
    void setEntry(int index, PaletteEntry entry) {
        main().document().apply(
            "set", [&](GlobalModule& document) { document.Palette.entries[index] = entry; });
    }
    // Declared before the editor so that it is destroyed after it, the same order that cleanup()
    // follows.
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<ToolDialogEditor> editor_;
};

void PaletteClipboardTest::init() {
    toolkit_ = std::make_unique<ScriptedToolkit>();
    editor_ = std::make_unique<ToolDialogEditor>();
    main().activateWindow();
    // Focus and shortcuts work only in an active window, and activation may take a while to arrive
    // from the window system.
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    // The clipboard outlives the editor, so what an earlier test copied would otherwise still be
    // there.
    QGuiApplication::clipboard()->clear();
}

void PaletteClipboardTest::cleanup() {
    // The editor goes first, so the toolkit is still in place while its windows close.
    editor_.reset();
    toolkit_.reset();
}

void PaletteClipboardTest::copyGivesColourLinesAndTheExactValues() {
    setEntry(10, {0, 128, 252}); // file values 0, 32, 63
    setEntry(11, {88, 1020, 0}); // file values 22 and 0, and 1020 is byte 255
    setEntry(12, {4, 8, 12});
    main().selectPaletteEntries(10, 12);
    press(Qt::Key_C);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Each file value widened as the palette export does: 32 -> 0x82, 63 -> 0xff,
    // 22 -> 0x59, a byte above 63 -> 0xff, 3 -> 0x0c.
    QCOMPARE(data->text(), QString("#0082ff\n#59ff00\n#04080c\n"));
    // The stored values are kept unreduced. In the text both 1020 and 252 become ff, so only this
    // form can tell them apart.
    QCOMPARE(data->data(kPaletteEntriesMimeType), QByteArray("0 128 252\n88 1020 0\n4 8 12\n"));
}

void PaletteClipboardTest::pasteGivesTheCopiedValuesBackExactly() {
    // 1020 is the telling value: a paste that read the colour lines would bring it back as 252.
    setEntry(10, {88, 1020, 0});
    setEntry(11, {252, 0, 4});
    main().selectPaletteEntries(10, 11);
    press(Qt::Key_C);
    QUndoStack& history = main().document().history();
    // Counted after the two setEntry calls, so that only the paste is measured.
    const int steps = history.count();
    main().selectPaletteEntries(200, 250); // pasted from the first selected entry on
    const Palette before = state().Palette;
    press(Qt::Key_V);
    Palette expected = before;
    expected.entries[200] = {88, 1020, 0};
    expected.entries[201] = {252, 0, 4};
    QCOMPARE(state().Palette, expected);
    QCOMPARE(history.count(), steps + 1);
    QCOMPARE(history.undoText(), QString("Paste"));
    // The selection shrinks from 200 to 250 down to the two entries that were written; the copied
    // colours are not repeated to fill it.
    QCOMPARE(main().paletteSelection(), std::optional<ColorRange>(ColorRange{200, 201}));
    history.undo();
    QCOMPARE(state().Palette, before);
}

void PaletteClipboardTest::pasteTakesColourLinesOfOtherPrograms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("values"); // the stored channels, entry by entry
    // Six high bits of each byte: 0xff -> 63, 0x83 -> 32, 0x7f -> 31.
    QTest::newRow("lines of a paint program") << "#ffffff\n#83007f\n"
                                              << QList<int>{252, 252, 252, 128, 0, 124};
    // The low two bits are dropped: 0x0a and 0x0b both become 2, stored as 8, while 0x0c becomes
    // 3, stored as 12. The blanks, the carriage return and the empty line are passed over.
    QTest::newRow("upper case, no #, blanks and empty lines")
        << "  0A0B0C \r\n\n#FfFfFf" << QList<int>{8, 8, 12, 252, 252, 252};
    // Each digit doubled: f -> 0xff -> 63, 8 -> 0x88 -> 34, 1 -> 0x11 -> 4.
    QTest::newRow("the short form") << "#f00\n81F" << QList<int>{252, 0, 0, 136, 16, 252};
}

void PaletteClipboardTest::pasteTakesColourLinesOfOtherPrograms() {
    QFETCH(QString, text);
    QFETCH(QList<int>, values);
    // setText() replaces everything on the clipboard, so none of Tintory's own format is left and
    // the paste has to read the text.
    QGuiApplication::clipboard()->setText(text);
    main().selectPaletteEntries(50, 50);
    Palette expected = state().Palette;
    // The flat list holds three channels for each entry: k = 4 is channel 1 of entry 51.
    for (int k = 0; k < values.size(); ++k)
        expected(50 + k / 3, k % 3) = int16_t(values[k]);
    press(Qt::Key_V);
    QCOMPARE(state().Palette, expected);
    QCOMPARE(main().document().history().undoText(), QString("Paste"));
    // Also shows that empty lines are not reported as skipped.
    QVERIFY(toolkit_->messages().isEmpty());
}

void PaletteClipboardTest::pasteIsCutAtTheLastEntry() {
    // Ten entries are copied but only four places remain from 252 on, so entries 0 to 3 are
    // written and the other six are dropped, without wrapping round to entry 0.
    main().selectPaletteEntries(0, 9);
    press(Qt::Key_C);
    const Palette before = state().Palette;
    main().selectPaletteEntries(252, 252);
    press(Qt::Key_V);
    Palette expected = before;
    for (int k = 0; k < 4; ++k)
        expected.entries[252 + k] = before.entries[k];
    QCOMPARE(state().Palette, expected);
    QCOMPARE(main().paletteSelection(), std::optional<ColorRange>(ColorRange{252, 255}));
}

void PaletteClipboardTest::aClipboardWithoutColoursChangesNothing() {
    const Palette before = state().Palette;
    main().selectPaletteEntries(5, 5);
    // Only three or six digits make a colour; the texts here try five, seven, two and four.
    for (const QString text : {"", "hello", "#12345\n", "#1234567", "#12\n#ff00\nnot a colour"}) {
        QGuiApplication::clipboard()->setText(text);
        // Clears the record, so that the count of one below applies to this text alone.
        toolkit_->clear();
        press(Qt::Key_V);
        QCOMPARE(toolkit_->messages().size(), 1);
        QCOMPARE(toolkit_->messages()[0].title, QString("Paste"));
        QCOMPARE(state().Palette, before);
    }
    // Checked after all the texts: a refused paste must not leave even an empty undo step.
    QCOMPARE(main().document().history().count(), 0);
}

void PaletteClipboardTest::pasteTakesTheColourLinesAndSaysHowManyWereSkipped() {
    // The second and fourth lines are skipped, since a blank inside a colour is not closed up.
    // Skipped lines leave no gap, so the green of the third line goes to entry 8, right after the
    // red.
    QGuiApplication::clipboard()->setText("#ff0000\nhello\n#00ff00\n#ff00 0\n");
    main().selectPaletteEntries(7, 7);
    Palette expected = state().Palette;
    expected.entries[7] = {252, 0, 0};
    expected.entries[8] = {0, 252, 0};
    press(Qt::Key_V);
    QCOMPARE(state().Palette, expected);
    QCOMPARE(main().paletteSelection(), std::optional<ColorRange>(ColorRange{7, 8}));
    // Both entries belong to one step, although they stood apart in the text.
    QCOMPARE(main().document().history().count(), 1);
    QCOMPARE(toolkit_->messages().size(), 1);
    QCOMPARE(toolkit_->messages()[0].text,
             QString("Pasted 2 colors; skipped 2 lines that are not a color."));
}

void PaletteClipboardTest::theReplaceFieldsKeepTheirOwnCopyAndPaste() {
    main().selectPaletteEntries(10, 12);
    const Palette before = state().Palette;
    auto* field = Control<QLineEdit>(&main(), "Text3");
    // These three digits would also pass as a colour in the short form. If the window took the
    // paste instead of the field, the palette would change and the comparison at the end would
    // show it.
    field->setText("123");
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("123"));
    // The palette entries selected above must not be copied along with the field's text.
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(kPaletteEntriesMimeType));

    Control<QLineEdit>(&main(), "Text1")->setFocus();
    Control<QLineEdit>(&main(), "Text1")->clear();
    // The field has the focus, so it must receive the text itself, with no change to the palette
    // and no undo step.
    QTest::keyClick(Control<QLineEdit>(&main(), "Text1"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Control<QLineEdit>(&main(), "Text1")->text(), QString("123"));
    QCOMPARE(state().Palette, before);
    QCOMPARE(main().document().history().count(), 0);
}

QTEST_MAIN(PaletteClipboardTest)
#include "PaletteClipboardTest.moc"
