#pragma once
// The plain form of texture make's rule, for the benchmark to check the tool
// against before timing it: every pixel measured against every candidate
// (NearestCandidateByScan), and Floyd-Steinberg with an error table as large
// as the picture, each pixel's received error kept in sixteenths.

#include "tools/picture/TextureMaking.h"

#include <algorithm>
#include <vector>

namespace tintory::bench {

inline std::vector<uint8_t> PlainTextureIndices(const SourcePicture& picture,
                                                const EntryColors& colors,
                                                const CandidateEntries& candidates, bool dither) {
    const int width = picture.width;
    const int height = picture.height;
    std::vector<int> received(std::size_t(width) * std::size_t(height) * 3, 0);
    std::vector<uint8_t> out(std::size_t(width) * std::size_t(height), 0);
    const auto spread = [&](int x, int y, int k, int amount) {
        if (x >= 0 && x < width && y < height)
            received[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3 + std::size_t(k)] +=
                amount;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            const uint32_t pixel = picture.argb[at];
            int value[3] = {int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)};
            if (dither)
                for (int k = 0; k < 3; ++k) {
                    const int sixteenths = received[at * 3 + std::size_t(k)];
                    // Rounded to the nearest, halves up: floor((s + 8) / 16).
                    const int rounded = sixteenths + 8 >= 0 ? (sixteenths + 8) / 16
                                                            : -((-(sixteenths + 8) + 15) / 16);
                    value[k] = std::clamp(value[k] + rounded, 0, 255);
                }
            const int index =
                NearestCandidateByScan(colors, candidates, value[0], value[1], value[2]);
            out[at] = uint8_t(index);
            if (!dither)
                continue;
            const RgbColor& chosen = colors[std::size_t(index)];
            const int error[3] = {value[0] - chosen.red, value[1] - chosen.green,
                                  value[2] - chosen.blue};
            for (int k = 0; k < 3; ++k) {
                spread(x + 1, y, k, 7 * error[k]);
                spread(x - 1, y + 1, k, 3 * error[k]);
                spread(x, y + 1, k, 5 * error[k]);
                spread(x + 1, y + 1, k, error[k]);
            }
        }
    return out;
}

} // namespace tintory::bench
