#pragma once
// What every sprite the FME and WAX readers give must hold, whatever bytes
// they were fed: a refusal says why and only a refusal does; every frame
// names a cell that exists; every cell has a positive size and exactly width x
// height indices; all cells together stay within the limit; every stored
// pixel the reader reports lies inside the file.

#include "document/formats/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tintory::fuzz {

inline void CheckSprite(const std::optional<Sprite>& sprite, const QString& reason,
                        qint64 fileSize) {
    if (sprite.has_value() == !reason.isEmpty())
        std::abort();
    if (!sprite)
        return;
    qint64 pixels = 0;
    for (const IndexedPicture& cell : sprite->cells) {
        if (cell.width <= 0 || cell.height <= 0 || !cell.zeroIsClear)
            std::abort();
        const qint64 count = qint64(cell.width) * cell.height;
        if (qint64(cell.indices.size()) != count)
            std::abort();
        pixels += count;
    }
    if (pixels > kLargestSpritePixels || sprite->actions.empty())
        std::abort();
    for (const SpriteAction& action : sprite->actions) {
        if (action.views.empty())
            std::abort();
        for (const SpriteView& view : action.views) {
            if (view.frames.empty() || view.frames.size() > std::size_t(kSpriteSlots))
                std::abort();
            for (const SpriteFrame& frame : view.frames)
                if (frame.cell < 0 || std::size_t(frame.cell) >= sprite->cells.size())
                    std::abort();
        }
    }
    for (const ByteSpan& span : sprite->pixelBytes)
        if (span.start < 0 || span.length <= 0 || span.start + span.length > fileSize)
            std::abort();
}

// The body of a sprite reader's fuzz target: `parse` fed the bytes, its
// answer checked.
template <typename Parse> int FuzzSpriteReader(const uint8_t* data, size_t size, Parse parse) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString reason;
    const std::optional<Sprite> sprite = parse(bytes, reason);
    CheckSprite(sprite, reason, bytes.size());
    return 0;
}

} // namespace tintory::fuzz
