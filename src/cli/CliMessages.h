#pragma once
// The line a command prints on stderr when a file cannot be read or written
// or is refused: "tintory-cli COMMAND: message", every name in it shown
// escaped.

#include "cli/CliCommand.h"

#include <QString>
#include <optional>

namespace tintory::cli {

// Prints "tintory-cli COMMAND: message" on stderr; returns the file error status.
int FileFailure(const QString& command, const QString& message, CliIo& io);

// Refuses a file to write that is an entry of an archive that does not exist
// (see MeaningOfPath), printing why and naming the command that makes an
// archive: the file error status. Nothing when `path` names no such entry.
std::optional<int> RefuseEntryOfMissingArchive(const QString& command, const QString& path,
                                               CliIo& io);

} // namespace tintory::cli
