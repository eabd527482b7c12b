#include "document/archive/ArchiveLock.h"

#include "document/storage/FileBytes.h"
#include "document/storage/FileIdentity.h"
#include "document/storage/SystemFiles.h"

#include <QCoreApplication>
#include <cerrno>
#include <thread>

namespace tintory {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kPoll{20};
// The most of a lock file shown in a message: it could hold anything.
constexpr int kLongestHolder = 60;

// Who holds the lock, as the holder wrote it: its first line, printable
// characters only; empty when the file says nothing readable.
QString Holder(const QString& lockPath) {
    QString error;
    const auto bytes = ReadOrdinaryFilePrefix(lockPath, 0, kLongestHolder, error);
    if (!bytes)
        return {};
    QString holder;
    for (const QChar c : QString::fromUtf8(bytes->left(bytes->indexOf('\n'))))
        if (c.isPrint())
            holder += c;
    return holder.trimmed();
}

void WriteHolder(int descriptor) {
    QString holder = QString::number(CurrentProcessId());
    if (!QCoreApplication::applicationName().isEmpty())
        holder += " (" + QCoreApplication::applicationName() + ")";
    const QByteArray line = (holder + "\n").toUtf8();
    // Only what the message of a program waiting in vain shows: a failure here
    // costs no more than a plainer message.
    ReplaceFileContent(descriptor, line);
}

QString HeldElsewhere(const QString& lockPath) {
    const QString holder = Holder(lockPath);
    const QString who = holder.isEmpty() ? "another program" : "process " + holder;
    return QString("the archive is being changed by another program: %1 has held its lock "
                   "\"%2\" for more than %3 seconds")
        .arg(who, lockPath, QString::number(ArchiveLockWait().count() / 1000.0));
}

} // namespace

QString ArchiveLockPath(const QString& archivePath) {
    return WhereNameLeads(archivePath) + ".lock";
}

std::unique_ptr<ArchiveLock> ArchiveLock::Take(const QString& archivePath, QString& reason) {
    const QString lockPath = ArchiveLockPath(archivePath);
    // Never through a link, and never a FIFO or a device. A lock file that
    // another user made in a shared folder is locked through a descriptor
    // for reading, which is all a lock needs.
    int descriptor = OpenLockFile(lockPath);
    if (descriptor < 0 && errno == EACCES)
        descriptor = OpenWithoutFollowing(lockPath);
    if (descriptor < 0) {
        reason = QString("its lock \"%1\" cannot be opened: %2").arg(lockPath, SystemReason(errno));
        return nullptr;
    }
    // A lock file of more than one name could be another file's second name:
    // its holder's line would be written into that file.
    const FileFacts facts = FactsOfDescriptor(descriptor);
    if (!facts.isOrdinary || facts.links != 1) {
        CloseDescriptor(descriptor);
        reason = QString("its lock \"%1\" is %2")
                     .arg(lockPath, facts.isOrdinary ? "a file of more than one name (a hard link)"
                                                     : "not an ordinary file");
        return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + ArchiveLockWait();
    while (const int error = TryLockFile(descriptor)) {
        if (error != EWOULDBLOCK) {
            CloseDescriptor(descriptor);
            reason =
                QString("its lock \"%1\" cannot be taken: %2").arg(lockPath, SystemReason(error));
            return nullptr;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            CloseDescriptor(descriptor);
            reason = HeldElsewhere(lockPath);
            return nullptr;
        }
        std::this_thread::sleep_for(kPoll);
    }
    // Only a lock file of the user's own is written into.
    if (facts.ownedByUser)
        WriteHolder(descriptor);
    return std::unique_ptr<ArchiveLock>(new ArchiveLock(descriptor));
}

ArchiveLock::~ArchiveLock() {
    CloseDescriptor(descriptor_); // closing the only descriptor releases the lock
}

} // namespace tintory
