/*
 * Converts the palette and the colour map to and from their file bytes, and loads and saves the
 * two as a pair. A load reads both files, repeats the reading while a save may have come in
 * between, and assigns the document only once both are in hand. A save prepares everything before
 * it commits anything: two files side by side, or one rewrite when both names are entries of the
 * same archive, with any reordered art added to it. Failures come back as texts through each step,
 * and the byte conversions themselves touch no disk.
 */
#include "document/formats/DocumentFiles.h"

#include "document/archive/ArchivePaths.h"
#include "document/archive/GobArchive.h"
#include "document/archive/GobDirectory.h"
#include "document/archive/NamedFiles.h"
#include "document/formats/ForeignFormats.h"
#include "document/formats/TexturesAndSprites.h"
#include "document/model/DocumentState.h"
#include "document/storage/CommitJournal.h"
#include "document/storage/FileBytes.h"
#include "document/storage/FileIdentity.h"
#include "document/storage/LockWait.h"
#include "tools/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>

namespace tintory {

// The three channels of a colour lie side by side: channel 1 of colour 2 goes to byte 3 x 2 + 1 =
// 7.
QByteArray PaletteFileBytes(const Palette& palette) {
    QByteArray bytes(kPaletteFileSize, '\0');
    for (int c = 0; c < kPaletteSize; ++c)
        for (int k = 0; k < kChannelCount; ++k)
            bytes[3 * c + k] = char(PaletteFileByte(palette(c, k)));
    return bytes;
}

// Light levels follow one another, each a run of 256 bytes: light 2, colour 5 goes to byte 256 x 2
// + 5 = 517. The tail starts at byte 8,192.
QByteArray ColorMapFileBytes(const ColorMap& colorMap, const std::optional<ColorMapTail>& tail) {
    QByteArray bytes(kColorMapFileSize, '\0');
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            bytes[kPaletteSize * l + c] = char(ColorMapFileByte(colorMap(l, c)));
    const ColorMapTail& written = tail ? *tail : StandardColorMapTail();
    std::copy(written.begin(), written.end(), bytes.begin() + kColorMapRowsSize);
    return bytes;
}

namespace {

// The text for the file of a pair that had no failure of its own but was kept back because of the
// other.
QString HeldBack(const QString& path) {
    return QString("\"%1\" was not written: the palette and the colour map are saved "
                   "together or not at all.")
        .arg(path);
}

} // namespace

PaletteRead ReadPaletteFile(const QString& path) {
    PaletteRead result;
    const auto bytes = ReadGameFilePrefix(path, GameFileKind::Palette, kPaletteFileSize,
                                          kPaletteFileSize, result.error);
    if (!bytes)
        return result;
    result.palette = PaletteFromBytes(*bytes);
    return result;
}

std::optional<Palette> PaletteFromBytes(const QByteArray& bytes) {
    if (bytes.size() < kPaletteFileSize)
        return std::nullopt;
    Palette palette;
    for (int c = 0; c < kPaletteSize; ++c)
        for (int k = 0; k < kChannelCount; ++k)
            palette(c, k) = int16_t(4 * uint8_t(bytes[3 * c + k]));
    // The cast to uint8_t comes first because char may be signed: byte 200 would otherwise count
    // as -56. Nothing is clipped, so 63 gives 252 and 255 gives 1,020, which int16_t still holds.
    return palette;
}

// The bytes are compared unsigned; as signed chars, those from 128 up would be negative and pass
// the test.
bool IsGamePaletteFile(const QByteArray& bytes) {
    return bytes.size() == kPaletteFileSize &&
           std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return uint8_t(byte) <= kLargestGameByte; });
}

ColorMapRead ReadColorMapFile(const QString& path) {
    ColorMapRead result;
    // The minimum is the rows alone and the limit is rows plus tail, so a file without a tail is
    // still read.
    const auto bytes = ReadGameFilePrefix(path, GameFileKind::ColorMap, kColorMapRowsSize,
                                          kColorMapFileSize, result.error);
    if (!bytes)
        return result;
    return ColorMapFromBytes(*bytes);
}

ColorMapRead ColorMapFromBytes(const QByteArray& bytes) {
    ColorMapRead result;
    if (bytes.size() < kColorMapRowsSize)
        return result;
    ColorMap colorMap;
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            colorMap(l, c) = int16_t(uint8_t(bytes[kPaletteSize * l + c]));
    result.colorMap = colorMap;
    // A tail is taken whole or not at all: a file of 8,300 bytes gives its rows and no tail, and
    // ColorMapFileBytes then writes the standard ramp in its place.
    if (bytes.size() >= kColorMapFileSize) {
        ColorMapTail tail;
        std::copy_n(bytes.constData() + kColorMapRowsSize, kColorMapTailSize, tail.begin());
        result.tail = tail;
    }
    return result;
}

FileError WritePaletteFile(const QString& path, const Palette& palette) {
    return WriteWholeFile(path, PaletteFileBytes(palette));
}

const ColorMapTail& StandardColorMapTail() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Entry 10 is 10 / 4.2 = 2.38, so 2, and the last, 127 / 4.2 = 30.24, is 30.
    static const ColorMapTail tail = [] {
        ColorMapTail ramp{};
        for (int i = 0; i < kColorMapTailSize; ++i)
            ramp[i] = uint8_t(RoundHalfEven(i / 4.2));
        return ramp;
    }();
    return tail;
}

FileError WriteColorMapFile(const QString& path, const ColorMap& colorMap,
                            const std::optional<ColorMapTail>& tail) {
    return WriteWholeFile(path, ColorMapFileBytes(colorMap, tail));
}

SplitResult SplitPath(const QString& path) {
    // On Windows a name may come with either separator (a file chooser gives
    // "/"); the document keeps, shows and stores the system's own.
    const QString native = QDir::toNativeSeparators(path);
    const int separator = int(native.lastIndexOf(QDir::separator()));
    // The current directory is written out here, so the split name keeps its meaning if that
    // directory changes later.
    if (separator < 0)
        return {QDir::toNativeSeparators(QDir::currentPath()), native};
    // The separator goes into neither part, and JoinPath puts it back: with "/" as separator,
    // "/A.PAL" splits into an empty folder and "A.PAL", which join to "/A.PAL" again.
    return {native.left(separator), native.mid(separator + 1)};
}

QString JoinPath(const QString& folder, const QString& fileName) {
    return folder + QDir::separator() + fileName;
}

namespace {

// The file on disk that holds what `path` names: the archive, for an entry,
// followed through links.
QString FileOnDisk(const QString& path) {
    const auto entry = SplitArchiveEntryPath(path);
    return WhereNameLeads(entry ? entry->archive : path);
}

} // namespace

FileError LoadDocument(GlobalModule& state, const QString& paletteFolder,
                       const QString& paletteFileName, const QString& colorMapFolder,
                       const QString& colorMapFileName) {
    const QString palettePath = JoinPath(paletteFolder, paletteFileName);
    const QString colorMapPath = JoinPath(colorMapFolder, colorMapFileName);
    // A save meanwhile, waited for or not, may have replaced the palette
    // after it was read: then both are read again, so that they are one
    // save's pair, for as long as a read waits for a writer.
    PaletteRead palette;
    ColorMapRead colorMap;
    // What tells that a file was replaced: the identity of the file on disk.
    const QString paletteOnDisk = FileOnDisk(palettePath);
    const QString colorMapOnDisk = FileOnDisk(colorMapPath);
    // One text for both files, so a change of either shows in a single comparison. For two entries
    // of one archive both halves describe that archive.
    const auto stamps = [&] {
        return FactsOfName(paletteOnDisk).identity + "|" + FactsOfName(colorMapOnDisk).identity;
    };
    const auto deadline = std::chrono::steady_clock::now() + ArchiveLockWait();
    for (bool again = true; again;) {
        // Both marks are taken before the first read. Taken any later, a replacement between the
        // palette's read and the mark would go unnoticed and the pair could be mixed.
        const int met = CommitsMetOnThisThread();
        const QByteArray before = stamps();
        palette = ReadPaletteFile(palettePath);
        if (!palette.palette)
            return palette.error;
        colorMap = ReadColorMapFile(colorMapPath);
        if (!colorMap.colorMap)
            return colorMap.error;
        // Either sign is enough to read again: a commit met by this thread or a changed identity
        // on disk. The deadline is looked at only after a full round, so both files are read at
        // least once; once it has passed, the pair last read is taken.
        again = (CommitsMetOnThisThread() != met || stamps() != before) &&
                std::chrono::steady_clock::now() < deadline;
    }
    // Nothing from here on can return an error, which is what keeps the state untouched by a
    // failed load.
    state.Palette = *palette.palette;
    state.ColorMap = *colorMap.colorMap;
    state.ColorMapTail = colorMap.tail;
    state.ArtOrder = {};
    state.PaletteFolder = paletteFolder;
    state.PaletteFileName = paletteFileName;
    state.ColorMapFolder = colorMapFolder;
    state.ColorMapFileName = colorMapFileName;
    return std::nullopt;
}

QStringList SaveResult::errors() const {
    QStringList texts;
    if (palette)
        texts << *palette;
    // SaveDocument gives both files the same text when one archive holds them; it is then listed
    // once.
    if (colorMap && !texts.contains(*colorMap))
        texts << *colorMap;
    return texts;
}

QString SaveResult::message() const {
    return errors().join('\n');
}

SaveResult CommitPair(PreparedWrite& palette, PreparedWrite& colorMap) {
    SaveResult result;
    // Asked before the commit, which may change what stands at the target. The answer only chooses
    // the wording of the error below.
    const bool colorMapExisted =
        colorMap.prepared() && QFileInfo(colorMap.prepared()->target()).isFile();
    const WritesCommitted commit = CommitPreparedWrites({&palette, &colorMap});
    // With nothing replaced, the commit's error goes to the palette and the colour map counts as
    // held back. An error after a replacement means the palette, first in the list, is in place,
    // so only the colour map gets a text.
    if (commit.replaced == 0) {
        result.palette = commit.error;
        result.colorMap = HeldBack(colorMap.path());
    } else if (commit.error) {
        result.colorMap =
            *commit.error +
            QString(" \"%1\" now holds the new palette; \"%2\" %3.")
                .arg(palette.path(), colorMap.path(),
                     colorMapExisted ? "still holds the old colour map" : "was not created");
    }
    return result;
}

namespace {

// Adds to `entries` every texture and sprite of `archive` whose stored indices
// `order` changes, reordered; an error, adding nothing, when one cannot be
// read or index 0, see-through in it, would move.
FileError AddReorderedArt(const QString& archive, const IndexOrder& order,
                          PreparedWrite::ArchiveEntries& entries) {
    // A default order stands for no exchange, and the archive is then not read at all.
    if (order == IndexOrder())
        return std::nullopt;
    const IndexedArtRead art = ReadTexturesAndSprites({archive});
    if (!art.error.isEmpty())
        return art.error;
    // Collected apart, so that an error at a later item leaves the caller's entries as they were.
    PreparedWrite::ArchiveEntries reordered;
    for (const IndexedArt& item : art.items) {
        // Tested before the bytes are compared, so one item with a see-through index 0 stops the
        // save even if its own bytes would stay the same.
        if (item.zeroIsClear && order.to[0] != 0)
            return QString("Cannot write \"%1\": index 0 is see-through in \"%2\", so "
                           "exchanging it would change what shows.")
                .arg(archive, item.name);
        const QByteArray bytes = ReorderStoredIndices(item, order);
        // Art the order leaves alone is not added to the rewrite's entries.
        if (bytes != item.bytes)
            reordered.append({item.name, bytes});
    }
    entries += reordered;
    return std::nullopt;
}

} // namespace

SaveResult SaveDocument(const GlobalModule& state, PreparedWrite::MissingArchive missingArchive) {
    SaveResult result;
    const QString palettePath = JoinPath(state.PaletteFolder, state.PaletteFileName);
    const QString colorMapPath = JoinPath(state.ColorMapFolder, state.ColorMapFileName);
    // Checked before anything is prepared: with one target for both, the second file put in place
    // would replace the first.
    if (NamesMeet(palettePath, colorMapPath)) {
        result.palette = result.colorMap =
            QString("Cannot write \"%1\": the palette and the colour map need a file each, "
                    "and \"%2\" leads to the same file.")
                .arg(palettePath, colorMapPath);
        return result;
    }
    const QByteArray paletteBytes = PaletteFileBytes(state.Palette);
    const QByteArray colorMapBytes = ColorMapFileBytes(state.ColorMap, state.ColorMapTail);
    if (InOneArchive(palettePath, colorMapPath)) {
        // Two entries of one archive: one rewrite of it holds both.
        const PathMeaning paletteEntry = MeaningOfPath(palettePath);
        PreparedWrite::ArchiveEntries entries = {
            {paletteEntry.entry, paletteBytes}, {MeaningOfPath(colorMapPath).entry, colorMapBytes}};
        // The order leads from what the archive's art follows now to what the document wants. The
        // state is const here, so the save itself does not bring ArtOrderOnDisk up to date.
        FileError error = AddReorderedArt(
            paletteEntry.archive, OrderBetween(state.ArtOrderOnDisk, state.ArtOrder), entries);
        PreparedWrite both(paletteEntry.archive, missingArchive);
        // An error from any step skips those after it, so the archive is committed only with the
        // pair and all the reordered art in it.
        if (!error)
            error = both.prepareEntries(entries);
        if (!error)
            error = both.commit();
        if (error)
            result.palette = result.colorMap = *error;
        return result;
    }
    // Both files are made complete beside their targets before either replaces
    // its target, so that a pair is saved whole or not at all.
    PreparedWrite palette(palettePath, missingArchive);
    PreparedWrite colorMap(colorMapPath, missingArchive);
    result.palette = palette.prepare(paletteBytes);
    // Prepared even when the palette has failed, so that the user learns of both failures at once.
    result.colorMap = colorMap.prepare(colorMapBytes);
    if (result.palette && !result.colorMap)
        result.colorMap = HeldBack(colorMapPath);
    if (result.colorMap && !result.palette)
        result.palette = HeldBack(palettePath);
    if (!result.ok())
        return result;
    return CommitPair(palette, colorMap);
}

bool PairFileIsPresent(const QString& path, const QString& extension) {
    const auto entry = SplitArchiveEntryPath(path);
    if (!entry) {
        const QFileInfo info(path);
        // A folder does not count as special; FileIsPresent alone decides about it.
        const bool special = info.exists() && !info.isFile() && !info.isDir();
        return FileIsPresent(path, extension) || special;
    }
    QString error;
    const auto archive = OpenGobArchive::Open(entry->archive, error); // its directory alone
    // The error text is dropped, since the load that follows meets the same archive and reports
    // it. A find below zero means no such entry.
    return !archive || (archive->directory().find(entry->entry) >= 0 &&
                        entry->entry.endsWith(extension, Qt::CaseInsensitive));
}

} // namespace tintory
