/*
 * Compares every output with the inputs, pair by pair, and stops at the first pair where writing
 * would destroy something the command reads. Collision decides one pair and words the reason;
 * RefuseOutputOverInput skips standard streams, prints that reason and returns the exit status.
 */
#include "cli/OutputOverInput.h"

#include "cli/CliMessages.h"
#include "cli/StandardStreams.h"
#include "document/archive/ArchivePaths.h"
#include "document/storage/FileIdentity.h"

namespace tintory::cli {

namespace {

QString KindName(FileKind kind) {
    switch (kind) {
    case FileKind::Palette:
        return "palette";
    case FileKind::ColorMap:
        return "colour map";
    case FileKind::Picture:
        return "picture";
    case FileKind::PaintProgramPalette:
        return "paint program's palette";
    case FileKind::RampValues:
        return "headlight ramp values";
    case FileKind::Texture:
        return "texture";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

// Why writing `output` would wrongly replace `input`; nothing when it would not.
std::optional<QString> Collision(const KindedFile& input, const KindedFile& output) {
    if (input.path.isEmpty() || !NamesMeet(output.path, input.path))
        return std::nullopt;
    const auto entry = SplitArchiveEntryPath(input.path);
    // The names meet, yet only the input names an entry, as with input A.GOB:X.PAL and output
    // A.GOB. This must come before the comparison of kinds, or a palette read from the archive
    // could replace all of it.
    if (entry && !SplitArchiveEntryPath(output.path))
        return QString("Cannot write \"%1\": it is the archive \"%2\" is read from, and the %3 "
                       "would replace the whole archive; nothing was written.")
            .arg(output.path, input.path, KindName(output.kind));
    // Equal kinds may share a file, which is what allows rewriting in place.
    if (input.kind == output.kind)
        return std::nullopt;
    return QString("Cannot write \"%1\": it leads to the %2 \"%3\" the command reads, which the "
                   "%4 would replace; nothing was written.")
        .arg(output.path, KindName(input.kind), input.path, KindName(output.kind));
}

} // namespace

std::optional<int> RefuseOutputOverInput(const QString& command, const QList<KindedFile>& inputs,
                                         const QList<KindedFile>& outputs, CliIo& io) {
    // "-", standard input or output, is no file: a pipe cannot be replaced.
    for (const KindedFile& output : outputs)
        for (const KindedFile& input : inputs) {
            // Only this pair is skipped; the other inputs and outputs are still compared.
            if (IsStandardStream(input.path) || IsStandardStream(output.path))
                continue;
            if (const auto reason = Collision(input, output))
                return FileFailure(command, *reason, io);
        }
    return std::nullopt;
}

} // namespace tintory::cli
