/*
 * Prints the reason a file was refused or failed on stderr and returns the file error status, so a
 * caller can end with it in one return statement. The refusal of an archive entry uses the same
 * printer.
 */
#include "cli/CliMessages.h"

#include "document/archive/ArchivePaths.h"
#include "document/archive/EntryNames.h"

namespace tintory::cli {

int FileFailure(const QString& command, const QString& message, CliIo& io) {
    io.err << "tintory-cli " << command << ": " << ShownText(message) << "\n";
    io.err.flush();
    return kExitFileError;
}

std::optional<int> RefuseEntryOfMissingArchive(const QString& command, const QString& path,
                                               CliIo& io) {
    const PathMeaning meaning = MeaningOfPath(path);
    // Loose files and entries of existing archives pass here with nothing printed.
    if (meaning.kind != PathMeaning::Kind::MissingArchive)
        return std::nullopt;
    return FileFailure(command,
                       QString("Cannot write \"%1\": %2; make it first with tintory-cli gob "
                               "create, or name a loose file.")
                           .arg(path, meaning.problem()),
                       io);
}

} // namespace tintory::cli
