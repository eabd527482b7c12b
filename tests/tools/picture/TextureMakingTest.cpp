// Making a texture's indices of a picture: the nearest candidate by squared
// distance (ties to the lowest index), the candidate sets, transparency, the
// kept indices of a picture of the palette, and Floyd-Steinberg worked by hand.
#include "tools/picture/TextureMaking.h"

#include <gtest/gtest.h>
#include <random>

namespace tintory {
namespace {

// Builds small ARGB pictures in memory, turns them into palette indices with MakeTextureIndices
// and compares the result with answers known beforehand. A TextureMaking carries the entry
// colours, the entries that may be chosen and the dithering, while the transparent flag is passed
// beside it. The early cases use a palette laid out so that each rule changes the answer. Later
// ones compare random pictures with a plain scan and dithering with a hand calculation.
constexpr uint32_t kOpaque = 0xFF000000;
// Alpha is passed already in its place in the top byte, so 0x80000000 means alpha 128. The
// channels are not masked, so they must lie in 0 to 255 or they spill into their neighbours.
constexpr uint32_t Argb(int red, int green, int blue, uint32_t alpha = kOpaque) {
    return alpha | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

// Every entry grey 40 except a few chosen ones, so each case shows its rule.
EntryColors Colors() {
    EntryColors colors;
    colors.fill({40, 40, 40});
    colors[0] = {0, 0, 0};
    colors[5] = {200, 0, 0};
    // Repeats entry 0's black above the default range, so a transparent texture, where 0 means
    // see-through, still has a black to give to opaque pixels.
    colors[32] = {0, 0, 0};
    colors[33] = {255, 255, 255};
    colors[34] = {100, 0, 0};
    colors[35] = {100, 0, 0}; // the same as 34: a tie
    // Entries 37 and 38 tell the two distance rules apart for grey 128. Entry 37 differs by 30,
    // 30, 0: sum 60, squares 1800. Entry 38 differs by 50 in one channel: sum 50, squares 2500.
    // Squared distance picks 37, a plain sum would pick 38.
    colors[37] = {158, 158, 128};
    colors[38] = {178, 128, 128};
    return colors;
}

// Indices and table stay empty, so such a picture can only be mapped by its colours.
SourcePicture Row(const std::vector<uint32_t>& pixels) {
    return {int(pixels.size()), 1, pixels, {}, {}};
}

TEST(MakeTextureIndices, EachPixelTakesTheNearestCandidateAsTheTableSays) {
    const EntryColors colors = Colors();
    EntryColors otherLevel = colors;
    // One step of red is enough to make entry 34 differ between the two levels. Entry 35 is the
    // same in both, so it stays shared and takes over the colour.
    otherLevel[34] = {101, 0, 0};
    struct Case {
        const char* name;
        uint32_t pixel;
        CandidateEntries candidates;
        bool transparent;
        int expected;
    };
    const CandidateEntries standard = CandidatesInRange(32, 255);
    const CandidateEntries all = CandidatesInRange(0, 255);
    const Case cases[] = {
        {"exact colour", Argb(255, 255, 255), standard, false, 33},
        {"a tie goes to the lower index", Argb(100, 0, 0), standard, false, 34},
        {"squares, not the sum of differences, decide", Argb(128, 128, 128), standard, false, 37},
        {"an entry below 32 is no candidate by default", Argb(200, 0, 0), standard, false, 34},
        {"--range 0-255 reaches it", Argb(200, 0, 0), all, false, 5},
        {"--range 36-36 leaves one", Argb(255, 255, 255), CandidatesInRange(36, 36), false, 36},
        {"--shared-with drops an entry that differs", Argb(100, 0, 0),
         SharedCandidates(standard, {colors, otherLevel}), false, 35},
        {"black is entry 0 in an opaque texture", Argb(0, 0, 0), all, false, 0},
        {"no opaque pixel of a transparent texture is 0", Argb(0, 0, 0), all, true, 32},
        {"alpha 127 is see-through", Argb(255, 255, 255, 0x7F000000), standard, true, 0},
        {"alpha 128 is not", Argb(255, 255, 255, 0x80000000), standard, true, 33},
        {"in an opaque texture alpha is not looked at", Argb(255, 255, 255, 0), standard, false,
         33},
    };
    for (const Case& c : cases) {
        TextureMaking making;
        making.colors = colors;
        making.candidates = c.candidates;
        const IndexedPicture made = MakeTextureIndices(Row({c.pixel}), making, c.transparent);
        EXPECT_EQ(made.indexAt(0, 0), c.expected) << c.name;
        EXPECT_EQ(made.zeroIsClear, c.transparent) << c.name;
    }
}

TEST(MakeTextureIndices, TransparencyAutoFollowsThePixels) {
    const SourcePicture clear = Row({Argb(1, 2, 3), Argb(1, 2, 3, 0)});
    // 0x80000000 is alpha 128, the lowest that still counts as opaque, so Auto must not take this
    // picture for a transparent one.
    const SourcePicture solid = Row({Argb(1, 2, 3), Argb(1, 2, 3, 0x80000000)});
    // One picture with a see-through pixel makes the whole set transparent, even when it is not
    // the first.
    EXPECT_TRUE(MakesTransparentTexture({solid, clear}, Transparency::Auto));
    EXPECT_FALSE(MakesTransparentTexture({solid}, Transparency::Auto));
    EXPECT_TRUE(MakesTransparentTexture({solid}, Transparency::Yes));
    EXPECT_FALSE(MakesTransparentTexture({clear}, Transparency::No));
}

TEST(MakeTextureIndices, APictureOfThePaletteKeepsItsIndicesAnyOtherIsMapped) {
    const EntryColors colors = Colors();
    SourcePicture picture = Row({Argb(200, 0, 0), Argb(40, 40, 40), Argb(0, 0, 0, 0)});
    // Mapping by colour could not give these indices: 5 is below the candidate range, and 200 is
    // one of many grey 40 entries, of which the lowest candidate is 36. Getting them back shows
    // that they were kept.
    picture.indices = {5, 200, 0};
    for (const RgbColor& color : colors)
        picture.table.push_back(Argb(color.red, color.green, color.blue));
    picture.table[0] &= 0x00FFFFFF; // index 0 see-through, as export writes it
    TextureMaking making;
    making.colors = colors;
    making.candidates = CandidatesInRange(32, 255);
    EXPECT_EQ(MakeTextureIndices(picture, making, true).indices, (std::vector<uint8_t>{5, 200, 0}));

    // One changed table entry is enough to drop the stored indices, although the pixels stay the
    // same. Red 200 then goes to 34, grey 40 to 36, and the see-through pixel stays 0.
    picture.table[200] = Argb(40, 40, 41); // no longer the palette's table
    EXPECT_EQ(MakeTextureIndices(picture, making, true).indices, (std::vector<uint8_t>{34, 36, 0}));
}

// Index 0 is a hole in a transparent texture: an opaque pixel of a picture of
// the palette that uses it takes the candidate nearest to entry 0's colour, by
// the rule and candidates of every other pixel; an opaque texture keeps it.
TEST(MakeTextureIndices, AnOpaquePixelOfIndexZeroTakesItsNearestCandidateInATransparentTexture) {
    const EntryColors colors = Colors();
    SourcePicture picture = Row({Argb(0, 0, 0), Argb(0, 0, 0, 0), Argb(200, 0, 0)});
    picture.indices = {0, 0, 5};
    for (const RgbColor& color : colors)
        picture.table.push_back(Argb(color.red, color.green, color.blue));
    const struct {
        const char* name;
        CandidateEntries candidates;
        bool transparent;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"black entry 32 is nearest", CandidatesInRange(32, 255), true, {32, 0, 5}},
        {"among 33..255, grey 40 (36)", CandidatesInRange(33, 255), true, {36, 0, 5}},
        {"never 0, though in --range", CandidatesInRange(0, 255), true, {32, 0, 5}},
        {"an opaque texture keeps 0", CandidatesInRange(32, 255), false, {0, 0, 5}},
    };
    for (const auto& c : cases) {
        TextureMaking making;
        making.colors = colors;
        making.candidates = c.candidates;
        EXPECT_EQ(MakeTextureIndices(picture, making, c.transparent).indices, c.expected) << c.name;
    }
}

TEST(MakeTextureIndices, AgreesWithThePlainScanOfEveryCandidate) {
    std::mt19937 random(7);
    const auto channel = [&] { return int(random() % 256); };
    for (int round = 0; round < 20; ++round) {
        EntryColors colors;
        // Masking with 0xF0 leaves 16 values a channel.
        for (RgbColor& color : colors) // few channel values, so ties are many
            color = {channel() & 0xF0, channel() & 0xF0, channel() & 0xF0};
        CandidateEntries candidates{};
        for (bool& candidate : candidates)
            candidate = random() % 3 == 0;
        // Guarantees at least one candidate, since the random draw could leave the set empty and a
        // nearest entry would then not exist.
        candidates[1 + round] = true;
        SourcePicture picture{64, 16, {}, {}, {}};
        for (int i = 0; i < 64 * 16; ++i)
            picture.argb.push_back(Argb(channel(), channel(), channel()));
        TextureMaking making;
        making.colors = colors;
        making.candidates = candidates;
        const IndexedPicture made = MakeTextureIndices(picture, making, false);
        for (std::size_t i = 0; i < picture.argb.size(); ++i) {
            const uint32_t p = picture.argb[i];
            ASSERT_EQ(made.indices[i],
                      NearestCandidateByScan(colors, candidates, int(p >> 16 & 255),
                                             int(p >> 8 & 255), int(p & 255)))
                << "round " << round << " pixel " << i;
        }
    }
}

TEST(MakeTextureIndices, FloydSteinbergPassesTheErrorOnAsWorkedByHand) {
    // Grey 100 everywhere, one see-through pixel at (2, 1); the candidates
    // black (32), white (33) and grey 128 (34). The first pixel becomes 34 with
    // an error of -28, so its right neighbour receives 7 x -28 = -196
    // sixteenths: 100 + round(-12.25) = 88, again nearest 128 (error -40), and
    // so on. Below the see-through pixel nothing is received from it.
    EntryColors colors;
    colors.fill({255, 0, 0});
    colors[32] = {0, 0, 0};
    colors[33] = {255, 255, 255};
    colors[34] = {128, 128, 128};
    SourcePicture picture{4, 4, std::vector<uint32_t>(16, Argb(100, 100, 100)), {}, {}};
    // Row 1, column 2 of the 4-wide picture, which is index 6.
    picture.argb[1 * 4 + 2] = Argb(100, 100, 100, 0);
    TextureMaking making;
    making.colors = colors;
    making.candidates = CandidatesInRange(32, 34);
    making.dither = Dither::FloydSteinberg;
    // The 32 at (1, 1) comes from gathered errors: its left neighbour and the three pixels above
    // it pass on about -42, so 100 becomes 58, nearer to black than to 128.
    const std::vector<uint8_t> expected = {34, 34, 34, 34, //
                                           34, 32, 0,  34, //
                                           34, 34, 34, 34, //
                                           34, 32, 34, 34};
    EXPECT_EQ(MakeTextureIndices(picture, making, true).indices, expected);
    // Without dithering every grey 100 is 34.
    making.dither = Dither::None;
    // Index 5 is pixel (1, 1), which dithering had turned to black.
    EXPECT_EQ(MakeTextureIndices(picture, making, true).indices[5], 34);
}

} // namespace
} // namespace tintory
