// tintory-cli swap --textures and check --textures: the textures and sprites
// of an archive or of their own files follow a swap and look as they did,
// the archive rewritten once with the pair in it, all files written or none;
// the check names the entries a texture uses that glow in the dark or differ
// among the levels' palettes.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"
#include "document/formats/BmTexture.h"
#include "document/formats/DocumentFiles.h"
#include "support/SpriteFixtures.h"

#include <unistd.h>

namespace tintory {
namespace {

using testing::BmPixels;
using testing::CellKind;
using testing::SixBitBytes;

// Uses 40 and 90 (the swapped entries), 0 and others.
const BmPixels kWall{4, 3, {40, 40, 40, 40, 90, 0, 90, 50, 40, 90, 90, 90}};
const BmPixels kUnrelated{2, 2, {50, 51, 52, 53}};

class TextureFollowing : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        palette_ = SixBitBytes(768, 31);
        colorMap_ = SixBitBytes(8320, 32);
        testing::WaxBuilder wax;
        const qint64 cell = wax.addCell(kWall, CellKind::Compressed);
        wax.setAction(0,
                      wax.addAction({wax.addView({wax.addFrame(cell), wax.addFrame(cell, 1)})}, 4));
        wax_ = wax.bytes();
        wall_ = testing::MakeBm(kWall, testing::kBmOpaque, testing::BmCompression::Rle);
    }
    GobArchive level() const {
        return {{{"SECBASE.PAL", palette_},
                 {"SECBASE.CMP", colorMap_},
                 {"WALL.BM", wall_},
                 {"README.TXT", "not a texture"},
                 {"OTHER.BM", testing::MakeBm(kUnrelated)},
                 {"GUARD.WAX", wax_}}};
    }
    // The colour each pixel of a texture shows at full light under a pair.
    static std::vector<int16_t> Shown(const QByteArray& texture, const QByteArray& palette) {
        QString reason;
        const std::optional<BmTexture> read = ParseBmTexture(texture, reason);
        EXPECT_TRUE(read) << reason.toStdString();
        std::vector<int16_t> shown;
        for (const uint8_t index : read->frames.at(0).indices)
            for (int k = 0; k < 3; ++k)
                shown.push_back(uint8_t(palette[3 * index + k]));
        return shown;
    }

    QByteArray palette_;
    QByteArray colorMap_;
    QByteArray wax_;
    QByteArray wall_;
};

TEST_F(TextureFollowing, SwapInAnArchiveRewritesItOnceWithThePairAndTheTexturesFollowing) {
    writeBytes("LEVEL.GOB", GobArchiveBytes(level()));
    const testing::CliRun result =
        run({"swap", "LEVEL.GOB:SECBASE.PAL", "LEVEL.GOB:SECBASE.CMP", "--entries", "40,90",
             "LEVEL.GOB:SECBASE.PAL", "LEVEL.GOB:SECBASE.CMP", "--textures", "LEVEL.GOB"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const GobRead read = ReadGobArchive(file("LEVEL.GOB"));
    ASSERT_TRUE(read.archive) << read.error.toStdString();
    const GobArchive& after = *read.archive;
    ASSERT_EQ(after.entries.size(), 6);
    const QByteArray newPalette = after.entries[0].bytes;
    EXPECT_NE(newPalette, palette_);
    EXPECT_EQ(newPalette.mid(120, 3), palette_.mid(270, 3)) << "entry 40 holds 90's colour";
    EXPECT_NE(after.entries[2].bytes, wall_);
    EXPECT_EQ(Shown(after.entries[2].bytes, newPalette), Shown(wall_, palette_));
    EXPECT_EQ(after.entries[3].bytes, level().entries[3].bytes);
    EXPECT_EQ(after.entries[4].bytes, level().entries[4].bytes) << "uses neither entry";
    QString reason;
    const std::optional<BmTexture> none = ParseBmTexture(after.entries[4].bytes, reason);
    ASSERT_TRUE(none);
    EXPECT_NE(after.entries[5].bytes, wax_);
}

TEST_F(TextureFollowing, ArchiveSpelledOtherwiseThanItsEntriesIsStillOneRewrite) {
    for (const QString spelling : {"./LEVEL.GOB", "sub/../LEVEL.GOB", "LINK.GOB"}) {
        writeBytes("LEVEL.GOB", GobArchiveBytes(level()));
        QDir().mkpath(file("sub"));
        QFile::remove(file("LINK.GOB"));
        QFile::link("LEVEL.GOB", file("LINK.GOB"));
        const testing::CliRun result =
            run({"swap", "LEVEL.GOB:SECBASE.PAL", "LEVEL.GOB:SECBASE.CMP", "--entries", "40,90",
                 "LEVEL.GOB:SECBASE.PAL", "LEVEL.GOB:SECBASE.CMP", "--textures", spelling});
        ASSERT_EQ(result.exitCode, 0) << spelling.toStdString() << ": " << result.err.toStdString();
        const GobArchive after = *ReadGobArchive(file("LEVEL.GOB")).archive;
        EXPECT_EQ(Shown(after.entries[2].bytes, after.entries[0].bytes), Shown(wall_, palette_))
            << spelling.toStdString();
    }
}

TEST_F(TextureFollowing, SwapOfFilesWritesAllOrNone) {
    writeBytes("IN.PAL", palette_);
    writeBytes("IN.CMP", colorMap_);
    writeBytes("WALL.BM", wall_);
    writeBytes("GUARD.WAX", wax_);
    // An output that cannot be written: nothing is, the textures included.
    expectFailure({"swap", "IN.PAL", "IN.CMP", "--entries", "40,90", "OUT.PAL", "no/OUT.CMP",
                   "--textures", "WALL.BM", "--textures", "GUARD.WAX"},
                  1, "nothing was written");
    EXPECT_EQ(readBytes("WALL.BM"), wall_);
    EXPECT_EQ(readBytes("GUARD.WAX"), wax_);
    // Index 0 of a sprite is see-through: exchanging it would change what shows.
    expectFailure({"swap", "IN.PAL", "IN.CMP", "--entries", "0,90", "OUT.PAL", "OUT.CMP",
                   "--textures", "GUARD.WAX"},
                  1, "index 0 is see-through in \"GUARD.WAX\"");
    expectFailure({"swap", "IN.PAL", "IN.CMP", "--entries", "40,90", "OUT.PAL", "OUT.CMP",
                   "--textures", "IN.CMP"},
                  1, "neither a BM texture nor an FME or WAX sprite");

    const testing::CliRun done =
        run({"swap", "IN.PAL", "IN.CMP", "--entries", "40,90", "OUT.PAL", "OUT.CMP", "--textures",
             "WALL.BM", "--textures", "GUARD.WAX"});
    ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_EQ(Shown(readBytes("WALL.BM"), readBytes("OUT.PAL")), Shown(wall_, palette_));
    EXPECT_NE(readBytes("GUARD.WAX"), wax_);
}

// Index 0 of a sprite or of a transparent texture is see-through, whichever
// of the two entries it is; in an opaque texture it is a colour like any
// other and follows the swap. A swap of two other entries leaves index 0 alone.
TEST_F(TextureFollowing, IndexZeroFollowsOnlyWhereItIsAColour) {
    writeBytes("IN.PAL", palette_);
    writeBytes("IN.CMP", colorMap_);
    writeBytes("GUARD.WAX", wax_);
    writeBytes("CLEAR.BM", testing::MakeBm(kWall, testing::kBmSeeThrough));
    for (const char* entries : {"0,90", "90,0", "40,0"})
        for (const char* texture : {"GUARD.WAX", "CLEAR.BM"})
            expectFailure({"swap", "IN.PAL", "IN.CMP", "--entries", entries, "OUT.PAL", "OUT.CMP",
                           "--textures", texture},
                          1, QString("index 0 is see-through in \"%1\"").arg(texture));

    const struct {
        const char* entries;
        int a, b;
    } swaps[] = {{"40,0", 40, 0}, {"0,90", 0, 90}, {"40,90", 40, 90}, {"50,51", 50, 51}};
    for (const auto& swap : swaps) {
        SCOPED_TRACE(swap.entries);
        writeBytes("WALL.BM", wall_);
        const testing::CliRun done = run({"swap", "IN.PAL", "IN.CMP", "--entries", swap.entries,
                                          "OUT.PAL", "OUT.CMP", "--textures", "WALL.BM"});
        ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
        QString reason;
        const std::optional<BmTexture> read = ParseBmTexture(readBytes("WALL.BM"), reason);
        ASSERT_TRUE(read) << reason.toStdString();
        std::vector<uint8_t> expected = kWall.rows;
        for (uint8_t& index : expected)
            index = index == swap.a ? uint8_t(swap.b) : index == swap.b ? uint8_t(swap.a) : index;
        EXPECT_EQ(read->frames.at(0).indices, expected);
    }
}

// An archive of no texture or sprite given to --textures is said, not passed
// over in silence; the pair is still swapped and checked.
TEST_F(TextureFollowing, AnArchiveWithoutTexturesIsSaid) {
    writeBytes("IN.PAL", palette_);
    writeBytes("IN.CMP", colorMap_);
    writeBytes("NOTES.GOB", GobArchiveBytes({{{"README.TXT", "not a texture"}}}));
    const char* said = "note: \"NOTES.GOB\" holds no BM texture nor FME or WAX sprite";
    const testing::CliRun swapped = run({"swap", "IN.PAL", "IN.CMP", "--entries", "40,90",
                                         "OUT.PAL", "OUT.CMP", "--textures", "NOTES.GOB"});
    ASSERT_EQ(swapped.exitCode, 0) << swapped.err.toStdString();
    EXPECT_TRUE(swapped.err.contains(QString("tintory-cli swap: ") + said))
        << swapped.err.toStdString();
    EXPECT_NE(readBytes("OUT.PAL"), palette_);
    const testing::CliRun checked = run({"check", "IN.PAL", "IN.CMP", "--textures", "NOTES.GOB"});
    EXPECT_TRUE(checked.err.contains(QString("tintory-cli check: ") + said))
        << checked.err.toStdString();
    writeBytes("LEVEL.GOB", GobArchiveBytes(level()));
    EXPECT_FALSE(
        run({"check", "IN.PAL", "IN.CMP", "--textures", "LEVEL.GOB"}).err.contains("note"));
}

// A file named twice is one file, swapped once: every spelling, a link and a
// hard link, an entry named on its own and through its archive.
TEST_F(TextureFollowing, ATextureNamedTwiceIsSwappedOnceAndEverythingIsWritten) {
    writeBytes("IN.PAL", palette_);
    writeBytes("IN.CMP", colorMap_);
    writeBytes("WALL.BM", wall_);
    writeBytes("LEVEL.GOB", GobArchiveBytes(level()));
    ASSERT_TRUE(QFile::link("WALL.BM", file("LINK.BM")));
    ASSERT_EQ(::link(QFile::encodeName(file("WALL.BM")).constData(),
                     QFile::encodeName(file("HARD.BM")).constData()),
              0);
    const QStringList twice[] = {
        {"WALL.BM", "./WALL.BM"},           {"WALL.BM", "LINK.BM"},       {"HARD.BM", "WALL.BM"},
        {"LEVEL.GOB:WALL.BM", "LEVEL.GOB"}, {"LEVEL.GOB", "./LEVEL.GOB"},
    };
    for (const QStringList& names : twice) {
        const QByteArray archive = readBytes("LEVEL.GOB");
        const testing::CliRun done =
            run({"swap", "IN.PAL", "IN.CMP", "--entries", "40,90", "OUT.PAL", "OUT.CMP",
                 "--textures", names[0], "--textures", names[1]});
        ASSERT_EQ(done.exitCode, 0) << names.join(' ').toStdString() << done.err.toStdString();
        const QByteArray swapped = names[0].contains("GOB")
                                       ? ReadGobArchive(file("LEVEL.GOB")).archive->entries[2].bytes
                                       : readBytes("WALL.BM");
        EXPECT_EQ(Shown(swapped, readBytes("OUT.PAL")), Shown(wall_, palette_))
            << names.join(' ').toStdString();
        writeBytes("WALL.BM", wall_);
        writeBytes("LEVEL.GOB", archive);
    }
}

// The archive whose textures follow is never replaced by the pair's palette,
// and a texture in it that is cut short stops the swap with its name.
TEST_F(TextureFollowing, SwapNeverReplacesTheArchiveOfTexturesNorSkipsABrokenOne) {
    writeBytes("IN.PAL", palette_);
    writeBytes("IN.CMP", colorMap_);
    writeBytes("LEVEL.GOB", GobArchiveBytes(level()));
    expectFailure({"swap", "IN.PAL", "IN.CMP", "--entries", "40,90", "LEVEL.GOB", "OUT.CMP",
                   "--textures", "LEVEL.GOB"},
                  1, "whose textures follow the swap");
    GobArchive broken = level();
    broken.entries[2].bytes.chop(3);
    writeBytes("LEVEL.GOB", GobArchiveBytes(broken));
    expectFailure({"swap", "IN.PAL", "IN.CMP", "--entries", "40,90", "OUT.PAL", "OUT.CMP",
                   "--textures", "LEVEL.GOB"},
                  1, "LEVEL.GOB:WALL.BM");
}

TEST_F(TextureFollowing, CheckNamesEntriesThatGlowOrDifferAmongTheLevels) {
    // At light 0 every colour shows black entry 7, but 40 and 90 (bright) and
    // 0 (black, as the game's entry 79) show themselves: only 40 and 90 glow.
    QByteArray palette = palette_;
    for (const auto& [entry, value] : {std::pair{0, 0}, {7, 0}, {40, 50}, {90, 40}})
        for (int k = 0; k < 3; ++k)
            palette[3 * entry + k] = char(value);
    QByteArray colorMap = colorMap_;
    for (int c = 0; c < 256; ++c)
        colorMap[c] = char(c == 0 || c == 40 || c == 90 ? c : 7);
    writeBytes("IN.PAL", palette);
    writeBytes("IN.CMP", colorMap);
    QByteArray other = palette;
    other[3 * 50] = char(uint8_t(other[3 * 50]) ^ 1);
    writeBytes("OTHER.PAL", other);
    writeBytes("LEVEL.GOB", GobArchiveBytes(level()));
    // Warnings, which fail the check with --strict only; an entry named on
    // its own and through its archive is checked once.
    const QStringList arguments = {"check",
                                   "IN.PAL",
                                   "IN.CMP",
                                   "--textures",
                                   "LEVEL.GOB",
                                   "--textures",
                                   "LEVEL.GOB:WALL.BM",
                                   "--shared-with",
                                   "OTHER.PAL"};
    EXPECT_EQ(run(arguments).exitCode, 0);
    const testing::CliRun result = run(arguments + QStringList{"--strict"});
    EXPECT_EQ(result.exitCode, 1);
    const QString wall =
        "warning: WALL.BM uses entries 40, 90 that stay bright in the dark (10 pixels) [glow]\n"
        "warning: WALL.BM uses entry 50 that differs among the palettes (1 pixel) [differs]\n";
    EXPECT_EQ(result.out.count(wall), 1) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(
        "warning: OTHER.BM uses entry 50 that differs among the palettes (1 pixel) [differs]"))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("warning: GUARD.WAX uses entries 40, 90 that stay bright in "
                                    "the dark (10 pixels) [glow]"))
        << result.out.toStdString();
    EXPECT_FALSE(result.out.contains("README.TXT"));
    // The textures' kinds are chosen as the pair's are.
    const testing::CliRun glowOnly = run(arguments + QStringList{"--only", "glow"});
    EXPECT_EQ(glowOnly.out.split('\n', Qt::SkipEmptyParts),
              (QStringList{wall.section('\n', 0, 0),
                           "warning: GUARD.WAX uses entries 40, 90 that stay bright in the dark "
                           "(10 pixels) [glow]"}));
    const testing::CliRun noneOfThem =
        run(arguments + QStringList{"--ignore", "glow,differs", "--only", "glow,differs"});
    EXPECT_EQ(noneOfThem.out, "");
    EXPECT_EQ(noneOfThem.exitCode, 0);
    expectFailure({"check", "IN.PAL", "IN.CMP", "--shared-with", "OTHER.PAL"}, 2, "--textures");
    expectFailure({"check", "IN.PAL", "IN.CMP", "--only", "glows"}, 2, "glow, differs");
}

} // namespace
} // namespace tintory
