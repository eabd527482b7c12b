#pragma once
// A command made of subcommands (gob, texture): picks the subcommand named
// first, or prints the list of them.

#include "cli/CliCommand.h"

#include <QList>
#include <QString>

namespace tintory::cli {

struct CommandGroup {
    QString name;  // "gob"
    QString about; // one sentence under the usage line
    QList<CliCommand> subcommands;
};

int RunSubcommand(const CommandGroup& group, const QStringList& arguments, CliIo& io);

} // namespace tintory::cli
