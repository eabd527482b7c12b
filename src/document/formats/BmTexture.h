#pragma once
// The game's wall, floor and sign textures (.BM). A 32-byte header: "BM" 0x20
// 0x1E, the width and height as 16-bit numbers, two more 16-bit numbers, a
// transparency byte (0x36 opaque; with the bit 0x08, as 0x3E or 0x08,
// see-through: index 0 shows what lies behind, whatever the compression), the
// base-2 logarithm of the height, a 16-bit compression (0 none, 1 RLE, 2 RLE0)
// and the 32-bit length of the compressed data. All numbers are little-endian
// and unsigned. The pixels are stored column by column from the left, each
// column from the bottom up.
//
// A compressed texture ends with one 32-bit offset per column into its data.
// A column is a run of codes: a byte n below 128 is followed by n pixels; a byte
// n from 128 stands for n - 128 pixels, all the next byte under RLE and all index
// 0 (without a byte) under RLE0.
//
// A texture of width 1 whose height is not 1 holds several frames (an animated
// wall or a switch): after the header a byte of frames per second and a byte 2,
// then one 32-bit offset per frame (the header's fourth number is their count),
// counted from the end of those two bytes. Each frame has a 28-byte header of its
// own (width, height, two more 16-bit numbers, a 32-bit length, the logarithm of
// the height, 11 bytes, the transparency byte, 3 bytes) and its pixels, not
// compressed.

#include "document/formats/ByteSpan.h"
#include "tools/picture/PreviewPicture.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tintory {

// The most pixels a texture may hold, all its frames together.
constexpr qint64 kLargestTexturePixels = qint64(16) * 1024 * 1024;

struct BmTexture {
    std::vector<IndexedPicture> frames; // one for a texture of a single frame
    int framesPerSecond = 0;            // of a texture of several frames
    std::vector<ByteSpan> pixelBytes;   // where the file stores pixel indices
};

// Whether `bytes` start as a BM texture does.
bool IsBmTexture(const QByteArray& bytes);

// The texture in `bytes`, each frame row by row from the top left; on refusal
// nothing, and `reason` says why.
std::optional<BmTexture> ParseBmTexture(const QByteArray& bytes, QString& reason);

} // namespace tintory
