#include "document/storage/LockWait.h"

#include <atomic>

namespace tintory {

namespace {

// Read by worker threads too.
std::atomic<std::chrono::milliseconds::rep> gWaitMilliseconds{5000};

} // namespace

std::chrono::milliseconds ArchiveLockWait() {
    return std::chrono::milliseconds(gWaitMilliseconds.load());
}

void SetArchiveLockWait(std::chrono::milliseconds wait) {
    gWaitMilliseconds = wait.count();
}

} // namespace tintory
