#pragma once
// The id of a process that has run and ended, for names a killed program
// would have left behind: no process of that id runs any more (until the
// system gives the id again, long after a test).

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintory::testing {

// -1 when no process could be started.
inline pid_t EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    if (child < 0 || ::waitpid(child, nullptr, 0) != child)
        return -1;
    return child;
}

} // namespace tintory::testing
