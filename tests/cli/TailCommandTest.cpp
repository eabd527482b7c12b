// tintory-cli tail: the headlight ramp replaced from a preset, another colour
// map or a text of values, the cells kept byte for byte, and its refusals.

#include "cli/CliTestSupport.h"
#include "support/FileSystemTraps.h"

#include "document/archive/GobArchive.h"
#include "document/formats/DocumentFiles.h"
#include "tools/picture/HeadlightRampEdit.h"

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// Replaces the ramp at the end of a colour map through the tail command and compares whole files
// byte for byte. The fixture writes a map to change and a second one to take a ramp from; the
// helpers turn one ramp into the bytes a map ends with or the text --values reads, so each source
// can be checked against the same expected tail. The refusals then cover the choice of source,
// unusable values, special or oversized files and maps of the wrong size.
QByteArray RampBytes(const HeadlightRamp& ramp) {
    return QByteArray(reinterpret_cast<const char*>(ramp.data()), int(ramp.size()));
}

// The values are written in decimal, so the same ramp can be tried with commas, spaces or line
// breaks between them.
QString RampText(const HeadlightRamp& ramp, const QString& separator) {
    QStringList values;
    for (uint8_t value : ramp)
        values << QString::number(value);
    return values.join(separator);
}

// A ramp unlike both presets: 0 for 20 steps, then climbing by one every 3 steps.
HeadlightRamp OwnRamp() {
    // Integer division makes the stairs: step 22 gives 2 / 3 = 0, step 23 gives 1 and step 113
    // reaches 31, which the clamp holds to the end. The ramp never falls nor passes 31, so the
    // command accepts it.
    HeadlightRamp ramp{};
    for (int i = 0; i < kHeadlightRampSize; ++i)
        ramp[i] = uint8_t(std::min(31, std::max(0, (i - 20) / 3)));
    return ramp;
}

class TailCommand : public testing::CliFixture {
protected:
    // IN.CMP ends in random bytes, so a tail left as it was does not pass for a ramp. OTHER.CMP
    // has cells from another seed, so taking the cells along with the ramp would show too.
    void SetUp() override {
        CliFixture::SetUp();
        cells_ = PseudoRandomBytes(kColorMapRowsSize, 7);
        writeBytes("IN.CMP", cells_ + PseudoRandomBytes(kColorMapTailSize, 8));
        writeBytes("OTHER.CMP", PseudoRandomBytes(kColorMapRowsSize, 9) + RampBytes(OwnRamp()));
    }
    // The cells of IN.CMP without its tail; an expected output is these bytes followed by a ramp.
    QByteArray cells_;
};

TEST_F(TailCommand, WritesTheRampFromEachSourceWithTheCellsUntouched) {
    writeBytes("ramp.txt", RampText(OwnRamp(), ", ").toUtf8());
    // The line break after the last value must not count as a further, empty value.
    writeBytes("lines.txt", RampText(QuarterRamp(), "\n").toUtf8() + "\n");
    struct Case {
        QStringList source;
        HeadlightRamp ramp;
    };
    const Case cases[] = {{{"--preset", "standard"}, StandardColorMapTail()},
                          {{"--preset", "quarter"}, QuarterRamp()},
                          {{"--from", "OTHER.CMP"}, OwnRamp()},
                          {{"--values", "ramp.txt"}, OwnRamp()},
                          {{"--values", "lines.txt"}, QuarterRamp()}};
    for (const Case& c : cases) {
        const auto result =
            run(QStringList{"tail", "IN.CMP"} + c.source + QStringList{"-o", "OUT.CMP"});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        // Comparing the whole file checks its length and the cells along with the ramp.
        EXPECT_EQ(readBytes("OUT.CMP"), cells_ + RampBytes(c.ramp))
            << c.source.join(' ').toStdString();
    }
}

TEST_F(TailCommand, RefusesAnythingButExactlyOneKnownSource) {
    // No source at all is refused with the same words as two sources.
    expectRefused({"tail", "IN.CMP", "-o", "OUT.CMP"}, "exactly one of");
    expectRefused({"tail", "IN.CMP", "--preset", "quarter", "--from", "OTHER.CMP", "-o", "OUT.CMP"},
                  "exactly one of");
    expectRefused({"tail", "IN.CMP", "--preset", "half", "-o", "OUT.CMP"}, "preset");
    expectRefused({"tail", "IN.CMP", "--preset", "quarter"}, "-o");
}

TEST_F(TailCommand, RefusesValuesThatMakeNoUsableRamp) {
    // Each ramp has a single fault in an otherwise accepted preset: the last step one above the
    // limit of 31, or a drop in the middle.
    HeadlightRamp high = QuarterRamp();
    high[127] = 32;
    HeadlightRamp dip = QuarterRamp();
    dip[64] = 3;
    struct Case {
        QString text, named;
    };
    // "0 1 2 40" is both too short and too high, and the high value is what must be named: values
    // are judged before their count. The added 31 makes 129 values, each of them allowed.
    const Case cases[] = {{RampText(high, " "), "step 127: 32 is above 31"},
                          {"0 1 2 40", "step 3: 40 is above 31"},
                          {RampText(dip, " "), "step 64: 3 is below step 63's 15"},
                          {"0 1 2 3", "4 values where 128 are needed"},
                          {RampText(QuarterRamp(), " ") + " 31", "more than 128 values"},
                          {"0 a", "\"a\" is not a whole number"}};
    for (const Case& c : cases) {
        writeBytes("bad.txt", c.text.toUtf8());
        const auto result =
            expectFailure({"tail", "IN.CMP", "--values", "bad.txt", "-o", "OUT.CMP"}, 1, c.named);
        EXPECT_TRUE(result.err.contains("--values bad.txt")) << result.err.toStdString();
    }
    expectFailure({"tail", "IN.CMP", "--values", "missing.txt", "-o", "OUT.CMP"}, 1, "missing.txt");
}

// The values file is read as every other file: an archive entry is one, a
// FIFO or a device is refused without waiting, a huge file is refused
// without being read whole, and a bad word is quoted only in part.
TEST_F(TailCommand, ReadsTheValuesAsAnyOtherFileIsRead) {
    // The entry is stored as OWN.TXT and asked for as own.txt, so its name must be found whatever
    // the case.
    writeBytes("RAMPS.GOB", GobArchiveBytes({{{"OWN.TXT", RampText(OwnRamp(), " ").toUtf8()}}}));
    const auto fromArchive =
        run({"tail", "IN.CMP", "--values", "RAMPS.GOB:own.txt", "-o", "OUT.CMP"});
    ASSERT_EQ(fromArchive.exitCode, 0) << fromArchive.err.toStdString();
    EXPECT_EQ(readBytes("OUT.CMP"), cells_ + RampBytes(OwnRamp()));
    // The run above succeeded and left its output; without it, an OUT.CMP found later could only
    // come from a run that had to fail.
    QFile::remove(file("OUT.CMP"));

    // Nothing writes to the FIFO, so a plain blocking open would hang the test, and /dev/zero
    // would never come to an end.
    ASSERT_TRUE(testing::MakeFifo(file("FIFO")));
    for (const QString source : {"--values", "--from"})
        for (const QString& special : {file("FIFO"), QString("/dev/zero")})
            expectFailure({"tail", "IN.CMP", source, special, "-o", "OUT.CMP"}, 1,
                          "not an ordinary file");

    writeBytes("HUGE.txt", QByteArray(300 * 1024, '7'));
    const auto huge =
        expectFailure({"tail", "IN.CMP", "--values", "HUGE.txt", "-o", "OUT.CMP"}, 1, "64 KiB");
    // A short message shows that the file's contents are not echoed in it.
    EXPECT_LT(huge.err.size(), 300);
    // 60 KiB stays under the 64 KiB limit, so this file is read and its one long word reaches the
    // number check.
    writeBytes("WORD.txt", QByteArray(60 * 1024, 'x'));
    const auto word = expectFailure({"tail", "IN.CMP", "--values", "WORD.txt", "-o", "OUT.CMP"}, 1,
                                    "\"xxxxxxxxxxxxxxxx...\" is not a whole number");
    EXPECT_LT(word.err.size(), 300);
}

TEST_F(TailCommand, RefusesFilesOfTheWrongSize) {
    writeBytes("NOTAIL.CMP", cells_);
    writeBytes("SHORT.CMP", cells_.left(kColorMapRowsSize - 1));
    // Bytes of 1 would make a valid ramp, neither falling nor above 31, so only the one missing
    // byte can be the cause.
    writeBytes("PART.CMP", cells_ + QByteArray(kColorMapTailSize - 1, '\1'));
    for (const QString other : {"NOTAIL.CMP", "PART.CMP"})
        expectFailure({"tail", "IN.CMP", "--from", other, "-o", "OUT.CMP"}, 1,
                      other + ": the file holds no headlight ramp");
    expectFailure({"tail", "IN.CMP", "--from", "SHORT.CMP", "-o", "OUT.CMP"}, 1, "SHORT.CMP");
    // A ramp --values refuses is refused from a colour map file, for the same reason.
    HeadlightRamp high = QuarterRamp();
    high[127] = 32;
    HeadlightRamp falling = QuarterRamp();
    falling[64] = 3;
    writeBytes("HIGH.CMP", cells_ + RampBytes(high));
    writeBytes("FALLING.CMP", cells_ + RampBytes(falling));
    expectFailure({"tail", "IN.CMP", "--from", "HIGH.CMP", "-o", "OUT.CMP"}, 1,
                  "--from HIGH.CMP: step 127: 32 is above 31");
    expectFailure({"tail", "IN.CMP", "--from", "FALLING.CMP", "-o", "OUT.CMP"}, 1,
                  "--from FALLING.CMP: step 64: 3 is below step 63's 15");
    // Here the map to be changed is the short one, while the source is good.
    expectFailure({"tail", "SHORT.CMP", "--preset", "quarter", "-o", "OUT.CMP"}, 1, "SHORT.CMP");
}

} // namespace
} // namespace tintory
