// tintory-cli diff: the differing cells and ramp bytes of two colour maps, the
// exit status a script tests, and the files it refuses to compare.

#include "cli/CliTestSupport.h"

#include "document/formats/DocumentFiles.h"

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

class DiffCommand : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        original_ = PseudoRandomBytes(kColorMapFileSize, 14);
        writeBytes("A.CMP", original_);
    }
    // A copy of A.CMP with byte `at` set to `value`, and more such changes.
    QByteArray changed(std::initializer_list<std::pair<int, int>> bytes) const {
        QByteArray copy = original_;
        for (auto [at, value] : bytes)
            copy[at] = char(value);
        return copy;
    }
    int byteOfA(int at) const { return uint8_t(original_[at]); }
    static int cell(int light, int colour) { return kPaletteSize * light + colour; }

    QByteArray original_;
};

TEST_F(DiffCommand, EqualMapsPrintOnlyTheCountAndExitZero) {
    writeBytes("SAME.CMP", original_);
    // The cells alone are the same colour map: without --tail the ramp is not read.
    writeBytes("ROWS.CMP", original_.left(kColorMapRowsSize));
    // Only the ramp differs: equal unless --tail asks for the ramp.
    writeBytes("RAMP.CMP", changed({{kColorMapRowsSize + 5, byteOfA(kColorMapRowsSize + 5) ^ 1}}));
    for (const char* other : {"SAME.CMP", "ROWS.CMP", "RAMP.CMP"}) {
        const auto result = run({"diff", "A.CMP", other});
        EXPECT_EQ(result.exitCode, 0) << other;
        EXPECT_EQ(result.out, "0 of 8192 cells differ\n") << other;
        EXPECT_EQ(result.err, "") << other;
    }
    const auto withTail = run({"diff", "--tail", "A.CMP", "SAME.CMP"});
    EXPECT_EQ(withTail.exitCode, 0);
    EXPECT_EQ(withTail.out, "0 of 8192 cells and 0 of 128 tail bytes differ\n");
}

TEST_F(DiffCommand, ListsEveryDifferingCellInOrderWithBothEntries) {
    // The first and last cells and one in the middle, given out of order; the
    // ramp differs too, which only --tail reports.
    const int middle = cell(5, 40);
    const int last = cell(31, 255);
    writeBytes("B.CMP", changed({{last, byteOfA(last) ^ 0x80},
                                 {0, byteOfA(0) ^ 1},
                                 {middle, byteOfA(middle) ^ 0x0F},
                                 {kColorMapRowsSize + 127, byteOfA(kColorMapRowsSize + 127) ^ 2}}));
    const auto line = [&](int light, int colour, int at, int mask) {
        return QString("%1 %2 %3 %4\n")
            .arg(light)
            .arg(colour)
            .arg(byteOfA(at))
            .arg(byteOfA(at) ^ mask);
    };
    const QString cells = line(0, 0, 0, 1) + line(5, 40, middle, 0x0F) + line(31, 255, last, 0x80);

    const auto result = run({"diff", "A.CMP", "B.CMP"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, cells + "3 of 8192 cells differ\n");
    EXPECT_EQ(result.err, "");

    const int tailAt = kColorMapRowsSize + 127;
    const auto withTail = run({"diff", "--tail", "B.CMP", "A.CMP"});
    EXPECT_EQ(withTail.exitCode, 1);
    // The other way round: the first file's entries come first on each line.
    const auto swapped = [&](int light, int colour, int at, int mask) {
        return QString("%1 %2 %3 %4\n")
            .arg(light)
            .arg(colour)
            .arg(byteOfA(at) ^ mask)
            .arg(byteOfA(at));
    };
    EXPECT_EQ(withTail.out,
              swapped(0, 0, 0, 1) + swapped(5, 40, middle, 0x0F) + swapped(31, 255, last, 0x80) +
                  QString("tail 127 %1 %2\n").arg(byteOfA(tailAt) ^ 2).arg(byteOfA(tailAt)) +
                  "3 of 8192 cells and 1 of 128 tail bytes differ\n");
}

TEST_F(DiffCommand, OnlyTheRampDifferingIsADifferenceWithTail) {
    writeBytes("RAMP.CMP", changed({{kColorMapRowsSize, byteOfA(kColorMapRowsSize) ^ 4}}));
    const auto result = run({"diff", "--tail", "A.CMP", "RAMP.CMP"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, QString("tail 0 %1 %2\n0 of 8192 cells and 1 of 128 tail bytes differ\n")
                              .arg(byteOfA(kColorMapRowsSize))
                              .arg(byteOfA(kColorMapRowsSize) ^ 4));
}

// A file that cannot be compared: exit 1 like a difference, but nothing on
// stdout and the reason, naming the file, on stderr.
TEST_F(DiffCommand, RefusesFilesThatAreNoColorMapNamingThem) {
    writeBytes("EMPTY.CMP", QByteArray());
    writeBytes("SHORT.CMP", original_.left(kColorMapRowsSize - 1));
    writeBytes("BETWEEN.CMP", original_.left(kColorMapRowsSize + 64));
    writeBytes("LONG.CMP", original_ + QByteArray(1, '\0'));
    writeBytes("ROWS.CMP", original_.left(kColorMapRowsSize));
    struct Case {
        QStringList arguments;
        QString named;
    };
    const Case cases[] = {
        {{"diff", "A.CMP", "EMPTY.CMP"}, "EMPTY.CMP"},
        {{"diff", "SHORT.CMP", "A.CMP"}, "SHORT.CMP"},
        {{"diff", "A.CMP", "BETWEEN.CMP"}, "BETWEEN.CMP\" is no colour map: it is 8256 bytes"},
        {{"diff", "LONG.CMP", "A.CMP"}, "LONG.CMP\" is no colour map: it is more than 8320"},
        {{"diff", "A.CMP", "MISSING.CMP"}, "MISSING.CMP"},
        {{"diff", "--tail", "A.CMP", "ROWS.CMP"}, "ROWS.CMP\" has no headlight ramp"},
    };
    for (const Case& refused : cases) {
        const auto result = expectFailure(refused.arguments, 1, refused.named);
        EXPECT_EQ(result.out, "") << refused.arguments.join(' ').toStdString();
    }
    expectRefused({"diff", "A.CMP"}, "missing arguments");
    expectRefused({"diff", "A.CMP", "A.CMP", "A.CMP"}, "unexpected argument");
}

} // namespace
} // namespace tintory
