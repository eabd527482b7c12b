#pragma once
// tintory-cli gob: the subcommands on GOB archives.

#include "cli/CliCommand.h"

#include <QString>

namespace tintory::cli {

int RunGobList(const QStringList& arguments, CliIo& io);
int RunGobExtract(const QStringList& arguments, CliIo& io);
int RunGobPut(const QStringList& arguments, CliIo& io);
int RunGobCreate(const QStringList& arguments, CliIo& io);
int RunGobRemove(const QStringList& arguments, CliIo& io);
int RunGobRename(const QStringList& arguments, CliIo& io);

// Warns on stderr when the game cannot load an entry named `name`.
void WarnOfLongEntryName(const QString& name, CliIo& io);

} // namespace tintory::cli
