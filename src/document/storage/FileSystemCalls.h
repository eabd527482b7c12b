#pragma once
// The system calls of the safe read and write that a test can replace, to
// see failures no disk gives on demand: a sync that fails (as on a network
// disk or a full quota, where the error shows only then), a file the
// superuser cannot read, an archive cut short while it is read, a system
// without an in-kernel copy. The program itself never replaces them; their
// own versions are those of SystemFiles.h.

#include <QString>
#include <QtGlobal>

namespace tintory {

struct FileSystemCalls {
    int (*openForReading)(const QString& path); // a descriptor, or -1 with errno
    int (*syncFile)(int descriptor);            // 0, or -1 with errno
    // Reads at an offset (pread()): the bytes read, or -1 with errno.
    qint64 (*readAt)(int descriptor, void* buffer, qint64 length, qint64 offset);
    // Copies from `offset` of `from` to the current position of `to` in the
    // kernel: copy_file_range() on Linux; elsewhere it fails with ENOSYS.
    qint64 (*copyRange)(int from, qint64 offset, int to, qint64 length);
};

// The calls in use; a test may swap an entry and must put it back.
FileSystemCalls& ActiveFileSystemCalls();

} // namespace tintory
