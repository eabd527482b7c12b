// The editor's command line: the files it names open once the main window is
// shown, as dropped files do; --help, --version and a mistyped option end the
// program at once, without a display.
#include "windows/EditorCommandLine.h"
#include "document/archive/GobArchive.h"
#include "support/FileSystemTraps.h"
#include "windows/dialogs/ArchiveOpen.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace tintory;
using namespace tintory::testing;

namespace {

// What one reading of the command line yields. The two texts are kept apart so that a test can see
// an error arrive in `err` while `out` stays empty.
struct Parsed {
    EditorCommandLine commandLine;
    QString out;
    QString err;
};

// Puts the program's name in front of the arguments, as a real command line has it, and hands the
// parser streams over two strings in place of stdout and stderr.
Parsed Parse(const QStringList& arguments) {
    Parsed parsed;
    QTextStream out(&parsed.out);
    QTextStream err(&parsed.err);
    parsed.commandLine = ParseEditorCommandLine(QStringList{"tintory"} + arguments, out, err);
    // The streams write into members of `parsed`, so both are flushed before it is returned and
    // the caller gets the whole text.
    out.flush();
    err.flush();
    return parsed;
}

// A working folder with the files of a level: pairs of distinct bytes, a
// palette too short to be one, a FIFO, an archive and a text.
struct LevelFolder : WorkFolder {
    LevelFolder();
};

// The number passed with a pair is its seed, by which a test tells whose bytes were loaded: 1 for
// SECBASE, 2 for talay, 4 for -dash and 5 for the archive's entries. Give a new pair that must be
// told apart a seed of its own.
LevelFolder::LevelFolder() {
    WriteFile(Here("SECBASE.PAL"), PaletteFileBytes(1));
    WriteFile(Here("SECBASE.CMP"), ColorMapFileBytes(1));
    WriteFile(Here("talay.pal"), PaletteFileBytes(2));
    WriteFile(Here("talay.cmp"), ColorMapFileBytes(2));
    // One byte less than the 768 of a palette file, so the length check is met right at its edge.
    // SHORT.CMP is left whole, which makes the palette the one reason to fail.
    WriteFile(Here("SHORT.PAL"), PaletteFileBytes(3).left(767));
    WriteFile(Here("SHORT.CMP"), ColorMapFileBytes(3));
    WriteFile(Here("-dash.pal"), PaletteFileBytes(4));
    WriteFile(Here("-dash.cmp"), ColorMapFileBytes(4));
    // QVERIFY would only leave this constructor and let the test go on with half a folder; qFatal
    // ends the program instead.
    if (!MakeFifo(Here("PIPE.PAL")))
        qFatal("cannot make a FIFO");
    WriteFile(Here("PIPE.CMP"), ColorMapFileBytes(3));
    // ARC.MSG is neither half of a pair. It is there so that the dialog has something to leave
    // out: three entries are stored, one palette is listed.
    WriteFile(Here("LEVEL.GOB"), GobArchiveBytes(GobArchive{{{"ARC.PAL", PaletteFileBytes(5)},
                                                             {"ARC.CMP", ColorMapFileBytes(5)},
                                                             {"ARC.MSG", "text"}}}));
    WriteFile(Here("notes.txt"), "x");
}

// The editor started in the level's folder with `arguments` on its command
// line, the files opened once the event loop has run.
struct EditorWithArguments {
    explicit EditorWithArguments(const QStringList& arguments) {
        const Parsed parsed = Parse(arguments);
        // A set exit status means that no editor should start, so such arguments in a row of these
        // tests are a mistake in the row.
        if (parsed.commandLine.exitStatus)
            qFatal("the command line ends the program: %s", qPrintable(parsed.err));
        OpenCommandLineFiles(editor.main(), parsed.commandLine.files);
    }
    // The order of these members matters. They are built from top to bottom before the
    // constructor's body runs: the files exist before the editor starts, and the toolkit is in
    // place before a file can fail to open. They are destroyed in reverse.
    LevelFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
};

// A status of -1 stands for a run that gave no exit code, because it did not start, ran too long
// or crashed. The rows expect 0, 1 or 2, so such a run fails the comparison.
struct RunResult {
    int status = -1;
    QString out;
    QString err;
};

// The built editor's environment without any display or platform chosen.
QProcessEnvironment EnvironmentWithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A child process inherits the test's environment, and a test run often has one of these set;
    // left in place, it would give the editor a platform to start on.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

// The built editor, run without any display or platform chosen.
RunResult RunEditorWithoutDisplay(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(EnvironmentWithoutDisplay());
    process.start(TINTORY_EDITOR_PATH, arguments);
    RunResult result;
    // Also false when the program could not be started. A run of over 20 seconds is killed and
    // then waited for, so that the QProcess is not destroyed with its child still running.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // The exit code means something only after a normal exit; a crash, such as an abort inside Qt,
    // keeps the -1.
    if (process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

const QString kUsageHint = "Run 'tintory --help' for the usage.\n";

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, so
// the two must agree on column names and types.
class EditorCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void argumentsAreRead_data();
    void argumentsAreRead();
    void namedFilesOpen_data();
    void namedFilesOpen();
    void anArchiveOpensItsPairsDialog();
    void aFileThatCannotBeOpenedIsReportedAndTheWindowStays_data();
    void aFileThatCannotBeOpenedIsReportedAndTheWindowStays();
    void theProgramAnswersWithoutADisplay_data();
    void theProgramAnswersWithoutADisplay();
    void aPlatformNamedOutrightStartsTheEditor();
};

void EditorCommandLineTest::argumentsAreRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitStatus"); // -1: the editor starts
    QTest::addColumn<QString>("out");    // what stdout starts with
    QTest::addColumn<QString>("err");
    const QStringList none;
    QTest::newRow("nothing") << none << none << -1 << ""
                             << "";
    QTest::newRow("a palette") << QStringList{"A.PAL"} << QStringList{"A.PAL"} << -1 << ""
                               << "";
    QTest::newRow("a pair, in order")
        << QStringList{"b/B.CMP", "A.PAL"} << QStringList{"b/B.CMP", "A.PAL"} << -1 << ""
        << "";
    // After "--" even "--help" is a file name, so the editor starts with two files and prints
    // nothing.
    QTest::newRow("a file after --") << QStringList{"--", "-dash.pal", "--help"}
                                     << QStringList{"-dash.pal", "--help"} << -1 << ""
                                     << "";
    QTest::newRow("--version") << QStringList{"--version"} << none << 0
                               << "Tintory Version 0.77 beta\n"
                               << "";
    // An option counts after a file name too, and the files are dropped when the program is to
    // end.
    QTest::newRow("-v with a file")
        << QStringList{"A.PAL", "-v"} << none << 0 << "Tintory Version 0.77 beta\n"
        << "";
    QTest::newRow("--help") << QStringList{"--help"} << none << 0 << "Usage: "
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << none << 0 << "Usage: "
                        << "";
    // The + binds tighter than <<, so the hint is joined to the message before the cell is filled.
    QTest::newRow("an unknown option") << QStringList{"--colour", "A.PAL"} << none << 2 << ""
                                       << "tintory: Unknown option 'colour'.\n" + kUsageHint;
    // A word after a single dash is read as one long option, not as a run of one-letter ones: the
    // message names 'platform', not 'p'.
    QTest::newRow("a word after one dash") << QStringList{"-platform", "xcb"} << none << 2 << ""
                                           << "tintory: Unknown option 'platform'.\n" + kUsageHint;
    QTest::newRow("a value for --version")
        << QStringList{"--version=2"} << none << 2 << ""
        << "tintory: Unexpected value after '--version'.\n" + kUsageHint;
}

void EditorCommandLineTest::argumentsAreRead() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(int, exitStatus);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Parsed parsed = Parse(arguments);
    QCOMPARE(parsed.commandLine.exitStatus.value_or(-1), exitStatus);
    QCOMPARE(parsed.commandLine.files, files);
    // Only the start of the output is compared, since the rows for help give just "Usage: ". The
    // empty case is split off because startsWith("") holds for any text and would let stray output
    // pass.
    QVERIFY2(out.isEmpty() ? parsed.out.isEmpty() : parsed.out.startsWith(out),
             qPrintable(parsed.out));
    QCOMPARE(parsed.err, err);
}

// The seeds say which file's bytes each half must end up with; names alone would not show that the
// right file was read.
void EditorCommandLineTest::namedFilesOpen_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("colorMap");
    QTest::addColumn<int>("paletteSeed");
    QTest::addColumn<int>("colorMapSeed");
    QTest::newRow("a palette, its partner beside it") << QStringList{"SECBASE.PAL"} << "SECBASE.PAL"
                                                      << "SECBASE.CMP" << 1 << 1;
    QTest::newRow("a colour map, its partner in lower case")
        << QStringList{"talay.cmp"} << "talay.pal"
        << "talay.cmp" << 2 << 2;
    // The files come colour map first and have different stems, so each must go to its own half
    // without its partner being fetched: palette seed 1 from SECBASE, colour map seed 2 from
    // talay.
    QTest::newRow("both, of different stems")
        << QStringList{"talay.cmp", "SECBASE.PAL"} << "SECBASE.PAL"
        << "talay.cmp" << 1 << 2;
    QTest::newRow("a file of another kind passed over")
        << QStringList{"notes.txt", "talay.pal"} << "talay.pal"
        << "talay.cmp" << 2 << 2;
    QTest::newRow("a name that starts with a dash") << QStringList{"--", "-dash.pal"} << "-dash.pal"
                                                    << "-dash.cmp" << 4 << 4;
    QTest::newRow("an entry of an archive")
        << QStringList{"LEVEL.GOB:ARC.PAL"} << "LEVEL.GOB:ARC.PAL"
        << "LEVEL.GOB:ARC.CMP" << 5 << 5;
}

void EditorCommandLineTest::namedFilesOpen() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, palette);
    QFETCH(QString, colorMap);
    QFETCH(int, paletteSeed);
    QFETCH(int, colorMapSeed);
    EditorWithArguments started(arguments);
    GlobalModule& state = started.editor.state;
    // The files open only when the event loop runs, which QTRY_COMPARE does while it waits. The
    // checks after it look at a finished load and need no waiting.
    QTRY_COMPARE(state.PaletteFileName, palette);
    QCOMPARE(state.ColorMapFileName, colorMap);
    QCOMPARE(state.PaletteFolder, QDir::currentPath());
    QCOMPARE(state.Palette, PaletteOfFile(PaletteFileBytes(paletteSeed)));
    QCOMPARE(state.ColorMap, ColorMapOfFile(ColorMapFileBytes(colorMapSeed)));
    QVERIFY(started.toolkit.messages().isEmpty());
    QCOMPARE(ShownCaption(started.editor.main()),
             palette + " & " + colorMap + " / Tintory Version 0.77 beta");
    // Opened as File > Open opens: one step to undo, nothing unsaved.
    QCOMPARE(MenuEntry(started.editor.main(), "edit_undo")->text(), QString("&Undo Open"));
    QVERIFY(!started.editor.main().document().hasUnsavedChanges());
}

void EditorCommandLineTest::anArchiveOpensItsPairsDialog() {
    EditorWithArguments started({"LEVEL.GOB", "SECBASE.PAL"});
    QTRY_VERIFY(OpenDialogOfType<ArchiveOpen>());
    ArchiveOpen* dialog = OpenDialogOfType<ArchiveOpen>();
    QVERIFY(dialog->isVisible());
    // The main window is disabled while the dialog is open, so the document cannot be edited under
    // it.
    QVERIFY(!started.editor.main().isEnabled());
    QCOMPARE(dialog->findChild<QListWidget*>("PaletteEntries")->count(), 1);
    QCOMPARE(dialog->findChild<QListWidget*>("PaletteEntries")->item(0)->text(),
             QString("ARC.PAL"));
    QCOMPARE(dialog->findChild<QListWidget*>("ColorMapEntries")->item(0)->text(),
             QString("ARC.CMP"));
    QCOMPARE(started.editor.state.PaletteFileName, QString("Untitled.PAL"));
    dialog->close();
}

void EditorCommandLineTest::aFileThatCannotBeOpenedIsReportedAndTheWindowStays_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // with the file for %1
    QTest::addColumn<QString>("file");
    // The short palette is the one row with true: its fault shows only in the reading, where the
    // message carries the full path. The other rows expect the name as it was typed.
    QTest::addColumn<bool>("inFolder"); // named with its folder, as a load names it
    QTest::newRow("a missing palette")
        << QStringList{"MISSING.PAL"} << "Cannot read \"%1\": the file does not exist."
        << "MISSING.PAL" << false;
    // One missing file holds back the other as well: SECBASE.PAL is there and whole, yet the
    // document must stay untitled.
    QTest::newRow("a missing file beside a pair")
        << QStringList{"SECBASE.PAL", "GONE.CMP"} << "Cannot read \"%1\": the file does not exist."
        << "GONE.CMP" << false;
    QTest::newRow("a folder") << QStringList{"."}
                              << "Cannot read \"%1\": it is a folder, not a file."
                              << "." << false;
    QTest::newRow("a FIFO") << QStringList{"PIPE.PAL"}
                            << "Cannot read \"%1\": it is not an ordinary file."
                            << "PIPE.PAL" << false;
    QTest::newRow("a short palette")
        << QStringList{"SHORT.PAL"}
        << "Cannot read \"%1\": the file is 767 bytes long, shorter than the 768 bytes of its "
           "format."
        << "SHORT.PAL" << true;
    // Reported here because nothing else was named; beside a palette the same file is passed over
    // in silence, as a row of namedFilesOpen checks.
    QTest::newRow("a file of another kind")
        << QStringList{"notes.txt"}
        << "Cannot open \"%1\": it is not a palette (.PAL), a colour map (.CMP) or a GOB archive."
        << "notes.txt" << false;
}

void EditorCommandLineTest::aFileThatCannotBeOpenedIsReportedAndTheWindowStays() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, file);
    QFETCH(bool, inFolder);
    EditorWithArguments started(arguments);
    // Waits for the event loop to try the files. Exactly one message is expected, even in the row
    // that names two files.
    QTRY_COMPARE(started.toolkit.messages().size(), 1);
    const MessageRequest& message = started.toolkit.messages()[0];
    QCOMPARE(message.title, QString("Error"));
    QCOMPARE(message.text, error.arg(inFolder ? Here(file) : file));
    QVERIFY(started.editor.main().isVisible());
    QVERIFY(started.editor.main().isEnabled());
    QCOMPARE(started.editor.state.PaletteFileName, QString("Untitled.PAL"));
    QCOMPARE(started.editor.state.ColorMap, ColorMap{});
    QVERIFY(!started.toolkit.endRequested());
}

void EditorCommandLineTest::theProgramAnswersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // what stdout contains
    QTest::addColumn<QString>("err");
    // Named as typed, not by the path it was started from.
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << "Usage: tintory [options] [--] [FILE...]\n"
                            << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Tintory Version 0.77 beta\n"
                               << "";
    // Status 2 marks a mistyped command line, while the lack of a display gives 1.
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2 << ""
                                       << "tintory: Unknown option 'bogus'.\n" + kUsageHint;
#ifdef Q_OS_LINUX
    // Said before Qt would abort on the missing X11 or Wayland server.
    const QString noDisplay =
        "tintory: no display: set DISPLAY or WAYLAND_DISPLAY, or run under xvfb-run\n";
    QTest::newRow("no display") << QStringList{} << 1 << "" << noDisplay;
    // A.PAL does not have to exist: the display is missed before any file is looked at, so the
    // error text is the same as without a name.
    QTest::newRow("no display, a file named") << QStringList{"A.PAL"} << 1 << "" << noDisplay;
#endif
}

void EditorCommandLineTest::theProgramAnswersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const RunResult result = RunEditorWithoutDisplay(arguments);
    QCOMPARE(result.status, status);
    QVERIFY2(out.isEmpty() ? result.out.isEmpty() : result.out.contains(out),
             qPrintable(result.out));
    // Compared in full, so a warning from Qt on stderr would fail the row as well.
    QCOMPARE(result.err, err);
}

void EditorCommandLineTest::aPlatformNamedOutrightStartsTheEditor() {
    QTemporaryDir folder;
    QProcess process;
    // Starts from the environment that makes the editor refuse and adds only the platform, so the
    // platform alone accounts for the different outcome.
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(TINTORY_EDITOR_PATH, {});
    // Still running its event loop after a while: it neither refused nor aborted.
    QVERIFY(process.waitForStarted());
    // Here the timeout is the wanted result: a refusal or an abort would end the process well
    // within the 1.5 seconds and make this true.
    const bool ended = process.waitForFinished(1500);
    // The editor does not end by itself, so it is killed and waited for before the check below,
    // which may leave the function.
    process.kill();
    process.waitForFinished();
    QVERIFY2(!ended, process.readAllStandardError().constData());
}

// Makes the QApplication that the windows need and runs the slots. The include after it brings in
// the meta-object code, needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(EditorCommandLineTest)
#include "EditorCommandLineTest.moc"
