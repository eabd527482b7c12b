/*
 * Reads a palette and its colour map, changes neither, and turns what it notices into a list of
 * findings. CheckPalettePair runs the finders one after another, and they append to one shared
 * vector, so the order of the calls is the order of the list. A finding holds copies of the
 * palette entries it names, so PairFindingText can word it later without the palette or the map.
 * OrderBySeverity is a separate step for a caller that wants errors ahead of warnings, and it goes
 * by the finding's kind alone.
 */
#include "tools/color/PairCheck.h"

#include "tools/ChannelCaption.h"
#include "tools/ReservedColors.h"

#include <algorithm>
#include <map>

namespace tintory {

namespace {

FindingEntry EntryOf(const Palette& palette, int index) {
    return {index, palette.entries[size_t(index)]};
}

// Light -1 marks the finding as one about an entry, which is what pointsAtCell tests.
PairFinding EntryFinding(PairFindingKind kind, const Palette& palette, int index,
                         FindingEntry other = {}) {
    return {kind, index, -1, EntryOf(palette, index), other};
}

// The finding's index is the colour's column, while its entry is the one the cell points at: a
// cell of colour 12 holding 40 gives index 12 and entry.index 40.
PairFinding CellFinding(PairFindingKind kind, const Palette& palette, const ColorMap& colorMap,
                        int colour, int light, FindingEntry other = {}) {
    return {kind, colour, light, EntryOf(palette, colorMap(light, colour)), other};
}

// Going upwards makes the lowest index of a colour the one the later repeats refer to. With the
// same colour at 40, 50 and 60, the findings are 50 and 60, both naming 40.
void FindRepeatedColors(const Palette& palette, std::vector<PairFinding>& findings) {
    std::map<std::array<int16_t, kChannelCount>, int> firstOfColor;
    for (int i = kFirstOrdinaryColor; i < kPaletteSize; ++i) {
        // emplace leaves the map as it is when the colour is already there, so `first` then leads
        // to the earliest entry's index.
        const auto [first, isNew] = firstOfColor.emplace(palette.entries[size_t(i)], i);
        if (!isNew)
            findings.push_back(EntryFinding(PairFindingKind::SameColor, palette, i,
                                            EntryOf(palette, first->second)));
    }
}

// Marks the entries that cells point at, then lists the unmarked ones from 32 up. Cell values
// serve directly as indexes, so they must lie in 0..255.
void FindUnreachableEntries(const Palette& palette, const ColorMap& colorMap,
                            std::vector<PairFinding>& findings) {
    std::array<bool, kPaletteSize> reached{};
    for (const auto& row : colorMap.cells)
        for (const int16_t cell : row)
            reached[size_t(cell)] = true;
    for (int i = kFirstOrdinaryColor; i < kPaletteSize; ++i)
        if (!reached[size_t(i)])
            findings.push_back(EntryFinding(PairFindingKind::Unreachable, palette, i));
}

void FindReferenceDifferences(const Palette& palette, const Palette& reference,
                              std::vector<PairFinding>& findings) {
    for (int i = 0; i < kFirstOrdinaryColor; ++i)
        if (palette.entries[size_t(i)] != reference.entries[size_t(i)])
            findings.push_back(EntryFinding(PairFindingKind::DiffersFromReference, palette, i,
                                            EntryOf(reference, i)));
}

// A stored value above 255 comes only from a file byte above 63 (Palette).
bool HoldsByteAbove63(const std::array<int16_t, kChannelCount>& channels) {
    for (const int16_t channel : channels)
        if (channel > kLargestToolChannel)
            return true;
    return false;
}

// Goes through the special colours 0..31 too, and gives one finding per entry however many of its
// channels are too large.
void FindBytesAbove63(const Palette& palette, std::vector<PairFinding>& findings) {
    for (int i = 0; i < kPaletteSize; ++i)
        if (HoldsByteAbove63(palette.entries[size_t(i)]))
            findings.push_back(EntryFinding(PairFindingKind::ByteAbove63, palette, i));
}

void FindColumnsNotIdentity(const Palette& palette, const ColorMap& colorMap,
                            std::vector<PairFinding>& findings) {
    for (int c = 0; c < kFirstOrdinaryColor; ++c) {
        for (int l = 0; l < kLightCount; ++l) {
            if (colorMap(l, c) != c) {
                findings.push_back(
                    CellFinding(PairFindingKind::ColumnNotIdentity, palette, colorMap, c, l));
                // One finding per column, at its lowest light that is off; without this a column
                // could give one for every light.
                break;
            }
        }
    }
}

// Compares the entries that neighbouring lights of a colour point at, not the colour's own entry.
// A slow decline stays unreported: with darkerBy 3, losing 2 units at every light never reaches
// the limit in one step.
void FindDarkeningColors(const Palette& palette, const ColorMap& colorMap, int darkerBy,
                         std::vector<PairFinding>& findings) {
    // With darkerBy 3 the limit is 12 stored units. Falling from 30 to 24 on the file's scale is
    // 120 - 96 = 24 and is found; falling by 2 is 8 and is not.
    const int storedDrop = 4 * darkerBy; // stored channels are four times the file's
    for (int c = 0; c < kPaletteSize; ++c) {
        // Starts at 1 because light 0 has no lower light to compare with.
        for (int l = 1; l < kLightCount; ++l) {
            const int lower = colorMap(l - 1, c);
            const int here = colorMap(l, c);
            // A drop of exactly the limit counts, so with darkerBy 0 two lights of equal
            // brightness would already match.
            if (EntryBrightness(palette.entries[size_t(lower)]) -
                    EntryBrightness(palette.entries[size_t(here)]) >=
                storedDrop) {
                findings.push_back(CellFinding(PairFindingKind::DarkerAtHigherLight, palette,
                                               colorMap, c, l, EntryOf(palette, lower)));
                break;
            }
        }
    }
}

std::string ChannelsText(const FindingEntry& entry) {
    return "(" +
           ChannelsCaption(QuarterChannelText(entry.channels[Red]),
                           QuarterChannelText(entry.channels[Green]),
                           QuarterChannelText(entry.channels[Blue]), " ") +
           ")";
}

std::string BrightnessText(const FindingEntry& entry) {
    return "entry " + std::to_string(entry.index) + ", R+G+B " +
           QuarterChannelText(EntryBrightness(entry.channels));
}

// Lets the text choose between "a file byte" and "file bytes": stored channels 256, 40 and 280
// count as 2.
int BytesAbove63(const FindingEntry& entry) {
    int count = 0;
    for (const int16_t channel : entry.channels)
        count += channel > kLargestToolChannel ? 1 : 0;
    return count;
}

} // namespace

int EntryBrightness(const std::array<int16_t, kChannelCount>& channels) {
    return channels[Red] + channels[Green] + channels[Blue];
}

FindingSeverity SeverityOf(PairFindingKind kind) {
    return kind == PairFindingKind::ByteAbove63 || kind == PairFindingKind::DiffersFromReference
               ? FindingSeverity::Error
               : FindingSeverity::Warning;
}

// These words are also what PairFindingKindOfName matches, so they must stay distinct, and
// changing one changes what scripts have to write.
const char* PairFindingKindName(PairFindingKind kind) {
    switch (kind) {
    case PairFindingKind::SameColor:
        return "repeated";
    case PairFindingKind::Unreachable:
        return "unreachable";
    case PairFindingKind::DiffersFromReference:
        return "reference";
    case PairFindingKind::ByteAbove63:
        return "above-63";
    case PairFindingKind::ColumnNotIdentity:
        return "column";
    case PairFindingKind::DarkerAtHigherLight:
        return "darker";
    case PairFindingKind::TextureGlows:
        return "glow";
    case PairFindingKind::TextureDiffers:
        return "differs";
    }
    return "";
}

std::optional<PairFindingKind> PairFindingKindOfName(const std::string& name) {
    // Casts 0..7 back to kinds, which needs the enumerators to run from 0 without gaps. A kind
    // added without raising kPairFindingKindCount would have a name that is not found here.
    for (int k = 0; k < kPairFindingKindCount; ++k)
        if (name == PairFindingKindName(PairFindingKind(k)))
            return PairFindingKind(k);
    return std::nullopt;
}

void OrderBySeverity(std::vector<PairFinding>& findings) {
    // The stable form keeps the found order within both groups, which a plain partition would not:
    // repeated, reference, unreachable, above-63 becomes reference, above-63, repeated,
    // unreachable.
    std::stable_partition(findings.begin(), findings.end(), [](const PairFinding& finding) {
        return SeverityOf(finding.kind) == FindingSeverity::Error;
    });
}

// The calls follow the order of PairFindingKind, so a new finder belongs at its kind's place.
// Without a reference, entries 0..31 are not compared. The two texture kinds are not produced
// here.
std::vector<PairFinding> CheckPalettePair(const Palette& palette, const ColorMap& colorMap,
                                          const Palette* reference, int darkerBy) {
    std::vector<PairFinding> findings;
    FindRepeatedColors(palette, findings);
    FindUnreachableEntries(palette, colorMap, findings);
    if (reference)
        FindReferenceDifferences(palette, *reference, findings);
    FindBytesAbove63(palette, findings);
    FindColumnsNotIdentity(palette, colorMap, findings);
    FindDarkeningColors(palette, colorMap, darkerBy, findings);
    return findings;
}

std::string PairFindingText(const PairFinding& finding) {
    const std::string entry = "entry " + std::to_string(finding.index);
    // Built for entry findings as well, where it would read "at light -1", but the cases for those
    // kinds use `entry` instead.
    const std::string cell =
        "colour " + std::to_string(finding.index) + " at light " + std::to_string(finding.light);
    switch (finding.kind) {
    case PairFindingKind::SameColor:
        return entry + " is the same colour as entry " + std::to_string(finding.other.index) + " " +
               ChannelsText(finding.entry);
    case PairFindingKind::Unreachable:
        return entry + " " + ChannelsText(finding.entry) +
               " is not used by any cell of the colour map";
    case PairFindingKind::DiffersFromReference:
        return entry + " " + ChannelsText(finding.entry) + " differs from the reference's " +
               ChannelsText(finding.other);
    case PairFindingKind::ByteAbove63:
        return entry + " " + ChannelsText(finding.entry) +
               (BytesAbove63(finding.entry) > 1 ? " holds file bytes above 63"
                                                : " holds a file byte above 63");
    case PairFindingKind::ColumnNotIdentity:
        return cell + " becomes entry " + std::to_string(finding.entry.index) + ", not itself";
    case PairFindingKind::DarkerAtHigherLight:
        // The light below exists because FindDarkeningColors starts at light 1; `entry` is the
        // darker cell and `other` the one before it.
        return cell + " is darker than at light " + std::to_string(finding.light - 1) + " (" +
               BrightnessText(finding.entry) + ", after " + BrightnessText(finding.other) + ")";
    }
    // The texture kinds have no case above and get an empty text.
    return {};
}

} // namespace tintory
