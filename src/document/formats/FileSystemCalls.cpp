/*
 * Holds the one process-wide table of replaceable system calls, filled on first use.
 */
#include "document/formats/FileSystemCalls.h"

#include "document/formats/SystemFiles.h"

namespace tintory {

FileSystemCalls& ActiveFileSystemCalls() {
    static FileSystemCalls calls{OpenForReading, SyncDescriptor, ReadAtOffset, CopyInKernel};
    return calls;
}

} // namespace tintory
