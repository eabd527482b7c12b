// Start-up as main() runs it: the splash's load step, the settings file, the
// main window's load step and the first drawing.
#include "document/model/DocumentState.h"
#include "toolkit/DrawingSurface.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <climits>
#include <sys/stat.h>

using namespace tintory;
using namespace tintory::testing;

namespace {

// These are the object names by which MenuEntry finds the recent-file entries. Their order counts:
// index k here is matched with captions[k] and with the test k < shown further down.
const char* const kRecentEntries[] = {"file_one", "file_two", "file_three", "file_four"};

} // namespace

// Qt Test runs these slots one by one, and a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Nearly all tests share one order: make the
// WorkFolder, write Tintory.DAT into it if the case needs one, then construct StartedEditor, since
// the start-up reads the settings. Declaring the folder first also means that it is destroyed
// after the editor.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void withoutSettingsTheUntitledDocumentIsShown();
    void recordsBesideTheSettingsFileAreLeftAlone();
    void recentEntriesFollowTheSettingsFile_data();
    void recentEntriesFollowTheSettingsFile();
    void aLongRecentPathIsShownWithItsMiddleLeftOut();
    void indexNumbersFollowTheSettingsFile_data();
    void indexNumbersFollowTheSettingsFile();
    void menusCarryTheirCaptionsAndShortcuts_data();
    void menusCarryTheirCaptionsAndShortcuts();
    void fixedColumnIsLaidOutAsDesigned_data();
    void fixedColumnIsLaidOutAsDesigned();
    void mainWindowOpensAtItsSizeWithItsLoadCaption();
};

// No Tintory.DAT is written here, so the values checked are the defaults of a start without
// settings.
void StartUpTest::withoutSettingsTheUntitledDocumentIsShown() {
    WorkFolder folder;
    StartedEditor editor;
    QCOMPARE(ShownCaption(editor.main()),
             QString("Untitled.PAL & Untitled.CMP / Tintory Version 0.77 beta"));
    QVERIFY(!editor.intro.isVisible());
    QVERIFY(editor.main().isVisible());
    QCOMPARE(editor.main().frameGeometry().size(), QSize(863, 521)); // frame included
    QCOMPARE(editor.intro.findChild<QLabel*>("Label1")->text(),
             QString("Tintory Version 0.77 beta"));
    // The cast hands QCOMPARE an int16_t rather than a plain int to compare with.
    QCOMPARE(editor.state.ShowIndexNumbers, int16_t(1));
    QCOMPARE(editor.state.PaletteFolder, QDir::currentPath());
    QCOMPARE(editor.state.ColorMapFolder, QDir::currentPath());
    // The name is passed as the message so that a failure tells which of the four entries was
    // visible.
    for (const char* name : kRecentEntries)
        QVERIFY2(!MenuEntry(editor.main(), name)->isVisible(), name);
    // The first separator belongs to the recent entries and is hidden along with them; the second
    // one stays whatever the list holds.
    QVERIFY(!MenuEntry(editor.main(), "fsep1")->isVisible());
    QVERIFY(MenuEntry(editor.main(), "fsep2")->isVisible());
    QVERIFY(MenuEntry(editor.main(), "file_exit")->isVisible());
    // Index numbers on, all black: cell 0 shows a white "0" one pixel in.
    auto* view = editor.main().findChild<DrawingSurface*>("PaletteView");
    QCOMPARE(view->pixel(2, 1), MakeDrawingColor(255, 255, 255));
    // The unlit neighbour shows that a digit was drawn; a cell filled with white would pass the
    // check at (2, 1) as well.
    QCOMPARE(view->pixel(1, 1), MakeDrawingColor(0, 0, 0));
}

// A FIFO where the record of a save cut short would lie beside the settings
// file, and a forged record beside the fallback palette naming a file
// elsewhere: the editor opens its window, reads on, and touches neither.
void StartUpTest::recordsBesideTheSettingsFileAreLeftAlone() {
    WorkFolder folder;
    // The settings are valid, with index numbers on and no recent entries, so start-up has an
    // ordinary file to read beside the odd ones.
    folder.write("Tintory.DAT", "1\r\n0\r\n");
    const QString here = QDir(folder.path()).canonicalPath();
    // Opening a FIFO for reading blocks until something opens it for writing. Nothing here does,
    // so an editor that tried to read this record would hang instead of showing its window.
    QVERIFY(::mkfifo(QFile::encodeName(here + "/.Tintory.DAT.tintory-pair").constData(), 0644) ==
            0);
    // A second temporary folder, apart from the work folder, so that the file named in the forged
    // record lies outside the place the editor works in.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.path() + "/KEEP.PAL";
    QFile keep(victim);
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("the user's own");
    // Closing flushes the buffered bytes to disk, so the file is complete before the editor starts
    // and the later comparison is with finished content.
    keep.close();
    // The record begins with a heading line, then names DEFAULT.PAL in the work folder, then the
    // outside file three times. Following any of those last three lines would lead to KEEP.PAL.
    folder.write(".DEFAULT.PAL.tintory-pair",
                 "Tintory pair commit\n" + QFile::encodeName(here + "/DEFAULT.PAL") + "\n" +
                     QFile::encodeName(victim) + "\n" + QFile::encodeName(victim) + "\n" +
                     QFile::encodeName(victim) + "\n");
    StartedEditor editor;
    QVERIFY(editor.main().isVisible());
    // QFileInfo asks for the file's status without opening it; reading the FIFO to check on it
    // would block the test itself.
    QVERIFY(QFileInfo(here + "/.Tintory.DAT.tintory-pair").exists());
    QVERIFY(QFileInfo(here + "/.DEFAULT.PAL.tintory-pair").exists());
    QFile kept(victim);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the user's own"));
}

void StartUpTest::recentEntriesFollowTheSettingsFile_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("shown"); // entries 1..shown visible
    QTest::addColumn<QStringList>("captions");

    // The same four pairs follow the smaller counts too, so the rows for -1, 0, 1 and 2 also prove
    // that pairs beyond the count are ignored.
    const QByteArray pairs = "C:\\Games\\DARK\\SECBASE.PAL\r\nC:\\Games\\DARK\\SECBASE.CMP\r\n"
                             "TALAY.PAL\r\nTALAY.CMP\r\n"
                             "P3.PAL\r\nC3.CMP\r\nP4.PAL\r\nC4.CMP\r\n";
    // A caption is the access key and number, three blanks, the palette, " ; " and the colour map.
    // With both names empty the three blanks meet the one before the semicolon, which gives the
    // four blanks in "&1    ; ".
    const QStringList fourCaptions = {
        "&1   C:\\Games\\DARK\\SECBASE.PAL ; C:\\Games\\DARK\\SECBASE.CMP",
        "&2   TALAY.PAL ; TALAY.CMP", "&3   P3.PAL ; C3.CMP", "&4   P4.PAL ; C4.CMP"};
    QTest::newRow("count -1") << QByteArray("1\r\n-1\r\n" + pairs) << 0
                              << QStringList{"&1    ; ", "&2    ; ", "&3    ; ", "&4    ; "};
    QTest::newRow("count 0") << QByteArray("1\r\n0\r\n" + pairs) << 0
                             << QStringList{"&1    ; ", "&2    ; ", "&3    ; ", "&4    ; "};
    QTest::newRow("count 1") << QByteArray("1\r\n1\r\n" + pairs) << 1
                             << QStringList{fourCaptions[0], "&2    ; ", "&3    ; ", "&4    ; "};
    QTest::newRow("count 2") << QByteArray("1\r\n2\r\n" + pairs) << 2
                             << QStringList{fourCaptions[0], fourCaptions[1], "&3    ; ",
                                            "&4    ; "};
    // Visibility follows the count and not the names found: the third entry is shown although the
    // file ends before its pair, and its caption has empty names.
    QTest::newRow("count 3 with only two pairs")
        << QByteArray("1\r\n3\r\nA.PAL\r\nA.CMP\r\nB.PAL\r\nB.CMP\r\n") << 3
        << QStringList{"&1   A.PAL ; A.CMP", "&2   B.PAL ; B.CMP", "&3    ; ", "&4    ; "};
    QTest::newRow("count 4") << QByteArray("1\r\n4\r\n" + pairs) << 4 << fourCaptions;
    // The loop adds pairs 5 to 9 to the four above, so i = 5 appends P5.PAL and C5.CMP. That makes
    // nine pairs or 18 lines, all present, and still no more than four entries are shown.
    QByteArray nine = "1\r\n9\r\n" + pairs;
    for (int i = 5; i <= 9; ++i)
        nine += QByteArray("P%1.PAL\r\nC%1.CMP\r\n").replace("%1", QByteArray::number(i));
    QTest::newRow("count 9 with 18 lines") << nine << 4 << fourCaptions;
    // The two leading numbers may share a line, parted by a comma, while a path takes its whole
    // line: "My Levels\a, b.PAL" must not be split at its comma. A lone CR ends a line here.
    QTest::newRow("both numbers on line 1, CR line ends, commas and blanks kept")
        << QByteArray("1,2\rMy Levels\\a, b.PAL\rMy Levels\\a, b.CMP\rX.PAL\rX.CMP\r") << 2
        << QStringList{"&1   My Levels\\a, b.PAL ; My Levels\\a, b.CMP", "&2   X.PAL ; X.CMP",
                       "&3    ; ", "&4    ; "};
    // Qt takes a single ampersand in a menu text as the mark of an access key and shows a doubled
    // one as a plain ampersand. R&D must therefore become R&&D, or the D would be underlined and
    // the ampersand lost.
    QTest::newRow("an ampersand in a path is no access key")
        << QByteArray("1\r\n1\r\nMaps & Mods\\R&D.PAL\r\nMaps & Mods\\R&D.CMP\r\n") << 1
        << QStringList{"&1   Maps && Mods\\R&&D.PAL ; Maps && Mods\\R&&D.CMP", "&2    ; ",
                       "&3    ; ", "&4    ; "};
}

void StartUpTest::recentEntriesFollowTheSettingsFile() {
    QFETCH(QByteArray, settings);
    QFETCH(int, shown);
    QFETCH(QStringList, captions);
    WorkFolder folder;
    folder.write("Tintory.DAT", settings);
    StartedEditor editor;
    // k counts from 0, so shown = 2 makes entries 0 and 1 visible. Hidden entries have their text
    // checked too. For the icon text, "&2    ; " loses its first character and its trailing blank
    // and is expected as "2    ;".
    for (int k = 0; k < 4; ++k) {
        QAction* entry = MenuEntry(editor.main(), kRecentEntries[k]);
        QCOMPARE(entry->isVisible(), k < shown);
        QCOMPARE(entry->text(), captions[k]);
        // What the menu shows: the access key's ampersand gone, doubled ones single.
        QCOMPARE(entry->iconText(), QString(captions[k]).remove(0, 1).replace("&&", "&").trimmed());
    }
    // With no entry shown, the separator would stand directly beside the other one, so it appears
    // from one entry upwards.
    QCOMPARE(MenuEntry(editor.main(), "fsep1")->isVisible(), shown > 0);
    QVERIFY(MenuEntry(editor.main(), "fsep2")->isVisible());
    // Opening a document never happens at start-up: the caption is untitled.
    QVERIFY(ShownCaption(editor.main()).startsWith("Untitled.PAL & Untitled.CMP / "));
}

void StartUpTest::aLongRecentPathIsShownWithItsMiddleLeftOut() {
    // A path of 20,000 characters would make the File menu wider than any
    // screen; its start and end stay in view.
    const QByteArray longPath = "/start/" + QByteArray(20000, 'm') + "/END.PAL";
    WorkFolder folder;
    folder.write("Tintory.DAT", "1\r\n1\r\n" + longPath + "\r\nB.CMP\r\n");
    StartedEditor editor;
    // The path written is 7 + 20000 + 8 = 20015 characters long, and the state keeps PATH_MAX of
    // them. Index 1 belongs to file_one, so this list counts from 1, unlike kRecentEntries.
    QCOMPARE(editor.state.RecentPalettes[1].size(), PATH_MAX);
    // popup() returns at once, where exec() would wait for the menu to close. It also emits
    // aboutToShow, so the caption is read as it stands with the menu open.
    editor.main().findChild<QMenu*>("file")->popup(QPoint(0, 0));
    const QString caption = MenuEntry(editor.main(), "file_one")->text();
    // The message is cut to 300 characters as well, so a failure does not print thousands of them.
    QVERIFY2(caption.size() < 300, qPrintable(caption.left(300)));
    QVERIFY(caption.startsWith("&1   /start/m"));
    QVERIFY(caption.contains(QChar(0x2026))); // the ellipsis where the middle was
    QVERIFY(caption.endsWith(" ; B.CMP"));
    // The menu is closed before the editor goes out of scope.
    editor.main().findChild<QMenu*>("file")->hide();
}

void StartUpTest::indexNumbersFollowTheSettingsFile_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("numbers");
    // The first number is the switch and the second the count of recent entries, kept at 0 here.
    // Zero alone turns the numbers off; other values that fit, negative ones included, leave them
    // on.
    QTest::newRow("0 turns them off") << QByteArray("0\r\n0\r\n") << false;
    QTest::newRow("-1 leaves them on") << QByteArray("-1\r\n0\r\n") << true;
    QTest::newRow("5 leaves them on") << QByteArray("5\r\n0\r\n") << true;
    // An int16_t ends at 32767. Cutting 70000 down to 16 bits would give 4464, so the row stands
    // for a value that is dropped, not wrapped.
    QTest::newRow("too large for 16 bits keeps the default")
        << QByteArray("70000\r\n0\r\n") << true;
    // The file exists but has no lines, which is a different case from the first test, where there
    // is no file.
    QTest::newRow("an empty file keeps the default") << QByteArray() << true;
}

void StartUpTest::indexNumbersFollowTheSettingsFile() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, numbers);
    WorkFolder folder;
    folder.write("Tintory.DAT", settings);
    StartedEditor editor;
    auto* view = editor.main().findChild<DrawingSurface*>("PaletteView");
    // Cell 0's "0" has a lit pixel at (2, 1); cell 255's "2" one at its (x + 2, y + 1).
    const int x255 = int(std::floor(float(view->surfaceWidth()) / 32 * 31));
    // Cell 255 is in column 31 of 32 and row 7 of 8. The division is done in float and rounded
    // down last: a height of 300 gives 37.5 * 7 = 262.5, so 262, where whole-number division would
    // give 259 and miss the pixel.
    const int y255 = int(std::floor(float(view->surfaceHeight()) / 8 * 7));
    // The untitled palette is black, so without a digit the same pixel stays 0.
    const DrawingColor expected = numbers ? MakeDrawingColor(255, 255, 255) : 0;
    QCOMPARE(view->pixel(2, 1), expected);
    QCOMPARE(view->pixel(x255 + 2, y255 + 1), expected);
}

void StartUpTest::menusCarryTheirCaptionsAndShortcuts_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    // An empty shortcut string becomes an empty QKeySequence, so those rows check that the entry
    // has no shortcut. The captions of the four recent entries are the empty ones, as the test
    // writes no settings file.
    const struct {
        const char *menu, *entry, *caption, *shortcut;
    } rows[] = {
        {"file", "file_new", "&New...", "Ctrl+N"},
        {"file", "file_open", "&Open...", "Ctrl+O"},
        {"file", "file_open_archive", "Open from arc&hive...", ""},
        {"file", "file_save", "&Save", "Ctrl+S"},
        {"file", "file_save_as", "Save &as...", "Ctrl+A"},
        {"file", "file_revert", "&Revert to saved version", "Ctrl+R"},
        {"file", "file_one", "&1    ; ", "Shift+F1"},
        {"file", "file_two", "&2    ; ", "Shift+F2"},
        {"file", "file_three", "&3    ; ", "Shift+F3"},
        {"file", "file_four", "&4    ; ", "Shift+F4"},
        {"file", "file_exit", "&Exit", "Ctrl+X"},
        {"menupalette", "palette_tone", "Add &tone...", "F3"},
        {"menupalette", "palette_desaturate", "&Desaturate", ""},
        {"menupalette", "palette_ramp", "&Ramp...", ""},
        {"menupalette", "palette_swap", "&Swap entries...", ""},
        {"menupalette", "palette_check", "&Check...", ""},
        {"menuedit", "edit_copy", "&Copy", "Ctrl+C"},
        {"menuedit", "edit_paste", "&Paste", "Ctrl+V"},
        {"menucolormap", "colormap_calculate", "&Calculate color map...", "F2"},
        {"menucolormap", "colormap_haze", "Add distance &haze...", "F4"},
        {"menucolormap", "colormap_filter", "&Zero-light filter...", "F5"},
        {"menucolormap", "colormap_compare", "Compare &with...", ""},
    };
    for (const auto& row : rows)
        QTest::newRow(row.entry) << QString(row.menu) << QString(row.entry) << QString(row.caption)
                                 << QKeySequence(row.shortcut);
}

void StartUpTest::menusCarryTheirCaptionsAndShortcuts() {
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    WorkFolder folder;
    StartedEditor editor;
    QMenu* owner = editor.main().findChild<QMenu*>(menu);
    QVERIFY(owner);
    QAction* action = MenuEntry(editor.main(), qPrintable(entry));
    // MenuEntry searches the window as a whole, so this check ties the entry to the menu it should
    // be in; an entry moved to another menu would still be found by name.
    QVERIFY(owner->actions().contains(action));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
}

void StartUpTest::fixedColumnIsLaidOutAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    // PaletteInfo has no caption to compare. The empty text is used only if the control turns out
    // to be a label, field or button.
    QTest::newRow("PaletteInfo") << "PaletteInfo" << QRect(3, 8, 70, 70) << QString();
    QTest::newRow("ColLabel") << "ColLabel" << QRect(2, 1, 60, 18) << "";
    QTest::newRow("RGBLabel") << "RGBLabel" << QRect(4, 23, 58, 42) << "";
    // The three pairs of label and field repeat every 36 pixels: labels at 84, 120 and 156, fields
    // at 100, 136 and 172. Moving one means moving its partner to keep that step.
    QTest::newRow("Label1") << "Label1" << QRect(0, 84, 73, 13) << "Replace color:";
    QTest::newRow("Text1") << "Text1" << QRect(4, 100, 65, 19) << "0";
    QTest::newRow("Label2") << "Label2" << QRect(0, 120, 73, 13) << "at light";
    QTest::newRow("Text2") << "Text2" << QRect(4, 136, 65, 19) << "0";
    QTest::newRow("Label3") << "Label3" << QRect(0, 156, 73, 13) << "with color";
    QTest::newRow("Text3") << "Text3" << QRect(4, 172, 65, 19) << "0";
    QTest::newRow("Command1") << "Command1" << QRect(4, 196, 65, 21) << "&Replace";
    QTest::newRow("Command2") << "Command2" << QRect(4, 224, 65, 37) << "Save and &Quit";
}

void StartUpTest::fixedColumnIsLaidOutAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    WorkFolder folder;
    StartedEditor editor;
    QWidget* control = editor.main().findChild<QWidget*>(name);
    QVERIFY(control);
    // geometry() is relative to the parent widget, so giving a control another parent changes the
    // expected place even if it looks the same on screen.
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
    // qobject_cast gives null for any other kind of widget, so a control's text is compared
    // through the accessor of its own class.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    if (auto* field = qobject_cast<QLineEdit*>(control))
        QCOMPARE(field->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
}

// Main is built directly, without StartedEditor and without being shown, so the title is the one
// its constructor leaves behind, before the document caption checked in the first test replaces
// it.
void StartUpTest::mainWindowOpensAtItsSizeWithItsLoadCaption() {
    WorkFolder folder;
    GlobalModule state;
    // The version text has to be set before Main is constructed, because the title is put together
    // from it: "Tintory " and then "Tintory Version 0.77 beta", hence the doubled name.
    state.VersionText = StandardVersionText();
    Main main(state);
    QCOMPARE(main.windowTitle(), QString("Tintory Tintory Version 0.77 beta"));
    QCOMPARE(main.frameGeometry().size(), QSize(863, 521)); // the offscreen frame is empty
    // The constructor also writes to the state passed in: the untitled file name and the digit
    // glyphs are read back from it here.
    QCOMPARE(state.PaletteFileName, QString("Untitled.PAL"));
    QCOMPARE(state.DigitGlyphs, StandardDigitGlyphs());
}

// The macro supplies main() with a QApplication, which widgets need. The .moc file is included
// after it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// unit, after the class.
QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
