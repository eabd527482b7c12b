#pragma once
// Whole-file reads and writes shared by every file format of the document:
// reads never create or change a file, and a write replaces a file only when
// the new one is complete. Errors name the file and the reason.

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintory {

// The outcome of one file operation: empty on success, else the error text.
using FileError = std::optional<QString>;

// Reads at most `readLimit` bytes from the start of a file; refuses a missing
// file, a folder, an unreadable file and one shorter than `minimumSize`.
std::optional<QByteArray> ReadFilePrefix(const QString& path, qint64 minimumSize, qint64 readLimit,
                                         QString& error);

// Writes `bytes` as the whole new content of a file: either the complete new
// file replaces the old one or the old one stays.
FileError WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace tintory
