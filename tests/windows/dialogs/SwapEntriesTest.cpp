// "Swap entries": the pair taken from the palette selection (its layout:
// layout/ToolFormLayoutTest.cpp),
// a run that stores what SwapPaletteEntries makes of the document as one step
// (the selection left as it was), a pair outside the palette refused, and
// for a document in an archive the archive's textures and sprites following
// the swap when the document is saved.
#include "document/Document.h"
#include "document/archive/GobArchive.h"
#include "document/formats/DocumentFiles.h"
#include "support/SameState.h"
#include "support/SpriteFixtures.h"
#include "tools/color/SwapPaletteEntries.h"
#include "windows/dialogs/SaveAs.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

// Lets the optional selection travel as a test data column. It has to stand at global scope and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::optional<ColorRange>)

class SwapEntriesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, and cleanup after it, so
    // each starts with a new editor and an empty message list.
    void init();
    void cleanup();
    void aRunSwapsThePairAsOneStepAndUndoBringsBackEveryByte_data();
    void aRunSwapsThePairAsOneStepAndUndoBringsBackEveryByte();
    void anEntryOutsideThePaletteIsRefused();
    void theArchivesTexturesFollowTheSwapWhenTheDocumentIsSaved();
    void saveAsIntoTheArchiveWritesTheTexturesAsSaveDoes();
    void theTexturesBoxIsTickedWhenTheArchiveHoldsAny_data();
    void theTexturesBoxIsTickedWhenTheArchiveHoldsAny();

private:
    // Valid only between init and cleanup; outside them editor_ is null.
    Main& main() const { return editor_->main(); }
    GlobalModule& state() const { return editor_->state(); }
    // Opens Swap entries, asks for a and b, ticks the archive's textures, runs.
    void swap(int a, int b) {
        QPointer<DialogWindow> dialog = OpenFromMenu(main(), "palette_swap");
        // A failed check in this helper leaves only the helper, not the test that called it. The
        // test goes on, so it has to check the outcome of the swap itself.
        QVERIFY(dialog);
        Control<QLineEdit>(dialog, "Text1")->setText(QString::number(a));
        Control<QLineEdit>(dialog, "Text2")->setText(QString::number(b));
        // The box exists only while the document lies in an archive, so a test must have opened
        // one before it calls swap.
        Control<QCheckBox>(dialog, "AlsoArt")->setChecked(true);
        // There is no waiting for the dialog to close, because a refused pair leaves it open. The
        // caller knows which of the two to expect.
        QTest::mouseClick(Control<QAbstractButton>(dialog, "Command1"), Qt::LeftButton);
    }
    // Saves the document as PALETTE and COLORMAP in its folder through the
    // Save as form.
    void saveAs(const QString& palette, const QString& colorMap) {
        MenuEntry(main(), "file_save_as")->trigger();
        auto* form = OpenDialogOfType<SaveAs>();
        QVERIFY(form);
        // Only the two names are typed. The folders stay as the document has them, so a name such
        // as LEVEL.GOB:LEVEL.PAL is looked up beside the open archive.
        form->findChild<QLineEdit*>("Text2")->setText(palette);
        form->findChild<QLineEdit*>("Text4")->setText(colorMap);
        QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // A save that fails keeps the form open, so this wait runs out and marks the test as
        // failed.
        QTRY_VERIFY(!DialogWindow::current());
    }
    // A level archive of a pair, two textures (one using neither swapped
    // entry) and a sprite, opened as the document.
    void openLevel() {
        // The archive has to be on disk before the document is loaded from it. WALL.BM uses 40, 41
        // and 50, OTHER.BM only 77, and GUARD.FME 41 and 0, so a swap of 40 and 41 touches the
        // first and the last and leaves the middle one alone.
        WriteFile(Here("LEVEL.GOB"),
                  GobArchiveBytes(GobArchive{{{"LEVEL.PAL", PaletteFileBytes(1)},
                                              {"LEVEL.CMP", ColorMapFileBytes(1)},
                                              {"WALL.BM", kWall},
                                              {"OTHER.BM", kOther},
                                              {"GUARD.FME", Guard()}}}));
        const QString folder = QFileInfo(Here("LEVEL.GOB")).absolutePath();
        // LoadDocument gives back something that tests false on success, hence the negation.
        // Loading inside apply makes the open a history step, below the swaps that follow.
        main().document().apply("Open", [&](GlobalModule& document) {
            QVERIFY(!LoadDocument(document, folder, "LEVEL.GOB:LEVEL.PAL", folder,
                                  "LEVEL.GOB:LEVEL.CMP"));
        });
        // Makes the state just opened the saved one, so that hasUnsavedChanges later reports only
        // what the swaps and undos have done.
        main().document().markSaved();
    }
    // A file that cannot be opened gives the same empty result as an empty file, so compare it
    // with contents known not to be empty.
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray Guard() { return MakeFme({2, 1, {41, 0}}, CellKind::Compressed); }
    const QByteArray kWall = MakeBm({3, 1, {40, 41, 50}});
    const QByteArray kOther = MakeBm({1, 1, {77}});

    // The toolkit is declared before the editor, so should cleanup not have run, the members are
    // still destroyed in the same order: the editor first.
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<ToolDialogEditor> editor_;
};

void SwapEntriesTest::init() {
    // The toolkit comes first and goes last, so messages are caught for the whole life of the
    // editor, its start and its end included.
    toolkit_ = std::make_unique<ScriptedToolkit>();
    editor_ = std::make_unique<ToolDialogEditor>();
}

void SwapEntriesTest::cleanup() {
    editor_.reset();
    toolkit_.reset();
}

void SwapEntriesTest::aRunSwapsThePairAsOneStepAndUndoBringsBackEveryByte_data() {
    QTest::addColumn<std::optional<ColorRange>>("selection");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    // Only the two ends of the run count: with 40 to 90 selected, the pair is 40 and 90, and what
    // lies between is not swapped.
    QTest::newRow("two or more selected: the first and the last")
        << std::optional<ColorRange>(ColorRange{40, 90}) << 40 << 90;
    // The selection was made from 255 down to 0, yet the boxes show the smaller entry first.
    QTest::newRow("selected from the right")
        << std::optional<ColorRange>(ColorRange{255, 0}) << 0 << 255;
    // A single entry makes no pair, so the dialog falls back to 32 and 33, the same as with no
    // selection at all.
    QTest::newRow("one selected: the first values")
        << std::optional<ColorRange>(ColorRange{9, 9}) << 32 << 33;
    QTest::newRow("none selected: the first values") << std::optional<ColorRange>() << 32 << 33;
}

void SwapEntriesTest::aRunSwapsThePairAsOneStepAndUndoBringsBackEveryByte() {
    QFETCH(std::optional<ColorRange>, selection);
    QFETCH(int, a);
    QFETCH(int, b);
    if (selection)
        main().selectPaletteEntries(selection->first, selection->last);
    // Read back from the window instead of reusing the row's value, so the later comparison is
    // with the selection as the window itself reports it.
    const std::optional<ColorRange> selected = main().paletteSelection();
    const GlobalModule before = state();
    GlobalModule expected = before;
    // The expected state comes from the same function the tool is built on. This test is therefore
    // about the way from the dialog to the document, not about the swap itself.
    SwapPaletteEntries(expected.Palette, expected.ColorMap, a, b);
    // Guards the test against passing for nothing: if the swap changed neither table, a run that
    // did nothing would look right as well.
    QVERIFY(expected.Palette != before.Palette && expected.ColorMap != before.ColorMap);

    QPointer<DialogWindow> dialog = OpenFromMenu(main(), "palette_swap");
    QVERIFY(dialog);
    QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QString::number(a));
    QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), QString::number(b));
    QTest::mouseClick(Control<QAbstractButton>(dialog, "Command1"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);

    QVERIFY(SameState(state(), expected)); // the headlight tail included
    QUndoStack& history = main().document().history();
    // Exactly one step, so a single undo below has to bring back the palette and the colour map
    // together.
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), QString("Swap entries"));
    QCOMPARE(main().paletteSelection(), selected);
    QVERIFY(toolkit_->messages().isEmpty());

    history.undo();
    QVERIFY(SameState(state(), before));
}

void SwapEntriesTest::anEntryOutsideThePaletteIsRefused() {
    const GlobalModule before = state();
    DialogWindow* dialog = OpenFromMenu(main(), "palette_swap");
    QVERIFY(dialog);
    Control<QLineEdit>(dialog, "Text1")->setText("40");
    // 255 is the last entry and 256 the first one outside. The other box holds a good value, so
    // the refusal can only come from this one.
    Control<QLineEdit>(dialog, "Text2")->setText("256");
    QTest::mouseClick(Control<QAbstractButton>(dialog, "Command1"), Qt::LeftButton);
    QCOMPARE(toolkit_->messages().size(), 1);
    QCOMPARE(toolkit_->messages()[0].text, QString("The entries to swap must lie within 0..255."));
    QCOMPARE(toolkit_->messages()[0].title, QString("Error"));
    QCOMPARE(DialogWindow::current(), dialog); // left open to correct the pair
    // A refused run must not leave a step in the history, not even one that changes nothing.
    QCOMPARE(main().document().history().count(), 0);

    // The pair to correct shows nothing new, and Cancel brings back every byte.
    QTest::mouseClick(Control<QAbstractButton>(dialog, "Command2"), Qt::LeftButton);
    QVERIFY(!DialogWindow::current());
    QVERIFY(SameState(state(), before));
    QCOMPARE(main().document().history().count(), 0);
}

// The entry `name` of the archive at `path`; empty when it is not there.
QByteArray EntryOf(const QString& path, const QString& name) {
    // An archive that cannot be read and an entry that is not there both give empty bytes. The
    // pictures and palettes compared with it are not empty, so either case fails the comparison.
    const GobRead read = ReadGobArchive(path);
    if (read.archive)
        for (const GobEntry& entry : read.archive->entries)
            if (entry.name == name)
                return entry.bytes;
    return {};
}

void SwapEntriesTest::theArchivesTexturesFollowTheSwapWhenTheDocumentIsSaved() {
    // Beside a document loose in its folder the choice is not offered.
    QPointer<DialogWindow> loose = OpenFromMenu(main(), "palette_swap");
    // The pointer is tested first, so a dialog that did not open fails the check without being
    // dereferenced.
    QVERIFY(loose && !loose->findChild<QCheckBox*>("AlsoArt"));
    loose->close();
    QTRY_VERIFY(!loose);

    const QString gob = Here("LEVEL.GOB");
    const QByteArray wall = MakeBm({3, 1, {40, 41, 50}});
    const QByteArray other = MakeBm({1, 1, {77}});
    const QByteArray guard = MakeFme({2, 1, {41, 0}}, CellKind::Compressed);
    WriteFile(gob, GobArchiveBytes(GobArchive{{{"LEVEL.PAL", PaletteFileBytes(1)},
                                               {"LEVEL.CMP", ColorMapFileBytes(1)},
                                               {"WALL.BM", wall},
                                               {"OTHER.BM", other},
                                               {"GUARD.FME", guard}}}));
    const QString folder = QFileInfo(gob).absolutePath();
    main().document().apply("Open", [&](GlobalModule& document) {
        QVERIFY(
            !LoadDocument(document, folder, "LEVEL.GOB:LEVEL.PAL", folder, "LEVEL.GOB:LEVEL.CMP"));
    });
    main().document().markSaved();

    // Entry 0 is see-through in the sprite: refused, and the dialog stays.
    swap(0, 40);
    // The list of messages is never emptied in this test. The later checks for a size of 1
    // therefore mean that no message has come since this refusal.
    QCOMPARE(toolkit_->messages().size(), 1);
    QVERIFY(DialogWindow::current());
    DialogWindow::current()->close();
    QTRY_VERIFY(!DialogWindow::current());

    swap(40, 41);
    QTRY_VERIFY(!DialogWindow::current());
    QCOMPARE(main().document().history().undoText(), QString("Swap entries"));
    // Nothing is written before the document is saved.
    QCOMPARE(EntryOf(gob, "WALL.BM"), wall);
    MenuEntry(main(), "file_save")->trigger();
    QCOMPARE(toolkit_->messages().size(), 1);
    // The pixels 40, 41, 50 become 41, 40, 50: the two swapped entries trade places and 50 stays,
    // so the picture looks the same under the swapped palette.
    QCOMPARE(EntryOf(gob, "WALL.BM"), MakeBm({3, 1, {41, 40, 50}}));
    // In the sprite 41 becomes 40 and the see-through 0 is left alone.
    QCOMPARE(EntryOf(gob, "GUARD.FME"), MakeFme({2, 1, {40, 0}}, CellKind::Compressed));
    QCOMPARE(EntryOf(gob, "OTHER.BM"), other);
    QCOMPARE(EntryOf(gob, "LEVEL.PAL"), PaletteFileBytes(state().Palette));

    // A second swap, then both undone: one save puts every picture back.
    swap(50, 41);
    // This swap never reaches the file. Saved, it would have made the wall 50, 40, 41; after both
    // undos the save has only the first swap to take out of the archive again.
    QTRY_VERIFY(!DialogWindow::current());
    main().document().history().undo();
    main().document().history().undo();
    MenuEntry(main(), "file_save")->trigger();
    QCOMPARE(toolkit_->messages().size(), 1);
    QCOMPARE(EntryOf(gob, "WALL.BM"), wall);
    QCOMPARE(EntryOf(gob, "GUARD.FME"), guard);
    QCOMPARE(EntryOf(gob, "LEVEL.PAL"), PaletteFileBytes(1));
}

void SwapEntriesTest::saveAsIntoTheArchiveWritesTheTexturesAsSaveDoes() {
    openLevel();
    const QString gob = Here("LEVEL.GOB");
    const QByteArray swappedWall = MakeBm({3, 1, {41, 40, 50}});
    // Save as under the archive's own names writes the textures with the pair.
    swap(40, 41);
    QTRY_VERIFY(!DialogWindow::current());
    saveAs("LEVEL.GOB:LEVEL.PAL", "LEVEL.GOB:LEVEL.CMP");
    QCOMPARE(EntryOf(gob, "WALL.BM"), swappedWall);
    QCOMPARE(EntryOf(gob, "GUARD.FME"), MakeFme({2, 1, {40, 0}}, CellKind::Compressed));
    QCOMPARE(EntryOf(gob, "LEVEL.PAL"), PaletteFileBytes(state().Palette));
    // Save as has to mark the document as saved just as Save does, or the undo below would prove
    // nothing about unsaved changes.
    QVERIFY(!main().document().hasUnsavedChanges());
    // Undone and saved as again: the textures go back with the palette.
    main().document().history().undo();
    QVERIFY(main().document().hasUnsavedChanges());
    saveAs("LEVEL.GOB:LEVEL.PAL", "LEVEL.GOB:LEVEL.CMP");
    QCOMPARE(EntryOf(gob, "WALL.BM"), kWall);
    QCOMPARE(EntryOf(gob, "GUARD.FME"), Guard());
    QCOMPARE(EntryOf(gob, "LEVEL.PAL"), PaletteFileBytes(1));

    // Saved as loose files, the pair leaves the archive's textures as they
    // are, and no later undo and save moves them either.
    swap(40, 41);
    QTRY_VERIFY(!DialogWindow::current());
    // The whole archive is kept, not single entries, so any write to it during the loose save
    // would show.
    const QByteArray archiveBefore = Bytes(gob);
    saveAs("LOOSE.PAL", "LOOSE.CMP");
    QCOMPARE(Bytes(gob), archiveBefore);
    QCOMPARE(Bytes(Here("LOOSE.PAL")), PaletteFileBytes(state().Palette));
    // The archive's textures were never swapped this time, as the pair was saved loose. Taking the
    // swap back in them regardless would turn the wall from 40, 41, 50 into 41, 40, 50.
    main().document().history().undo();
    saveAs("LEVEL.GOB:LEVEL.PAL", "LEVEL.GOB:LEVEL.CMP");
    QCOMPARE(EntryOf(gob, "WALL.BM"), kWall);
    QCOMPARE(EntryOf(gob, "LEVEL.PAL"), PaletteFileBytes(1));
}

void SwapEntriesTest::theTexturesBoxIsTickedWhenTheArchiveHoldsAny_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("a texture") << QByteArray("WALL.BM") << MakeBm({1, 1, {40}}) << true;
    // The sprite row has no texture beside it, so a sprite alone is enough to tick the box.
    QTest::newRow("a sprite by its name")
        << QByteArray("GUARD.FME") << MakeFme({1, 1, {41}}, CellKind::Compressed) << true;
    // The archive still holds the palette and the colour map here, so those two do not count as
    // pictures.
    QTest::newRow("neither") << QByteArray("README.TXT") << QByteArray("text") << false;
}

void SwapEntriesTest::theTexturesBoxIsTickedWhenTheArchiveHoldsAny() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ticked);
    // The archive differs from row to row only in its third entry, so that entry alone decides
    // whether the box is ticked.
    WriteFile(Here("LEVEL.GOB"), GobArchiveBytes(GobArchive{{{"LEVEL.PAL", PaletteFileBytes(1)},
                                                             {"LEVEL.CMP", ColorMapFileBytes(1)},
                                                             {QString(name), bytes}}}));
    const QString folder = QFileInfo(Here("LEVEL.GOB")).absolutePath();
    main().document().apply("Open", [&](GlobalModule& document) {
        QVERIFY(
            !LoadDocument(document, folder, "LEVEL.GOB:LEVEL.PAL", folder, "LEVEL.GOB:LEVEL.CMP"));
    });
    QPointer<DialogWindow> dialog = OpenFromMenu(main(), "palette_swap");
    QVERIFY(dialog);
    // Read straight after opening and before anything is clicked: this is the choice the dialog
    // offers by itself.
    QCOMPARE(Control<QCheckBox>(dialog, "AlsoArt")->isChecked(), ticked);
    dialog->close();
    QTRY_VERIFY(!dialog);
}

QTEST_MAIN(SwapEntriesTest)
#include "SwapEntriesTest.moc"
