// Feeds arbitrary bytes to the BM texture reader. It either refuses with a
// reason or gives at least one frame, each of a positive size whose index table
// holds exactly width x height indices, and no more pixels in all than allowed.

#include "document/formats/BmTexture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString reason;
    const std::optional<tintory::BmTexture> texture = tintory::ParseBmTexture(bytes, reason);
    if (texture.has_value() == !reason.isEmpty())
        std::abort(); // a refusal always says why, and only a refusal does
    if (!texture)
        return 0;
    if (texture->frames.empty())
        std::abort();
    qint64 pixels = 0;
    for (const tintory::IndexedPicture& frame : texture->frames) {
        if (frame.width <= 0 || frame.height <= 0)
            std::abort();
        const size_t count = size_t(frame.width) * size_t(frame.height);
        if (frame.indices.size() != count)
            std::abort();
        pixels += qint64(count);
    }
    if (pixels > tintory::kLargestTexturePixels)
        std::abort();
    return 0;
}
