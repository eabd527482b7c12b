#pragma once
// A picture as the light preview holds it: either the palette indices of its
// pixels (an indexed picture, used by its indices as they stand) or their
// colours and alpha (any other picture, mapped to the palette before it is
// drawn as a texture made of it would be).
// Pixels are stored row by row from the top left. In a see-through indexed
// picture (a transparent texture) index 0 shows what lies behind it.

#include "tools/picture/DrawingColor.h"

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace tintory {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices; // width * height palette indices
    bool zeroIsClear = false;     // whether index 0 is see-through

    int indexAt(int x, int y) const { return indices[std::size_t(y) * std::size_t(width) + x]; }
};

struct ColorPicture {
    int width = 0;
    int height = 0;
    std::vector<DrawingColor> colors; // width * height drawing colours
    std::vector<uint8_t> alpha;       // width * height alphas; empty when every pixel is opaque

    DrawingColor colorAt(int x, int y) const {
        return colors[std::size_t(y) * std::size_t(width) + x];
    }
};

using PreviewPicture = std::variant<IndexedPicture, ColorPicture>;

inline int PictureWidth(const PreviewPicture& picture) {
    return std::visit([](const auto& pixels) { return pixels.width; }, picture);
}
inline int PictureHeight(const PreviewPicture& picture) {
    return std::visit([](const auto& pixels) { return pixels.height; }, picture);
}

} // namespace tintory
