// tintory-cli gob put: puts files into an archive as entries named like the
// files (or, for one file, as --as names it), replacing an entry of the same
// name (without regard to case) in its place or appending one, and rewrites
// the archive once, holding its lock from the read to the commit; every other
// entry keeps its bytes.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/GobCommands.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/EntryNames.h"
#include "document/archive/GobArchive.h"
#include "document/archive/GobRewrite.h"
#include "document/archive/NamedFiles.h"

namespace tintory::cli {

int RunGobPut(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"ARCHIVE", "The GOB archive to change."},
        {"FILE", "The files to put in, each as the entry named like the file.", false, true}};
    parser.setApplicationDescription(
        "Put each FILE into ARCHIVE as the entry named like the file (without its folder; for "
        "an entry OTHER.GOB:NAME of another archive, NAME), or as --as names it: an entry of "
        "that name, compared without regard to case, is replaced in its place, else the entry "
        "is added at the end. The other entries stay byte for byte. Names longer than 12 "
        "characters are refused, and then the archive is left as it was; names the game cannot "
        "load (longer than 8 + 3 characters) are warned about on stderr. One line per entry "
        "says what was done: \"replaced NAME\" or \"added NAME\". Another program changing "
        "ARCHIVE is waited for a few seconds (the lock ARCHIVE.lock).");
    const QCommandLineOption as("as", "The entry's name for the one FILE given.", "NAME");
    parser.addOption(as);
    if (auto stop = ParseCommandArguments(parser, "gob put", arguments, files, io))
        return *stop;
    const QString path = parser.positionalArguments()[0];
    const QStringList inputs = parser.positionalArguments().mid(1);
    if (parser.isSet(as) && inputs.size() != 1)
        return UsageError("gob put", "--as names the entry of one FILE, not of several", io);
    const auto entryName = [&](const QString& input) {
        return parser.isSet(as) ? parser.value(as) : NameWithoutFolder(input);
    };

    // Two files of one name would make one entry, the second silently winning.
    for (int i = 0; i < inputs.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (entryName(inputs[i]).compare(entryName(inputs[j]), Qt::CaseInsensitive) == 0)
                return UsageError("gob put",
                                  QString("FILE \"%1\" and \"%2\" would be the same entry")
                                      .arg(inputs[j], inputs[i]),
                                  io);

    PreparedWrite::ArchiveEntries entries;
    for (const QString& input : inputs) {
        QString error;
        const auto bytes = ReadFilePrefix(input, 0, kLargestGobFile, error);
        if (!bytes)
            return FileFailure("gob", error, io);
        entries.append({entryName(input), *bytes});
    }
    for (const auto& [name, bytes] : entries)
        if (const QString problem = UnstorableEntry(name); !problem.isEmpty())
            return FileFailure("gob", QString("Cannot write \"%1\": %2.").arg(path, problem), io);
    QStringList done;
    PreparedWrite write(path);
    FileError error = write.prepareChange([&](GobRewrite& rewrite, bool) {
        done.clear();
        for (const auto& [name, bytes] : entries) {
            const bool replaced = rewrite.put(name, bytes);
            done << QString(replaced ? "replaced %1" : "added %1").arg(ShownEntryName(name));
        }
        return QString();
    });
    if (!error)
        error = write.commit();
    if (error)
        return FileFailure("gob", *error, io);
    for (const auto& [name, bytes] : entries)
        WarnOfLongEntryName(name, io);
    for (const QString& line : done)
        io.out << line << "\n";
    io.out.flush();
    return kExitOk;
}

} // namespace tintory::cli
