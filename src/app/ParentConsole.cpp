#include "app/ParentConsole.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <cstdio>
#include <windows.h>
#endif

namespace tintory {

#ifdef Q_OS_WIN
namespace {

// Whether the program was given somewhere to write this output: a file, a pipe
// or a console handed down.
bool HasOutput(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void UseParentConsole() {
    const bool hasOut = HasOutput(STD_OUTPUT_HANDLE);
    const bool hasErr = HasOutput(STD_ERROR_HANDLE);
    if ((hasOut && hasErr) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!hasOut)
        std::freopen("CONOUT$", "w", stdout);
    if (!hasErr)
        std::freopen("CONOUT$", "w", stderr);
}
#else
void UseParentConsole() {}
#endif

} // namespace tintory
