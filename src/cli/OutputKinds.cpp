/*
 * Decides before a write whether the target may take a file of the given kind, first by the
 * target's name and then, for an archive entry, by the bytes it holds now. The result carries a
 * refusal already printed, the entry about to be replaced, or neither. A pair command runs the
 * same check on both of its outputs and gathers the replaced entries, which the Say functions then
 * report on stderr.
 */
#include "cli/OutputKinds.h"

#include "cli/CliMessages.h"
#include "cli/StandardStreams.h"
#include "document/archive/EntryNames.h"
#include "document/archive/NamedFiles.h"
#include "document/storage/FileBytes.h"

namespace tintory::cli {

namespace {

// Appended to a sentence left without its full stop, so it brings the semicolon and the end
// itself.
const QString kForceAdvice = "; nothing was written (--force writes it all the same).";

} // namespace

QCommandLineOption ForceOption() {
    return QCommandLineOption(
        "force", "Write even a file named like another kind of file (a texture as X.png, a "
                 "palette as NAME.LEV) or an archive entry that holds another kind.");
}

bool ForceIsSet(const QCommandLineParser& parser) {
    // The name must match the one in ForceOption, and that option must have been added to the
    // parser.
    return parser.isSet("force");
}

OutputCheck CheckOutputKind(const QString& command, const QString& path, KindOfFile kind,
                            bool force, CliIo& io) {
    OutputCheck check;
    if (IsStandardStream(path))
        return check;
    if (!force)
        if (const auto misnamed = MisnamedKind(NameWithoutFolder(path), kind)) {
            check.refusal = FileFailure(
                command,
                QString("Cannot write \"%1\": it would be %2").arg(path, *misnamed) + kForceAdvice,
                io);
            return check;
        }
    const std::optional<ArchiveEntryPath> entry = SplitArchiveEntryPath(path);
    if (!entry)
        return check;
    QString missing;
    // A failed read counts as nothing to replace: the message in missing is dropped and the write
    // may go ahead.
    const std::optional<QByteArray> held = ReadFilePrefix(path, 0, kKindOfContentSpan, missing);
    if (!held)
        return check;
    // Set before the content is compared, so a refusal can come with replacing filled in; callers
    // must look at refusal first.
    check.replacing = entry;
    const std::optional<KindOfFile> heldKind = KindOfContent(*held);
    // Content of no recognised kind is not refused. With a palette to write, an entry recognised
    // as a colour map is refused, but one that holds a palette passes.
    if (!force && heldKind && *heldKind != kind)
        check.refusal =
            FileFailure(command,
                        QString("Cannot write \"%1\": the entry holds %2, which %3 "
                                "would replace")
                                .arg(path, KindOfFileName(*heldKind), KindOfFileName(kind)) +
                            kForceAdvice,
                        io);
    return check;
}

std::optional<PairOutputChecks> CheckPairOutputs(const QString& command, const QStringList& paths,
                                                 bool force, CliIo& io) {
    // An empty list means both outputs may be written and replace no entry; only nullopt means
    // refused. The paths must number at least four.
    PairOutputChecks replacing;
    const std::pair<QString, KindOfFile> outputs[] = {{paths[2], KindOfFile::GamePalette},
                                                      {paths[3], KindOfFile::ColorMap}};
    for (const auto& [path, kind] : outputs) {
        const OutputCheck check = CheckOutputKind(command, path, kind, force, io);
        // The first refusal ends the check, so a refused palette leaves the colour map path
        // unchecked and one message printed.
        if (check.refusal)
            return std::nullopt;
        if (check.replacing)
            replacing.push_back(*check.replacing);
    }
    return replacing;
}

void SayReplacedEntries(const QString& command, const PairOutputChecks& entries, CliIo& io) {
    for (const ArchiveEntryPath& entry : entries)
        SayReplacedEntry(command, entry, io);
}

void SayReplacedEntry(const QString& command, const ArchiveEntryPath& entry, CliIo& io) {
    io.err << "tintory-cli " << command << ": "
           << ShownText(QString("replaced %1 in %2").arg(entry.entry, entry.archive)) << "\n";
    io.err.flush();
}

} // namespace tintory::cli
