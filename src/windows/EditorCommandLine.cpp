/*
 * Sorts the program's arguments into one of two results: an exit status, with the text already
 * written to the caller's streams, or the list of files to open. The caller tests the status
 * first, then passes the files on once the editor's window exists. Opening them is only queued
 * here and happens in the event loop.
 */
#include "windows/EditorCommandLine.h"

#include "document/model/DocumentState.h"
#include "windows/commands/DocumentDrop.h"
#include "windows/context/EditorContext.h"

#include <QWidget>

#include <QCommandLineParser>
#include <QTextStream>
#include <QTimer>

namespace tintory {

EditorCommandLine ParseEditorCommandLine(const QStringList& arguments, QTextStream& out,
                                         QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Tintory, the editor of the palette and colour map files "
                                     "of Dark Forces.");
    // "-platform" is the unknown option "platform", not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument("FILE",
                                 "A palette (.PAL), a colour map (.CMP), a pair of them, or a GOB "
                                 "archive, to open; ARCHIVE:NAME names an entry of an archive. "
                                 "Every word after -- is a file, even one that starts with a "
                                 "dash.",
                                 "[--] [FILE...]");

    EditorCommandLine result;
    // parse() reports failure by its result, where process() would end the program itself. Errors
    // come first, so "--help --bogus" gives status 2, and help wins over version.
    if (!parser.parse(arguments)) {
        err << "tintory: " << parser.errorText() << "\n"
            << "Run 'tintory --help' for the usage.\n";
        result.exitStatus = kCommandLineUsageError;
    } else if (parser.isSet(help)) {
        // Qt names the program by the path it was started by: the help names
        // it as it is typed.
        QString text = parser.helpText();
        const QString program = arguments.value(0);
        // An empty program name would be found at position 0 and put "tintory" before the whole
        // text, hence the -1.
        if (const qsizetype at = program.isEmpty() ? -1 : text.indexOf(program); at >= 0)
            text.replace(at, program.size(), "tintory");
        out << text;
        result.exitStatus = kCommandLineDone;
    } else if (parser.isSet(version)) {
        out << StandardVersionText() << "\n";
        result.exitStatus = kCommandLineDone;
    } else {
        result.files = parser.positionalArguments();
    }
    return result;
}

void OpenCommandLineFiles(EditorContext& editor, const QStringList& files) {
    if (files.isEmpty())
        return;
    // The lambda copies the list but only refers to `editor`, which must outlive the wait;
    // destroying the window first cancels the call.
    QTimer::singleShot(0, &editor.window(), [&editor, files] { OpenDocumentFiles(editor, files); });
}

} // namespace tintory
