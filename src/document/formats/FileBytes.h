#pragma once
// Whole-file reads and writes shared by every file format of the document.
// Reads open ordinary files only (never a FIFO or a device, which could block
// or never end) and never create or change a file. A write replaces a file
// only when the new one is complete on disk; a target that exists and is not
// an ordinary file is refused. Errors name the file and the reason.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QSaveFile;

namespace tintory {

// The outcome of one file operation: empty on success, else the error text.
using FileError = std::optional<QString>;

// Reads at most `readLimit` bytes from the start of a file; refuses a missing
// file, a folder, anything that is not an ordinary file, an unreadable file and
// one shorter than `minimumSize`.
std::optional<QByteArray> ReadFilePrefix(const QString& path, qint64 minimumSize, qint64 readLimit,
                                         QString& error);

// A new file content waiting to replace the file at a path. prepare() writes
// the bytes to a temporary file beside the target, flushed to the disk and
// checked; commit() then puts it in place with one rename. A write that is
// never committed leaves the old file byte for byte and no temporary file.
class PreparedWrite {
public:
    // `path` is followed through links: the file the name leads to is replaced,
    // not the link.
    explicit PreparedWrite(const QString& path);
    ~PreparedWrite();
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;

    const QString& path() const { return path_; }
    FileError prepare(const QByteArray& bytes);
    // Only after a successful prepare().
    FileError commit();

private:
    FileError failure(const QString& reason);

    QString path_;
    std::unique_ptr<QSaveFile> file_;
};

// Writes `bytes` as the whole new content of a file: either the complete new
// file replaces the old one or the old one stays.
FileError WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace tintory
