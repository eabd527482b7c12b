/*
 * Draws an indexed picture into a pixel buffer through the colour map of a light level. For one
 * light, a table of 256 finished pixels is built first, so the loop over the pixels only looks
 * indices up. The sheet reuses that drawing once per light, each time on a view of part of the
 * same buffer. Checks go in as a later pass, because they look for the clear pixels the drawing
 * left behind.
 */
#include "tools/picture/LightPicture.h"

#include <algorithm>
#include <array>

namespace tintory {

namespace {

// The part of `buffer` from (left, top), width x height, clipped to it.
PixelBuffer Part(const PixelBuffer& buffer, int left, int top, int width, int height) {
    // Clamping left and top first keeps the upper bounds below from going negative, which
    // std::clamp does not allow. The result shares the pixels and stride of `buffer`, so drawing
    // into it draws into the whole.
    left = std::clamp(left, 0, buffer.width);
    top = std::clamp(top, 0, buffer.height);
    return {buffer.row(top) + left, std::clamp(width, 0, buffer.width - left),
            std::clamp(height, 0, buffer.height - top), buffer.stride};
}

} // namespace

DrawingColor ColorAtLight(const Palette& palette, const ColorMap& colorMap, int light, int index) {
    return PaletteDrawingColor(palette, colorMap(light, index));
}

void DrawPictureAtLight(const PixelBuffer& buffer, const IndexedPicture& picture,
                        const Palette& palette, const ColorMap& colorMap, int light,
                        const WholeScale& scale) {
    // One colour per index, looked up once for the whole picture.
    std::array<uint32_t, kPaletteSize> pixelOf;
    for (int index = 0; index < kPaletteSize; ++index)
        pixelOf[index] = PixelOf(ColorAtLight(palette, colorMap, light, index));
    if (picture.zeroIsClear)
        pixelOf[0] = kClearPixel;

    const int width = std::min(ScaledLength(picture.width, scale), buffer.width);
    const int height = std::min(ScaledLength(picture.height, scale), buffer.height);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = buffer.row(y);
        // Dividing before multiplying gives the zoom pixels of a block the same source row: at
        // zoom 3, rows 3 to 5 all read picture row 1.
        const int pictureY = y / scale.zoom * scale.step;
        for (int x = 0; x < width; ++x)
            row[x] = pixelOf[picture.indexAt(x / scale.zoom * scale.step, pictureY)];
    }
}

void ShowClearAsChecks(const PixelBuffer& buffer, int side) {
    const uint32_t light = PixelOf(MakeDrawingColor(204, 204, 204));
    const uint32_t dark = PixelOf(MakeDrawingColor(153, 153, 153));
    // A side of 0 would divide by zero below.
    side = std::max(side, 1);
    for (int y = 0; y < buffer.height; ++y) {
        uint32_t* row = buffer.row(y);
        for (int x = 0; x < buffer.width; ++x)
            if (row[x] == kClearPixel)
                row[x] = (x / side + y / side) % 2 == 0 ? light : dark;
    }
}

void DrawLightSheet(const PixelBuffer& buffer, const IndexedPicture& picture,
                    const Palette& palette, const ColorMap& colorMap) {
    for (int light = 0; light < kLightCount; ++light) {
        // Light 13 goes to column 5, row 1.
        const int left = light % kSheetColumns * picture.width;
        const int top = light / kSheetColumns * picture.height;
        DrawPictureAtLight(Part(buffer, left, top, picture.width, picture.height), picture, palette,
                           colorMap, light);
    }
}

} // namespace tintory
