/*
 * Checks how the settings file Tintory.DAT is read into GlobalModule, how files are found by
 * pattern and extension, and what an emptied document looks like. The fixture makes a temporary
 * folder the current directory, and the tests put their Tintory.DAT there for ReadSettingsFile to
 * find. Each settings test starts from startState, writes or withholds the file, reads it and
 * compares the flag, the count and the pairs. Values that cannot be read must leave the state as
 * it was, so the starting values matter to the expectations.
 */
#include "document/DocumentState.h"
#include "document/DocumentTestSupport.h"
#include "support/FileSystemTraps.h"

#include <QFileInfo>
#include <climits>
#include <vector>

namespace tintory {
namespace {

// The count is kept as the file gives it, while pairs lists what really reaches the slots, so the
// two may differ: a count of 9 stays 9 although six pairs are stored.
struct SettingsCase {
    const char* name;
    QByteArray content;
    int16_t showIndexNumbers;
    int16_t recentCount;
    // Pairs 1..6 as stored: palette, colour map.
    std::vector<std::pair<QString, QString>> pairs;
};

class SettingsFile : public testing::TemporaryWorkingFolder {
protected:
    // The state as the splash leaves it just before it reads the settings file.
    GlobalModule startState() {
        GlobalModule state;
        // Starting at 1 makes a flag that was left alone distinguishable from one read as 0.
        state.ShowIndexNumbers = 1;
        return state;
    }
    // Checks the slots behind the expected pairs as well; they must be empty, so a pair stored
    // beyond what the case lists fails the test.
    void expectPairs(const GlobalModule& state, const SettingsCase& c) {
        for (int i = 1; i <= kRecentPairCount; ++i) {
            // Slots count from 1 and the case's vector from 0; a slot without an expected pair is
            // compared with two empty strings.
            const auto expected =
                i <= int(c.pairs.size()) ? c.pairs[i - 1] : std::pair<QString, QString>{};
            EXPECT_EQ(state.RecentPalettes[i], expected.first) << c.name << " pair " << i;
            EXPECT_EQ(state.RecentColorMaps[i], expected.second) << c.name << " pair " << i;
        }
    }
};

TEST_F(SettingsFile, ReadsFlagCountAndPairsAsTheFileSaysThem) {
    // The two numbers may be parted by a comma or a line end, but a path takes its whole line with
    // commas and blanks. A number that cannot be taken keeps the old value and reading goes on:
    // 70000 is above 32767, so the flag stays 1 while the count and the pair after it are still
    // read. With a count of 40000 the count stays 0, so no pair is read although A.PAL follows. A
    // file ending inside a pair leaves the rest of that pair empty.
    const std::vector<SettingsCase> cases = {
        {"numbers off", "0\r\n0\r\n", 0, 0, {}},
        {"minus one keeps numbers on", "-1\r\n0\r\n", -1, 0, {}},
        {"five keeps numbers on", "5\r\n0\r\n", 5, 0, {}},
        {"flag too large for 16 bits",
         "70000\r\n1\r\nA.PAL\r\nA.CMP\r\n",
         1,
         1,
         {{"A.PAL", "A.CMP"}}},
        {"count too large for 16 bits", "0\r\n40000\r\nA.PAL\r\n", 0, 0, {}},
        {"not a number is left as it was",
         "on\r\n1\r\nA.PAL\r\nA.CMP\r\n",
         1,
         1,
         {{"A.PAL", "A.CMP"}}},
        {"leading blanks", "   0\r\n  2\r\na\r\nb\r\nc\r\nd\r\n", 0, 2, {{"a", "b"}, {"c", "d"}}},
        {"both numbers on line one", "0,1\r\nX.PAL\r\nX.CMP\r\n", 0, 1, {{"X.PAL", "X.CMP"}}},
        {"carriage returns alone", "1\r2\rp1\rc1\rp2\rc2\r", 1, 2, {{"p1", "c1"}, {"p2", "c2"}}},
        {"line feeds alone", "1\n1\np1\nc1\n", 1, 1, {{"p1", "c1"}}},
        {"commas and blanks in a path are kept",
         "1\r\n1\r\nC:\\dark forces\\a, b.PAL\r\n  x ,y.CMP \r\n",
         1,
         1,
         {{"C:\\dark forces\\a, b.PAL", "  x ,y.CMP "}}},
        {"count three with two pairs",
         "1\r\n3\r\np1\r\nc1\r\np2\r\nc2\r\n",
         1,
         3,
         {{"p1", "c1"}, {"p2", "c2"}}},
        {"negative count reads no pair", "1\r\n-4\r\np1\r\nc1\r\n", 1, -4, {}},
        {"count nine stores six pairs",
         "1\r\n9\r\np1\r\nc1\r\np2\r\nc2\r\np3\r\nc3\r\np4\r\nc4\r\np5\r\nc5\r\np6\r\nc6\r\n"
         "p7\r\nc7\r\np8\r\nc8\r\np9\r\nc9\r\n",
         1,
         9,
         {{"p1", "c1"}, {"p2", "c2"}, {"p3", "c3"}, {"p4", "c4"}, {"p5", "c5"}, {"p6", "c6"}}},
        {"file ends inside a pair", "1\r\n2\r\np1\r\nc1\r\np2", 1, 2, {{"p1", "c1"}, {"p2", ""}}},
        {"empty file", "", 1, 0, {}},
        {"flag only", "0", 0, 0, {}},
    };
    for (const SettingsCase& c : cases) {
        // Opening for writing empties the file first, so nothing of a longer earlier case remains
        // behind a shorter one.
        writeBytes(file("Tintory.DAT"), c.content);
        GlobalModule state = startState();
        ReadSettingsFile(state);
        EXPECT_EQ(state.ShowIndexNumbers, c.showIndexNumbers) << c.name;
        EXPECT_EQ(state.RecentCount, c.recentCount) << c.name;
        expectPairs(state, c);
    }
}

TEST_F(SettingsFile, AMissingOrUnusableFileChangesNothing) {
    GlobalModule state = startState();
    ReadSettingsFile(state);
    EXPECT_EQ(state.ShowIndexNumbers, 1);
    EXPECT_EQ(state.RecentCount, 0);
    EXPECT_FALSE(QFileInfo::exists(file("Tintory.DAT"))); // never created

    // The state goes on from the first half of the test, where the missing file had left the flag
    // at 1.
    QDir().mkdir("Tintory.DAT"); // a folder of that name is not the file
    ReadSettingsFile(state);
    EXPECT_EQ(state.ShowIndexNumbers, 1);
}

// Covers a source without end, one that may never deliver, a huge file and an overlong line. In
// each the reader has to come back with a bounded result.
TEST_F(SettingsFile, HostileFilesAreReadBoundedOrNotAtAll) {
    // Something that is no file leaves the settings alone, without waiting or
    // reading without end.
    for (const char* kind : {"link to /dev/zero", "FIFO"}) {
        // Clears what the previous round left, since neither the link nor the FIFO can be made
        // under a name already taken. The bare name works because the test folder is the current
        // directory.
        QFile::remove("Tintory.DAT");
        // Reading /dev/zero never reaches an end, and opening a FIFO for reading normally waits
        // until someone opens it for writing. A reader that does not check the kind of file first
        // would hang here instead of failing.
        ASSERT_TRUE(kind[0] == 'l' ? QFile::link("/dev/zero", "Tintory.DAT")
                                   : testing::MakeFifo(file("Tintory.DAT")))
            << kind;
        GlobalModule state = startState();
        ReadSettingsFile(state);
        EXPECT_EQ(state.ShowIndexNumbers, 1) << kind;
        EXPECT_EQ(state.RecentCount, 0) << kind;
    }

    // A sparse file over 2 GiB is read from its start only.
    QFile::remove("Tintory.DAT");
    writeBytes(file("Tintory.DAT"), "0\r\n1\r\nA.PAL\r\nA.CMP\r\n");
    // The size lies above what a signed 32-bit number holds, and the cast to qint64 keeps the
    // shift itself from overflowing. Growing the file adds zero bytes behind the 20 or so bytes of
    // text, so the settings still stand at its start.
    ASSERT_TRUE(QFile::resize(file("Tintory.DAT"), (qint64(1) << 31) + 4096));
    GlobalModule sparse = startState();
    ReadSettingsFile(sparse);
    EXPECT_EQ(sparse.ShowIndexNumbers, 0);
    EXPECT_EQ(sparse.RecentPalettes[1], "A.PAL");
    EXPECT_EQ(sparse.RecentColorMaps[1], "A.CMP");

    // A path far beyond the system's limit cannot name a file: it is cut there.
    QFile::remove("Tintory.DAT");
    writeBytes(file("Tintory.DAT"), "1\r\n1\r\n" + QByteArray(200000, 'x') + "\r\nB.CMP\r\n");
    GlobalModule longPath = startState();
    ReadSettingsFile(longPath);
    // Of the 200000 characters just the first PATH_MAX are kept.
    EXPECT_EQ(longPath.RecentPalettes[1], QString(PATH_MAX, 'x'));
}

// Comparing with the decoded bytes, not with the original text, keeps the test valid in a locale
// that has no "é": the conversion then writes a substitute, and the same substitute is expected
// back.
TEST_F(SettingsFile, PathsAreReadInTheLocalEightBitCodePage) {
    // A UTF-8 locale reads these bytes as "é"; the test runs under the process's locale.
    const QByteArray local = QString::fromUtf8("caf\u00e9.PAL").toLocal8Bit();
    writeBytes(file("Tintory.DAT"), "1\r\n1\r\n" + local + "\r\nb.CMP\r\n");
    GlobalModule state = startState();
    ReadSettingsFile(state);
    EXPECT_EQ(state.RecentPalettes[1], QString::fromLocal8Bit(local));
}

class PresenceTest : public testing::TemporaryWorkingFolder {};

// Extensions are compared without regard to case, so "Other.PaL" counts as .PAL, but names are
// not: "level.pal" does not find "LEVEL.pal". Folders and names starting with a dot do not count
// as present.
TEST_F(PresenceTest, FindsOrdinaryVisibleFilesWithTheExtension) {
    writeBytes(file("LEVEL.pal"), "x");
    writeBytes(file("Other.PaL"), "x");
    writeBytes(file("NOEXT"), "x");
    writeBytes(file(".HIDDEN.PAL"), "x");
    writeBytes(file("a.CMP"), "x");
    writeBytes(file("b.PAL"), "x");
    // Square brackets are ordinary characters in a pattern, unlike * and ?. Read as a set of
    // characters, "LEVEL[2].PAL" would look for LEVEL2.PAL, which is not there, and the case below
    // would fail.
    writeBytes(file("LEVEL[2].PAL"), "x");
    QDir().mkdir("FOLDER.PAL");
    QDir().mkdir("sub");
    writeBytes(file("sub/IN.CMP"), "x");
    const struct {
        const char* pattern;
        const char* extension;
        bool present;
    } cases[] = {
        {"LEVEL.pal", ".PAL", true},
        {"Other.PaL", ".PAL", true},
        {"missing.PAL", ".PAL", false},
        {"FOLDER.PAL", ".PAL", false},
        {"NOEXT", ".PAL", false},
        {".HIDDEN.PAL", ".PAL", false},
        {"LEVEL.pal", ".CMP", false},
        {"sub/IN.CMP", ".CMP", true},
        {"*.CMP", ".CMP", true},
        {"?.PAL", ".PAL", true},
        {"?.*", ".PAL", false}, // first match a.CMP decides, though b.PAL would fit
        {"LEVEL[2].PAL", ".PAL", true},
        {"LEVEL[12].PAL", ".PAL", false},
        {"*", ".CMP", false},
        {"", ".PAL", false},
        {"nofolder/x.PAL", ".PAL", false},
        {"level.pal", ".PAL", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileIsPresent(c.pattern, c.extension), c.present) << c.pattern;
    EXPECT_TRUE(FileIsPresent(file("b.PAL"), ".PAL")); // absolute
}

TEST_F(PresenceTest, ResetEmptiesTheDocument) {
    GlobalModule state;
    // One value is set in each part of the document, so a part that the reset skips shows up as a
    // leftover.
    state.Palette(7, Blue) = 40;
    state.ColorMap(31, 255) = 9;
    // A tail holding only default values still counts as a tail, so the reset has to remove it and
    // not just clear its content.
    state.ColorMapTail = ColorMapTail{};
    state.PaletteFileName = "X.PAL";
    ResetDocument(state);
    EXPECT_EQ(state.Palette, Palette{});
    EXPECT_EQ(state.ColorMap, ColorMap{});
    EXPECT_FALSE(state.ColorMapTail);
    EXPECT_EQ(state.PaletteFileName, "Untitled.PAL");
    EXPECT_EQ(state.ColorMapFileName, "Untitled.CMP");
    // Both folders become the current directory, in the spelling that QDir::currentPath gives.
    EXPECT_EQ(state.PaletteFolder, path());
    EXPECT_EQ(state.ColorMapFolder, path());
}

} // namespace
} // namespace tintory
