#pragma once
// tintory-cli gob: the subcommands on GOB archives.

#include "cli/CliCommand.h"

#include <QString>

namespace tintory::cli {

int RunGobList(const QStringList& arguments, CliIo& io);
int RunGobExtract(const QStringList& arguments, CliIo& io);
int RunGobPut(const QStringList& arguments, CliIo& io);

} // namespace tintory::cli
