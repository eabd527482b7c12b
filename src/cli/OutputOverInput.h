#pragma once
// The one check, before any command writes, that an output replaces none of
// its inputs by mistake: a file may be rewritten in place only by a file of
// its own kind (a palette by a palette), and never may the archive an input
// was read from be replaced by one file.

#include "cli/CliCommand.h"

#include <QList>
#include <QString>
#include <optional>

namespace tintory::cli {

// What a file named on the command line holds.
enum class FileKind { Palette, ColorMap, Picture, PaintProgramPalette, RampValues, Texture };

struct KindedFile {
    QString path;
    FileKind kind;
};

// Refuses, printing "tintory-cli COMMAND: ..." with both names, an output that
// leads to an input (the same name, a link, a hard link; ArchivePathsTest has
// the archive entries) of another kind, or that is the archive file an input
// is an entry of. Returns the exit status of the refusal; nothing when every
// output may be written. An empty path (an input not given) and "-" (a
// standard stream) meet nothing.
std::optional<int> RefuseOutputOverInput(const QString& command, const QList<KindedFile>& inputs,
                                         const QList<KindedFile>& outputs, CliIo& io);

} // namespace tintory::cli
