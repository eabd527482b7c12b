#pragma once
// The textures and sprites a command is given to follow or check a palette:
// BM textures, FME and WAX sprites, each a file of its own or every one of
// them an archive holds. Each is kept with its bytes and where in them its
// pixel indices are stored, so that indices can be exchanged in place, every
// other byte kept.

#include "document/formats/ByteSpan.h"
#include "tools/color/IndexOrder.h"
#include "tools/color/TextureEntryCheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tintory {

struct IndexedArt {
    QString name;    // the entry's name in its archive, or the file's path
    QString archive; // the archive that holds it; empty for a file of its own
    QByteArray bytes;
    std::vector<ByteSpan> pixelBytes;
    EntryCounts shown{}; // pixels per index, see-through ones not counted
    bool zeroIsClear = false;
};

// The texture or sprite in `bytes` of a file named `name`: a BM texture or a
// WAX sprite by its first bytes, an FME sprite by its name; nothing, and
// `reason` empty, for anything else; nothing, and `reason` set, when it is
// one that cannot be read.
std::optional<IndexedArt> ParseIndexedArt(const QByteArray& bytes, const QString& name,
                                          QString& reason);

struct IndexedArtRead {
    std::vector<IndexedArt> items;
    QString error;                  // names the file and the reason; then items is empty
    QStringList archivesWithoutArt; // the archives given that hold no texture or sprite
};

// Each operand: a GOB archive gives every texture and sprite among its
// entries; any other file must be a texture or sprite itself. A file or entry
// named twice (another spelling, a link, a hard link, an entry named on its
// own and through its archive) is one item, under the name first given.
IndexedArtRead ReadTexturesAndSprites(const QStringList& operands);

// Whether the archive holds a texture or sprite, as ParseIndexedArt knows
// them (by an entry's first bytes, or an FME sprite by its name): only its
// directory and the first bytes of its entries are read. False for a file
// that cannot be read as an archive.
bool ArchiveHoldsIndexedArt(const QString& archivePath);

// `art`'s bytes with indices a and b exchanged at every stored pixel.
QByteArray SwapStoredIndices(const IndexedArt& art, int a, int b);
// `art`'s bytes with every stored pixel i made order.to[i].
QByteArray ReorderStoredIndices(const IndexedArt& art, const IndexOrder& order);

} // namespace tintory
