// tintory-cli gob put: puts files into an archive as entries named like the
// files, replacing an entry of the same name (without regard to case) in its
// place or appending one, and rewrites the archive once; every other entry
// keeps its bytes.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/GobCommands.h"
#include "document/formats/GobArchive.h"

#include <QFileInfo>

namespace tintory::cli {

int RunGobPut(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"ARCHIVE", "The GOB archive to change."},
        {"FILE", "The files to put in, each as the entry named like the file.", false, true}};
    parser.setApplicationDescription(
        "Put each FILE into ARCHIVE as the entry named like the file (without its folder): an "
        "entry of that name, compared without regard to case, is replaced in its place, else "
        "the entry is added at the end. The other entries stay byte for byte. Names longer "
        "than 12 characters are refused, and then the archive is left as it was; names the "
        "game cannot load (longer than 8 + 3 characters) are warned about on stderr. One line "
        "per entry says what was done: \"replaced NAME\" or \"added NAME\".");
    const QCommandLineOption as("as", "The entry's name for the one FILE given.", "NAME");
    parser.addOption(as);
    if (auto stop = ParseCommandArguments(parser, "gob put", arguments, files, io))
        return *stop;
    const QString path = parser.positionalArguments()[0];
    const QStringList inputs = parser.positionalArguments().mid(1);
    if (parser.isSet(as) && inputs.size() != 1)
        return UsageError(parser, "gob put", "--as names the entry of one FILE, not of several",
                          io);
    const auto entryName = [&](const QString& input) {
        return parser.isSet(as) ? parser.value(as) : QFileInfo(input).fileName();
    };

    // Two files of one name would make one entry, the second silently winning.
    for (int i = 0; i < inputs.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (QFileInfo(inputs[i]).fileName().compare(QFileInfo(inputs[j]).fileName(),
                                                        Qt::CaseInsensitive) == 0)
                return UsageError(parser, "gob put",
                                  QString("FILE \"%1\" and \"%2\" would be the same entry")
                                      .arg(inputs[j], inputs[i]),
                                  io);

    GobRead read = ReadGobArchive(path);
    if (!read.archive)
        return FileFailure("gob", read.error, io);
    QStringList done;
    for (const QString& input : inputs) {
        QString error;
        const auto bytes = ReadFilePrefix(input, 0, kLargestGobFile, error);
        if (!bytes)
            return FileFailure("gob", error, io);
        const QString name = entryName(input);
        const bool replaced = read.archive->put({name, *bytes});
        done << QString(replaced ? "replaced %1" : "added %1").arg(ShownEntryName(name));
        WarnOfLongEntryName(name, io);
    }
    if (FileError error = WriteGobArchive(path, *read.archive))
        return FileFailure("gob", *error, io);
    for (const QString& line : done)
        io.out << line << "\n";
    io.out.flush();
    return kExitOk;
}

} // namespace tintory::cli
