#include "document/formats/FileSystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tintory {

namespace {

int OpenForReading(const char* path, int flags) {
    return ::open(path, flags);
}

ssize_t CopyRange(int from, off_t offset, int to, size_t length) {
#ifdef __linux__
    loff_t at = offset;
    return ::copy_file_range(from, &at, to, nullptr, length, 0);
#else
    (void)from, (void)offset, (void)to, (void)length;
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace

FileSystemCalls& ActiveFileSystemCalls() {
    static FileSystemCalls calls{OpenForReading, ::fsync, ::pread, CopyRange};
    return calls;
}

} // namespace tintory
