// The health check of a palette and colour map: each kind of finding on a
// small change to a clean pair, the order of the list, and a clean pair (made
// here, and calculated by the program) giving none.

#include "tools/color/PairCheck.h"
#include "tools/PaletteBuilders.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/color/EngineColorMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tintory {
namespace {

using testing::GreyRampPalette;
using testing::SetEntry;

// Every entry distinct and within a file byte's 0..63: entry i is
// R:i%64 G:i/64 B:2 on the file's scale.
Palette CleanPalette() {
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i)
        SetEntry(palette, i, 4 * (i % 64), 4 * (i / 64), 8);
    return palette;
}

// Every colour itself at every light: every entry reached, columns 0..31 the
// identity, no colour darker at a higher light.
ColorMap IdentityColorMap() {
    ColorMap colorMap;
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            colorMap(l, c) = int16_t(c);
    return colorMap;
}

void SetColumn(ColorMap& colorMap, int colour, int fromLight, int toLight, int entry) {
    for (int l = fromLight; l <= toLight; ++l)
        colorMap(l, colour) = int16_t(entry);
}

void CopyEntry(Palette& palette, int from, int to) {
    palette.entries[size_t(to)] = palette.entries[size_t(from)];
}

struct Pair {
    Palette palette = CleanPalette();
    ColorMap colorMap = IdentityColorMap();
    Palette reference = CleanPalette();
};

struct Expected {
    PairFindingKind kind;
    int index;
    int light; // -1 for an entry
    std::string line;
};

struct FindingCase {
    const char* name;
    std::function<void(Pair&)> change;
    std::vector<Expected> expected;
};

TEST(CheckPalettePair, FindsEachKindWhereItIs) {
    using K = PairFindingKind;
    const FindingCase cases[] = {
        {"repeats among 32..255 name the first entry; one of an entry of 0..31 is none",
         [](Pair& p) {
             CopyEntry(p.palette, 97, 140);
             CopyEntry(p.palette, 97, 200);
             CopyEntry(p.palette, 5, 100);
         },
         {{K::SameColor, 140, -1, "entry 140 is the same colour as entry 97 (R:33 G:1 B:2)"},
          {K::SameColor, 200, -1, "entry 200 is the same colour as entry 97 (R:33 G:1 B:2)"}}},
        {"an entry no cell points at; one reached at a single light is reached",
         [](Pair& p) {
             SetColumn(p.colorMap, 150, 0, 31, 151);
             SetColumn(p.colorMap, 160, 0, 30, 159);
         },
         {{K::Unreachable, 150, -1,
           "entry 150 (R:22 G:2 B:2) is not used by any cell of the colour map"}}},
        {"entries of 0..31 that the reference does not have; 32..255 may differ",
         [](Pair& p) {
             SetEntry(p.reference, 5, 252, 0, 0);
             SetEntry(p.reference, 31, 4, 8, 12);
             SetEntry(p.reference, 40, 0, 0, 0);
         },
         {{K::DiffersFromReference, 5, -1,
           "entry 5 (R:5 G:0 B:2) differs from the reference's (R:63 G:0 B:0)"},
          {K::DiffersFromReference, 31, -1,
           "entry 31 (R:31 G:0 B:2) differs from the reference's (R:1 G:2 B:3)"}}},
        {"file bytes above 63, in any entry; 255, the most a tool gives, is none",
         [](Pair& p) {
             p.palette(17, Red) = 4 * 64;
             p.reference(17, Red) = 4 * 64; // the reference alike, so only the byte is found
             SetEntry(p.palette, 200, 4 * 255, 4 * 70, 8);
             SetEntry(p.palette, 60, 255, 255, 255);
         },
         {{K::ByteAbove63, 17, -1, "entry 17 (R:64 G:0 B:2) holds a file byte above 63"},
          {K::ByteAbove63, 200, -1, "entry 200 (R:255 G:70 B:2) holds file bytes above 63"}}},
        {"columns of 0..31 not the identity, once each at the first light",
         [](Pair& p) {
             SetColumn(p.colorMap, 12, 5, 31, 40);
             SetColumn(p.colorMap, 31, 0, 0, 0);
             SetColumn(p.colorMap, 33, 0, 4, 32); // an ordinary colour may change
         },
         {{K::ColumnNotIdentity, 12, 5, "colour 12 at light 5 becomes entry 40, not itself"},
          {K::ColumnNotIdentity, 31, 0, "colour 31 at light 0 becomes entry 0, not itself"}}},
        {"a colour darker at a higher light, once at the first such light; equal "
         "brightness and brightening are no finding",
         [](Pair& p) {
             SetColumn(p.colorMap, 100, 20, 31, 36);  // sum 156 -> 152
             SetColumn(p.colorMap, 200, 10, 31, 136); // sum 52 -> 48, then
             SetColumn(p.colorMap, 200, 25, 31, 72);  // 48 -> 44 again
             SetColumn(p.colorMap, 101, 5, 31, 164);  // sum 160 -> 160
             SetColumn(p.colorMap, 102, 16, 31, 110); // brighter
         },
         {{K::DarkerAtHigherLight, 100, 20,
           "colour 100 at light 20 is darker than at light 19 (entry 36, R+G+B 38, after "
           "entry 100, R+G+B 39)"},
          {K::DarkerAtHigherLight, 200, 10,
           "colour 200 at light 10 is darker than at light 9 (entry 136, R+G+B 12, after "
           "entry 200, R+G+B 13)"}}},
        {"a map that darkens as light rises, light 0 the full colour",
         [](Pair& p) {
             for (int l = 0; l < kLightCount; ++l)
                 p.colorMap(l, 64) = int16_t(64 + 31 - l); // entry 95 down to entry 64
         },
         {{K::DarkerAtHigherLight, 64, 1,
           "colour 64 at light 1 is darker than at light 0 (entry 94, R+G+B 33, after "
           "entry 95, R+G+B 34)"}}},
    };
    for (const FindingCase& c : cases) {
        Pair pair;
        c.change(pair);
        // Every darkening counts here, one unit of R+G+B included.
        const std::vector<PairFinding> found =
            CheckPalettePair(pair.palette, pair.colorMap, &pair.reference, 1);
        ASSERT_EQ(found.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].kind, c.expected[i].kind) << c.name;
            EXPECT_EQ(found[i].index, c.expected[i].index) << c.name;
            EXPECT_EQ(found[i].light, c.expected[i].light) << c.name;
            EXPECT_EQ(found[i].pointsAtCell(), c.expected[i].light >= 0) << c.name;
            EXPECT_EQ(PairFindingText(found[i]), c.expected[i].line) << c.name;
        }
    }
}

TEST(CheckPalettePair, ListsByKindThenByEntryOrColour) {
    Pair pair;
    SetColumn(pair.colorMap, 200, 10, 31, 136); // darker at light 10
    SetColumn(pair.colorMap, 3, 7, 31, 4);      // column 3 not the identity
    pair.palette(250, Blue) = 4 * 100;          // a byte above 63
    SetEntry(pair.reference, 2, 0, 0, 0);       // differs from the reference
    SetColumn(pair.colorMap, 240, 0, 31, 241);  // 240 unreachable
    CopyEntry(pair.palette, 33, 230);           // a repeat
    SetColumn(pair.colorMap, 50, 0, 31, 51);    // 50 unreachable, before 240

    using K = PairFindingKind;
    const std::vector<std::pair<K, int>> order = {
        {K::SameColor, 230},          {K::Unreachable, 50},  {K::Unreachable, 240},
        {K::DiffersFromReference, 2}, {K::ByteAbove63, 250}, {K::ColumnNotIdentity, 3},
        {K::DarkerAtHigherLight, 200}};
    const auto found = CheckPalettePair(pair.palette, pair.colorMap, &pair.reference, 1);
    ASSERT_EQ(found.size(), order.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].kind, order[i].first) << i;
        EXPECT_EQ(found[i].index, order[i].second) << i;
    }
    // Without a reference, entries 0..31 are not compared at all.
    const auto unreferenced = CheckPalettePair(pair.palette, pair.colorMap, nullptr, 1);
    EXPECT_EQ(unreferenced.size(), order.size() - 1);

    // Grouped by severity: the errors (reference, byte above 63) first, in
    // their order, then the warnings in theirs.
    std::vector<PairFinding> grouped = found;
    OrderBySeverity(grouped);
    const std::vector<std::pair<K, int>> groupedOrder = {
        {K::DiffersFromReference, 2}, {K::ByteAbove63, 250}, {K::SameColor, 230},
        {K::Unreachable, 50},         {K::Unreachable, 240}, {K::ColumnNotIdentity, 3},
        {K::DarkerAtHigherLight, 200}};
    ASSERT_EQ(grouped.size(), groupedOrder.size());
    for (size_t i = 0; i < grouped.size(); ++i) {
        EXPECT_EQ(grouped[i].kind, groupedOrder[i].first) << i;
        EXPECT_EQ(grouped[i].index, groupedOrder[i].second) << i;
    }
    for (const PairFinding& finding : unreferenced)
        EXPECT_NE(finding.kind, K::DiffersFromReference);
}

// A colour found darker only when it drops by at least the tolerance, in R+G+B
// on the file's scale: colour 100 is R+G+B 39 up to light 19.
TEST(CheckPalettePair, ADarkeningIsFoundFromTheToleranceOn) {
    const struct {
        int entryFromLight20; // R+G+B: entry i is i%64 + i/64 + 2
        int darkerBy;
        bool found;
    } cases[] = {
        {35, kDefaultDarkerBy, false}, // 2 darker: no eye sees it
        {34, kDefaultDarkerBy, true},  // 3 darker
        {35, 2, true},
        {36, 2, false},
        {36, 1, true},
    };
    for (const auto& c : cases) {
        Pair pair;
        SetColumn(pair.colorMap, 100, 20, 31, c.entryFromLight20);
        const auto found = CheckPalettePair(pair.palette, pair.colorMap, nullptr, c.darkerBy);
        const bool darker = std::any_of(found.begin(), found.end(), [](const PairFinding& f) {
            return f.kind == PairFindingKind::DarkerAtHigherLight && f.index == 100;
        });
        EXPECT_EQ(darker, c.found) << c.entryFromLight20 << " by " << c.darkerBy;
    }
}

TEST(CheckPalettePair, OnlyWhatTheGameCannotShowOrTheReferenceDeniesIsAnError) {
    using K = PairFindingKind;
    for (int k = 0; k < kPairFindingKindCount; ++k) {
        const K kind = K(k);
        const bool error = kind == K::ByteAbove63 || kind == K::DiffersFromReference;
        EXPECT_EQ(SeverityOf(kind), error ? FindingSeverity::Error : FindingSeverity::Warning)
            << PairFindingKindName(kind);
        EXPECT_EQ(PairFindingKindOfName(PairFindingKindName(kind)), kind);
    }
    EXPECT_EQ(PairFindingKindOfName("darkness"), std::nullopt);

    // The engine rule's map of a palette, checked against that palette: no
    // error, whatever the warnings.
    std::mt19937 random(7);
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i)
        SetEntry(palette, i, 4 * int(random() % 64), 4 * int(random() % 64),
                 4 * int(random() % 64));
    ColorMap engine;
    CalculateEngineColorMap(palette, engine, {0, 255, 0, 31}, false);
    for (const PairFinding& finding : CheckPalettePair(palette, engine, &palette))
        EXPECT_EQ(SeverityOf(finding.kind), FindingSeverity::Warning) << PairFindingText(finding);
}

TEST(CheckPalettePair, ACleanPairHasNoFindings) {
    Pair pair;
    EXPECT_TRUE(CheckPalettePair(pair.palette, pair.colorMap, &pair.reference).empty());

    // The program's own calculation over a palette of distinct entries: the
    // special colours kept, every entry reached at full light, brightening.
    const Palette greys = GreyRampPalette();
    ColorMap calculated;
    CalculateColorMap(greys, calculated, CalculationParameters{});
    EXPECT_TRUE(CheckPalettePair(greys, calculated, &greys).empty());
}

} // namespace
} // namespace tintory
