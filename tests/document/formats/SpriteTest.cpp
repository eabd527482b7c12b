// Reading FME and WAX sprites: cells of every kind from the top left, index 0
// see-through, frames mirrored by any flip field, WAX pointers followed rather
// than counts, and every fault refused with its reason.
#include "document/formats/Sprite.h"
#include "support/SpriteFixtures.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

using testing::BmPixels;
using testing::CellKind;
using testing::Le32;
using testing::MakeFme;
using testing::WaxBuilder;

// 3 x 4 with zeros at the bottom, in the middle and at the top of columns.
const BmPixels kGuard{3, 4, {0, 5, 0, 7, 0, 9, 7, 6, 9, 0, 0, 4}};
// Each row of kGuard turned round, the order of rows kept: 7, 0, 9 becomes 9, 0, 7 and 0, 0, 4
// becomes 4, 0, 0.
const BmPixels kGuardMirrored{3, 4, {0, 5, 0, 9, 0, 7, 9, 6, 7, 4, 0, 0}};
const BmPixels kSmall{2, 1, {1, 2}};

// Checks the size, the indices row by row from the top left, and that index 0 is marked as
// see-through.
void ExpectPicture(const IndexedPicture& picture, const BmPixels& expected,
                   const std::string& name) {
    EXPECT_EQ(picture.width, expected.width) << name;
    EXPECT_EQ(picture.height, expected.height) << name;
    EXPECT_EQ(picture.indices, expected.rows) << name;
    EXPECT_TRUE(picture.zeroIsClear) << name;
}

// The three ways of storing a cell must give the same picture, and any flip value but 0 must
// mirror it from left to right.
TEST(ParseFmeSprite, EveryCellKindAndFlipGivesThePictureAsDrawn) {
    struct Case {
        const char* name;
        CellKind kind;
        quint32 flip;
        // A reference is enough, as the pictures it is bound to are constants that outlive the
        // table.
        const BmPixels& shown;
    };
    const Case cases[] = {
        {"plain", CellKind::Plain, 0, kGuard},
        {"compressed", CellKind::Compressed, 0, kGuard},
        {"compressed, zeros literal", CellKind::LiteralZeros, 0, kGuard},
        {"flip 1", CellKind::Plain, 1, kGuardMirrored},
        {"flip 2 mirrors too", CellKind::Compressed, 2, kGuardMirrored},
        {"flip 0xFFFFFFFF mirrors too", CellKind::LiteralZeros, 0xFFFFFFFF, kGuardMirrored},
    };
    for (const Case& c : cases) {
        QString reason;
        const std::optional<Sprite> sprite =
            ParseFmeSprite(MakeFme(kGuard, c.kind, c.flip), reason);
        ASSERT_TRUE(sprite) << c.name << ": " << reason.toStdString();
        // A single-frame FME comes out in the same shape as a WAX: one action with one view with
        // one frame. The sizes are asserted because the next lines index into them.
        ASSERT_EQ(sprite->actions.size(), 1u) << c.name;
        ASSERT_EQ(sprite->actions[0].views.size(), 1u) << c.name;
        ASSERT_EQ(sprite->actions[0].views[0].frames.size(), 1u) << c.name;
        const SpriteFrame& frame = sprite->actions[0].views[0].frames[0];
        // MakeFme was given no offsets, so these are the ones it fills in itself. Being negative,
        // they also show that the fields are read as signed numbers.
        EXPECT_EQ(frame.insertX, -3) << c.name;
        EXPECT_EQ(frame.insertY, -7) << c.name;
        ExpectPicture(sprite->picture(frame), c.shown, c.name);
    }
}

// 37 extra bytes follow the compressed cell; a reader that demanded an exact file size would
// refuse it.
TEST(ParseFmeSprite, TrailingBytesAreAllowed) {
    QString reason;
    const std::optional<Sprite> sprite =
        ParseFmeSprite(MakeFme(kGuard, CellKind::Compressed) + QByteArray(37, '\x55'), reason);
    ASSERT_TRUE(sprite) << reason.toStdString();
    ExpectPicture(sprite->cells.at(0), kGuard, "trailing bytes");
}

// Two actions in slots 0 and 2; action 0 has views in slots 0 and 1 that share
// a frame, view 1's frames ending at a null pointer before a pointer that
// leads nowhere; two frames share one cell, one of them mirrored.
QByteArray TwoActionWax(quint32 version) {
    // Each add call returns the position of what it wrote, and the next level stores it as a
    // pointer. Hence the order: cells, then frames, views and actions.
    WaxBuilder wax(version);
    const qint64 guard = wax.addCell(kGuard, CellKind::LiteralZeros);
    const qint64 small = wax.addCell(kSmall, CellKind::Plain);
    const qint64 upright = wax.addFrame(guard, 0, -1, -2);
    const qint64 mirrored = wax.addFrame(guard, 1);
    const qint64 other = wax.addFrame(small);
    const qint64 view0 = wax.addView({upright, other});
    // Following the pointer after the null one would lead far outside the file and make the whole
    // sprite unreadable, so reading it at all would fail the test.
    const qint64 view1 = wax.addView({mirrored, upright, 0, 0x7FFFFFF0});
    const qint64 view2 = wax.addView({other});
    wax.setAction(0, wax.addAction({view0, view1}, 12));
    // Three null view slots come before the only view, which must keep its slot number 3.
    wax.setAction(2, wax.addAction({0, 0, 0, view2}, 5));
    wax.append(QByteArray(9, '\x11')); // unused bytes at the end
    return wax.bytes();
}

// Walks the sprite from TwoActionWax once for each version number; everything but the version is
// the same, so the results must be too.
TEST(ParseWaxSprite, FollowsThePointersOfBothVersions) {
    for (const quint32 version : {0x00011000u, 0x00010000u}) {
        const std::string name = "version " + std::to_string(version);
        QString reason;
        const std::optional<Sprite> sprite = ParseWaxSprite(TwoActionWax(version), reason);
        ASSERT_TRUE(sprite) << name << ": " << reason.toStdString();
        EXPECT_EQ(sprite->cells.size(), 2u) << name << ": a shared cell is read once";
        ASSERT_EQ(sprite->actions.size(), 2u) << name;
        // An action is looked up by its slot in the file, not by its place in the vector: the
        // vector holds two actions, for slots 0 and 2, and slot 1 gives a null pointer.
        EXPECT_EQ(sprite->action(1), nullptr) << name;

        const SpriteAction& first = *sprite->action(0);
        EXPECT_EQ(first.framesPerSecond, 12) << name;
        ASSERT_EQ(first.views.size(), 2u) << name;
        ASSERT_EQ(first.views[0].frames.size(), 2u) << name;
        // Four pointers were written, but only the two before the null one count.
        ASSERT_EQ(first.views[1].frames.size(), 2u) << name << ": ends at the null pointer";
        EXPECT_EQ(first.views[0].frames[0].insertX, -1) << name;
        EXPECT_EQ(first.views[0].frames[0].insertY, -2) << name;
        ExpectPicture(sprite->picture(first.views[0].frames[0]), kGuard, name);
        ExpectPicture(sprite->picture(first.views[0].frames[1]), kSmall, name);
        // This frame and the upright one share a cell, so mirroring has to happen when the picture
        // is made for a frame and must not change the stored cell.
        ExpectPicture(sprite->picture(first.views[1].frames[0]), kGuardMirrored, name);
        ExpectPicture(sprite->picture(first.views[1].frames[1]), kGuard, name);

        const SpriteAction* second = sprite->action(2);
        ASSERT_NE(second, nullptr) << name;
        EXPECT_EQ(second->framesPerSecond, 5) << name;
        ASSERT_EQ(second->views.size(), 1u) << name;
        // The only view is at index 0 of the vector but still knows its slot in the file.
        EXPECT_EQ(second->views[0].slot, 3) << name;
        ExpectPicture(sprite->picture(second->views[0].frames.at(0)), kSmall, name);
    }
}

// The sprite with the bytes from `at` replaced by `patch`.
QByteArray Patched(QByteArray bytes, qint64 at, const QByteArray& patch) {
    // The bytes come in by value, so the base sprite stays whole for the other cases. As many
    // bytes go as come in, so no position after them shifts.
    return bytes.replace(at, patch.size(), patch);
}

TEST(ParseSprite, RefusesWhatCannotBeReadWithTheReason) {
    // The cell starts at byte 32, where the pointer at byte 12 leads. Its header takes 24 bytes,
    // with the width at 32 and the height at 36. The table of three column pointers follows at 56,
    // and the first column's codes at 56 + 12 = 68. The patches below aim at these places.
    const QByteArray fme = MakeFme(kGuard, CellKind::Compressed);
    const QByteArray plainFme = MakeFme(kGuard, CellKind::Plain);
    WaxBuilder oneFrame;
    // Built from the inside out: the cell must have its position before the frame can point to it,
    // and so on up to the action.
    oneFrame.setAction(
        0,
        oneFrame.addAction(
            {oneFrame.addView({oneFrame.addFrame(oneFrame.addCell(kSmall, CellKind::Plain))})}, 1));
    const QByteArray wax = oneFrame.bytes();
    // Where the header keeps the pointer of action 0, the only one set. Pointing it outside the
    // file is an error of its own; setting it to 0 leaves a well-formed file without a frame.
    const qint64 actionPointer = 32;
    struct Case {
        const char* name;
        bool isWax;
        QByteArray bytes;
        const char* reason;
    };
    // Each row breaks one thing. The code 7F asks for 127 pixels in a column of 4. 4097 x 4096
    // makes 16781312 pixels, one column of 4096 above the limit of 16777216, and must be refused
    // for its size, not for the missing data.
    const Case cases[] = {
        {"fme header cut short", false, fme.left(20), "cut short"},
        {"fme cell header cut short", false, fme.left(40), "cut short"},
        {"fme pixels cut short", false, plainFme.left(plainFme.size() - 1), "cut short"},
        {"fme column cut short", false, fme.left(fme.size() - 1), "past the end of the file"},
        {"fme cell outside the file", false, Patched(fme, 12, Le32(5000)), "outside the"},
        {"fme column outside the file", false, Patched(fme, 32 + 24, Le32(900)),
         "past the end of the file"},
        {"fme run past the column", false, Patched(fme, 32 + 24 + 12, QByteArray(1, '\x7F')),
         "goes past its 4 pixels"},
        {"fme zero width", false, Patched(fme, 32, Le32(0)), "0 x 4 pixels"},
        {"fme negative height", false, Patched(fme, 36, Le32(-4)), "3 x -4 pixels"},
        {"fme of more than 16 M pixels", false,
         Patched(Patched(plainFme, 32, Le32(4097)), 36, Le32(4096)),
         "the cell of the frame is 4097 x 4096 pixels, more than the 16777216 pixels a sprite "
         "may hold"},
        {"wax header cut short", true, wax.left(100), "cut short"},
        {"wax action outside the file", true, Patched(wax, actionPointer, Le32(1 << 20)),
         "outside the"},
        {"wax not a version met", true, Patched(wax, 0, Le32(0x00012000)), "not a WAX sprite"},
        {"wax of no frame", true, Patched(wax, actionPointer, Le32(0)), "holds no frame"},
    };
    for (const Case& c : cases) {
        QString reason;
        const std::optional<Sprite> sprite =
            c.isWax ? ParseWaxSprite(c.bytes, reason) : ParseFmeSprite(c.bytes, reason);
        EXPECT_FALSE(sprite) << c.name;
        // Only a part of the message is compared, but one that tells this fault from most others,
        // so a refusal for the wrong reason is noticed.
        EXPECT_TRUE(reason.contains(c.reason)) << c.name << ": " << reason.toStdString();
    }
}

// A run that ends exactly at the top of its column is read; one that goes a
// pixel further is refused, whether its pixels are copied or left out.
TEST(ParseFmeSprite, ARunMayReachTheTopOfItsColumnButNotPastIt) {
    // A compressed cell of 1 x 4 pixels whose one column holds `codes`.
    const auto fme = [](const QByteArray& codes) {
        // The frame header of 32 bytes is followed by the cell: width 1, height 4, the mark for
        // compressed, a size that covers the one column pointer and the codes, and two zeros. The
        // pointer counts from the start of the cell: 24 bytes of header + 4 of table = 28.
        return testing::SpriteFrameBytes(0, 0, 0, 32) + Le32(1) + Le32(4) + Le32(1) +
               Le32(4 + codes.size()) + Le32(0) + Le32(0) + Le32(28) + codes;
    };
    // A code below 128 copies that many of the bytes after it; one above 128 leaves out the
    // excess, so 0x84 = 132 skips 4 pixels. Columns fill from the bottom up: 02 05 06 82 puts 5
    // and 6 at the bottom and two clear pixels above, which reads 0, 0, 6, 5 from the top.
    const struct {
        const char* name;
        QByteArray codes;
        std::vector<uint8_t> shown; // from the top; empty when refused
    } cases[] = {
        {"four copied", QByteArray("\x04\x01\x02\x03\x04", 5), {4, 3, 2, 1}},
        {"four left out", QByteArray("\x84", 1), {0, 0, 0, 0}},
        {"two copied, two left out", QByteArray("\x02\x05\x06\x82", 4), {0, 0, 6, 5}},
        {"five copied", QByteArray("\x05\x01\x02\x03\x04\x05", 6), {}},
        {"five left out", QByteArray("\x85", 1), {}},
        {"two copied, three left out", QByteArray("\x02\x05\x06\x83", 4), {}},
        {"three left out, two copied", QByteArray("\x83\x02\x05\x06", 4), {}},
    };
    for (const auto& c : cases) {
        QString reason;
        const std::optional<Sprite> sprite = ParseFmeSprite(fme(c.codes), reason);
        if (c.shown.empty()) {
            EXPECT_FALSE(sprite) << c.name;
            EXPECT_TRUE(reason.contains("goes past its 4 pixels"))
                << c.name << ": " << reason.toStdString();
        } else {
            ASSERT_TRUE(sprite) << c.name << ": " << reason.toStdString();
            EXPECT_EQ(sprite->cells.at(0).indices, c.shown) << c.name;
        }
    }
}

// A compressed cell of `width` x 2048 pixels all left out, every column
// pointing to the same codes, so that a large cell takes few bytes.
QByteArray ClearCell(int width) {
    // Position of the shared codes from the start of the cell, past the header and one pointer for
    // each column: 24 + 4096 * 4 = 16408 for the widest cell used here.
    const qint64 codes = 24 + qint64(width) * 4;
    QByteArray cell = Le32(width) + Le32(2048) + Le32(1) + Le32(0) + Le32(0) + Le32(0);
    for (int x = 0; x < width; ++x)
        cell += Le32(codes);
    // One code skips at most 255 - 128 = 127 pixels, so 17 codes are needed for 2048. A cell 4096
    // wide takes 16408 + 17 = 16425 bytes and stands for 8388608 pixels.
    return cell + QByteArray(16, '\xFF') + QByteArray(1, char(128 + 16)); // 16 x 127 + 16
}

// Two cells make 2 x 8388608 = 16777216 pixels, which is still allowed; three would make 25165824.
TEST(ParseWaxSprite, SharedCellsCountOnceTowardsTheLimitButDistinctOnesAddUp) {
    // Two cells of 4096 x 2048 (8 M pixels each) reach the limit exactly, and
    // frames sharing them add nothing; a third cell goes over.
    const auto make = [](int cells, int frames) {
        WaxBuilder wax;
        std::vector<qint64> cellAt;
        for (int i = 0; i < cells; ++i) {
            // The cell is appended as raw bytes, so its position is taken beforehand, from the
            // size the file has so far.
            cellAt.push_back(wax.bytes().size());
            wax.append(ClearCell(4096));
        }
        // Frames go round the cells in turn: with 2 cells and 5 frames they use cells 0, 1, 0, 1,
        // 0.
        std::vector<qint64> frameAt;
        for (int i = 0; i < frames; ++i)
            frameAt.push_back(wax.addFrame(cellAt[std::size_t(i % cells)]));
        wax.setAction(0, wax.addAction({wax.addView(frameAt)}, 1));
        return wax.bytes();
    };
    QString reason;
    // Five frames of 8388608 pixels would be far over the limit if each counted, so success shows
    // that a cell is counted once however many frames use it.
    const std::optional<Sprite> shared = ParseWaxSprite(make(2, 5), reason);
    ASSERT_TRUE(shared) << reason.toStdString();
    EXPECT_EQ(shared->cells.size(), 2u);
    EXPECT_EQ(shared->actions.at(0).views.at(0).frames.size(), 5u);
    // Three frames for three cells, so every cell is in use and the third one breaks the limit.
    EXPECT_FALSE(ParseWaxSprite(make(3, 3), reason));
    EXPECT_TRUE(reason.contains("would bring the sprite to")) << reason.toStdString();
    EXPECT_TRUE(reason.contains("more than the 16777216 pixels a sprite may hold"))
        << reason.toStdString();
}

} // namespace
} // namespace tintory
