// The editor: the one shared state, the splash that starts everything, and the
// event loop.
#include "windows/Intro.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The names under which the dialogs keep their values (QSettings).
    QApplication::setOrganizationName("Tintory");
    QApplication::setApplicationName("Tintory");
    tintory::GlobalModule state;
    tintory::Intro intro(state);
    intro.load();
    return app.exec();
}
