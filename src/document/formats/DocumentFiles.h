#pragma once
// The palette and colour map file formats and the whole-document load and save.
// Reads never create or change a file; writes replace a file only when the new
// one is complete. Every failure comes back as a text naming the file and the
// reason; nothing here shows a message.

#include "document/archive/NamedFiles.h"
#include "document/formats/FileValues.h"
#include "document/model/GlobalModule.h"
#include "document/storage/FileBytes.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tintory {

constexpr int kPaletteFileSize = 768;
constexpr int kColorMapRowsSize = kLightCount * kPaletteSize;            // 8,192
constexpr int kColorMapFileSize = kColorMapRowsSize + kColorMapTailSize; // 8,320

struct PaletteRead {
    std::optional<Palette> palette;
    QString error; // set when palette is empty
};
struct ColorMapRead {
    std::optional<ColorMap> colorMap;
    std::optional<ColorMapTail> tail; // present when the file holds all 128 tail bytes
    QString error;
};

// A file plainly of another format (a text palette, a PNG picture, a GOB
// archive, a BM texture) is refused with advice (ForeignFormatRefusal); any
// other file gives its first 768 bytes, each as it is.
PaletteRead ReadPaletteFile(const QString& path);
// The palette held by the first 768 bytes of a palette file, each byte b as
// 4 x b, as ReadPaletteFile reads it; nothing for fewer bytes.
std::optional<Palette> PaletteFromBytes(const QByteArray& bytes);
// Whether the bytes are a palette file as the game has them: exactly 768
// bytes, none above 63.
bool IsGamePaletteFile(const QByteArray& bytes);
// A file plainly of another format is refused as ReadPaletteFile refuses it.
ColorMapRead ReadColorMapFile(const QString& path);
// The colour map held by the bytes of a colour map file: the rows of its first
// 8,192 bytes and, when all 8,320 are there, its tail. Fewer than 8,192 bytes
// give no colour map (and no error text: the caller names the file).
ColorMapRead ColorMapFromBytes(const QByteArray& bytes);

FileError WritePaletteFile(const QString& path, const Palette& palette);
// The bytes WritePaletteFile and WriteColorMapFile write.
QByteArray PaletteFileBytes(const Palette& palette);
QByteArray ColorMapFileBytes(const ColorMap& colorMap, const std::optional<ColorMapTail>& tail);
// Writes `tail` after the rows, or the fixed ramp (i / 4.2 rounded) when there is none.
FileError WriteColorMapFile(const QString& path, const ColorMap& colorMap,
                            const std::optional<ColorMapTail>& tail);

// The fixed 128-byte ramp written after a colour map that has no tail of its own.
const ColorMapTail& StandardColorMapTail();

struct SplitResult {
    QString folder;
    QString fileName;
};
// Splits at the last folder separator; a text without one names a file in the
// current directory. Both parts have the system's own separators (on Windows
// "/" counts as a separator too and becomes a backslash).
SplitResult SplitPath(const QString& path);
// folder + separator + name, with no other check or change.
QString JoinPath(const QString& folder, const QString& fileName);

// Whether a file of a pair to open is there to load, so that the user is asked
// about a missing one before the load: a file whose last four characters,
// upper-cased, are `extension` (".PAL", ".CMP"; FileIsPresent), or something
// of that name that is no file (a FIFO, a device), which the load refuses by
// name. For an entry of an archive ("ARCHIVE:NAME"): whether the archive holds
// it under that extension; an archive that cannot be read counts as holding
// it, so that the load names what is wrong with it.
bool PairFileIsPresent(const QString& path, const QString& extension);

// Reads both files; only when both reads succeed are the tables, the tail and
// the four names replaced. Returns the first error otherwise, state untouched.
FileError LoadDocument(GlobalModule& state, const QString& paletteFolder,
                       const QString& paletteFileName, const QString& colorMapFolder,
                       const QString& colorMapFileName);

// Why each file of a pair was not written; both empty when both were.
struct SaveResult {
    FileError palette;
    FileError colorMap;
    bool ok() const { return !palette && !colorMap; }
    // The errors, palette first, each text once.
    QStringList errors() const;
    // The errors joined into one text for a message, empty when ok().
    QString message() const;
};
// Writes both files under the document's names, whole or not at all: both new
// files are prepared in full first and put in place only when both are ready;
// when either cannot be written, neither file changes and the result names
// both. Names that lead to one and the same file (through links too, files not
// there yet included) write neither. A name in an archive that does not exist
// is refused unless `missingArchive` says to make the archive. A pair in one
// archive whose textures and sprites are to follow swapped entries (ArtOrder
// away from ArtOrderOnDisk) has them rewritten in the same rewrite of the
// archive, or nothing is written.
SaveResult
SaveDocument(const GlobalModule& state,
             PreparedWrite::MissingArchive missingArchive = PreparedWrite::MissingArchive::Refuse);

// Puts two prepared files of a pair in place, the palette first. Should the
// colour map's commit fail after the palette's, its error says which file now
// holds what.
SaveResult CommitPair(PreparedWrite& palette, PreparedWrite& colorMap);

} // namespace tintory
