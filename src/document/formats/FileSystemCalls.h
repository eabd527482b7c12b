#pragma once
// The system calls of the safe read and write that a test can replace, to
// see failures no disk gives on demand: a sync that fails (as on a network
// disk or a full quota, where the error shows only then), a file the
// superuser cannot read, an archive cut short while it is read, a system
// without an in-kernel copy. The program itself never replaces them.

#include <cstddef>
#include <sys/types.h>

namespace tintory {

struct FileSystemCalls {
    int (*openForReading)(const char* path, int flags);
    int (*syncFile)(int descriptor);
    // pread(): reads at an offset without moving the file's position.
    ssize_t (*readAt)(int descriptor, void* buffer, size_t length, off_t offset);
    // Copies from `offset` of `from` to the current position of `to` in the
    // kernel: copy_file_range() on Linux; elsewhere it fails with ENOSYS.
    ssize_t (*copyRange)(int from, off_t offset, int to, size_t length);
};

// The calls in use; a test may swap an entry and must put it back.
FileSystemCalls& ActiveFileSystemCalls();

} // namespace tintory
