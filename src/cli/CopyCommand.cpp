// tintory-cli copy: loads a pair with the editor's own reader and writes it
// with the editor's own writer under new names.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/OutputKinds.h"

namespace tintory::cli {

int RunCopy(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."},
                                       {"COLORMAP", "The colour map file to read (.CMP)."},
                                       {"OUT_PALETTE", "The palette file to write."},
                                       {"OUT_COLORMAP", "The colour map file to write."}};
    parser.setApplicationDescription(
        "Load PALETTE and COLORMAP as the editor opens them and save them as OUT_PALETTE and "
        "OUT_COLORMAP as the editor saves them (every palette byte and the colour map's "
        "128-byte tail kept as they were read).");
    parser.addOption(ForceOption());
    if (auto stop = ParseCommandArguments(parser, "copy", arguments, files, io))
        return *stop;
    return TransformDocumentPair(
        "copy", parser.positionalArguments(), ForceIsSet(parser), [](GlobalModule&) {}, io);
}

} // namespace tintory::cli
