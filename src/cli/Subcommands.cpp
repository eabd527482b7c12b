#include "cli/Subcommands.h"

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

int GroupUsageError(const CommandGroup& group, const QString& message, CliIo& io) {
    io.err << "tintory-cli " << group.name << ": " << message << "\n\n";
    PrintGroupUsage(group, io.err);
    return kExitUsage;
}

} // namespace

int RunSubcommand(const CommandGroup& group, const QStringList& arguments, CliIo& io) {
    if (arguments.isEmpty())
        return GroupUsageError(group, "no subcommand given", io);
    const QString first = arguments.first();
    if (first == "--help" || first == "-h") {
        PrintGroupUsage(group, io.out);
        return kExitOk;
    }
    for (const CliCommand& command : group.subcommands)
        if (first == command.name)
            return command.run(arguments.mid(1), io);
    return GroupUsageError(group, "unknown subcommand '" + first + "'", io);
}

} // namespace tintory::cli
