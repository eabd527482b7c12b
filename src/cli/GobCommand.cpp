// tintory-cli gob: picks the subcommand, and lists an archive's entries.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/GobCommands.h"
#include "document/formats/EntryNames.h"
#include "document/formats/GobDirectory.h"

namespace tintory::cli {

namespace {

const CliCommand kSubcommands[] = {
    {"list", "Print the name and the size in bytes of each entry, in archive order", RunGobList},
    {"extract", "Write entries of an archive byte for byte into a folder", RunGobExtract},
    {"put", "Replace entries of an archive with files, or add them", RunGobPut},
};

void PrintGobUsage(QTextStream& stream) {
    stream << "Usage: tintory-cli gob SUBCOMMAND [ARGUMENTS...]\n\n"
           << "The entries of a GOB archive, the game's container of files.\n\n"
           << "Subcommands:\n";
    for (const CliCommand& command : kSubcommands)
        stream << "  " << QString(command.name).leftJustified(10) << command.summary << "\n";
    stream << "\nRun 'tintory-cli gob SUBCOMMAND --help' for the arguments of a subcommand.\n";
    stream.flush();
}

int GobUsageError(const QString& message, CliIo& io) {
    io.err << "tintory-cli gob: " << message << "\n\n";
    PrintGobUsage(io.err);
    return kExitUsage;
}

} // namespace

int RunGob(const QStringList& arguments, CliIo& io) {
    if (arguments.isEmpty())
        return GobUsageError("no subcommand given", io);
    const QString first = arguments.first();
    if (first == "--help" || first == "-h") {
        PrintGobUsage(io.out);
        return kExitOk;
    }
    for (const CliCommand& command : kSubcommands)
        if (first == command.name)
            return command.run(arguments.mid(1), io);
    return GobUsageError("unknown subcommand '" + first + "'", io);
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
    if (!archive)
        return FileFailure("gob", error, io);
    for (const GobPlace& entry : archive->directory().entries)
        io.out << ShownEntryName(entry.name).leftJustified(kLongestGobName) << "  " << entry.length
               << "\n";
    io.out.flush();
    return kExitOk;
}

} // namespace tintory::cli
