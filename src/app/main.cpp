// The editor: the command line, the one shared state, the splash that starts
// everything, the files named on the command line, and the event loop.
#include "windows/Main.h"
#include "app/ParentConsole.h"
#include "document/storage/SystemFiles.h"
#include "windows/EditorCommandLine.h"
#include "windows/Intro.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

namespace {

// On Linux Qt picks the X11 or Wayland plugin from these variables and aborts
// when neither has a server. A platform named outright (QT_QPA_PLATFORM, such
// as offscreen) is the user's choice and is left to Qt.
bool DisplayIsMissing() {
#ifdef Q_OS_LINUX
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char** argv) {
    tintory::UseParentConsole();
    // From the start: a file size limit met by any write (the lock of an
    // archive, a save) is told as an error, never the end of the program.
    tintory::FailWritesBeyondSizeLimit();
    // Read before the window system is needed: --help and --version, and a
    // mistyped option, need no display.
    tintory::EditorCommandLine commandLine;
    {
        QCoreApplication reader(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        commandLine = tintory::ParseEditorCommandLine(QCoreApplication::arguments(), out, err);
    }
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    if (DisplayIsMissing()) {
        std::fputs("tintory: no display: set DISPLAY or WAYLAND_DISPLAY, or run under xvfb-run\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    // The names under which the dialogs keep their values (QSettings).
    QApplication::setOrganizationName("Tintory");
    QApplication::setApplicationName("Tintory");
    tintory::GlobalModule state;
    tintory::Intro intro(state);
    intro.load();
    tintory::OpenCommandLineFiles(*intro.mainWindow(), commandLine.files);
    return app.exec();
}
