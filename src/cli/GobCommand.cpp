// tintory-cli gob: picks the subcommand, and lists an archive's entries.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/GobCommands.h"
#include "cli/Subcommands.h"
#include "document/archive/EntryNames.h"
#include "document/archive/GobDirectory.h"

namespace tintory::cli {

// Holds the table of subcommands and leaves the choice to RunSubcommand. A new subcommand needs a
// row here and a declaration in GobCommands.h, with the same signature as the others.
int RunGob(const QStringList& arguments, CliIo& io) {
    const CommandGroup group{
        "gob",
        "The entries of a GOB archive, the game's container of files.",
        {
            {"list", "Print the name and the size in bytes of each entry, in archive order",
             RunGobList},
            {"extract", "Write entries of an archive byte for byte into a folder", RunGobExtract},
            {"put", "Replace entries of an archive with files, or add them", RunGobPut},
            {"create", "Make a new archive of files", RunGobCreate},
            {"remove", "Take entries out of an archive", RunGobRemove},
            {"rename", "Rename an entry of an archive", RunGobRename},
        }};
    return RunSubcommand(group, arguments, io);
}

int RunGobList(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Print one line per entry of ARCHIVE, in archive order: the entry's name, white space, "
        "and its size in bytes.");
    if (auto stop = ParseCommandArguments(parser, "gob list", arguments,
                                          {{"ARCHIVE", "The GOB archive to read."}}, io))
        return *stop;
    QString error;
    const auto archive = OpenGobArchive::Open(parser.positionalArguments()[0], error);
    // Nothing has been printed yet, so an archive that cannot be opened yields an error on stderr
    // and no partial list on stdout.
    if (!archive)
        return FileFailure("gob", error, io);
    // leftJustified pads but does not cut: a shown name longer than kLongestGobName stays whole
    // and pushes its size to the right. The two spaces after it keep name and size apart even when
    // there is no padding.
    for (const GobPlace& entry : archive->directory().entries)
        io.out << ShownEntryName(entry.name).leftJustified(kLongestGobName) << "  " << entry.length
               << "\n";
    io.out.flush();
    return kExitOk;
}

} // namespace tintory::cli
