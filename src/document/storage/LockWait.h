#pragma once
// How long a program waits for another that holds a lock it needs: the lock
// of an archive being rewritten, or the records of a commit of several files
// still being put in place. 5 seconds unless a test sets it otherwise.

#include <chrono>

namespace tintory {

std::chrono::milliseconds ArchiveLockWait();
void SetArchiveLockWait(std::chrono::milliseconds wait);

} // namespace tintory
