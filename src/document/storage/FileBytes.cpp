#include "document/storage/FileBytes.h"

#include "document/storage/CommitJournal.h"
#include "document/storage/FileIdentity.h"
#include "document/storage/SystemFiles.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

namespace tintory {

namespace {

// At most `limit` bytes from the file's start. QIODevice::read(n) sets aside n
// bytes before it reads, so a small file read under a large limit (an
// archive's is 1 GiB) would hold that much address space, and fail where
// memory is not overcommitted: the reads are sized by what the file says it
// holds, plus one to see it end. A file whose size says nothing (those of /proc report 0) or
// that grows meanwhile is read on in pieces, up to the limit.
QByteArray ReadUpTo(QFile& file, qint64 limit) {
    constexpr qint64 kPiece = 64 * 1024;
    const qint64 told = file.size();
    qint64 want = told > 0 ? told + 1 : kPiece;
    QByteArray bytes;
    while (bytes.size() < limit) {
        const QByteArray piece = file.read(std::min(want, limit - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
        want = kPiece;
    }
    return bytes;
}

} // namespace

QString ReadFailure(const QString& path, const QString& reason) {
    return QString("Cannot read \"%1\": %2.").arg(path, reason);
}

QString ShortFile(const QString& path, qint64 size, qint64 minimumSize) {
    return QString("Cannot read \"%1\": the file is %2 bytes long, shorter than the %3 bytes "
                   "of its format.")
        .arg(path)
        .arg(size)
        .arg(minimumSize);
}

int OpenOrdinaryFileForReading(const QString& path, QString& error) {
    if (const FileReason reason = SettleInterruptedCommit(WhereNameLeads(path))) {
        error = ReadFailure(path, *reason);
        return -1;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        error = ReadFailure(path, "the file does not exist");
        return -1;
    }
    if (info.isDir()) {
        error = ReadFailure(path, "it is a folder, not a file");
        return -1;
    }
    if (!info.isFile()) {
        error = ReadFailure(path, kNotOrdinaryFile);
        return -1;
    }
    QString reason;
    const int descriptor = OpenExistingOrdinaryFile(path, reason);
    if (descriptor < 0)
        error = ReadFailure(path, reason);
    return descriptor;
}

std::optional<QByteArray> ReadOrdinaryFilePrefix(const QString& path, qint64 minimumSize,
                                                 qint64 readLimit, QString& error) {
    const int descriptor = OpenOrdinaryFileForReading(path, error);
    if (descriptor < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        CloseDescriptor(descriptor);
        error = ReadFailure(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = ReadUpTo(file, readLimit);
    if (bytes.size() < minimumSize) {
        error = ShortFile(path, bytes.size(), minimumSize);
        return std::nullopt;
    }
    return bytes;
}

QString WriteFailure(const QString& path, const QString& reason) {
    return QString("Cannot write \"%1\": %2.").arg(path, reason);
}

std::unique_ptr<PreparedFile> PrepareOrdinaryFile(const QString& path, const ContentWriter& write,
                                                  QString& reason) {
    // The file a link leads to is replaced, not the link; a link still there
    // after the longest chain the system follows is a loop.
    const QString target = WhereNameLeads(path);
    const QFileInfo existing(target);
    if (existing.isSymLink())
        reason = SystemReason(ELOOP);
    else if (existing.isDir())
        reason = "it is a folder, not a file";
    else if (existing.exists() && !existing.isFile())
        reason = kNotOrdinaryFile;
    else if (const FileReason waited = SettleInterruptedCommit(target))
        reason = *waited;
    if (!reason.isEmpty())
        return nullptr;
    RemoveLeftPreparedFiles(target);
    auto file = std::make_unique<PreparedFile>(target);
    if (const FileReason failed = file->prepare(write)) {
        reason = *failed;
        return nullptr;
    }
    return file;
}

FileError WriteOrdinaryFile(const QString& path, const QByteArray& bytes) {
    QString reason;
    const auto file = PrepareOrdinaryFile(
        path,
        [&bytes](int descriptor) -> FileReason {
            if (const int error = WriteAllBytes(descriptor, bytes))
                return SystemReason(error);
            return std::nullopt;
        },
        reason);
    if (!file)
        return WriteFailure(path, reason);
    if (const FileReason failed = file->commit())
        return WriteFailure(path, *failed);
    return std::nullopt;
}

} // namespace tintory
