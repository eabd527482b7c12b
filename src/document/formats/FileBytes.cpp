#include "document/formats/FileBytes.h"

#include "document/formats/FileIdentity.h"
#include "document/formats/FileSystemCalls.h"
#include "document/formats/GobArchive.h"
#include "document/formats/PairJournal.h"
#include "document/formats/PreparedFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintory {

namespace {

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

const char* const kNotOrdinary = "it is not an ordinary file";

// Opens an ordinary file for reading without ever waiting: a FIFO put in the
// file's place between the check and the open is refused too, not waited on.
int OpenOrdinaryFile(const QString& path, QString& reason) {
    const int descriptor = ActiveFileSystemCalls().openForReading(
        QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason = SystemReason(errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = kNotOrdinary;
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// At most `limit` bytes from the file's start. QIODevice::read(n) sets aside n
// bytes before it reads, so a small file read under a large limit (an
// archive's is 1 GiB) would hold that much address space, and fail where
// memory is not overcommitted: the reads are sized by what the file says it
// holds, plus one to see it end. A file whose size says nothing (those of /proc report 0) or
// that grows meanwhile is read on in pieces, up to the limit.
QByteArray ReadUpTo(QFile& file, qint64 limit) {
    constexpr qint64 kPiece = 64 * 1024;
    const qint64 told = file.size();
    // A file of 100 bytes asks for 101 first and gets 100; the next read comes back empty and ends
    // the loop.
    qint64 want = told > 0 ? told + 1 : kPiece;
    QByteArray bytes;
    while (bytes.size() < limit) {
        // The second bound keeps the result within `limit`: under a limit of 16 a longer file
        // gives 16 bytes in one read, and the loop ends without another.
        const QByteArray piece = file.read(std::min(want, limit - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
        want = kPiece;
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> ReadFilePrefix(const QString& path, qint64 minimumSize, qint64 readLimit,
                                         QString& error) {
    const auto entry = SplitArchiveEntryPath(path);
    if (!entry)
        return ReadOrdinaryFilePrefix(path, minimumSize, readLimit, error);
    const GobRead read = ReadGobArchive(entry->archive);
    if (!read.archive) {
        error = read.error;
        return std::nullopt;
    }
    const int at = read.archive->find(entry->entry);
    if (at < 0) {
        error = ReadFailure(path, QString("the archive has no entry \"%1\"").arg(entry->entry));
        return std::nullopt;
    }
    const QByteArray& bytes = read.archive->entries[at].bytes;
    if (bytes.size() < minimumSize) {
        error = ShortFile(path, bytes.size(), minimumSize);
        return std::nullopt;
    }
    return bytes.left(readLimit);
}

std::optional<QByteArray> ReadOrdinaryFilePrefix(const QString& path, qint64 minimumSize,
                                                 qint64 readLimit, QString& error) {
    SettleInterruptedPairCommit(WhereNameLeads(path));
    const QFileInfo info(path);
    if (!info.exists()) {
        error = ReadFailure(path, "the file does not exist");
        return std::nullopt;
    }
    if (info.isDir()) {
        error = ReadFailure(path, "it is a folder, not a file");
        return std::nullopt;
    }
    if (!info.isFile()) {
        error = ReadFailure(path, kNotOrdinary);
        return std::nullopt;
    }
    QString reason;
    const int descriptor = OpenOrdinaryFile(path, reason);
    if (descriptor < 0) {
        error = ReadFailure(path, reason);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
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

PreparedWrite::PreparedWrite(const QString& path) : path_(path) {}

// Defined here because the header only declares ArchiveLock, and the unique_ptr needs the whole
// type to delete it. Members go in reverse order of declaration, so file_ goes before lock_.
PreparedWrite::~PreparedWrite() = default;

FileError PreparedWrite::failure(const QString& reason) {
    file_.reset(); // removes the temporary file
    return WriteFailure(path_, reason);
}

FileError PreparedWrite::prepare(const QByteArray& bytes) {
    if (const auto entry = SplitArchiveEntryPath(path_))
        return prepareArchive(entry->archive, {{entry->entry, bytes}});
    return prepareFile(path_, bytes);
}

FileError PreparedWrite::prepareEntries(const ArchiveEntries& entries) {
    return prepareArchive(path_, entries);
}

FileError PreparedWrite::prepareArchive(const QString& archivePath, const ArchiveEntries& entries) {
    GobRead read = ReadGobArchive(archivePath);
    if (!read.archive)
        return QString("Cannot write \"%1\": %2").arg(path_, read.error);
    for (const auto& [name, content] : entries)
        read.archive->put({name, content});
    if (const QString problem = GobArchiveProblem(*read.archive); !problem.isEmpty())
        return QString("Cannot write \"%1\": %2.").arg(path_, problem);
    return prepareFile(archivePath, GobArchiveBytes(*read.archive));
}

FileError PreparedWrite::prepareFile(const QString& path, const QByteArray& bytes) {
    // The file a link leads to is replaced, not the link; a link still there
    // after the longest chain the system follows is a loop.
    const QString target = WhereNameLeads(path);
    if (QFileInfo(target).isSymLink())
        return failure(SystemReason(ELOOP));
    const QFileInfo existing(target);
    if (existing.isDir())
        return failure("it is a folder, not a file");
    if (existing.exists() && !existing.isFile())
        return failure(kNotOrdinary);
    SettleInterruptedPairCommit(target);
    RemoveLeftPreparedFiles(target);
    file_ = std::make_unique<PreparedFile>(target);
    if (const FileReason reason = file_->prepare(bytes))
        return failure(*reason);
    return std::nullopt;
}

FileError PreparedWrite::commit() {
    if (!file_)
        return failure("nothing was prepared");
    if (const FileReason reason = file_->commit())
        return failure(*reason);
    file_.reset();
    return std::nullopt;
}

FileError WriteWholeFile(const QString& path, const QByteArray& bytes) {
    PreparedWrite write(path);
    if (FileError error = write.prepare(bytes))
        return error;
    return write.commit();
}

} // namespace tintory
