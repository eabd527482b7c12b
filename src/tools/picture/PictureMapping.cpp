/*
 * Gives a picture palette indices, copying those it has or searching the nearest entry for its
 * colours. The variant's type alone decides which, and only the colour branch reads the palette.
 */
#include "tools/picture/PictureMapping.h"

#include "tools/search/NearestColorSearch.h"

#include <algorithm>
#include <unordered_map>

namespace tintory {

IndexedPicture MapToPalette(const ColorPicture& picture, const Palette& palette) {
    IndexedPicture mapped{picture.width, picture.height, {}, false};
    mapped.indices.reserve(picture.colors.size());
    // Pictures repeat their colours a great deal: search each one once.
    std::unordered_map<DrawingColor, uint8_t> nearest;
    // Starting the search at kFirstMappedEntry keeps the entries before it out of the answers.
    NearestColorSearch search(palette, kFirstMappedEntry,
                              int(std::min<std::size_t>(picture.colors.size(), 1 << 16)));
    for (const DrawingColor color : picture.colors) {
        auto found = nearest.find(color);
        if (found == nearest.end()) {
            const RgbColor rgb = SplitColor(color);
            const int index = search.Find(rgb.red, rgb.green, rgb.blue);
            // After the emplace, `found` points at the new answer, so new and repeated colours
            // share the push below. Entries are at most 255, so the cast loses nothing.
            found = nearest.emplace(color, uint8_t(index)).first;
        }
        mapped.indices.push_back(found->second);
    }
    return mapped;
}

IndexedPicture PictureIndices(const PreviewPicture& picture, const Palette& palette) {
    if (const auto* indexed = std::get_if<IndexedPicture>(&picture))
        return *indexed;
    return MapToPalette(std::get<ColorPicture>(picture), palette);
}

bool FollowsPalette(const PreviewPicture& picture) {
    return std::holds_alternative<ColorPicture>(picture);
}

} // namespace tintory
