/*
 * Hands a command line on to the subcommand named by its first argument, or answers with a usage
 * text or an error. The table in the group serves for the lookup, the help and the suggestion, so
 * a new row there appears in all three.
 */
#include "cli/Subcommands.h"

#include "cli/CliParsing.h"
#include "cli/ClosestName.h"

namespace tintory::cli {

namespace {

void PrintGroupUsage(const CommandGroup& group, QTextStream& stream) {
    stream << "Usage: tintory-cli " << group.name << " SUBCOMMAND [ARGUMENTS...]\n\n"
           << group.about << "\n\n"
           << "Subcommands:\n";
    for (const CliCommand& command : group.subcommands)
        stream << "  " << QString(command.name).leftJustified(10) << command.summary << "\n";
    stream << "\nRun 'tintory-cli " << group.name
           << " SUBCOMMAND --help' for the arguments of a subcommand.\n";
    stream.flush();
}

} // namespace

int RunSubcommand(const CommandGroup& group, const QStringList& arguments, CliIo& io) {
    if (arguments.isEmpty())
        return UsageError(group.name, "no subcommand given", io);
    const QString first = arguments.first();
    if (first == "--help" || first == "-h") {
        PrintGroupUsage(group, io.out);
        return kExitOk;
    }
    QStringList names;
    for (const CliCommand& command : group.subcommands) {
        // The name itself is dropped, so the subcommand sees only its own arguments, its --help
        // included.
        if (first == command.name)
            return command.run(arguments.mid(1), io);
        // Names are gathered while searching, so after a search without a match the list is
        // complete for DidYouMean.
        names << command.name;
    }
    return UsageError(group.name, "unknown subcommand '" + first + "'" + DidYouMean(first, names),
                      io);
}

} // namespace tintory::cli
