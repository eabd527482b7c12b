// tintory-cli swap: two palette entries exchange places and the colour map
// follows them; both files of the pair are written, or neither.
#include "cli/CliTestSupport.h"

#include "document/formats/DocumentFiles.h"
#include "tools/color/SwapPaletteEntries.h"

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// Runs the swap command and compares its two output files with the result of calling the swap tool
// directly. Both start from the same random palette and colour map, which SetUp writes for each
// test. The other tests give malformed entry numbers, missing inputs and an output that cannot be
// written, and check that no half of the pair is left behind.
class SwapCommand : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // Random bytes: palette bytes above 63 and a tail unlike the standard one.
        writeBytes("IN.PAL", PseudoRandomBytes(768, 21));
        writeBytes("IN.CMP", PseudoRandomBytes(8320, 22));
    }
};

TEST_F(SwapCommand, WritesThePairAsTheToolLeavesItTailIncluded) {
    // A plain pair, both ends of the range in falling order with spaces around the numbers, and an
    // entry swapped with itself.
    const struct {
        const char* entries;
        int a;
        int b;
    } cases[] = {{"3,200", 3, 200}, {" 255 , 0 ", 255, 0}, {"77,77", 77, 77}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        // Read afresh for each case, because SwapPaletteEntries changes both objects in place and
        // the swaps would otherwise add up.
        Palette palette = *ReadPaletteFile(file("IN.PAL")).palette;
        ColorMap colorMap = *ReadColorMapFile(file("IN.CMP")).colorMap;
        SwapPaletteEntries(palette, colorMap, c.a, c.b);
        QByteArray expectedPalette;
        // Builds the file as it is laid out on disk: three channels per entry, each turned back
        // into its file byte.
        for (const auto& entry : palette.entries)
            for (int16_t channel : entry)
                expectedPalette.append(char(PaletteFileByte(channel)));
        QByteArray expectedColorMap;
        for (const auto& light : colorMap.cells)
            for (int16_t cell : light)
                expectedColorMap.append(char(cell));
        // The cells take 32 * 256 = 8192 bytes. What follows is no part of them and must come
        // through the swap unchanged, so it is taken from the input.
        expectedColorMap.append(readBytes("IN.CMP").mid(8192));

        const auto result =
            run({"swap", "IN.PAL", "IN.CMP", "--entries", c.entries, "OUT.PAL", "OUT.CMP"});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(readBytes("OUT.PAL"), expectedPalette);
        EXPECT_EQ(readBytes("OUT.CMP"), expectedColorMap);
        // Only the same entry twice leaves the files as they were.
        EXPECT_EQ(readBytes("OUT.PAL") == readBytes("IN.PAL"), c.a == c.b);
        EXPECT_EQ(readBytes("OUT.CMP") == readBytes("IN.CMP"), c.a == c.b);
    }
}

TEST_F(SwapCommand, ABadOrMissingEntriesOptionIsRefused) {
    // Too few numbers, too many, a letter, a wrong separator, nothing, a negative number, and one
    // past the last entry.
    for (const char* entries : {"3", "3,4,5", "a,4", "3-4", "", "-1,4", "3,256"}) {
        expectRefused({"swap", "IN.PAL", "IN.CMP", "--entries", entries, "OUT.PAL", "OUT.CMP"},
                      "--entries");
    }
    expectRefused({"swap", "IN.PAL", "IN.CMP", "OUT.PAL", "OUT.CMP"}, "--entries");
    // Run once more for the wording: 256 is a proper number, so the message has to state the
    // range.
    const auto outside =
        run({"swap", "IN.PAL", "IN.CMP", "--entries", "3,256", "OUT.PAL", "OUT.CMP"});
    EXPECT_TRUE(outside.err.contains("The entries to swap must lie within 0..255."))
        << outside.err.toStdString();
}

TEST_F(SwapCommand, NeitherFileIsWrittenWhenOneOfThePairFails) {
    for (const auto& [palette, colorMap] :
         {std::pair{"MISSING.PAL", "IN.CMP"}, std::pair{"IN.PAL", "MISSING.CMP"}}) {
        // The message must name the absent file of the two, not the one that exists.
        const QString missing = QString(palette).startsWith("MISSING") ? palette : colorMap;
        expectFailure({"swap", palette, colorMap, "--entries", "3,4", "OUT.PAL", "OUT.CMP"}, 1,
                      missing);
    }
    // A palette that cannot be written: the colour map is not written either.
    const auto result =
        run({"swap", "IN.PAL", "IN.CMP", "--entries", "3,4", "nowhere/OUT.PAL", "OUT.CMP"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("nowhere/OUT.PAL")) << result.err.toStdString();
    // OUT.CMP could have been written by itself, so its absence shows that the failed palette held
    // it back.
    EXPECT_FALSE(exists("OUT.CMP"));
}

} // namespace
} // namespace tintory
