#pragma once
// Reading the files a command is given and writing the one it makes; every
// failure is printed as "tintory-cli COMMAND: reason" with the file's name.

#include "cli/CliCommand.h"
#include "cli/CliMessages.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/FileKinds.h"
#include "document/formats/TexturesAndSprites.h"
#include "document/model/GlobalModule.h"
#include "document/storage/FileBytes.h"
#include "tools/ColorTables.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tintory::cli {

// A note for each archive of `art` that holds no texture or sprite: naming
// it with --textures did nothing.
void NoteArchivesWithoutArt(const QString& command, const IndexedArtRead& art, CliIo& io);

// Refuses "-" where a command takes no standard stream (a paint program's
// palette, a picture, the files of a pair), which would otherwise be a file of
// that name: the usage exit status, or nothing for any other name.
std::optional<int> RefuseStandardStream(const QString& command, const QString& path, CliIo& io);

// The palette or colour map file at `path`, or on standard input for "-";
// nothing, with the failure printed, when it cannot be read.
std::optional<Palette> ReadPaletteInput(const QString& command, const QString& path, CliIo& io);
std::optional<ColorMap> ReadColorMapInput(const QString& command, const QString& path, CliIo& io);
// ReadColorMapInput with the file's tail, when it has one.
ColorMapRead ReadColorMapWithTail(const QString& command, const QString& path, CliIo& io);

// The file a command writes, as -o names it, and whether --force was given.
struct OutputFile {
    QString path;
    bool force = false;
};
OutputFile OutputOf(const QCommandLineParser& parser, const QCommandLineOption& output);

// Writes the file of `kind` a command makes to `output`, or to standard output
// for "-", after CheckOutputKind; an archive entry replaced is said on stderr.
// Returns the exit status, the failure printed.
int WriteOutput(const QString& command, const OutputFile& output, KindOfFile kind,
                const QByteArray& bytes, CliIo& io);
// WriteOutput of `picture` as a PNG.
int WritePicture(const QString& command, const OutputFile& output, const QImage& picture,
                 CliIo& io);

// Reads the palette at `input`, lets `change` work on it and writes it to
// `output`; returns the exit status. Nothing is written when the read fails.
int TransformPaletteFile(const QString& command, const QString& input, const OutputFile& output,
                         const std::function<void(Palette&)>& change, CliIo& io);

// Reads the palette at `palettePath` and the colour map at `colorMapPath`
// (all cells 0 when `colorMapPath` is empty), lets `change` work on the colour
// map and writes it to `output` with the input's 128-byte tail, or the
// standard one. `change` returns an exit status; anything but kExitOk stops
// before the write. Nothing is written when a read fails.
int TransformColorMapFile(const QString& command, const QString& palettePath,
                          const QString& colorMapPath, const OutputFile& output,
                          const std::function<int(const Palette&, ColorMap&)>& change, CliIo& io);

// The document of the pair as the editor opens it; nothing, with the failure
// printed, when it cannot be loaded.
std::optional<GlobalModule> LoadDocumentPair(const QString& command, const QString& palettePath,
                                             const QString& colorMapPath, CliIo& io);

// Loads the pair paths[0] (palette) and paths[1] (colour map) as the editor
// opens it, lets `change` work on the document, and saves it as paths[2] and
// paths[3] as the editor saves it: both files prepared whole before either is
// put in place, the colour map's 128-byte tail kept. The outputs are checked
// by CheckOutputKind (`force` from --force). Returns the exit status;
// nothing is written when a read fails, and each file that could not be
// written is a line of its own.
int TransformDocumentPair(const QString& command, const QStringList& paths, bool force,
                          const std::function<void(GlobalModule&)>& change, CliIo& io);

} // namespace tintory::cli
