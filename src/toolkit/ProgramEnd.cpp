#include "toolkit/ProgramEnd.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdlib>

namespace tintory {

namespace {

ProgramEndHandler& InstalledHandler() {
    static ProgramEndHandler handler;
    return handler;
}

} // namespace

void EndProgram() {
    if (const ProgramEndHandler& handler = InstalledHandler()) {
        handler();
        return;
    }
    // Leaving the event loops skips every close event: the windows are
    // destroyed with the application, not closed.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    else
        std::exit(0);
}

void SetProgramEndHandler(ProgramEndHandler handler) {
    InstalledHandler() = std::move(handler);
}

} // namespace tintory
