#include "document/formats/FileSystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

namespace tintory {

namespace {

int OpenForReading(const char* path, int flags) {
    return ::open(path, flags);
}

} // namespace

FileSystemCalls& ActiveFileSystemCalls() {
    static FileSystemCalls calls{OpenForReading, ::fsync};
    return calls;
}

} // namespace tintory
