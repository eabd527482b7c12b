/*
 * Turns the words after a command's name into checked values, or into a usage message and an exit
 * status. A command first adds its options to the parser, then calls ParseCommandArguments or
 * ParseCommandWithOutput, and returns at once if either gives a status. After that the value
 * parsers run on the option texts; they print nothing but fill an error text, which the command
 * hands to UsageError. The option builders keep names, defaults and help texts together with the
 * limits those parsers apply.
 */
#include "cli/CliParsing.h"

#include "cli/CliMessages.h"
#include "cli/OutputKinds.h"
#include "document/archive/EntryNames.h"
#include "document/formats/InterchangeColors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace tintory::cli {

namespace {

// The "Arguments:" section, each name on one line however long: Qt's help
// gives the names only the width of the longest option and breaks the rest.
QString ArgumentsSection(const QList<FileArgument>& files) {
    constexpr int kLineWidth = 79;
    int nameWidth = 0;
    for (const FileArgument& file : files)
        nameWidth = qMax(nameWidth, int(file.name.size()));
    // Two spaces before the name and two after the longest one. For PALETTE and COLORMAP that is 2
    // + 8 + 2 = 12, the column where each description line starts.
    const int indent = 2 + nameWidth + 2;
    QString section = "Arguments:\n";
    for (const FileArgument& file : files) {
        QString line = "  " + file.name.leftJustified(nameWidth + 2);
        for (const QString& word : file.description.split(' ', Qt::SkipEmptyParts)) {
            // A line no longer than the indent has no word yet, so it takes the next word without
            // a break or a space. This also lets a word too long for the line stand alone instead
            // of leaving an empty line before it.
            if (line.size() > indent && line.size() + 1 + word.size() > kLineWidth) {
                section += line + "\n";
                line = QString(indent, ' ');
            } else if (line.size() > indent) {
                line += ' ';
            }
            line += word;
        }
        section += line + "\n";
    }
    return section;
}

// Qt's help with the command named as it is typed (Qt names the program by
// its full path), and its arguments' section written out whole.
QString CommandHelp(const QCommandLineParser& parser, const QString& command,
                    const QList<FileArgument>& files) {
    QString help = parser.helpText();
    const QString program = QCoreApplication::arguments().value(0);
    // Only the first place where the program's path occurs is replaced, the one in the usage line.
    if (!program.isEmpty())
        help.replace(help.indexOf(program), program.size(), "tintory-cli " + command);
    // Everything from this heading on is replaced, which works because Qt puts the arguments after
    // the options, at the end. The + 1 keeps the line break before the heading. Without such a
    // section the help stays as Qt wrote it.
    const qsizetype arguments = help.indexOf("\nArguments:\n");
    if (arguments >= 0)
        help = help.left(arguments + 1) + ArgumentsSection(files);
    return help;
}

} // namespace

int UsageError(const QString& command, const QString& message, CliIo& io) {
    // An empty command stands for the program itself, so the hint then reads 'tintory-cli --help'.
    const QString program = command.isEmpty() ? "tintory-cli" : "tintory-cli " + command;
    io.err << program << ": " << ShownText(message) << "; see '" << program << " --help'\n";
    io.err.flush();
    return kExitUsage;
}

// The command's own options must be on `parser` before this call, because the parse happens here.
// The checks run in a fixed order: unknown options, help, empty option values, too few arguments,
// too many, empty arguments. The first that applies decides the status, and nothing is returned
// when the command may go on.
std::optional<int> ParseCommandArguments(QCommandLineParser& parser, const QString& command,
                                         const QStringList& arguments,
                                         const QList<FileArgument>& files, CliIo& io) {
    int required = 0;
    for (const FileArgument& file : files) {
        const QString shown = file.repeats ? file.name + "..." : file.name;
        parser.addPositionalArgument(file.name, file.description,
                                     file.optional ? "[" + shown + "]" : shown);
        // Only the count of required arguments is kept, so optional ones must stand last in
        // `files`. The message about missing arguments takes the names from the first position not
        // given up to this count.
        required += file.optional ? 0 : 1;
    }
    const bool lastRepeats = !files.isEmpty() && files.last().repeats;
    const QCommandLineOption help(QStringList{"h", "help"}, "Show this help.");
    parser.addOption(help);
    // Makes "-strict" mean the same as "--strict" instead of a row of one-letter options. It also
    // means a value cannot be glued to its letter: "-oFILE" is read as an option named oFILE.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // parse() is used because process() would print and end the program by itself. Its list must
    // start with a program name, which it skips.
    if (!parser.parse(QStringList{"tintory-cli " + command} + arguments)) {
        QString error = parser.errorText(); // "Unknown option 'x'.": the line goes on after it
        if (error.endsWith('.'))
            error.chop(1);
        return UsageError(command, error, io);
    }
    // Looked at before the arguments are counted, so asking for help works without naming any
    // file.
    if (parser.isSet(help)) {
        io.out << CommandHelp(parser, command, files);
        io.out.flush();
        return kExitOk;
    }
    // An empty value names no file and is no value: "--values ''" would
    // otherwise reach a read that fails for a reason the user cannot see.
    for (const QString& name : parser.optionNames())
        if (parser.values(name).contains(QString()))
            return UsageError(command,
                              QString("%1%2 is an empty name: it must name a file or a value")
                                  .arg(name.size() == 1 ? "-" : "--", name),
                              io);
    const QStringList given = parser.positionalArguments();
    if (given.size() < required) {
        QStringList missing;
        // With PALETTE and COLORMAP required and one argument given, the loop runs for i = 1 alone
        // and the message names COLORMAP.
        for (qsizetype i = given.size(); i < required; ++i)
            missing << files[i].name;
        return UsageError(command, "missing arguments: " + missing.join(' '), io);
    }
    // Names the first argument too many. A command without file arguments also stops here when it
    // is given one, so files.size() - 1 below is not negative.
    if (given.size() > files.size() && !lastRepeats)
        return UsageError(command, "unexpected argument '" + given.value(files.size()) + "'", io);
    // Arguments past the end of `files` belong to the last one, which repeats: with two entries,
    // the argument at index 4 is reported under files[1].
    for (int i = 0; i < given.size(); ++i)
        if (given[i].isEmpty())
            return UsageError(command,
                              files[qMin(i, int(files.size()) - 1)].name +
                                  " is an empty name: it must name a file",
                              io);
    return std::nullopt;
}

QCommandLineOption AddOutputOption(QCommandLineParser& parser, const QString& valueName,
                                   const QString& description) {
    const QCommandLineOption output(QStringList{"o", "output"}, description, valueName);
    // --force is added along with -o, so a command that uses this must not add it a second time.
    parser.addOption(output);
    parser.addOption(ForceOption());
    return output;
}

QCommandLineOption EntryRangeOption(const ColorRange& initial) {
    const QString range = QString("%1-%2").arg(initial.first).arg(initial.last);
    // The remark about the special colours is added only when the default really starts at the
    // first ordinary one.
    const QString ordinary =
        initial.first == kFirstOrdinaryColor
            ? QString(", which leaves the special colours 0..%1 alone").arg(kFirstOrdinaryColor - 1)
            : QString();
    return QCommandLineOption(
        "range",
        "The entries to change, both ends included, as whole numbers; the part outside 0..255 "
        "is passed over, so 0-1000 acts as 0-255 and 10-5 changes nothing. Default: " +
            range + ordinary + ".",
        "A-B", range);
}

QCommandLineOption WholeSettingOption(const WholeSetting& setting, const QString& description,
                                      const QString& valueName) {
    QString text = description;
    // A description may hold %1 and %2 for the limits: "from %1 to %2" with limits 1 and 189
    // becomes "from 1 to 189". It needs both or neither, as the two values are filled in one after
    // the other.
    if (text.contains("%1"))
        text = text.arg(setting.lowest).arg(setting.highest);
    return QCommandLineOption(setting.key, text + QString(" Default: %1.").arg(setting.initial),
                              valueName, QString::number(setting.initial));
}

std::optional<int> ParseWholeSetting(const WholeSetting& setting, const QString& text,
                                     QString& error) {
    // Uses the same key and limits as WholeSettingOption, so the option's help and its error
    // message agree.
    return ParseWholeNumber(setting.key, text, setting.lowest, setting.highest, error);
}

QCommandLineOption ColumnRangeOption(const QString& description, const QString& defaultValue) {
    // Both names belong to one option, so the value can be asked for under either.
    return QCommandLineOption(QStringList{"range", "colors"}, description, "A-B", defaultValue);
}

QCommandLineOption SliderColorOption(const QString& what) {
    // The default is written twice, in the text and as the value, and the two must be changed
    // together.
    return QCommandLineOption(
        "color",
        what + ": R,G,B with each channel 0..63 as on the dialog's sliders, or #rrggbb as paint "
               "programs write it, each byte taking its six high bits (#ffffff is 63,63,63). "
               "Default: 0,0,0.",
        "R,G,B|#rrggbb", "0,0,0");
}

std::optional<int> ParseCommandWithOutput(QCommandLineParser& parser, const QString& command,
                                          const QStringList& arguments,
                                          const QList<FileArgument>& files,
                                          const QCommandLineOption& output, CliIo& io,
                                          OutputKind kind) {
    // Goes first so that --help and wrong arguments are answered before a missing -o is.
    if (auto stop = ParseCommandArguments(parser, command, arguments, files, io))
        return stop;
    const QString name = parser.value(output);
    const QString extension = QFileInfo(name).suffix();
    // Only an extension other than png is refused, in either case of letters. A name without one
    // passes, and so does "-", which stands for standard output.
    if (parser.isSet(output) && kind == OutputKind::PngPicture && !extension.isEmpty() &&
        extension.compare("png", Qt::CaseInsensitive) != 0)
        return UsageError(command,
                          QString("-o %1 ends in .%2, but the picture is written as PNG: name it "
                                  ".png")
                              .arg(name, extension),
                          io);
    // A folder is not looked up as an archive entry; any other output must not lie in an archive
    // that does not exist.
    if (parser.isSet(output))
        return kind == OutputKind::Folder ? std::nullopt
                                          : RefuseEntryOfMissingArchive(command, name, io);
    const QString written =
        kind == OutputKind::Folder ? "the folder to write into" : "the file to write";
    return UsageError(command, QString("-o %1 is required: %2").arg(output.valueName(), written),
                      io);
}

std::optional<int> ParseWholeNumber(const QString& option, const QString& text, int minimum,
                                    int maximum, QString& error) {
    bool ok = false;
    // toInt also fails for a number too large for an int, so such a value gets the same message as
    // a word.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum) {
        // The user's text is filled in last, so a "%1" typed in it is not replaced by one of the
        // limits.
        error = QString("--%1 takes a whole number from %2 to %3, not '%4'")
                    .arg(option)
                    .arg(minimum)
                    .arg(maximum)
                    .arg(text);
        return std::nullopt;
    }
    return value;
}

std::optional<WholeRange> ParseWholeRange(const QString& option, const QString& text, int minimum,
                                          int maximum, bool allowReversed, QString& error) {
    // The hyphen is both separator and minus sign: "-5--1" gives -5 and -1, and "10-5" gives 10
    // and 5. A single number does not match and is refused. Compiled once, as it is static.
    static const QRegularExpression shape("^\\s*(-?\\d+)\\s*-\\s*(-?\\d+)\\s*$");
    const QRegularExpressionMatch match = shape.match(text);
    bool firstOk = false;
    bool lastOk = false;
    const int first = match.hasMatch() ? match.captured(1).toInt(&firstOk) : 0;
    const int last = match.hasMatch() ? match.captured(2).toInt(&lastOk) : 0;
    // Each end is tested against both limits because a reversed range may have its larger end
    // first: with limits 0 and 255, "300-10" fails on 300 even where reversed ranges are allowed.
    if (!firstOk || !lastOk || first < minimum || last > maximum || last < minimum ||
        first > maximum || (!allowReversed && first > last)) {
        error = QString("--%1 takes a range A-B of whole numbers from %2 to %3%4, not '%5'")
                    .arg(option)
                    .arg(minimum)
                    .arg(maximum)
                    .arg(allowReversed ? "" : " with A <= B")
                    .arg(text);
        return std::nullopt;
    }
    // The ends come back in the order typed; a reversed range is not swapped.
    return WholeRange{first, last};
}

std::optional<ColorRange> ParseEntryRange(const QString& option, const QString& text,
                                          QString& error) {
    // Reversed ranges are let through, so "10-5" returns first 10 and last 5, and code that uses
    // the result must cope with first above last.
    const auto range =
        ParseWholeRange(option, text, kLowestRangeEnd, kHighestRangeEnd, true, error);
    if (!range)
        return std::nullopt;
    return ColorRange{range->first, range->last};
}

std::optional<int> ParseChoice(const QString& option, const QString& text,
                               const QStringList& choices, QString& error) {
    // The result is the position in `choices`, so reordering that list changes what a caller gets.
    // Letter case must match; spaces around the text are ignored.
    const int index = int(choices.indexOf(text.trimmed()));
    if (index < 0) {
        QStringList quoted = choices;
        // Takes the last choice off to stand after "or": a, b and c read "a, b or c". The list
        // must not be empty.
        const QString last = quoted.takeLast();
        error = QString("--%1 takes %2 or %3, not '%4'").arg(option, quoted.join(", "), last, text);
        return std::nullopt;
    }
    return index;
}

namespace {

// Wants exactly three parts, each a whole number from 0 to 63 with spaces allowed around it: "63,
// 0,0" is read, while "64,0,0" and "1,2" give nothing.
std::optional<std::array<int, 3>> ParseChannelTriple(const QString& text) {
    const QStringList parts = text.split(',');
    if (parts.size() != 3)
        return std::nullopt;
    std::array<int, 3> color{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        color[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || color[i] < 0 || color[i] > 63)
            return std::nullopt;
    }
    return color;
}

} // namespace

std::optional<std::array<int, 3>> ParseSliderColor(const QString& option, const QString& text,
                                                   QString& error) {
    const QString trimmed = text.trimmed();
    // The first character after any spaces decides the form, so a faulty "#" text is not tried as
    // a triple. Both ways return channels on the scale 0..63.
    const auto color = trimmed.startsWith('#') ? FileValuesOfHexColor(trimmed.toStdString())
                                               : ParseChannelTriple(text);
    // `error` is written only on failure, so a text left there by an earlier parse is not cleared
    // by a success here.
    if (!color)
        error = QString("--%1 takes a colour R,G,B with each channel a whole number from 0 to 63, "
                        "or #rrggbb with six hexadecimal digits, not '%2'")
                    .arg(option, text);
    return color;
}

} // namespace tintory::cli
