#pragma once
// The editor's command line:
//   tintory [FILE...]       opens the files once the main window is shown, as a
//                           drop of them does (OpenDocumentFiles): a palette, a
//                           colour map or both as a pair, or a GOB archive's pairs
//   tintory --help | -h     prints the usage
//   tintory --version | -v  prints the version text
// "--" ends the options, for a file whose name starts with "-". Reading the
// command line needs a QCoreApplication but no window system, so main() reads
// it before it makes the QApplication: --help, --version and a mistyped option
// work without a display.

#include "document/model/GlobalModule.h"

#include <QStringList>
#include <optional>

class QTextStream;

namespace tintory {

class EditorContext;

// Exit statuses of a command line that ends the program at once.
constexpr int kCommandLineDone = 0;
constexpr int kCommandLineUsageError = 2;

struct EditorCommandLine {
    QStringList files;             // to open, in the order given
    std::optional<int> exitStatus; // the program ends at once with this status
};

// Reads `arguments` (the program's name first). --help and --version print to
// `out` and end the program with 0; an unknown option or an option given a
// value prints the reason and a hint to `err` and ends it with 2.
EditorCommandLine ParseEditorCommandLine(const QStringList& arguments, QTextStream& out,
                                         QTextStream& err);

// Opens `files` on the main window once the event loop runs, so that the window
// is on the screen before any question or error about them.
void OpenCommandLineFiles(EditorContext& editor, const QStringList& files);

} // namespace tintory
