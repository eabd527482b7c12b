// Exchanging two indices in place in every kind of texture and sprite: the
// pictures decoded afterwards are the pictures before with the two indices
// exchanged, and every byte that is not a stored pixel stays as it was.
#include "document/formats/TexturesAndSprites.h"
#include "document/formats/BmTexture.h"
#include "document/formats/Sprite.h"
#include "support/SpriteFixtures.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

using testing::BmCompression;
using testing::BmPixels;
using testing::CellKind;

// 3 x 4 with 0, the swapped 7 and 9 in runs of each kind, and others.
const BmPixels kPixels{3, 4, {7, 7, 7, 9, 0, 9, 7, 9, 0, 5, 9, 9}};

// A BM is told by its bytes, an FME by its name, and whatever remains is read as a WAX. For
// sprites these are the cells as stored, once each and not mirrored, however many frames show
// them. A failed read is recorded as a test failure and gives an empty list.
std::vector<IndexedPicture> Pictures(const QByteArray& bytes, const QString& name) {
    QString reason;
    if (IsBmTexture(bytes)) {
        const std::optional<BmTexture> texture = ParseBmTexture(bytes, reason);
        EXPECT_TRUE(texture) << reason.toStdString();
        return texture ? texture->frames : std::vector<IndexedPicture>{};
    }
    const std::optional<Sprite> sprite =
        IsFmeName(name) ? ParseFmeSprite(bytes, reason) : ParseWaxSprite(bytes, reason);
    EXPECT_TRUE(sprite) << reason.toStdString();
    return sprite ? sprite->cells : std::vector<IndexedPicture>{};
}

TEST(SwapStoredIndices, EveryKindShowsThePictureWithTheIndicesExchanged) {
    testing::WaxBuilder wax;
    // Two frames lead to this cell, one of them mirrored. The exchange must reach it once only,
    // since a second pass would turn every 7 and 9 back.
    const qint64 shared = wax.addCell(kPixels, CellKind::Compressed);
    const qint64 literal = wax.addCell(kPixels, CellKind::LiteralZeros);
    wax.setAction(0, wax.addAction({wax.addView({wax.addFrame(shared), wax.addFrame(shared, 1),
                                                 wax.addFrame(literal)})},
                                   8));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"PLAIN.BM", testing::MakeBm(kPixels)},
        {"RLE.BM", testing::MakeBm(kPixels, testing::kBmOpaque, BmCompression::Rle)},
        {"RLE0.BM", testing::MakeBm(kPixels, testing::kBmSeeThrough, BmCompression::Rle0)},
        {"FRAMES.BM", testing::MakeMultiFrameBm({kPixels, kPixels}, 5)},
        {"GUARD.FME", testing::MakeFme(kPixels, CellKind::Compressed)},
        {"PLAIN.FME", testing::MakeFme(kPixels, CellKind::Plain)},
        {"WALKER.WAX", wax.bytes()},
    };
    for (const auto& c : cases) {
        QString reason;
        const std::optional<IndexedArt> art = ParseIndexedArt(c.bytes, c.name, reason);
        ASSERT_TRUE(art) << c.name << ": " << reason.toStdString();
        const QByteArray swapped = SwapStoredIndices(*art, 7, 9);
        // With equal sizes the loop at the end can compare the two files byte by byte at the same
        // positions.
        ASSERT_EQ(swapped.size(), c.bytes.size()) << c.name;
        const std::vector<IndexedPicture> before = Pictures(c.bytes, c.name);
        const std::vector<IndexedPicture> after = Pictures(swapped, c.name);
        ASSERT_EQ(after.size(), before.size()) << c.name;
        for (std::size_t p = 0; p < before.size(); ++p) {
            std::vector<uint8_t> expected = before[p].indices;
            // Both directions are decided in one step from the old value. Replacing 7 by 9 first
            // and then 9 by 7 would leave no 9 at all.
            for (uint8_t& index : expected)
                index = index == 7 ? 9 : index == 9 ? 7 : index;
            EXPECT_EQ(after[p].indices, expected) << c.name << " picture " << p;
        }
        // Only bytes holding 7 or 9 changed, each to the other.
        for (qsizetype i = 0; i < swapped.size(); ++i)
            if (swapped[i] != c.bytes[i]) {
                // 7 + 9 is 16, whichever way the byte changed. The sum cannot tell a pixel from a
                // count that was altered; the pictures compared above serve for that.
                EXPECT_EQ(uint8_t(swapped[i]) + uint8_t(c.bytes[i]), 16) << c.name << " byte " << i;
            }
    }
}

// kPixels holds four 7s, five 9s, two 0s and one 5. The same pixels are counted once see-through
// and once opaque, and only the count of index 0 may differ.
TEST(ParseIndexedArt, CountsTheShownPixelsAndLeavesOtherFilesAlone) {
    QString reason;
    const std::optional<IndexedArt> clear =
        ParseIndexedArt(testing::MakeBm(kPixels, testing::kBmSeeThrough), "W.BM", reason);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->shown[7], 4);
    EXPECT_EQ(clear->shown[9], 5);
    EXPECT_EQ(clear->shown[0], 0) << "see-through pixels are not shown";
    const std::optional<IndexedArt> opaque =
        ParseIndexedArt(testing::MakeBm(kPixels), "W.BM", reason);
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->shown[0], 2);

    EXPECT_FALSE(ParseIndexedArt("not a texture", "README.TXT", reason));
    // An empty reason means that the file is simply no texture or sprite, whereas the damaged BM
    // below must come back with a reason.
    EXPECT_TRUE(reason.isEmpty());
    // The first 40 bytes are still enough for the file to be taken as a BM, so it is reported as
    // cut short instead of being passed over.
    EXPECT_FALSE(ParseIndexedArt(testing::MakeBm(kPixels).left(40), "CUT.BM", reason));
    EXPECT_TRUE(reason.contains("cut short")) << reason.toStdString();
}

} // namespace
} // namespace tintory
