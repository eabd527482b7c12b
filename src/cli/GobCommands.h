#pragma once
// tintory-cli gob: the subcommands on GOB archives, and how they treat entry
// names, which come from outside input.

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

// An entry name as printed: each control character written as \xNN, so that
// a name cannot move the cursor or change the terminal it is shown on.
QString ShownEntryName(const QString& name);

// Why an entry named `name` cannot be written as a file of its own inside a
// folder (empty, "." or "..", a folder separator, a colon as of a drive
// letter, a control character); empty when it is a plain file name.
QString FileNameProblem(const QString& name);

} // namespace tintory::cli
