#pragma once
// An indexed picture as the game shows it at a light level: each pixel of index
// i drawn in the colour of palette entry ColorMap(light, i). One picture at one
// light, enlarged or reduced by whole numbers, and the sheet of all 32 lights.

#include "tools/ColorTables.h"
#include "tools/picture/PictureScale.h"
#include "tools/picture/PixelBuffer.h"
#include "tools/picture/PreviewPicture.h"

namespace tintory {

// The sheet of all lights: 8 pictures across, 4 down, no gaps; light l at
// column l % 8 and row l / 8, so light 0 is at the top left.
constexpr int kSheetColumns = 8;
constexpr int kSheetRows = 4;

// The colour pixel index `index` shows at `light`: Palette(ColorMap(light, index)).
DrawingColor ColorAtLight(const Palette& palette, const ColorMap& colorMap, int light, int index);

// The pixel a see-through index is drawn as: all four bytes 0, so alpha 0.
constexpr uint32_t kClearPixel = 0;

// Draws `picture` at `light` from the top left of `buffer`, under `scale`; in a
// see-through picture index 0 is drawn as kClearPixel. What lies beyond the
// picture is left as it was; what the buffer cannot hold is clipped.
void DrawPictureAtLight(const PixelBuffer& buffer, const IndexedPicture& picture,
                        const Palette& palette, const ColorMap& colorMap, int light,
                        const WholeScale& scale = {});

// Replaces every kClearPixel of `buffer` by a checkerboard of light and dark
// grey squares of `side` pixels, the first light at the top left.
void ShowClearAsChecks(const PixelBuffer& buffer, int side);

// Draws the sheet of all 32 lights; a buffer of 8 * width x 4 * height holds it
// exactly.
void DrawLightSheet(const PixelBuffer& buffer, const IndexedPicture& picture,
                    const Palette& palette, const ColorMap& colorMap);

} // namespace tintory
