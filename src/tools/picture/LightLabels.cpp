/*
 * Numbers the tiles of a sheet with their light, each in the top left corner of its tile.
 * DrawLightLabels picks one scale for all tiles and finds each tile's corner; DrawNumber paints a
 * box there and sets the digits on it dot by dot from a small built-in font. All painting goes
 * through Fill, which clips to the sheet, so tiles partly or wholly outside it need no check of
 * their own.
 */
#include "tools/picture/LightLabels.h"

#include <algorithm>
#include <array>
#include <string>

namespace tintory {

namespace {

constexpr int kDigitWidth = 3;
constexpr int kDigitHeight = 5;
// Each digit's five rows, three bits each, the leftmost column the highest bit.
constexpr std::array<std::array<uint8_t, kDigitHeight>, 10> kDigits = {{
    {7, 5, 5, 5, 7}, // 0
    {2, 6, 2, 2, 7}, // 1
    {7, 1, 7, 4, 7}, // 2
    {7, 1, 7, 1, 7}, // 3
    {5, 5, 7, 1, 1}, // 4
    {7, 4, 7, 1, 7}, // 5
    {7, 4, 7, 5, 7}, // 6
    {7, 1, 2, 2, 2}, // 7
    {7, 5, 7, 5, 7}, // 8
    {7, 5, 7, 1, 7}, // 9
}};

constexpr uint32_t kBox = 0xFF000000u;
constexpr uint32_t kInk = 0xFFFFFFFFu;

void Fill(const PixelBuffer& sheet, int left, int top, int width, int height, uint32_t pixel) {
    // The limits are clipped before the loops, so a rectangle outside the sheet runs no pass and
    // row() is asked only for rows that exist.
    for (int y = std::max(top, 0); y < std::min(top + height, sheet.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, sheet.width); ++x)
            sheet.row(y)[x] = pixel;
}

// `number` must not be negative, since each character of its text indexes the digit table.
void DrawNumber(const PixelBuffer& sheet, int left, int top, int number, int scale, int tileWidth,
                int tileHeight) {
    const std::string digits = std::to_string(number);
    // Each digit takes its three columns plus a gap, and one more column closes the box: at scale
    // 1 one digit needs 5 pixels, two need 9. The height adds a blank row above and below.
    const int width = (int(digits.size()) * (kDigitWidth + 1) + 1) * scale;
    const int height = (kDigitHeight + 2) * scale;
    // Never beyond its own tile.
    const int boxWidth = std::min(width, tileWidth);
    const int boxHeight = std::min(height, tileHeight);
    Fill(sheet, left, top, boxWidth, boxHeight, kBox);
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const auto& rows = kDigits[std::size_t(digits[d] - '0')];
        const int digitLeft = left + (int(d) * (kDigitWidth + 1) + 1) * scale;
        for (int y = 0; y < kDigitHeight; ++y)
            for (int x = 0; x < kDigitWidth; ++x) {
                // Shifts the bit of column x down to the lowest place, the left column from bit 2:
                // a row of 6 (binary 110) inks columns 0 and 1.
                if (!(rows[std::size_t(y)] >> (kDigitWidth - 1 - x) & 1))
                    continue;
                const int px = digitLeft + x * scale;
                const int py = top + (y + 1) * scale;
                // A dot that crosses the edge of a cut box is trimmed to it, and one wholly beyond
                // gets a size of 0 or less and is skipped.
                const int w = std::min(scale, left + boxWidth - px);
                const int h = std::min(scale, top + boxHeight - py);
                if (w > 0 && h > 0)
                    Fill(sheet, px, py, w, h, kInk);
            }
    }
}

} // namespace

void DrawLightLabels(const PixelBuffer& sheet, int tileWidth, int tileHeight, int columns,
                     int lights) {
    // The shorter side decides: tiles under 48 pixels get scale 1, 64 gives 2, and from 96 on it
    // stays at 4.
    const int scale = std::clamp(std::min(tileWidth, tileHeight) / 24, 1, 4);
    // Tiles run row by row, so with 8 columns light 10 lies in column 2 of row 1. `columns` must
    // not be 0, as it divides.
    for (int light = 0; light < lights; ++light)
        DrawNumber(sheet, (light % columns) * tileWidth, (light / columns) * tileHeight, light,
                   scale, tileWidth, tileHeight);
}

} // namespace tintory
