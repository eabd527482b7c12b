#include "document/storage/PreparedFile.h"

#include "document/storage/CommitRecord.h"
#include "document/storage/DescriptorIo.h"
#include "document/storage/FileSystemCalls.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace tintory {

namespace {

// Whether a prepared file's name says it was left by a write that ended
// without putting it in place: one of this process (whose writes run one at a
// time) or of a process no longer running.
bool IsLeftBehind(const QString& rest, bool ownToo) {
    const int dash = int(rest.indexOf('-'));
    bool ok = false;
    const qint64 pid = rest.left(dash).toLongLong(&ok);
    if (dash <= 0 || !ok || pid <= 0)
        return false;
    return (ownToo && pid == CurrentProcessId()) || ProcessHasEnded(pid);
}

void RemovePreparedFilesLeftBeside(const QString& target, bool ownToo) {
    const QString prefix = PreparedNamePrefix(target);
    const QFileInfo info(prefix);
    const QString namePrefix = info.fileName();
    const QStringList names =
        QDir(info.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.startsWith(namePrefix) && IsLeftBehind(name.mid(namePrefix.size()), ownToo))
            RemoveFile(QDir(info.path()).filePath(name));
    }
}

} // namespace

int CreatePreparedFile(const QString& namedAfter, QString& name) {
    const QString prefix = PreparedNamePrefix(namedAfter);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + QString::number(CurrentProcessId()) + "-" +
               QString::number(QRandomGenerator::global()->generate(), 36);
        const int descriptor = CreateNewFile(name);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

PreparedFile::PreparedFile(const QString& target, const QString& namedAfter)
    : target_(target), namedAfter_(namedAfter.isEmpty() ? target : namedAfter) {}

PreparedFile::~PreparedFile() {
    if (!prepared_.isEmpty())
        RemoveFile(prepared_);
}

FileReason PreparedFile::prepare(const QByteArray& bytes) {
    return prepare([&bytes](int descriptor) -> FileReason {
        if (const int error = WriteAllBytes(descriptor, bytes))
            return SystemReason(error);
        return std::nullopt;
    });
}

FileReason PreparedFile::prepare(const ContentWriter& write) {
    // A write beyond the file size limit is to fail with the system's reason
    // ("File too large"), not end the program with the signal the system
    // sends by default, losing what it was saving.
    FailWritesBeyondSizeLimit();
    const bool exists = QFileInfo::exists(target_);
    if (exists && !IsWritable(target_))
        return QString("the file is not writable");
    const int descriptor = CreatePreparedFile(namedAfter_, prepared_);
    if (descriptor < 0) {
        const int error = errno;
        prepared_.clear();
        return SystemReason(error);
    }
    FileReason reason;
    if (exists && CopyPermissions(descriptor, target_) != 0)
        reason = SystemReason(errno);
    if (!reason)
        reason = write(descriptor);
    // Every byte is on the disk before the file can replace another; a file
    // system that cannot sync (EINVAL) has nothing more to give.
    if (!reason && ActiveFileSystemCalls().syncFile(descriptor) != 0 && errno != EINVAL)
        reason = SystemReason(errno);
    if (CloseDescriptor(descriptor) != 0 && !reason && errno != EINTR)
        reason = SystemReason(errno);
    if (reason) {
        RemoveFile(prepared_);
        prepared_.clear();
    }
    return reason;
}

FileReason PreparedFile::commit() {
    if (prepared_.isEmpty())
        return QString("nothing was prepared");
    if (FileReason reason = RenameFile(prepared_, target_))
        return reason;
    prepared_.clear();
    SyncFolderOf(target_);
    return std::nullopt;
}

FileReason RenameFile(const QString& from, const QString& to) {
    if (const QString reason = RenameOver(from, to); !reason.isEmpty())
        return reason;
    return std::nullopt;
}

void RemoveLeftPreparedFiles(const QString& target) {
    RemovePreparedFilesLeftBeside(target, true);
}

void RemovePreparedFilesOfEndedWriters(const QString& target) {
    RemovePreparedFilesLeftBeside(target, false);
}

} // namespace tintory
