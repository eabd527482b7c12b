/*
 * Two tests mark palette entries with flags: one reads a palette through its colour map, the other
 * compares several palettes. FlaggedEntriesUsed keeps the marked entries that a picture really
 * shows and adds up their pixels, and the text functions turn that result into a sentence. Nothing
 * is kept between calls, so flags worked out once can be checked against the counts of many
 * pictures.
 */
#include "tools/color/TextureEntryCheck.h"

#include "tools/color/PairCheck.h"

namespace tintory {

namespace {

// `what` must already agree in number with the entries, which the callers see to; the pixel count
// takes its own singular, as one entry may cover many pixels.
std::string UsesText(const std::string& name, const UsedEntries& used, const char* what) {
    std::string text = name + (used.entries.size() == 1 ? " uses entry " : " uses entries ");
    for (std::size_t i = 0; i < used.entries.size(); ++i)
        text += (i ? ", " : "") + std::to_string(used.entries[i]);
    text += std::string(" that ") + what;
    text += " (" + std::to_string(used.pixels) + (used.pixels == 1 ? " pixel)" : " pixels)");
    return text;
}

} // namespace

EntryFlags EntriesBrightInTheDark(const Palette& palette, const ColorMap& colorMap) {
    EntryFlags bright{};
    for (int i = 0; i < kPaletteSize; ++i) {
        const int own = EntryBrightness(palette.entries[std::size_t(i)]);
        // A cell outside the palette, which no file holds, shows nothing.
        const int cell = colorMap(0, i);
        const int inTheDark = cell >= 0 && cell < kPaletteSize
                                  ? EntryBrightness(palette.entries[std::size_t(cell)])
                                  : 0;
        // Doubling the dark side avoids the rounding of an integer half: with own 201, a dark
        // brightness of 100 fails (200) and 101 passes (202). Exactly half does not count as
        // bright.
        bright[std::size_t(i)] = own > kDarkEntryBrightness && 2 * inTheDark > own;
    }
    return bright;
}

EntryFlags EntriesDifferingAmong(const std::vector<Palette>& palettes) {
    EntryFlags differing{};
    // Comparing with the first palette is enough, since two palettes that differ cannot both equal
    // it. An empty list never enters the loop, so front() is not reached, and a single palette
    // flags nothing.
    for (const Palette& palette : palettes)
        for (int i = 0; i < kPaletteSize; ++i)
            if (palette.entries[std::size_t(i)] != palettes.front().entries[std::size_t(i)])
                differing[std::size_t(i)] = true;
    return differing;
}

std::optional<UsedEntries> FlaggedEntriesUsed(const EntryCounts& counts, const EntryFlags& flags) {
    UsedEntries used;
    for (int i = 0; i < kPaletteSize; ++i)
        if (flags[std::size_t(i)] && counts[std::size_t(i)] > 0) {
            used.entries.push_back(i);
            used.pixels += counts[std::size_t(i)];
        }
    if (used.entries.empty())
        return std::nullopt;
    return used;
}

std::string BrightEntriesText(const std::string& name, const UsedEntries& used) {
    return UsesText(name, used,
                    used.entries.size() == 1 ? "stays bright in the dark"
                                             : "stay bright in the dark");
}

std::string DifferingEntriesText(const std::string& name, const UsedEntries& used) {
    return UsesText(name, used,
                    used.entries.size() == 1 ? "differs among the palettes"
                                             : "differ among the palettes");
}

} // namespace tintory
