#pragma once
// "-" in place of a file name, so that commands pipe: an input named "-" is
// read from standard input, and -o - writes the result to standard output.
// Binary data is never written to a terminal, where it would only garble the
// screen.

#include "document/archive/NamedFiles.h"
#include "document/formats/ForeignFormats.h"
#include "document/storage/FileBytes.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintory::cli {

bool IsStandardStream(const QString& path);

// ReadGameFilePrefix, or for "-" the first `readLimit` bytes of standard
// input, refused as a file is when they are fewer than `minimumSize` or
// plainly of another format.
std::optional<QByteArray> ReadGameInput(const QString& path, GameFileKind kind, qint64 minimumSize,
                                        qint64 readLimit, QString& error);

// WriteWholeFile, or for "-" the bytes on standard output, refused when that
// is a terminal.
FileError WriteOutputBytes(const QString& path, const QByteArray& bytes);

} // namespace tintory::cli
