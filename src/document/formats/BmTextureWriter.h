#pragma once
// Writing BM textures in the layout BmTexture.h describes. A texture of one
// frame is stored plain, RLE or RLE0 compressed (RLE0 only for a transparent
// one, where its runs of zeros are see-through); several frames of one size
// make one texture of several frames, never compressed. The base-2
// logarithm of a height that is a power of two is stored, 0 for any other.

#include "tools/picture/PreviewPicture.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace tintory {

// The longest side a texture's 16-bit sizes hold.
constexpr int kLongestTextureSide = 65535;
// The most data a texture of several frames may hold: its length is kept in
// a 16-bit size of its header.
constexpr qint64 kLargestFramesData = 65535;

enum class BmCompression { None = 0, Rle = 1, Rle0 = 2, Smallest = 3 };

struct BmWriting {
    bool transparent = false;
    BmCompression compression = BmCompression::Smallest;
    int framesPerSecond = 0; // of a texture of several frames, 0..255
};

// Why `frames` (each of width x height indices) cannot be written as one
// texture under `writing`: a size the format cannot hold (saying the limit),
// frames of different sizes, a compression it does not allow. Empty when
// they can. Checked before any pixel is looked at.
QString BmWritingProblem(const std::vector<QSize>& frameSizes, const BmWriting& writing);

// The texture's bytes; BmWritingProblem must be empty.
QByteArray BmTextureBytes(const std::vector<IndexedPicture>& frames, const BmWriting& writing);

} // namespace tintory
