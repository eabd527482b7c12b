// Feeds arbitrary bytes to the light preview's picture reader. It either
// refuses with a reason or gives a picture whose pixel table holds exactly
// width x height pixels.

#include "document/formats/PictureFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

namespace {

template <typename Picture> size_t PixelCount(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0)
        std::abort();
    return size_t(picture.width) * size_t(picture.height);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString reason;
    const std::optional<tintory::PreviewPicture> picture = tintory::ParsePicture(bytes, reason);
    if (picture.has_value() == !reason.isEmpty())
        std::abort(); // a refusal always says why, and only a refusal does
    if (!picture)
        return 0;
    if (const auto* indexed = std::get_if<tintory::IndexedPicture>(&*picture)) {
        if (indexed->indices.size() != PixelCount(*indexed))
            std::abort();
    } else {
        const auto& colors = std::get<tintory::ColorPicture>(*picture);
        if (colors.colors.size() != PixelCount(colors))
            std::abort();
    }
    return 0;
}
