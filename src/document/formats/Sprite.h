#pragma once
// The game's sprites: FME (one picture) and WAX (actions, each with views,
// each with frames). All numbers are 32-bit little-endian; every pointer counts
// from the start of the file.
//
// A frame is 32 bytes: the insertion point x and y (signed), a flip field, the
// pointer to its cell, and four numbers the game does not use. An FME file is
// one frame at its start. A cell is 24 bytes: its width and height, a
// compressed field, the length of its data, two numbers not used; then its
// pixels column by column from the left, each column from the bottom up, or,
// compressed, one offset per column (counted from the cell's start) to codes:
// a byte n below 128 is followed by n pixels, a byte n from 128 stands for
// n - 128 pixels left out.
//
// A WAX file starts with its version (0x00011000 or 0x00010000), counts of
// sequences, frames and cells, four more numbers and 32 pointers to actions.
// An action holds its world size, its frame rate, four numbers and 32 pointers
// to views; a view holds four numbers and 32 pointers to frames. Frames and
// cells are shared: many views of a sprite point to the same frames.
//
// What the game does, and this reader with it: it draws no index 0 of a sprite
// (left-out pixels and literal zeros alike are see-through); any flip field
// other than 0 mirrors the cell left to right; the counts of the header are
// not always those of what the pointers reach, so the pointers are followed
// and the counts not read; a null pointer is an action or view slot left
// empty, and a view's frames end at its first null pointer; bytes after what
// the pointers reach are allowed.

#include "document/formats/ByteSpan.h"
#include "tools/picture/PreviewPicture.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tintory {

// The most pixels a sprite may hold, all its cells together.
constexpr qint64 kLargestSpritePixels = qint64(16) * 1024 * 1024;
// The slots of a WAX file's actions, of an action's views, of a view's frames.
constexpr int kSpriteSlots = 32;

struct SpriteFrame {
    int insertX = 0;
    int insertY = 0;
    bool mirrored = false; // drawn right to left
    int cell = 0;          // into Sprite::cells
};

struct SpriteView {
    int slot = 0;                    // 0..31 in its action
    std::vector<SpriteFrame> frames; // at least one
};

struct SpriteAction {
    int slot = 0; // 0..31 in the file
    int framesPerSecond = 0;
    std::vector<SpriteView> views; // at least one
};

struct Sprite {
    std::vector<IndexedPicture> cells; // row by row from the top left, index 0 see-through
    std::vector<SpriteAction> actions; // an FME file: one action of one view of one frame
    std::vector<ByteSpan> pixelBytes;  // where the file stores pixel indices, each byte once
    bool wax = false; // a WAX file of actions and views, not an FME file of one frame

    // The frame's picture as drawn: its cell, mirrored when the frame says so.
    IndexedPicture picture(const SpriteFrame& frame) const;
    // The action in `slot`; nothing when the slot is empty.
    const SpriteAction* action(int slot) const;
};

// The frame `frame` of view slot `view` of action slot `action`, each the
// first there is when not given; nothing when there is no such frame, and
// `error` says which there are. An FME sprite has one frame and neither
// actions nor views to choose.
std::optional<SpriteFrame> ChooseSpriteFrame(const Sprite& sprite, std::optional<int> action,
                                             std::optional<int> view, int frame, QString& error);

// Whether `bytes` start as a WAX file does (one of its two versions).
bool IsWaxSprite(const QByteArray& bytes);
// Whether a file of this name is taken as an FME sprite (it has no signature).
bool IsFmeName(const QString& name);

// The sprite in `bytes`; on refusal nothing, and `reason` says why.
std::optional<Sprite> ParseFmeSprite(const QByteArray& bytes, QString& reason);
std::optional<Sprite> ParseWaxSprite(const QByteArray& bytes, QString& reason);

} // namespace tintory
