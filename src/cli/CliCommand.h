#pragma once
// One subcommand of tintory-cli: its name, a one-line summary for --help, and
// the function that runs it on the arguments after the name.

#include <QStringList>
#include <QTextStream>
#include <functional>

namespace tintory::cli {

// Exit statuses shared by every command.
constexpr int kExitOk = 0;
constexpr int kExitFileError = 1; // a file could not be read or written, or the input was refused
constexpr int kExitUsage = 2;     // bad arguments: message and usage on stderr

struct CliIo {
    QTextStream& out;
    QTextStream& err;
};

using CommandFunction = std::function<int(const QStringList& arguments, CliIo& io)>;

struct CliCommand {
    QString name;
    QString summary;
    CommandFunction run;
};

} // namespace tintory::cli
