#pragma once
// The lock every read-modify-write of a GOB archive holds from the read to the
// commit, so that two programs putting entries into one archive at once do not
// each write the archive as it was before the other's entry: the second waits
// for the first and then reads the archive with the first one's entry in it.
//
// The lock is an exclusive lock (TryLockFile) on a file beside the archive, named like it
// with ".lock" added (A.GOB.lock). Not the archive itself: a write replaces the
// archive by a rename, so a lock on the old file would say nothing about the
// new one. The lock file is never removed, since a program waiting for it would
// otherwise hold a lock on a file no longer there while a third one makes a new
// one. The holder writes its process id and its program's name into it, so
// that a program that has waited in vain can say who holds it. The system
// drops the lock when the holder ends, killed or not.

#include "document/storage/LockWait.h"

#include <QString>
#include <memory>

namespace tintory {

class ArchiveLock {
public:
    // Takes the lock of the archive `archivePath` (of the file its name leads
    // to, through links), waiting at most ArchiveLockWait(). Nothing, with
    // `reason` saying why (who holds it), when it cannot be had.
    static std::unique_ptr<ArchiveLock> Take(const QString& archivePath, QString& reason);
    ~ArchiveLock(); // releases the lock
    ArchiveLock(const ArchiveLock&) = delete;
    ArchiveLock& operator=(const ArchiveLock&) = delete;

private:
    explicit ArchiveLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

// The lock file of an archive: the file its name leads to, with ".lock" added.
QString ArchiveLockPath(const QString& archivePath);

} // namespace tintory
