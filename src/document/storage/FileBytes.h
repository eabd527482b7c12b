#pragma once
// Whole-file reads and writes of ordinary files, shared by every file format
// of the document. Reads open ordinary files only (never a FIFO or a device,
// which could block or never end) and never create or change a file, except
// to settle a commit cut short (CommitJournal.h). A write replaces a file only
// when the new one is complete on disk; a target that exists and is not an
// ordinary file is refused. Errors name the file and the reason. Names are
// taken as they stand: NamedFiles.h reads ARCHIVE:NAME as an archive's entry.

#include "document/storage/PreparedFile.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace tintory {

// The outcome of one file operation: empty on success, else the error text.
using FileError = std::optional<QString>;

// "Cannot write "PATH": REASON."
QString WriteFailure(const QString& path, const QString& reason);
// "Cannot read "PATH": REASON."
QString ReadFailure(const QString& path, const QString& reason);
// The refusal of a file of `size` bytes, shorter than its format's `minimumSize`.
QString ShortFile(const QString& path, qint64 size, qint64 minimumSize);

// Reads at most `readLimit` bytes from the start of an ordinary file; refuses
// a missing file, a folder, anything that is not an ordinary file, an
// unreadable file and one shorter than `minimumSize`.
std::optional<QByteArray> ReadOrdinaryFilePrefix(const QString& path, qint64 minimumSize,
                                                 qint64 readLimit, QString& error);

// Opens an ordinary file for reading with the same refusals; the descriptor,
// or -1 with `error` naming the file and the reason.
int OpenOrdinaryFileForReading(const QString& path, QString& error);

// The new content of the ordinary file `path` leads to (followed through
// links; a name that leads round a loop of links, a folder or anything but an
// ordinary file is refused), prepared beside it: a commit cut short that
// involves it is settled first, and the temporary files killed writes to the
// same name left are removed. Nothing, with `reason` in the system's words,
// when it cannot be prepared.
std::unique_ptr<PreparedFile> PrepareOrdinaryFile(const QString& path, const ContentWriter& write,
                                                  QString& reason);

// Writes `bytes` as the whole new content of the ordinary file `path`: the
// complete new file replaces the old one, or the old one stays.
FileError WriteOrdinaryFile(const QString& path, const QByteArray& bytes);

} // namespace tintory
