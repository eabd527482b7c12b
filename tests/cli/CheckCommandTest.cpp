// tintory-cli check: one line per finding, the exit status a script tests,
// the reference palette, and the files and arguments it refuses.

#include "cli/CliTestSupport.h"

#include "document/formats/DocumentFiles.h"

namespace tintory {
namespace {

// Entry i is R:i%64 G:i/64 B:2 on the file's scale: every entry distinct.
QByteArray CleanPaletteBytes() {
    QByteArray bytes(kPaletteFileSize, '\0');
    for (int i = 0; i < kPaletteSize; ++i) {
        bytes[3 * i] = char(i % 64);
        bytes[3 * i + 1] = char(i / 64);
        bytes[3 * i + 2] = char(2);
    }
    return bytes;
}

// Every colour itself at every light, and the standard ramp after the cells.
QByteArray IdentityColorMapBytes() {
    QByteArray bytes(kColorMapFileSize, '\0');
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            bytes[kPaletteSize * l + c] = char(c);
    return bytes;
}

class CheckCommand : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        writeBytes("CLEAN.PAL", CleanPaletteBytes());
        writeBytes("CLEAN.CMP", IdentityColorMapBytes());

        QByteArray palette = CleanPaletteBytes();
        palette.replace(3 * 140, 3, palette.mid(3 * 97, 3)); // 140 repeats 97
        palette[3 * 20] = char(64);                          // a byte above 63, unlike CLEAN.PAL
        writeBytes("LEVEL.PAL", palette);
        QByteArray colorMap = IdentityColorMapBytes();
        for (int l = 0; l < kLightCount; ++l)
            colorMap[kPaletteSize * l + 150] = char(151); // nothing uses 150
        for (int l = 5; l < kLightCount; ++l)
            colorMap[kPaletteSize * l + 12] = char(40); // column 12 changes from light 5
        for (int l = 20; l < kLightCount; ++l)
            colorMap[kPaletteSize * l + 100] = char(34); // R+G+B 39 -> 36 at light 20
        writeBytes("LEVEL.CMP", colorMap);
    }
};

// The errors first, then the warnings.
// Each line ends in its kind's name, as --only and --ignore take it.
const QString kLevelErrors =
    "%1error: entry 20 (R:64 G:0 B:2) holds a file byte above 63 [above-63]\n";
const QString kLevelWarnings =
    "warning: entry 140 is the same colour as entry 97 (R:33 G:1 B:2) [repeated]\n"
    "warning: entry 150 (R:22 G:2 B:2) is not used by any cell of the colour map "
    "[unreachable]\n"
    "warning: colour 12 at light 5 becomes entry 40, not itself [column]\n"
    "warning: colour 100 at light 20 is darker than at light 19 (entry 34, R+G+B 36, after "
    "entry 100, R+G+B 39) [darker]\n";
const QString kLevelLines = kLevelErrors + kLevelWarnings;
const QString kDiffersFromClean =
    "error: entry 20 (R:64 G:0 B:2) differs from the reference's (R:20 G:0 B:2) [reference]\n";

TEST_F(CheckCommand, ACleanPairPrintsNothingAndExitsZero) {
    for (const QStringList& arguments :
         {QStringList{"check", "CLEAN.PAL", "CLEAN.CMP"},
          QStringList{"check", "CLEAN.PAL", "CLEAN.CMP", "--against", "CLEAN.PAL"},
          QStringList{"check", "CLEAN.PAL", "CLEAN.CMP", "--strict"},
          QStringList{"check", "--against", "CLEAN.PAL", "CLEAN.PAL", "CLEAN.CMP"}}) {
        const auto result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.out, "") << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, "") << arguments.join(' ').toStdString();
    }
    // A colour map of the cells alone is read as well.
    writeBytes("ROWS.CMP", IdentityColorMapBytes().left(kColorMapRowsSize));
    EXPECT_EQ(run({"check", "CLEAN.PAL", "ROWS.CMP"}).exitCode, 0);
}

TEST_F(CheckCommand, PrintsOneLinePerFindingAndExitsOne) {
    const auto result = run({"check", "LEVEL.PAL", "LEVEL.CMP"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, kLevelLines.arg(""));
    EXPECT_EQ(result.err, "");

    // Against the clean palette, the changed entry 20 differs from the reference too.
    const auto against = run({"check", "LEVEL.PAL", "LEVEL.CMP", "--against", "CLEAN.PAL"});
    EXPECT_EQ(against.exitCode, 1);
    EXPECT_EQ(against.out, kLevelLines.arg(kDiffersFromClean));
    EXPECT_EQ(against.err, "");
    // Only the reference's entries 0..31 matter: against itself nothing differs.
    EXPECT_EQ(run({"check", "LEVEL.PAL", "LEVEL.CMP", "--against", "LEVEL.PAL"}).out,
              kLevelLines.arg(""));
}

// Errors fail a script's check, warnings only with --strict; --only and
// --ignore choose the kinds, --darker-by how much darker counts.
TEST_F(CheckCommand, OnlyErrorsFailUnlessStrict) {
    const struct {
        QStringList options;
        int exitCode;
        QString out;
    } cases[] = {
        {{"--ignore", "above-63"}, 0, kLevelWarnings},
        {{"--ignore", "above-63", "--strict"}, 1, kLevelWarnings},
        {{"--only", "darker"}, 0, kLevelWarnings.section('\n', 3)},
        {{"--only", "unreachable,column", "--strict"},
         1,
         kLevelWarnings.section('\n', 1, 2) + "\n"},
        {{"--darker-by", "4", "--ignore", "above-63"},
         0,
         kLevelWarnings.section('\n', 0, 2) + "\n"},
        {{"--darker-by=3", "--only", "darker"}, 0, kLevelWarnings.section('\n', 3)},
        {{"--only", "reference, above-63", "--against", "CLEAN.PAL"},
         1,
         kLevelErrors.arg(kDiffersFromClean)},
        {{"--ignore", "above-63,repeated,unreachable,column,darker"}, 0, ""},
    };
    for (const auto& c : cases) {
        const auto result = run(QStringList{"check", "LEVEL.PAL", "LEVEL.CMP"} + c.options);
        const std::string shown = c.options.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, c.exitCode) << shown;
        EXPECT_EQ(result.out, c.out) << shown;
        EXPECT_EQ(result.err, "") << shown;
    }
}

TEST_F(CheckCommand, RefusesBadArgumentsWithStatusTwo) {
    struct Case {
        QStringList arguments;
        QString named;
    };
    const Case cases[] = {
        {{"check", "CLEAN.PAL"}, "missing arguments"},
        {{"check", "CLEAN.PAL", "CLEAN.CMP", "EXTRA.CMP"}, "unexpected argument 'EXTRA.CMP'"},
        {{"check", "CLEAN.PAL", "CLEAN.CMP", "--against"}, "against"},
        {{"check", "CLEAN.PAL", "CLEAN.CMP", "--against="}, "--against is an empty name"},
        {{"check", "CLEAN.PAL", "CLEAN.CMP", "--reference", "CLEAN.PAL"}, "reference"},
        {{"check", "CLEAN.PAL", "CLEAN.CMP", "--only", "darkness"}, "'darkness'"},
        {{"check", "CLEAN.PAL", "CLEAN.CMP", "--ignore", "column,"}, "--ignore takes kinds"},
        {{"check", "CLEAN.PAL", "CLEAN.CMP", "--darker-by", "0"}, "--darker-by"},
    };
    for (const Case& refused : cases) {
        const auto result = run(refused.arguments);
        EXPECT_EQ(result.exitCode, 2) << refused.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(refused.named)) << result.err.toStdString();
        EXPECT_EQ(result.out, "") << refused.arguments.join(' ').toStdString();
    }
}

// A file that cannot be checked: exit 1 like a finding, but nothing on stdout
// and the reason, naming the file, on stderr.
TEST_F(CheckCommand, NamesAFileItCannotReadAndPrintsNoFinding) {
    writeBytes("SHORT.PAL", CleanPaletteBytes().left(kPaletteFileSize - 1));
    writeBytes("SHORT.CMP", IdentityColorMapBytes().left(kColorMapRowsSize - 1));
    struct Case {
        QStringList arguments;
        QString named;
    };
    const Case cases[] = {
        {{"check", "MISSING.PAL", "LEVEL.CMP"}, "MISSING.PAL"},
        {{"check", "SHORT.PAL", "LEVEL.CMP"}, "SHORT.PAL"},
        {{"check", "LEVEL.PAL", "SHORT.CMP"}, "SHORT.CMP"},
        {{"check", "LEVEL.PAL", "LEVEL.CMP", "--against", "MISSING.PAL"}, "MISSING.PAL"},
        {{"check", "LEVEL.PAL", "LEVEL.CMP", "--against", "SHORT.PAL"}, "SHORT.PAL"},
    };
    for (const Case& refused : cases) {
        const auto result = expectFailure(refused.arguments, 1, refused.named);
        EXPECT_EQ(result.out, "") << refused.arguments.join(' ').toStdString();
    }
}

} // namespace
} // namespace tintory
