// tintory-cli gob create, remove and rename: an archive made of files, and
// entries taken out or renamed. Each change is one rewrite of the archive,
// whole or not at all; every entry is copied byte for byte, and the name
// field of an entry that did not change keeps its bytes. The archive's lock is
// held from its read to the commit.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/GobCommands.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/EntryNames.h"
#include "document/archive/GobArchive.h"
#include "document/archive/GobRewrite.h"
#include "document/archive/NamedFiles.h"

#include <QFileInfo>

namespace tintory::cli {

namespace {

// Whether the game can load an entry of this name: at most 8 characters, a
// dot and at most 3 more.
bool IsGameEntryName(const QString& name) {
    // Without a dot the whole name is the base part, so only the limit of 8 applies.
    const qsizetype dot = name.indexOf('.');
    if (dot < 0)
        return name.size() <= 8;
    // "SECBASE.LEV" passes with its dot at 7 and 3 characters after it. "LONGNAME1.PAL" fails
    // because its dot is at 9, and "A.B.C" fails on the second dot although each part is short.
    return dot <= 8 && name.size() - dot - 1 <= 3 && name.indexOf('.', dot + 1) < 0;
}

} // namespace

// Only warns: callers carry on with the name, and the exit status is not affected.
void WarnOfLongEntryName(const QString& name, CliIo& io) {
    if (IsGameEntryName(name))
        return;
    io.err << "tintory-cli gob: warning: the game cannot load an entry named \""
           << ShownEntryName(name) << "\" (longer than 8 + 3 characters)\n";
    io.err.flush();
}

namespace {

// Commits a prepared change of an archive, or says why it was not made.
int Finish(PreparedWrite& write, FileError error, CliIo& io) {
    // A refusal from prepareChange arrives here as `error` and skips the commit, so a change that
    // was only partly prepared never reaches the archive. Otherwise the commit's own result
    // decides the exit status.
    if (!error)
        error = write.commit();
    if (error)
        return FileFailure("gob", *error, io);
    return kExitOk;
}

} // namespace

// Collects the names and bytes of all FILEs in memory before the archive is prepared. A FILE that
// cannot be read, or a name that clashes, therefore stops the command with no archive made.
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
    const QString exists = QString("\"%1\" exists already; nothing was written.").arg(path);
    // QFileInfo::exists follows links and is false for a link whose target is missing; isSymLink
    // catches that case, so such a link is refused too. Testing first also saves reading the FILEs
    // for nothing.
    if (target.exists() || target.isSymLink())
        return FileFailure("gob", exists, io);
    PreparedWrite::ArchiveEntries entries;
    for (const QString& input : parser.positionalArguments().mid(1)) {
        const QString name = NameWithoutFolder(input);
        // Folders are dropped from the names, so a/SKY.PAL and b/sky.pal would be the same entry.
        // The comparison comes before the read, so a clash is reported without loading the second
        // file.
        for (const auto& [earlier, bytes] : entries)
            if (earlier.compare(name, Qt::CaseInsensitive) == 0)
                return UsageError("gob create",
                                  QString("two FILEs would be the entry \"%1\"").arg(name), io);
        QString error;
        const auto bytes = ReadFilePrefix(input, 0, kLargestGobFile, error);
        if (!bytes)
            return FileFailure("gob", error, io);
        entries.append({name, *bytes});
    }
    // Warned about only once every FILE has been read, so a command refused above prints its error
    // alone. "ABCDEFGHI.PA" has 12 characters, which the archive can store, but 9 before the dot,
    // so it is warned about and still put in.
    for (const auto& [name, bytes] : entries)
        WarnOfLongEntryName(name, io);
    // Made by another program meanwhile, the archive is not written over.
    PreparedWrite write(path, PreparedWrite::MissingArchive::Create);
    // The callback returns the reason for refusing the change, or an empty string to go ahead.
    // `created` is false when the archive appeared after the test at the top of this command.
    FileError error = write.prepareChange([&](GobRewrite& rewrite, bool created) {
        if (!created)
            return QString("it exists already");
        for (const auto& [name, bytes] : entries)
            rewrite.put(name, bytes);
        return QString();
    });
    return Finish(write, error, io);
}

int RunGobRemove(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"ARCHIVE", "The GOB archive to change."},
                                       {"NAME", "The entries to take out.", false, true}};
    parser.setApplicationDescription(
        "Take the entries NAME (compared without regard to case) out of ARCHIVE. A NAME the "
        "archive does not hold is refused, and so is a NAME given twice; then the archive is "
        "left as it was.");
    if (auto stop = ParseCommandArguments(parser, "gob remove", arguments, files, io))
        return *stop;
    const QString path = parser.positionalArguments()[0];
    const QStringList names = parser.positionalArguments().mid(1);
    // Compares each NAME with the earlier ones before the archive is opened, so "a.pal A.PAL" is a
    // usage error. Otherwise the second lookup would run after the entry had been removed and
    // blame the archive for not holding it.
    for (int i = 0; i < names.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (names[i].compare(names[j], Qt::CaseInsensitive) == 0)
                return UsageError("gob remove",
                                  QString("NAME \"%1\" is given twice (as \"%2\")")
                                      .arg(ShownEntryName(names[j]), ShownEntryName(names[i])),
                                  io);
    PreparedWrite write(path);
    FileError error = write.prepareChange([&](GobRewrite& rewrite, bool) {
        for (const QString& name : names) {
            // Looked up afresh for each name, so that no position found before a removal is used
            // after it.
            const int at = rewrite.find(name);
            // Earlier names may already be removed from `rewrite` at this point. That does no harm
            // to the file, because Finish does not commit once an error is returned.
            if (at < 0)
                return QString("it holds no entry \"%1\"; nothing was changed")
                    .arg(ShownEntryName(name));
            rewrite.remove(at);
        }
        return QString();
    });
    return Finish(write, error, io);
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
    // The new name can be judged without the archive, so one that cannot be stored is refused
    // before the write is set up.
    if (const QString problem = UnstorableEntry(names[2]); !problem.isEmpty())
        return FileFailure("gob", QString("Cannot write \"%1\": %2.").arg(names[0], problem), io);
    PreparedWrite write(names[0]);
    FileError error = write.prepareChange([&](GobRewrite& rewrite, bool) {
        const int at = rewrite.find(names[1]);
        if (at < 0)
            return QString("it holds no entry \"%1\"; nothing was changed")
                .arg(ShownEntryName(names[1]));
        // Finding the entry itself is allowed: renaming "sky.pal" to "SKY.PAL" gives other == at,
        // and only the letter case changes. A different entry under that name is refused, as two
        // entries would then answer to it.
        const int other = rewrite.find(names[2]);
        if (other >= 0 && other != at)
            return QString("it holds an entry \"%1\" already; nothing was changed")
                .arg(ShownEntryName(rewrite.name(other)));
        rewrite.rename(at, names[2]);
        return QString();
    });
    // Warns only when the rename was accepted, so a refusal is not preceded by advice about a name
    // that will not be used. The commit follows in Finish and can still fail.
    if (!error)
        WarnOfLongEntryName(names[2], io);
    return Finish(write, error, io);
}

} // namespace tintory::cli
