/*
 * Reads the start of a file into memory and replaces a file's content in one step. Both functions
 * report a failure as a message ready to show, one through its parameter and one as its result,
 * and keep no state between calls.
 */
#include "document/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tintory {

std::optional<QByteArray> ReadFilePrefix(const QString& path, qint64 minimumSize, qint64 readLimit,
                                         QString& error) {
    QFile file(path);
    if (!file.exists()) {
        error = QString("Cannot read \"%1\": the file does not exist.").arg(path);
        return std::nullopt;
    }
    if (QFileInfo(path).isDir()) {
        error = QString("Cannot read \"%1\": it is a folder, not a file.").arg(path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QString("Cannot read \"%1\": %2.").arg(path, file.errorString());
        return std::nullopt;
    }
    // A file longer than the limit is no error: its rest is left unread. With a minimum of 0, an
    // empty file succeeds with no bytes.
    QByteArray bytes = file.read(readLimit);
    if (bytes.size() < minimumSize) {
        error = QString("Cannot read \"%1\": the file is %2 bytes long, shorter than the %3 "
                        "bytes of its format.")
                    .arg(path)
                    .arg(bytes.size())
                    .arg(minimumSize);
        return std::nullopt;
    }
    return bytes;
}

FileError WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString("Cannot write \"%1\": %2.").arg(path, file.errorString());
    // The order matters: a short write returns before commit(), so the temporary file is dropped
    // and the old content stays.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QString("Cannot write \"%1\": %2.").arg(path, file.errorString());
    return std::nullopt;
}

} // namespace tintory
