#pragma once
// The entry points of tintory-cli's commands; each takes the arguments after
// its name and returns the process's exit status.

#include "cli/CliCommand.h"
#include "tools/registry/ToolRegistry.h"

namespace tintory::cli {

int RunCopy(const QStringList& arguments, CliIo& io);
int RunTone(const QStringList& arguments, CliIo& io);
int RunDesaturate(const QStringList& arguments, CliIo& io);
int RunRamp(const QStringList& arguments, CliIo& io);
int RunSwap(const QStringList& arguments, CliIo& io);
// Any registered tool of a range of palette entries alone.
int RunRangeTool(const ToolRow& tool, const QStringList& arguments, CliIo& io);
int RunImport(const QStringList& arguments, CliIo& io);
int RunExport(const QStringList& arguments, CliIo& io);
int RunRender(const QStringList& arguments, CliIo& io);
int RunPreview(const QStringList& arguments, CliIo& io);
int RunCalc(const QStringList& arguments, CliIo& io);
int RunHaze(const QStringList& arguments, CliIo& io);
int RunFilter(const QStringList& arguments, CliIo& io);
int RunDiff(const QStringList& arguments, CliIo& io);
int RunCheck(const QStringList& arguments, CliIo& io);
int RunTail(const QStringList& arguments, CliIo& io);
// gob list | extract | put: see GobCommands.h.
int RunGob(const QStringList& arguments, CliIo& io);
// texture make | export: see TextureCommands.h.
int RunTexture(const QStringList& arguments, CliIo& io);

} // namespace tintory::cli
