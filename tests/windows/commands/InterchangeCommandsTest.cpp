// File > Import palette, Export palette and Export picture: where they stand in
// the menu, what they change, and the failures they report.
#include "document/formats/DocumentFiles.h"
#include "document/formats/PaletteInterchange.h"
#include "tools/picture/PixelBuffer.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Lists the object names of the File menu's actions in menu order. Separators are actions too, so
// they appear under their own names, such as fsep3.
QStringList EntryNames(Main& main) {
    QStringList names;
    for (QAction* entry : main.findChild<QMenu*>("file")->actions())
        names << entry->objectName();
    return names;
}

} // namespace

// The tests drive the three File entries through the real menu, with a ScriptedToolkit answering
// the file dialog and the questions. Answers must be queued before the entry is triggered, because
// the command asks for them while trigger() runs. Results are read from the editor's state, the
// recorded messages and the files on disk. PaletteFileBytes with different numbers gives palettes
// that can be told apart, and what an export writes is often read back with ImportPalette to check
// its values.
class InterchangeCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void theEntriesStandAfterRevert();
    void importReplacesThePaletteOnlyAsOneStep_data();
    void importReplacesThePaletteOnlyAsOneStep();
    void aRefusedImportIsReportedAndChangesNothing();
    void exportTakesTheFormatOfTheExtensionElseOfTheFilter_data();
    void exportTakesTheFormatOfTheExtensionElseOfTheFilter();
    void exportSaysHowManyBytesAbove63WereWrittenAs255_data();
    void exportSaysHowManyBytesAbove63WereWrittenAs255();
    void exportPictureWritesTheRenderedDocument();
    void aFailedExportIsReported();
    void anExportOverAGamePaletteIsAskedAbout_data();
    void anExportOverAGamePaletteIsAskedAbout();
};

void InterchangeCommandsTest::theEntriesStandAfterRevert() {
    WorkFolder folder;
    StartedEditor editor;
    // The complete list is compared, separators included, so adding, removing or moving any File
    // entry means changing this test.
    QCOMPARE(EntryNames(editor.main()),
             (QStringList{"file_new", "file_open", "file_open_archive", "file_save", "file_save_as",
                          "file_revert", "fsep3", "file_import_palette", "file_export_palette",
                          "file_export_picture", "fsep2", "file_one", "file_two", "file_three",
                          "file_four", "fsep1", "file_exit"}));
    QCOMPARE(MenuEntry(editor.main(), "file_import_palette")->text(),
             QString("&Import palette..."));
    QCOMPARE(MenuEntry(editor.main(), "file_export_palette")->text(),
             QString("E&xport palette..."));
    QCOMPARE(MenuEntry(editor.main(), "file_export_picture")->text(),
             QString("Export &picture..."));
}

// Each format under a name of another: the content tells.
void InterchangeCommandsTest::importReplacesThePaletteOnlyAsOneStep_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format"); // a PaletteFormat
    const auto& formats = ImportFormats();
    // Each file gets the extension of the next format in the list, and the remainder wraps the
    // last one round to the first. An import that trusted the extension would choose the wrong
    // reader. The format travels as an int and is cast back in the test.
    for (size_t f = 0; f < formats.size(); ++f)
        QTest::newRow(formats[f].description)
            << QString("IMPORT") + QString(formats[(f + 1) % formats.size()].extension).toUpper()
            << int(formats[f].format);
}

void InterchangeCommandsTest::importReplacesThePaletteOnlyAsOneStep() {
    QFETCH(QString, file);
    QFETCH(int, format);
    WorkFolder folder;
    // Palette 9 differs from palette 1, which LEVEL.PAL holds, so an import that did nothing could
    // not pass.
    const Palette imported = PaletteOfFile(PaletteFileBytes(9));
    // The format is passed explicitly, so the file is written in it whatever its name says.
    QVERIFY(!ExportPalette(Here(file), imported, PaletteFormat(format)).error);
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    toolkit.chooseFileNext(Here(file));
    MenuEntry(editor.main(), "file_import_palette")->trigger();
    QCOMPARE(toolkit.fileRequests().size(), 1);
    QCOMPARE(toolkit.fileRequests()[0].mode, FileChooserMode::Read);
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(editor.state.Palette, imported); // every byte back
    // Import takes over the colours only: the colour map and the palette's file name stay, so a
    // later save still goes to LEVEL.PAL and not to the imported file.
    QCOMPARE(editor.state.ColorMap, ColorMapOfFile(ColorMapFileBytes(1)));
    QCOMPARE(editor.state.PaletteFileName, QString("LEVEL.PAL"));
    // Unsaved until saved: the file on disk is still the old palette.
    QCOMPARE(ShownCaption(editor.main()),
             QString("LEVEL.PAL & LEVEL.CMP* / Tintory Version 0.77 beta"));
    QCOMPARE(FileBytes(Here("LEVEL.PAL")), PaletteFileBytes(1)); // nothing written
    QCOMPARE(MenuEntry(editor.main(), "edit_undo")->text(), QString("&Undo Import palette"));
    // A single undo must bring back the whole old palette, which shows that the import was
    // recorded as one step.
    MenuEntry(editor.main(), "edit_undo")->trigger();
    QCOMPARE(editor.state.Palette, PaletteOfFile(PaletteFileBytes(1)));
}

void InterchangeCommandsTest::aRefusedImportIsReportedAndChangesNothing() {
    WorkFolder folder;
    // The picture holds 300 different colours, more than the 256 entries of a palette: x from 0 to
    // 255 gives red x and green 0, and x from 256 to 299 gives red x - 256 and green 1.
    QImage manyColours(300, 1, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x)
        manyColours.setPixel(x, 0, qRgb(x % 256, x / 256, 7));
    QVERIFY(manyColours.save(Here("MANY.png")));
    WriteFile(Here("BROKEN.gpl"), "not a palette at all\n");
    // Three ways to fail: a readable picture with too many colours, content that is no palette,
    // and a file that is never written. Each gets a new editor and toolkit, so the counts of
    // messages and undo steps start from nothing.
    for (const char* file : {"MANY.png", "BROKEN.gpl", "GONE.act"}) {
        StartedEditor editor;
        ScriptedToolkit toolkit;
        LoadLevelDocument(editor.main(), editor.state);
        toolkit.chooseFileNext(Here(file));
        MenuEntry(editor.main(), "file_import_palette")->trigger();
        QCOMPARE(toolkit.messages().size(), 1);
        QCOMPARE(toolkit.messages()[0].title, QString("Error"));
        // The message must name the file with its full path.
        QVERIFY2(toolkit.messages()[0].text.contains(Here(file)),
                 qPrintable(toolkit.messages()[0].text));
        QCOMPARE(editor.state.Palette, PaletteOfFile(PaletteFileBytes(1)));
        // An equal palette alone could hide a step that changed nothing; a disabled Undo shows
        // that none was recorded.
        QVERIFY(!MenuEntry(editor.main(), "edit_undo")->isEnabled());
    }
    // Cancelling the file dialog does nothing at all.
    StartedEditor editor;
    // No file is queued for this toolkit, and the dialog then counts as cancelled.
    ScriptedToolkit toolkit;
    MenuEntry(editor.main(), "file_import_palette")->trigger();
    QVERIFY(toolkit.messages().isEmpty());
    QVERIFY(!MenuEntry(editor.main(), "edit_undo")->isEnabled());
}

void InterchangeCommandsTest::exportTakesTheFormatOfTheExtensionElseOfTheFilter_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("filter"); // as the dialog lists them
    QTest::addColumn<QByteArray>("starts");
    QTest::addColumn<int>("size"); // 0: any
    // The filter is set to a different format from the one the extension names: 1 is GIMP, as the
    // last row shows, yet OUT.pal must come out as JASC. The other rows with an extension leave
    // the filter at 0, the JASC one.
    QTest::newRow("JASC by extension") << "OUT.pal" << 1 << QByteArray("JASC-PAL") << 0;
    QTest::newRow("GIMP by extension") << "OUT.GPL" << 0 << QByteArray("GIMP Palette") << 0;
    // This format is recognised by its size, where the other rows compare the first bytes.
    QTest::newRow("Adobe by extension") << "OUT.act" << 0 << QByteArray() << 772;
    QTest::newRow("PNG by extension") << "OUT.png" << 0 << QByteArray("\x89PNG") << 0;
    QTest::newRow("no extension: the filter's") << "OUT" << 1 << QByteArray("GIMP Palette") << 0;
}

void InterchangeCommandsTest::exportTakesTheFormatOfTheExtensionElseOfTheFilter() {
    QFETCH(QString, file);
    QFETCH(int, filter);
    QFETCH(QByteArray, starts);
    QFETCH(int, size);
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    toolkit.chooseFileNext(Here(file), filter);
    MenuEntry(editor.main(), "file_export_palette")->trigger();
    QCOMPARE(toolkit.fileRequests()[0].mode, FileChooserMode::Write);
    QVERIFY(toolkit.messages().isEmpty());
    const auto written = FileBytes(Here(file));
    QVERIFY(written);
    QVERIFY2(written->startsWith(starts), written->left(16).constData());
    if (size)
        QCOMPARE(written->size(), size);
    QVERIFY(!MenuEntry(editor.main(), "edit_undo")->isEnabled()); // nothing changed
    // Reading the file back checks all the colours, where the start and the size show only which
    // format was written.
    const PaletteRead back = ImportPalette(Here(file)); // by its content, whatever the name
    QVERIFY(back.palette);
    QCOMPARE(*back.palette, PaletteOfFile(PaletteFileBytes(1)));
}

void InterchangeCommandsTest::exportSaysHowManyBytesAbove63WereWrittenAs255_data() {
    QTest::addColumn<QByteArray>("entry0"); // the first three bytes of the palette file
    QTest::addColumn<QString>("said");
    // 0x40 is 64, the first value too large, and 0x3f is 63, the last that fits, so exactly one is
    // counted. This row also checks the singular wording. The explicit length is needed because
    // the array would otherwise end at the zero byte.
    QTest::newRow("one") << QByteArray("\x40\x3f\x00", 3)
                         << "1 channel value above 63 cannot be stored in this format (GIMP "
                            "palette) and was written as 255.";
    // The bytes are 255, 100 and 64, all above 63, so the count is 3 and the wording turns plural.
    QTest::newRow("three") << QByteArray("\xff\x64\x40", 3)
                           << "3 channel values above 63 cannot be stored in this format (GIMP "
                              "palette) and were written as 255.";
}

void InterchangeCommandsTest::exportSaysHowManyBytesAbove63WereWrittenAs255() {
    QFETCH(QByteArray, entry0);
    QFETCH(QString, said);
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    // The three bytes take the place of the first entry's, and mid(3) keeps the remaining ones, so
    // the data keeps its length. The palette is set directly in the state, without passing through
    // the undo history.
    editor.state.Palette = PaletteOfFile(entry0 + PaletteFileBytes(1).mid(3));
    toolkit.chooseFileNext(Here("OUT.gpl"));
    MenuEntry(editor.main(), "file_export_palette")->trigger();
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages()[0].title, QString("Export palette"));
    QCOMPARE(toolkit.messages()[0].text, said);
    // This is a notice and not an error: the file has been written, as reading it back below
    // shows.
    QCOMPARE(toolkit.messages()[0].icon, MessageIcon::None);
    const PaletteRead back = ImportPalette(Here("OUT.gpl"));
    QVERIFY(back.palette);
    for (int k = 0; k < kChannelCount; ++k) {
        // The cast matters where char is signed: 0xff would otherwise be read as -1 and pass for a
        // value below 63.
        const int byte = uint8_t(entry0[k]);
        // The state holds four times the file value. Byte 63 comes back as 4 x 63 = 252. Byte 64
        // is written as 255, which is read as 63 and gives 252 as well, instead of the 256 it had
        // before.
        QCOMPARE((*back.palette)(0, k), byte > 63 ? 252 : 4 * byte);
    }
}

void InterchangeCommandsTest::exportPictureWritesTheRenderedDocument() {
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    toolkit.chooseFileNext(Here("LEVEL.png"));
    MenuEntry(editor.main(), "file_export_picture")->trigger();
    QCOMPARE(toolkit.fileRequests()[0].start, Here("LEVEL.png")); // proposed beside the palette
    QVERIFY(toolkit.messages().isEmpty());
    const QImage picture(Here("LEVEL.png"));
    // The palette part has 32 cells of 16 pixels across, 512 in all, and 256 / 32 = 8 rows, 128
    // pixels high. The colour map has 256 colours of 2 pixels and 32 light levels of 4, again 512
    // by 128, with a band of 8 between them. Entry 45 is in column 13, row 1, and is sampled at
    // its lower right corner, x 223 and y 31.
    QCOMPARE(picture.size(), QSize(512, 128 + 8 + 128));
    // The colours widened as export writes them, not the screen's 4 x b.
    const Palette palette = WidenedPalette(editor.state.Palette);
    // Gives the expected pixel for a palette entry. qRgb sets full opacity, as pixel() reports for
    // an opaque picture, so the two values can be compared directly.
    const auto colour = [&](int entry) {
        const RgbColor rgb = SplitColor(PaletteDrawingColor(palette, entry));
        return qRgb(rgb.red, rgb.green, rgb.blue);
    };
    // Palette cells of 16 x 16 (clear of the index numbers at the top left)...
    for (int entry : {0, 45, 255})
        QCOMPARE(picture.pixel(16 * (entry % 32) + 15, 16 * (entry / 32) + 15), colour(entry));
    // ...the black band, then the colour map: colour c at light l in 2 x 4 pixels.
    QCOMPARE(picture.pixel(100, 130), qRgb(0, 0, 0));
    // The map starts at y 136, after the 128 of the palette and the 8 of the band. Light 5 and
    // colour 77 are sampled at x 2 x 77 + 1 = 155 and y 136 + 20 + 2 = 158, inside the block. The
    // map's value there is a palette entry, which the lambda turns into a colour.
    for (auto [light, c] : {std::pair{0, 0}, {5, 77}, {31, 255}})
        QCOMPARE(picture.pixel(2 * c + 1, 136 + 4 * light + 2),
                 colour(editor.state.ColorMap(light, c)));
}

void InterchangeCommandsTest::aFailedExportIsReported() {
    for (const char* entry : {"file_export_palette", "file_export_picture"}) {
        WorkFolder folder;
        StartedEditor editor;
        ScriptedToolkit toolkit;
        // The folder does not exist, so the write has to fail. The .png name suits both commands,
        // which lets one loop cover them.
        toolkit.chooseFileNext(Here("nowhere/OUT.png"));
        MenuEntry(editor.main(), entry)->trigger();
        QCOMPARE(toolkit.messages().size(), 1);
        QCOMPARE(toolkit.messages()[0].title, QString("Error"));
        QVERIFY2(toolkit.messages()[0].text.contains(Here("nowhere/OUT.png")),
                 qPrintable(toolkit.messages()[0].text));
        // A failed export must not leave behind a folder it made on the way.
        QVERIFY(!QFileInfo::exists(Here("nowhere")));
    }
}

void InterchangeCommandsTest::anExportOverAGamePaletteIsAskedAbout_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("filter"); // as the dialog lists them
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("starts"); // of the file afterwards
    // The question names the file without its folder, and it names the format about to be written.
    const QString jasc = "LEVEL.PAL holds a game palette: replace it with a JASC text palette?";
    QTest::newRow("JASC, No keeps it")
        << "LEVEL.PAL" << 0 << jasc << false << PaletteFileBytes(1).left(12);
    QTest::newRow("JASC, Yes replaces it")
        << "LEVEL.PAL" << 0 << jasc << true << QByteArray("JASC-PAL\r\n");
    // The name is that of a GIMP file, but the test fills it with game palette bytes, so the
    // question has to come from the content and not from the extension.
    QTest::newRow("GIMP, No keeps it")
        << "GAME.gpl" << 1 << "GAME.gpl holds a game palette: replace it with a GIMP text palette?"
        << false << PaletteFileBytes(1).left(12);
    const QString act = "LEVEL.act holds a game palette: replace it with an Adobe colour table?";
    QTest::newRow("Adobe table, No keeps it")
        << "LEVEL.act" << 2 << act << false << PaletteFileBytes(1).left(12);
    QTest::newRow("Adobe table, Yes replaces it")
        << "LEVEL.act" << 2 << act << true << QByteArray();
    QTest::newRow("PNG, Yes replaces it")
        << "LEVEL.png" << 3
        << "LEVEL.png holds a game palette: replace it with an indexed PNG picture?" << true
        << QByteArray("\x89PNG");
}

void InterchangeCommandsTest::anExportOverAGamePaletteIsAskedAbout() {
    QFETCH(QString, file);
    QFETCH(int, filter);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(QByteArray, starts);
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    LoadLevelDocument(editor.main(), editor.state);
    // Puts a game palette under the target name, whatever its extension. For LEVEL.PAL these are
    // the bytes the loaded document's file already has.
    WriteFile(Here(file), PaletteFileBytes(1));
    // The document now holds palette 2 while the file holds palette 1, so the file shows
    // afterwards whether it was replaced.
    editor.state.Palette = PaletteOfFile(PaletteFileBytes(2));
    toolkit.answerNext(yes ? MessageAnswer::Yes : MessageAnswer::No);
    toolkit.chooseFileNext(Here(file), filter);
    MenuEntry(editor.main(), "file_export_palette")->trigger();
    // The question is the only box: neither an error nor a notice may follow it, whichever answer
    // is given.
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages()[0].text, question);
    QCOMPARE(toolkit.messages()[0].title, QString("Export palette"));
    QCOMPARE(toolkit.messages()[0].buttons, MessageButtons::YesNo);
    const auto written = FileBytes(Here(file));
    QVERIFY(written);
    QVERIFY2(written->startsWith(starts), written->left(16).toHex().constData());
    if (!yes) {
        // The 12 bytes compared above cover only the first four entries; this compares the whole
        // file.
        QCOMPARE(*written, PaletteFileBytes(1)); // untouched
        return;
    }
    // After Yes the file must hold the document's palette in the new format, not merely begin like
    // one.
    const PaletteRead back = ImportPalette(Here(file));
    QVERIFY(back.palette);
    QCOMPARE(*back.palette, PaletteOfFile(PaletteFileBytes(2)));
}

QTEST_MAIN(InterchangeCommandsTest)
#include "InterchangeCommandsTest.moc"
