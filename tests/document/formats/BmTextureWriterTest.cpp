// Writing BM textures: every compression and the frames layout read back
// index for index, the smallest choice, and each limit refused before any
// pixel is looked at.
#include "document/formats/BmTextureWriter.h"
#include "document/formats/BmTexture.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

// Pixels are given row by row, so the pixel at column x and row y is indices[y * width + x].
// Nothing here checks the count, so a caller must pass exactly width * height of them.
IndexedPicture Picture(int width, int height, std::vector<uint8_t> indices) {
    return {width, height, std::move(indices), false};
}

// 4 x 3: a column of one index (RLE's case), a column of zeros (RLE0's), a
// column of all different indices.
const IndexedPicture kWall = Picture(4, 3, {7, 0, 1, 9, 7, 0, 2, 9, 7, 0, 3, 9});

TEST(BmTextureBytes, EveryLayoutReadsBackIndexForIndex) {
    const IndexedPicture narrow = Picture(1, 3, {4, 5, 6});
    struct Case {
        const char* name;
        std::vector<IndexedPicture> frames;
        BmWriting writing;
        int compression; // the 16-bit field at byte 14
    };
    // The writing reads as transparent, compression, frames a second. Rle0 appears only with
    // transparent set, because BmWritingProblem refuses it for an opaque texture.
    const Case cases[] = {
        {"plain", {kWall}, {false, BmCompression::None, 0}, 0},
        {"rle", {kWall}, {false, BmCompression::Rle, 0}, 1},
        {"rle, transparent", {kWall}, {true, BmCompression::Rle, 0}, 1},
        {"rle0", {kWall}, {true, BmCompression::Rle0, 0}, 2},
        {"one pixel wide: the frames layout", {narrow}, {false, BmCompression::Smallest, 0}, 0},
        {"three frames at 12 a second", {kWall, kWall, kWall}, {true, BmCompression::None, 12}, 0},
    };
    for (const Case& c : cases) {
        std::vector<QSize> sizes;
        for (const IndexedPicture& frame : c.frames)
            sizes.emplace_back(frame.width, frame.height);
        // The writer is called only with a choice that passes this check, and the check needs the
        // sizes alone.
        ASSERT_TRUE(BmWritingProblem(sizes, c.writing).isEmpty()) << c.name;
        const QByteArray bytes = BmTextureBytes(c.frames, c.writing);
        // This one byte is the low half of the 16-bit field, which is enough for the values 0 to
        // 2.
        EXPECT_EQ(int(bytes[14]), c.compression) << c.name;
        QString reason;
        const std::optional<BmTexture> read = ParseBmTexture(bytes, reason);
        ASSERT_TRUE(read) << c.name << ": " << reason.toStdString();
        // The count has to stop the test here when it is wrong, since the loop below indexes the
        // frames read by the positions of the frames written.
        ASSERT_EQ(read->frames.size(), c.frames.size()) << c.name;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            EXPECT_EQ(read->frames[f].width, c.frames[f].width) << c.name;
            EXPECT_EQ(read->frames[f].indices, c.frames[f].indices) << c.name;
            // Picture leaves its last flag false, so a clear zero after reading can only have come
            // from the writing's transparent choice, not from the source picture.
            EXPECT_EQ(read->frames[f].zeroIsClear, c.writing.transparent) << c.name;
        }
        // The rate is compared only for several frames; the single-frame cases all ask for 0.
        if (c.frames.size() > 1) {
            EXPECT_EQ(read->framesPerSecond, c.writing.framesPerSecond) << c.name;
        }
    }
}

// A run code holds at most 127 pixels: a column of more equal pixels (or
// more zeros, or more pixels to copy) is written as several codes.
TEST(BmTextureBytes, LongColumnsOfOneIndexReadBack) {
    // Each kind aims at a different sort of code: a repeated index, a run of zeros, and pixels
    // copied as they are. The last two need transparent set for Rle0 to be allowed.
    const struct {
        const char* name;
        BmCompression compression;
        bool transparent;
        uint8_t index;
    } kinds[] = {
        {"rle, equal pixels", BmCompression::Rle, false, 7},
        {"rle0, zeros", BmCompression::Rle0, true, 0},
        {"rle0, equal pixels copied", BmCompression::Rle0, true, 7},
    };
    // The heights sit around multiples of 127: 127 fills one code, 128 needs a second for one
    // pixel, 254 fills two, 255 starts a third, and 300 splits as 127 + 127 + 46.
    for (const auto& kind : kinds)
        for (const int height : {127, 128, 129, 254, 255, 256, 300}) {
            const std::string name = std::string(kind.name) + ", " + std::to_string(height);
            // Two columns: one index all the way, and the same with a
            // different pixel at the top, so a run ends just below it.
            std::vector<uint8_t> indices(std::size_t(2 * height), kind.index);
            // Index 1 is row 0 of the second column. That column's run is therefore one shorter
            // than the first's: at height 128 it is exactly 127, at height 255 exactly 254, so
            // both sides of the limit are met in one picture.
            indices[1] = 200;
            const IndexedPicture column = Picture(2, height, indices);
            const QByteArray bytes =
                BmTextureBytes({column}, {kind.transparent, kind.compression, 0});
            // Without this a writer that fell back to plain pixels would still read back
            // correctly, and no run code would have been tested.
            EXPECT_EQ(int(bytes[14]), int(kind.compression)) << name;
            QString reason;
            const std::optional<BmTexture> read = ParseBmTexture(bytes, reason);
            ASSERT_TRUE(read) << name << ": " << reason.toStdString();
            EXPECT_EQ(read->frames.at(0).indices, indices) << name;
        }
}

TEST(BmTextureBytes, SmallestPicksTheShortestTheTextureAllows) {
    const IndexedPicture zeros = Picture(64, 64, std::vector<uint8_t>(64 * 64, 0));
    std::vector<uint8_t> noise(64 * 64);
    // The values run from 1 to 251, so no pixel is zero. Pixels one above the other are 64 apart,
    // and 64 * 7 % 251 is 197, so they always differ: index 0 gives 1, index 64 gives 198. A
    // column thus has no run to shorten.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = uint8_t(i * 7 % 251 + 1);
    const IndexedPicture varied = Picture(64, 64, noise);
    // The varied picture is transparent so that all three compressions are allowed and plain has
    // to win by length. The two zeros cases share one picture, and only the transparent flag
    // changes the answer.
    const struct {
        const char* name;
        IndexedPicture picture;
        bool transparent;
        int compression;
    } cases[] = {
        {"no runs: plain", varied, true, 0},
        {"runs, opaque: rle, rle0 not allowed", zeros, false, 1},
        {"runs of zeros, transparent: rle0", zeros, true, 2},
    };
    for (const auto& c : cases) {
        const QByteArray bytes =
            BmTextureBytes({c.picture}, {c.transparent, BmCompression::Smallest, 0});
        EXPECT_EQ(int(bytes[14]), c.compression) << c.name;
    }
}

TEST(BmWritingProblem, RefusesWhatTheFormatCannotHoldSayingTheLimit) {
    // Each case breaks its limit narrowly or alone. 4097 * 4096 is 16781312, over the pixel limit
    // though both sides are below 65535. Five frames of 128 * 128 hold 81920 pixels, more than a
    // 16-bit length can count, while each frame alone is small. The rate case has two frames and
    // is one above 255.
    const struct {
        const char* name;
        std::vector<QSize> sizes;
        BmWriting writing;
        const char* said;
    } cases[] = {
        {"too wide", {QSize(65536, 2)}, {}, "1 to 65535 pixels"},
        {"too many pixels", {QSize(4097, 4096)}, {}, "at most 16777216"},
        {"frames of two sizes", {QSize(4, 4), QSize(4, 8)}, {}, "different sizes"},
        {"compressed frames",
         {QSize(4, 4), QSize(4, 4)},
         {false, BmCompression::Rle, 0},
         "not compressed"},
        {"rle0 opaque", {QSize(4, 4)}, {false, BmCompression::Rle0, 0}, "only for a transparent"},
        {"frames beyond their 16-bit length",
         std::vector<QSize>(5, QSize(128, 128)),
         {},
         "at most 65535"},
        {"rate", {QSize(4, 4), QSize(4, 4)}, {false, BmCompression::None, 256}, "0 to 255"},
    };
    for (const auto& c : cases) {
        const QString problem = BmWritingProblem(c.sizes, c.writing);
        // An empty answer means no problem, and it fails here too, because it cannot contain the
        // expected words.
        EXPECT_TRUE(problem.contains(c.said)) << c.name << ": " << problem.toStdString();
    }
}

} // namespace
} // namespace tintory
