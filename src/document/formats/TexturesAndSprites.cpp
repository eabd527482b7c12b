/*
 * Collects the palette-indexed art named by a list of operands, counts how many pixels show each
 * index, and rewrites those indices inside the stored bytes. Archives are expanded into their
 * entries, and both entries and single files go through the same parser; a set of places then
 * drops what was reached twice. Each item carries its bytes together with the spans of its pixel
 * bytes, so a rewrite needs no second parse. One unreadable item empties the whole result.
 */
#include "document/formats/TexturesAndSprites.h"

#include "document/archive/ArchivePaths.h"
#include "document/archive/GobArchive.h"
#include "document/formats/BmTexture.h"
#include "document/formats/PictureFile.h"
#include "document/formats/Sprite.h"
#include "document/storage/FileIdentity.h"

#include <algorithm>
#include <set>

namespace tintory {

namespace {

// Adds to the counts already there, so the frames or cells of one item sum up. Indices 0, 0, 5 add
// one to entry 5, and two to entry 0 only if 0 is not see-through.
void Count(const IndexedPicture& picture, EntryCounts& shown) {
    for (const uint8_t index : picture.indices)
        if (index != 0 || !picture.zeroIsClear)
            ++shown[index];
}

// Where a texture or sprite is kept: its file, or its archive's file and its
// name there in one case, so that one entry named through its archive and on
// its own is one.
QString PlaceOf(const IndexedArt& art) {
    const QString archive = art.archive;
    if (!archive.isEmpty())
        return WhereNameLeads(archive) + ":" + art.name.toUpper();
    // An entry given as an operand has no `archive` set, only its full path as name. Splitting it
    // gives "a.gob:wall.bm" the same key as the entry WALL.BM found while reading a.gob.
    if (const auto entry = SplitArchiveEntryPath(art.name))
        return WhereNameLeads(entry->archive) + ":" + entry->entry.toUpper();
    return WhereNameLeads(art.name);
}

// Whether `operand` names what an earlier one of `operands` named (through a
// link, a hard link or another spelling): the same file, or the same entry.
bool NamedBefore(const QStringList& operands, int at) {
    // Compares entries only with entries and whole files with whole files. An archive and one of
    // its entries do not meet here; the set of places in ReadTexturesAndSprites catches that pair.
    const bool entry = SplitArchiveEntryPath(operands[at]).has_value();
    for (int i = 0; i < at; ++i)
        if (SplitArchiveEntryPath(operands[i]).has_value() == entry &&
            NamesMeet(operands[i], operands[at]))
            return true;
    return false;
}

} // namespace

std::optional<IndexedArt> ParseIndexedArt(const QByteArray& bytes, const QString& name,
                                          QString& reason) {
    // The archive loop passes the same string for each entry and takes any text in it as a
    // failure, so an old one must not remain.
    reason.clear();
    IndexedArt art;
    art.name = name;
    art.bytes = bytes;
    // Content goes before name: bytes with a BM signature are read as a texture even under an FME
    // name.
    if (IsBmTexture(bytes)) {
        const std::optional<BmTexture> texture = ParseBmTexture(bytes, reason);
        if (!texture)
            return std::nullopt;
        for (const IndexedPicture& frame : texture->frames) {
            Count(frame, art.shown);
            // One frame with a see-through 0 marks the whole item, while the counting goes by each
            // frame's own flag.
            art.zeroIsClear = art.zeroIsClear || frame.zeroIsClear;
        }
        art.pixelBytes = texture->pixelBytes;
        return art;
    }
    const bool wax = IsWaxSprite(bytes);
    // Leaves `reason` empty, which tells callers that this is some other kind of file, not a
    // broken one.
    if (!wax && !IsFmeName(name))
        return std::nullopt;
    const std::optional<Sprite> sprite =
        wax ? ParseWaxSprite(bytes, reason) : ParseFmeSprite(bytes, reason);
    if (!sprite)
        return std::nullopt;
    for (const IndexedPicture& cell : sprite->cells)
        Count(cell, art.shown);
    art.zeroIsClear = true;
    art.pixelBytes = sprite->pixelBytes;
    return art;
}

IndexedArtRead ReadTexturesAndSprites(const QStringList& operands) {
    IndexedArtRead result;
    // Clears what was gathered so far, so that an error never comes with a partial list.
    const auto refuse = [&](const QString& path, const QString& reason) {
        result.items.clear();
        result.error = QString("Cannot read \"%1\": %2.").arg(path, reason);
        return result;
    };
    std::set<QString> places;
    const auto keep = [&](IndexedArt&& art) {
        // insert reports true only for a new place, so the first item given stays and later ones
        // are dropped.
        if (places.insert(PlaceOf(art)).second)
            result.items.push_back(std::move(art));
    };
    for (int at = 0; at < operands.size(); ++at) {
        const QString& operand = operands[at];
        // Skipping before the read also keeps a repeated archive from being listed twice in
        // archivesWithoutArt.
        if (NamedBefore(operands, at))
            continue;
        QString reason;
        if (IsGobArchive(operand)) {
            const GobRead read = ReadGobArchive(operand);
            if (!read.archive) {
                result.items.clear();
                result.error = read.error;
                return result;
            }
            bool holdsArt = false;
            for (const GobEntry& entry : read.archive->entries) {
                std::optional<IndexedArt> art = ParseIndexedArt(entry.bytes, entry.name, reason);
                // Entries of other kinds are passed over silently, but art that cannot be read
                // refuses the whole request.
                if (!reason.isEmpty())
                    return refuse(operand + ":" + entry.name, reason);
                if (art) {
                    // Set even if `keep` then drops the item as a repeat: the archive does hold
                    // art.
                    holdsArt = true;
                    // Must come before `keep`, because PlaceOf builds the key from it.
                    art->archive = operand;
                    keep(std::move(*art));
                }
            }
            if (!holdsArt)
                result.archivesWithoutArt.append(operand);
            continue;
        }
        const auto bytes = ReadPictureBytes(operand, result.error);
        if (!bytes) {
            result.items.clear();
            return result;
        }
        // Unlike an archive's entry, a file named by itself must be art, so an empty reason is an
        // error here too and gets the general text.
        std::optional<IndexedArt> art = ParseIndexedArt(*bytes, operand, reason);
        if (!art)
            return refuse(operand, reason.isEmpty() ? "it is neither a BM texture nor an FME or "
                                                      "WAX sprite"
                                                    : reason);
        keep(std::move(*art));
    }
    return result;
}

QByteArray SwapStoredIndices(const IndexedArt& art, int a, int b) {
    IndexOrder order;
    order.swap(a, b);
    return ReorderStoredIndices(art, order);
}

QByteArray ReorderStoredIndices(const IndexedArt& art, const IndexOrder& order) {
    // Works on a copy, so `art` stays as it was. The spans are offsets into exactly these bytes,
    // so the two must be kept together.
    QByteArray bytes = art.bytes;
    std::vector<bool> done(std::size_t(bytes.size()), false); // spans may overlap
    for (const ByteSpan& span : art.pixelBytes)
        for (qint64 at = span.start; at < span.start + span.length; ++at) {
            // With 1 and 2 exchanged, a byte shared by two spans would go from 1 to 2 and then
            // back to 1 if it were mapped twice.
            if (done[std::size_t(at)])
                continue;
            done[std::size_t(at)] = true;
            // Where char is signed, index 200 would read as -56; the cast makes it a valid
            // position in the order.
            bytes[at] = char(order.to[uint8_t(bytes[at])]);
        }
    return bytes;
}

bool ArchiveHoldsIndexedArt(const QString& archivePath) {
    constexpr qint64 kSignature = 4; // enough for a texture's or a WAX sprite's first bytes
    QString error;
    const auto archive = OpenGobArchive::Open(archivePath, error);
    if (!archive)
        return false;
    const QList<GobPlace>& entries = archive->directory().entries;
    for (int at = 0; at < entries.size(); ++at) {
        // The name test comes first because it needs no read from the entry.
        if (IsFmeName(entries[at].name))
            return true;
        QString reason;
        const auto start =
            archive->entryBytes(at, std::min<qint64>(entries[at].length, kSignature), reason);
        // An entry whose start cannot be read is passed over and the search goes on. Only the
        // signature counts, so a damaged texture still gives true here although
        // ReadTexturesAndSprites may refuse it.
        if (start && (IsBmTexture(*start) || IsWaxSprite(*start)))
            return true;
    }
    return false;
}

} // namespace tintory
