#pragma once
// Files handed over as a game palette or colour map that are plainly something
// else. Game files carry no signature, but their bytes are small (a palette's
// are 0..63), so a file that starts with a text signature, a PNG's or a GOB
// archive's magic or a BM texture's header is known for what it is and refused
// with advice, before its bytes are taken for colours. Any other file is read
// as it always was.

#include "document/archive/NamedFiles.h"
#include "document/storage/FileBytes.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintory {

// What a file is read as.
enum class GameFileKind { Palette, ColorMap };

// The refusal for the file at `path` given as `kind` when its first bytes
// `start` show another format: "NAME is a JASC palette, not a game palette:
// use Import palette (tintory-cli import)" and the like, NAME the file's name.
// Nothing for a file of no format known here.
std::optional<QString> ForeignFormatRefusal(const QString& path, const QByteArray& start,
                                            GameFileKind kind);

// ReadFilePrefix for a game file of `kind`, refusing a file plainly of another
// format (ForeignFormatRefusal), long enough or not, with its advice.
std::optional<QByteArray> ReadGameFilePrefix(const QString& path, GameFileKind kind,
                                             qint64 minimumSize, qint64 readLimit, QString& error);

} // namespace tintory
