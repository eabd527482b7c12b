#include "cli/CliParsing.h"

#include "cli/CliFiles.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tintory::cli {

namespace {

// Qt's help names the program by its full path; show the command as it is typed.
QString CommandHelp(const QCommandLineParser& parser, const QString& command) {
    QString help = parser.helpText();
    const QString program = QCoreApplication::arguments().value(0);
    if (!program.isEmpty())
        help.replace(help.indexOf(program), program.size(), "tintory-cli " + command);
    return help;
}

} // namespace

int UsageError(const QCommandLineParser& parser, const QString& command, const QString& message,
               CliIo& io) {
    io.err << "tintory-cli " << command << ": " << message << "\n\n"
           << CommandHelp(parser, command);
    io.err.flush();
    return kExitUsage;
}

std::optional<int> ParseCommandArguments(QCommandLineParser& parser, const QString& command,
                                         const QStringList& arguments,
                                         const QList<FileArgument>& files, CliIo& io) {
    int required = 0;
    for (const FileArgument& file : files) {
        const QString shown = file.repeats ? file.name + "..." : file.name;
        parser.addPositionalArgument(file.name, file.description,
                                     file.optional ? "[" + shown + "]" : shown);
        required += file.optional ? 0 : 1;
    }
    const bool lastRepeats = !files.isEmpty() && files.last().repeats;
    const QCommandLineOption help(QStringList{"h", "help"}, "Show this help.");
    parser.addOption(help);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList{"tintory-cli " + command} + arguments))
        return UsageError(parser, command, parser.errorText(), io);
    if (parser.isSet(help)) {
        io.out << CommandHelp(parser, command);
        io.out.flush();
        return kExitOk;
    }
    // An empty value names no file and is no value: "--values ''" would
    // otherwise reach a read that fails for a reason the user cannot see.
    for (const QString& name : parser.optionNames())
        if (parser.values(name).contains(QString()))
            return UsageError(parser, command,
                              QString("%1%2 is an empty name: it must name a file or a value")
                                  .arg(name.size() == 1 ? "-" : "--", name),
                              io);
    const QStringList given = parser.positionalArguments();
    if (given.size() < required)
        return UsageError(parser, command, "missing arguments", io);
    if (given.size() > files.size() && !lastRepeats)
        return UsageError(parser, command,
                          "unexpected argument '" + given.value(files.size()) + "'", io);
    for (int i = 0; i < given.size(); ++i)
        if (given[i].isEmpty())
            return UsageError(parser, command,
                              files[qMin(i, int(files.size()) - 1)].name +
                                  " is an empty name: it must name a file",
                              io);
    return std::nullopt;
}

QCommandLineOption AddOutputOption(QCommandLineParser& parser, const QString& valueName,
                                   const QString& description) {
    const QCommandLineOption output(QStringList{"o", "output"}, description, valueName);
    parser.addOption(output);
    return output;
}

QCommandLineOption EntryRangeOption(const ColorRange& initial) {
    const QString range = QString("%1-%2").arg(initial.first).arg(initial.last);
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
    if (text.contains("%1"))
        text = text.arg(setting.lowest).arg(setting.highest);
    return QCommandLineOption(setting.key, text + QString(" Default: %1.").arg(setting.initial),
                              valueName, QString::number(setting.initial));
}

std::optional<int> ParseWholeSetting(const WholeSetting& setting, const QString& text,
                                     QString& error) {
    return ParseWholeNumber(setting.key, text, setting.lowest, setting.highest, error);
}

std::optional<int> ParseCommandWithOutput(QCommandLineParser& parser, const QString& command,
                                          const QStringList& arguments,
                                          const QList<FileArgument>& files,
                                          const QCommandLineOption& output, CliIo& io,
                                          OutputKind kind) {
    if (auto stop = ParseCommandArguments(parser, command, arguments, files, io))
        return stop;
    if (parser.isSet(output))
        return kind == OutputKind::File
                   ? RefuseEntryOfMissingArchive(command, parser.value(output), io)
                   : std::nullopt;
    return UsageError(parser, command,
                      QString("-o %1 is required: the file to write").arg(output.valueName()), io);
}

std::optional<int> ParseWholeNumber(const QString& option, const QString& text, int minimum,
                                    int maximum, QString& error) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum) {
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
    static const QRegularExpression shape("^\\s*(-?\\d+)\\s*-\\s*(-?\\d+)\\s*$");
    const QRegularExpressionMatch match = shape.match(text);
    bool firstOk = false;
    bool lastOk = false;
    const int first = match.hasMatch() ? match.captured(1).toInt(&firstOk) : 0;
    const int last = match.hasMatch() ? match.captured(2).toInt(&lastOk) : 0;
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
    return WholeRange{first, last};
}

std::optional<ColorRange> ParseEntryRange(const QString& option, const QString& text,
                                          QString& error) {
    const auto range =
        ParseWholeRange(option, text, kLowestRangeEnd, kHighestRangeEnd, true, error);
    if (!range)
        return std::nullopt;
    return ColorRange{range->first, range->last};
}

std::optional<int> ParseChoice(const QString& option, const QString& text,
                               const QStringList& choices, QString& error) {
    const int index = int(choices.indexOf(text.trimmed()));
    if (index < 0) {
        QStringList quoted = choices;
        const QString last = quoted.takeLast();
        error = QString("--%1 takes %2 or %3, not '%4'").arg(option, quoted.join(", "), last, text);
        return std::nullopt;
    }
    return index;
}

std::optional<std::array<int, 3>> ParseSliderColor(const QString& option, const QString& text,
                                                   QString& error) {
    const QStringList parts = text.split(',');
    std::array<int, 3> color{};
    bool valid = parts.size() == 3;
    for (int i = 0; valid && i < 3; ++i) {
        bool ok = false;
        color[i] = parts[i].trimmed().toInt(&ok);
        valid = ok && color[i] >= 0 && color[i] <= 63;
    }
    if (!valid) {
        error = QString("--%1 takes a colour R,G,B with each channel a whole number from 0 to 63, "
                        "not '%2'")
                    .arg(option, text);
        return std::nullopt;
    }
    return color;
}

} // namespace tintory::cli
