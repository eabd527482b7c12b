// tintory-cli: the document's files and the colour tools from the command line,
// for scripts and batch work. `tintory-cli COMMAND --help` documents each command.

#include "cli/CliCommand.h"
#include "cli/CliParsing.h"
#include "cli/ClosestName.h"
#include "cli/Commands.h"
#include "document/archive/EntryNames.h"
#include "document/model/DocumentState.h"
#include "document/storage/CommitJournal.h"
#include "document/storage/SystemFiles.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <map>

using namespace tintory::cli;

namespace {

// The registered tools of `menu` in the order of their rows: those with a
// command of their own by `runners`, the tools of a range alone through the
// command their row makes.
QList<CliCommand> ToolCommands(tintory::ToolMenu menu,
                               const std::map<QString, CommandFunction>& runners) {
    QList<CliCommand> commands;
    for (const tintory::ToolRow& tool : tintory::ToolRows()) {
        if (tool.menu != menu)
            continue;
        const auto own = runners.find(tool.name);
        commands.append(
            {tool.name, tool.summary,
             own != runners.end() ? own->second : [&tool](const QStringList& arguments, CliIo& io) {
                 return RunRangeTool(tool, arguments, io);
             }});
    }
    return commands;
}

const QList<CliCommand>& Commands() {
    static const QList<CliCommand> commands =
        QList<CliCommand>{
            {"copy", "Load a palette and colour map and write them under new names", RunCopy},
        } +
        ToolCommands(tintory::ToolMenu::Palette, {{"tone", RunTone},
                                                  {"desaturate", RunDesaturate},
                                                  {"ramp", RunRamp},
                                                  {"swap", RunSwap}}) +
        QList<CliCommand>{
            {"import", "Read a JASC-PAL, GIMP, Adobe colour table or PNG palette into a .PAL",
             RunImport},
            {"export", "Write a .PAL as a JASC-PAL, GIMP, Adobe colour table or PNG palette",
             RunExport},
            {"render", "Save a PNG picture of a palette and, optionally, its colour map",
             RunRender},
            {"preview", "Save a picture as the game shows it at one light or at all 32",
             RunPreview},
        } +
        ToolCommands(tintory::ToolMenu::ColorMap,
                     {{"calc", RunCalc}, {"haze", RunHaze}, {"filter", RunFilter}}) +
        QList<CliCommand>{
            {"diff",
             "List the cells (and with --tail the ramp bytes) in which two colour maps differ",
             RunDiff},
            {"check",
             "List repeated, unused and suspicious entries and cells of a palette and colour map",
             RunCheck},
            {"tail", "Replace the headlight ramp of a colour map, its cells untouched", RunTail},
            {"gob",
             "List, extract, replace, remove or rename the entries of a GOB archive, or make one",
             RunGob},
            {"texture", "Make a BM texture of pictures, or export one as a picture", RunTexture},
        };
    return commands;
}

void PrintUsage(QTextStream& stream) {
    stream << "Usage: tintory-cli COMMAND [ARGUMENTS...]\n"
           << "       tintory-cli --help | --version\n\n"
           << "Commands:\n";
    for (const CliCommand& command : Commands())
        stream << "  " << command.name.leftJustified(12) << command.summary << "\n";
    stream << "\nRun 'tintory-cli COMMAND --help' or 'tintory-cli help COMMAND' for the arguments "
              "and options of a command.\n";
}

} // namespace

int main(int argc, char** argv) {
    // From the start: a file size limit met by any write (the lock of an
    // archive, an output) is told as an error, never the end of the program.
    tintory::FailWritesBeyondSizeLimit();
    // Qt Gui is needed for PNG pictures, but never a display.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tintory-cli");
    QCoreApplication::setApplicationVersion(tintory::StandardVersionText());

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliIo io{out, err};
    QStringList arguments = QCoreApplication::arguments().mid(1);

    if (arguments.isEmpty()) {
        err << "tintory-cli: no command given\n";
        PrintUsage(err);
        return kExitUsage;
    }
    QString first = arguments.takeFirst();
    // "help COMMAND [SUBCOMMAND]" is "COMMAND [SUBCOMMAND] --help".
    if (first == "help" && !arguments.isEmpty()) {
        first = arguments.takeFirst();
        arguments.append("--help");
    }
    if (first == "--help" || first == "-h" || first == "help") {
        PrintUsage(out);
        return kExitOk;
    }
    if (first == "--version" || first == "-v") {
        out << tintory::StandardVersionText() << "\n";
        return kExitOk;
    }
    QStringList names;
    for (const CliCommand& command : Commands()) {
        names << command.name;
        if (first == command.name) {
            const int status = command.run(arguments, io);
            // A pair's save that a kill had cut short, settled when its files
            // were read or written.
            for (const QString& notice : tintory::TakeCommitNotices())
                err << "tintory-cli " << first << ": " << tintory::ShownText(notice) << "\n";
            return status;
        }
    }
    return UsageError("", "unknown command '" + first + "'" + DidYouMean(first, names), io);
}
