#pragma once
// The check, before a command writes a file, that the file keeps its kind: a
// texture is not written as X.png, nor a palette over an archive's level,
// unless --force says so; and the line that says an archive entry was replaced.

#include "cli/CliCommand.h"
#include "document/archive/ArchivePaths.h"
#include "document/formats/FileKinds.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tintory::cli {

// --force, which every command that writes takes.
QCommandLineOption ForceOption();
bool ForceIsSet(const QCommandLineParser& parser);

// What writing a file of `kind` to `path` may go on to do.
struct OutputCheck {
    std::optional<int> refusal;                // the exit status of a refusal, printed
    std::optional<ArchiveEntryPath> replacing; // the archive entry the write replaces
};

// Refuses, unless `force`, a file of `kind` named with another kind's
// extension, and for an existing archive entry also one whose content is
// another kind's. "-" (standard output) is never refused.
OutputCheck CheckOutputKind(const QString& command, const QString& path, KindOfFile kind,
                            bool force, CliIo& io);

// CheckOutputKind for the palette paths[2] and the colour map paths[3] a pair
// command writes: the entries they replace, or nothing, the refusal printed.
using PairOutputChecks = std::vector<ArchiveEntryPath>;
std::optional<PairOutputChecks> CheckPairOutputs(const QString& command, const QStringList& paths,
                                                 bool force, CliIo& io);
void SayReplacedEntries(const QString& command, const PairOutputChecks& entries, CliIo& io);

// "tintory-cli COMMAND: replaced NAME in ARCHIVE" on stderr, the archive's
// name as it was given.
void SayReplacedEntry(const QString& command, const ArchiveEntryPath& entry, CliIo& io);

} // namespace tintory::cli
