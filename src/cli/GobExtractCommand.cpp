// tintory-cli gob extract: writes entries of an archive into a folder, each
// through the safe write. An archive is outside input, so every entry to be
// written is checked first: its name must be a plain file name, no two may
// share a file, and no target may be a link or anything but an ordinary file,
// so nothing is ever written outside the folder, nor over the archive itself.
// One refusal writes nothing. Entries are read one at a time, by their offset,
// as they are written.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/GobCommands.h"
#include "cli/StandardStreams.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/EntryNames.h"
#include "document/archive/GobDirectory.h"
#include "document/archive/NamedFiles.h"
#include "document/storage/FileIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace tintory::cli {

namespace {

// The places of the entries named in `names` (without regard to case), or all
// of them when none is named; each missing name is a line on stderr and gives
// nothing.
std::optional<QList<int>> ChosenEntries(const GobDirectory& archive, const QString& path,
                                        const QStringList& names, CliIo& io) {
    QList<int> chosen;
    if (names.isEmpty()) {
        for (int i = 0; i < archive.entries.size(); ++i)
            chosen.append(i);
        return chosen;
    }
    QSet<int> taken;
    bool missing = false;
    for (const QString& name : names) {
        const int at = archive.find(name);
        if (at < 0) {
            FileFailure("gob",
                        QString("The archive \"%1\" holds no entry named \"%2\".")
                            .arg(path, ShownEntryName(name)),
                        io);
            missing = true;
        } else if (!taken.contains(at)) {
            taken.insert(at);
            chosen.append(at);
        }
    }
    if (missing)
        return std::nullopt;
    return chosen;
}

// Why the entry `name` of the archive `archivePath` cannot be written into `folder`;
// empty when it can.
QString TargetProblem(const QString& name, const QString& archivePath, const QDir& folder,
                      QSet<QString>& targets) {
    if (const QString problem = EntryNameProblem(name); !problem.isEmpty())
        return problem;
    // Two names that differ only in case are one file where case is not told apart.
    if (targets.contains(name.toCaseFolded()))
        return "another entry to extract has the same name";
    targets.insert(name.toCaseFolded());
    const QFileInfo target(folder.filePath(name));
    if (target.isSymLink())
        return QString("\"%1\" is a link").arg(target.filePath());
    if (target.exists() && !target.isFile())
        return QString("\"%1\" is not an ordinary file").arg(target.filePath());
    // An entry named like the archive, extracted beside it, would replace it.
    if (NamesMeet(target.filePath(), archivePath))
        return QString("\"%1\" is the archive itself").arg(target.filePath());
    return {};
}

} // namespace

int RunGobExtract(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"ARCHIVE", "The GOB archive to read."},
        {"NAME", "The entries to extract, without regard to case; all when none is named.", true,
         true}};
    parser.setApplicationDescription(
        "Write the entries NAME of ARCHIVE, or all of them, byte for byte as files of the same "
        "names into FOLDER, which must exist (and is always a folder, whatever its name "
        "holds). An entry whose name is not a plain file name, or "
        "whose file in FOLDER exists as a link or as anything but an ordinary file, is refused, "
        "and so is one whose file would be ARCHIVE itself; then nothing is written. With -o -, "
        "the one entry NAME is written to standard output instead (never to a terminal).");
    const QCommandLineOption output(QStringList{"o", "output"},
                                    "The folder to write the entries into (required), or - "
                                    "for standard output.",
                                    "FOLDER");
    parser.addOption(output);
    if (auto stop = ParseCommandWithOutput(parser, "gob extract", arguments, files, output, io,
                                           OutputKind::Folder))
        return *stop;
    const QString path = parser.positionalArguments()[0];
    const QString folderPath = parser.value(output);
    const QStringList names = parser.positionalArguments().mid(1);
    if (IsStandardStream(folderPath) && names.size() != 1)
        return UsageError("gob extract", "-o - writes one entry: name exactly one", io);

    QString error;
    const auto archive = OpenGobArchive::Open(path, error);
    if (!archive)
        return FileFailure("gob", error, io);
    const GobDirectory& directory = archive->directory();
    if (IsStandardStream(folderPath)) {
        const auto chosen = ChosenEntries(directory, path, names, io);
        if (!chosen)
            return kExitFileError;
        const GobPlace& entry = directory.entries[chosen->first()];
        QString reason;
        const auto bytes = archive->entryBytes(chosen->first(), entry.length, reason);
        if (!bytes)
            return FileFailure(
                "gob", QString("Cannot read the archive \"%1\": %2.").arg(path, reason), io);
        if (FileError written = WriteOutputBytes(folderPath, *bytes))
            return FileFailure("gob", *written, io);
        return kExitOk;
    }
    const QFileInfo folderInfo(folderPath);
    if (!folderInfo.isDir())
        return FileFailure("gob",
                           QString("Cannot extract into \"%1\": %2.")
                               .arg(folderPath, folderInfo.exists() ? "it is not a folder"
                                                                    : "there is no such folder"),
                           io);
    const auto chosen = ChosenEntries(directory, path, names, io);
    if (!chosen)
        return kExitFileError;

    const QDir folder(folderPath);
    QSet<QString> targets;
    bool refused = false;
    for (const int at : *chosen) {
        const QString& name = directory.entries[at].name;
        if (const QString problem = TargetProblem(name, path, folder, targets);
            !problem.isEmpty()) {
            FileFailure("gob",
                        QString("Cannot extract the entry \"%1\" of \"%2\": %3.")
                            .arg(ShownEntryName(name), path, problem),
                        io);
            refused = true;
        }
    }
    if (refused)
        return kExitFileError;
    for (const int at : *chosen) {
        const GobPlace& entry = directory.entries[at];
        QString reason;
        const auto bytes = archive->entryBytes(at, entry.length, reason);
        if (!bytes)
            return FileFailure(
                "gob", QString("Cannot read the archive \"%1\": %2.").arg(path, reason), io);
        if (FileError written = WriteWholeFile(folder.filePath(entry.name), *bytes))
            return FileFailure("gob", *written, io);
    }
    return kExitOk;
}

} // namespace tintory::cli
