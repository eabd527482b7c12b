// tintory-cli NAME PALETTE --range A-B -o OUT.PAL for every registered tool of
// a range of palette entries alone (tintory-cli invert, ...): the range of its
// row unless given, the palette written as the tool leaves it, and the same
// refusals as every palette command.
#include "cli/CliTestSupport.h"

#include "document/formats/DocumentFiles.h"
#include "tools/registry/ToolRegistry.h"

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

class RangeToolCommand : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // Random bytes: channels above 63 among them.
        writeBytes("IN.PAL", PseudoRandomBytes(768, 31));
    }

    // The bytes of IN.PAL after `tool` over `entries`.
    QByteArray expected(const ToolRow& tool, const ColorRange& entries) const {
        Palette palette = *ReadPaletteFile(file("IN.PAL")).palette;
        tool.rangeTool(palette, entries);
        QByteArray bytes;
        for (const auto& entry : palette.entries)
            for (int16_t channel : entry)
                bytes.append(char(PaletteFileByte(channel)));
        return bytes;
    }
};

TEST_F(RangeToolCommand, WritesThePaletteAsTheToolLeavesIt) {
    for (const ToolRow& tool : ToolRows()) {
        if (!tool.rangeTool)
            continue;
        const struct {
            QStringList range; // the option as typed, none for the row's range
            ColorRange entries;
        } cases[] = {
            {{}, tool.initialRange},
            {{"--range", "0-255"}, {0, 255}},
            {{"--range", "40-40"}, {40, 40}},
            {{"--range", "-5-1000"}, {-5, 1000}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(tool.name + (" " + c.range.join(' ')).toStdString());
            const auto result = run(QStringList{tool.name, "IN.PAL", "-o", "OUT.PAL"} + c.range);
            ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
            EXPECT_EQ(readBytes("OUT.PAL"), expected(tool, c.entries));
            EXPECT_NE(readBytes("OUT.PAL"), readBytes("IN.PAL"));
        }
    }
}

// invert's default range is the ordinary colours, 255 the last of them:
// every file byte b of entries 32..255 becomes 63 - b, entries 0..31 stay.
TEST_F(RangeToolCommand, InvertByDefaultTurnsOverEntries32To255) {
    QByteArray palette = PseudoRandomBytes(768, 7);
    for (char& byte : palette)
        byte = char(uint8_t(byte) % 64);
    writeBytes("GAME.PAL", palette);
    const auto result = run({"invert", "GAME.PAL", "-o", "OUT.PAL"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray inverted = readBytes("OUT.PAL");
    ASSERT_EQ(inverted.size(), 768);
    for (int at = 0; at < 768; ++at)
        ASSERT_EQ(int(inverted[at]), at < 3 * 32 ? int(palette[at]) : 63 - int(palette[at]))
            << "entry " << at / 3;
}

TEST_F(RangeToolCommand, ARangeOfNoEntryWritesThePaletteUnchangedAndSaysSo) {
    for (const ToolRow& tool : ToolRows()) {
        if (!tool.rangeTool)
            continue;
        SCOPED_TRACE(tool.name);
        const auto result = run({tool.name, "IN.PAL", "--range", "200-100", "-o", "OUT.PAL"});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("reaches no palette entry")) << result.err.toStdString();
        Palette unchanged = *ReadPaletteFile(file("IN.PAL")).palette;
        EXPECT_EQ(*ReadPaletteFile(file("OUT.PAL")).palette, unchanged);
    }
}

TEST_F(RangeToolCommand, BadArgumentsAreRefusedAndWriteNothing) {
    for (const ToolRow& tool : ToolRows()) {
        if (!tool.rangeTool)
            continue;
        SCOPED_TRACE(tool.name);
        for (const char* range : {"5", "a-b", "3-", "", "1-2-3"})
            expectRefused({tool.name, "IN.PAL", "--range", range, "-o", "OUT.PAL"}, "--range");
        expectRefused({tool.name, "IN.PAL"}, "-o");
        expectRefused({tool.name, "-o", "OUT.PAL"}, "PALETTE");
        expectFailure({tool.name, "MISSING.PAL", "-o", "OUT.PAL"}, 1, "MISSING.PAL");
    }
}

TEST_F(RangeToolCommand, IsListedAndDescribed) {
    const auto usage = run({"--help"});
    for (const ToolRow& tool : ToolRows()) {
        if (!tool.rangeTool)
            continue;
        SCOPED_TRACE(tool.name);
        EXPECT_TRUE(usage.out.contains(QString(tool.name).leftJustified(12) + tool.summary));
        const auto help = run({tool.name, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.contains(QString(tool.description).left(40)));
        EXPECT_TRUE(help.out.contains("--range"));
    }
}

} // namespace
} // namespace tintory
