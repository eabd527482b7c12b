// tintory-cli gob create, remove and rename: an archive made of files, and
// entries taken out or renamed. Each change is one rewrite of the archive,
// whole or not at all; every entry is copied byte for byte, and the name
// field of an entry that did not change keeps its bytes.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/GobCommands.h"
#include "document/formats/GobArchive.h"

#include <QFileInfo>

namespace tintory::cli {

void WarnOfLongEntryName(const QString& name, CliIo& io) {
    if (IsGameEntryName(name))
        return;
    io.err << "tintory-cli gob: warning: the game cannot load an entry named \""
           << ShownEntryName(name) << "\" (longer than 8 + 3 characters)\n";
    io.err.flush();
}

int RunGobCreate(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"NEW.GOB", "The archive to make; it must not exist yet."},
        {"FILE", "The files to put in, each as the entry named like the file.", false, true}};
    parser.setApplicationDescription(
        "Make the GOB archive NEW.GOB of the FILEs, in the order given, each an entry named "
        "like the file (without its folder) holding its bytes. An existing NEW.GOB is refused. "
        "Names the game cannot load (longer than 8 + 3 characters) are warned about on stderr; "
        "names longer than 12 characters are refused.");
    if (auto stop = ParseCommandArguments(parser, "gob create", arguments, files, io))
        return *stop;
    const QString path = parser.positionalArguments()[0];
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        return FileFailure("gob", QString("\"%1\" exists already; nothing was written.").arg(path),
                           io);
    GobArchive archive;
    for (const QString& input : parser.positionalArguments().mid(1)) {
        const QString name = QFileInfo(input).fileName();
        if (archive.find(name) >= 0)
            return UsageError(parser, "gob create",
                              QString("two FILEs would be the entry \"%1\"").arg(name), io);
        QString error;
        const auto bytes = ReadFilePrefix(input, 0, kLargestGobFile, error);
        if (!bytes)
            return FileFailure("gob", error, io);
        archive.entries.append({name, *bytes});
    }
    for (const GobEntry& entry : archive.entries)
        WarnOfLongEntryName(entry.name, io);
    if (FileError error = WriteGobArchive(path, archive))
        return FileFailure("gob", *error, io);
    return kExitOk;
}

int RunGobRemove(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"ARCHIVE", "The GOB archive to change."},
                                       {"NAME", "The entries to take out.", false, true}};
    parser.setApplicationDescription(
        "Take the entries NAME (compared without regard to case) out of ARCHIVE. A NAME the "
        "archive does not hold is refused, and then the archive is left as it was.");
    if (auto stop = ParseCommandArguments(parser, "gob remove", arguments, files, io))
        return *stop;
    const QString path = parser.positionalArguments()[0];
    GobRead read = ReadGobArchive(path);
    if (!read.archive)
        return FileFailure("gob", read.error, io);
    for (const QString& name : parser.positionalArguments().mid(1)) {
        const int at = read.archive->find(name);
        if (at < 0)
            return FileFailure("gob",
                               QString("\"%1\" holds no entry \"%2\"; nothing was changed.")
                                   .arg(path, ShownEntryName(name)),
                               io);
        read.archive->entries.removeAt(at);
    }
    if (FileError error = WriteGobArchive(path, *read.archive))
        return FileFailure("gob", *error, io);
    return kExitOk;
}

int RunGobRename(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"ARCHIVE", "The GOB archive to change."},
                                       {"OLD", "The entry to rename."},
                                       {"NEW", "Its new name."}};
    parser.setApplicationDescription(
        "Rename the entry OLD of ARCHIVE (compared without regard to case) to NEW; it keeps its "
        "place and its bytes. A NEW that another entry has is refused, and so is a NEW longer "
        "than 12 characters; one the game cannot load (longer than 8 + 3) is warned about.");
    if (auto stop = ParseCommandArguments(parser, "gob rename", arguments, files, io))
        return *stop;
    const QStringList names = parser.positionalArguments();
    GobRead read = ReadGobArchive(names[0]);
    if (!read.archive)
        return FileFailure("gob", read.error, io);
    const int at = read.archive->find(names[1]);
    if (at < 0)
        return FileFailure("gob",
                           QString("\"%1\" holds no entry \"%2\"; nothing was changed.")
                               .arg(names[0], ShownEntryName(names[1])),
                           io);
    const int other = read.archive->find(names[2]);
    if (other >= 0 && other != at)
        return FileFailure("gob",
                           QString("\"%1\" holds an entry \"%2\" already; nothing was changed.")
                               .arg(names[0], ShownEntryName(read.archive->entries[other].name)),
                           io);
    read.archive->entries[at].name = names[2];
    WarnOfLongEntryName(names[2], io);
    if (FileError error = WriteGobArchive(names[0], *read.archive))
        return FileFailure("gob", *error, io);
    return kExitOk;
}

} // namespace tintory::cli
