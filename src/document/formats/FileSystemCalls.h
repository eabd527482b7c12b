#pragma once
// The system calls of the safe read and write that a test can replace, to
// see failures no disk gives on demand: a sync that fails (as on a network
// disk or a full quota, where the error shows only then), a file the
// superuser cannot read. The program itself never replaces them.

#include <sys/types.h>

namespace tintory {

struct FileSystemCalls {
    int (*openForReading)(const char* path, int flags);
    int (*syncFile)(int descriptor);
};

// The calls in use; a test may swap an entry and must put it back.
FileSystemCalls& ActiveFileSystemCalls();

} // namespace tintory
