#pragma once
// Argument handling shared by tintory-cli's commands: parsing with --help, and
// the value shapes the options take (whole numbers, A-B ranges, R,G,B colours).
// Every refusal names the option and the allowed values.

#include "cli/CliCommand.h"
#include "tools/color/ColorRange.h"
#include "tools/registry/ToolRegistry.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace tintory::cli {

// A file named on the command line, in the order the command takes them.
struct FileArgument {
    QString name; // as the help shows it: PALETTE, COLORMAP, ...
    QString description;
    bool optional = false; // only the last ones may be optional
    bool repeats = false;  // the last one only: any number of names, shown as NAME...
};

// Parses the arguments after the command name, taking the files `files`.
// Returns an exit status when the command must stop here (--help printed: 0;
// a usage error printed: 2), or nothing when the command should
// run. Too few or too many files are usage errors, and so is an empty name,
// which names no file, and an option given an empty value. A last file that repeats takes every
// name left over.
std::optional<int> ParseCommandArguments(QCommandLineParser& parser, const QString& command,
                                         const QStringList& arguments,
                                         const QList<FileArgument>& files, CliIo& io);

// Prints the one line "tintory-cli COMMAND: message; see 'tintory-cli COMMAND
// --help'" on stderr (without COMMAND when it is empty); returns the usage
// exit status.
int UsageError(const QString& command, const QString& message, CliIo& io);

// Adds -o/--output, the one file a command writes; `valueName` shows its kind
// in the help (OUT.PAL, OUT.CMP, OUT.png).
QCommandLineOption AddOutputOption(QCommandLineParser& parser, const QString& valueName,
                                   const QString& description);
// --range A-B of the palette tools, `initial` (a tool's ToolRow::initialRange)
// unless given: the entries to change, read by ParseEntryRange.
QCommandLineOption EntryRangeOption(const ColorRange& initial);
// --KEY VALUE of a tool's whole-number setting, its initial value unless
// given: `description` may hold %1 and %2 for the lowest and highest value,
// and the default is told after it. Read by ParseWholeSetting.
QCommandLineOption WholeSettingOption(const WholeSetting& setting, const QString& description,
                                      const QString& valueName);
// --range A-B of the colour map tools, also spelt --colors, their first name:
// the colours (columns) to change, as `description` says, `defaultValue` unless
// given. Read by ParseEntryRange.
QCommandLineOption ColumnRangeOption(const QString& description, const QString& defaultValue);
// --color of a tool, 0,0,0 unless given, read by ParseSliderColor; `what` starts
// its help ("The haze colour").
QCommandLineOption SliderColorOption(const QString& what);
// What -o names: a file, which may be an entry ARCHIVE:NAME, a PNG picture, a
// file whose name may end in .png or in no extension at all (a picture named
// .bmp or .jpg would hold PNG data under a name that says otherwise), or a
// folder, which is always a folder whatever its name holds.
enum class OutputKind { File, PngPicture, Folder };
// ParseCommandArguments for a command that writes the file named by -o: also
// a usage error when -o was not given, and a file error when it names an
// entry of an archive that does not exist.
std::optional<int> ParseCommandWithOutput(QCommandLineParser& parser, const QString& command,
                                          const QStringList& arguments,
                                          const QList<FileArgument>& files,
                                          const QCommandLineOption& output, CliIo& io,
                                          OutputKind kind = OutputKind::File);

struct WholeRange {
    int first;
    int last;
};

// The value of an option, checked; on refusal `error` names the option and
// the allowed values and nothing is returned.
std::optional<int> ParseWholeNumber(const QString& option, const QString& text, int minimum,
                                    int maximum, QString& error);
// ParseWholeNumber within the setting's bounds, under its key.
std::optional<int> ParseWholeSetting(const WholeSetting& setting, const QString& text,
                                     QString& error);
// "A-B" with minimum <= A, B <= maximum (A may exceed B only when allowReversed).
std::optional<WholeRange> ParseWholeRange(const QString& option, const QString& text, int minimum,
                                          int maximum, bool allowReversed, QString& error);
// The ends of a range of palette entries or colour map columns: whole numbers
// from kLowestRangeEnd to kHighestRangeEnd, which may lie outside 0..255 and
// may be reversed, as in the dialogs, where such ends simply reach fewer
// entries or none (ColorRange::empty).
std::optional<ColorRange> ParseEntryRange(const QString& option, const QString& text,
                                          QString& error);

// One of the words in `choices`; returns its position in the list.
std::optional<int> ParseChoice(const QString& option, const QString& text,
                               const QStringList& choices, QString& error);
// "R,G,B", each 0..63 in the units of the dialogs' sliders, or "#rrggbb" as
// paint programs write a colour, each 8-bit channel taking its six high bits
// as the editor's Paste takes it.
std::optional<std::array<int, 3>> ParseSliderColor(const QString& option, const QString& text,
                                                   QString& error);

} // namespace tintory::cli
