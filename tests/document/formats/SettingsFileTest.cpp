/*
 * Checks the reading and writing of Tintory.DAT, which is looked for in the current working
 * folder. Most of it works on bytes: a test lays down a file, reads it into a fresh GlobalModule,
 * may change the list of recent pairs, writes it back and compares the file byte for byte. Reading
 * comes before the change and the write, because the written file keeps the first line, line ends
 * and encoding of the one that was read. Failures come back as a FileError, which is empty on
 * success and otherwise holds the message. The last tests cover FileIsPresent and ResetDocument,
 * which also depend on the working folder.
 */
#include "document/formats/SettingsFile.h"
#include "document/DocumentTestSupport.h"
#include "document/RecentPairs.h"
#include "document/model/DocumentState.h"
#include "document/storage/FileSystemCalls.h"
#include "document/storage/SystemFiles.h"
#include "support/FileSystemTraps.h"

#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <optional>
#include <unistd.h>
#include <vector>

namespace tintory {
namespace {

// One row of the reading test: the raw bytes of a file and the state expected after reading them.
struct SettingsCase {
    const char* name;
    QByteArray content;
    // A number outside the 16-bit range is not taken over: 70000 leaves the flag at its starting
    // 1.
    int16_t showIndexNumbers;
    // The count as the file states it, not the number of pairs stored: a file that says 9 gives 9
    // although six pairs are kept, and -4 stays -4.
    int16_t recentCount;
    // Pairs 1..6 as stored: palette, colour map.
    std::vector<std::pair<QString, QString>> pairs;
};

// Every test runs in a temporary folder that is also the working folder, so the bare name
// "Tintory.DAT" and file("Tintory.DAT") mean the same entry.
class SettingsFile : public testing::TemporaryWorkingFolder {
protected:
    // The state as the splash leaves it just before it reads the settings file.
    GlobalModule startState() {
        GlobalModule state;
        // With numbers switched on at the start, a 0 read from a file can be told from a flag that
        // was left alone.
        state.ShowIndexNumbers = 1;
        return state;
    }
    // Compares every slot, not just the pairs listed in the case, so a pair stored where none
    // belongs is noticed too.
    void expectPairs(const GlobalModule& state, const SettingsCase& c) {
        for (int i = 1; i <= kRecentPairCount; ++i) {
            // Slots count from 1 and the vector from 0. With two pairs listed, slot 2 is compared
            // with pairs[1], and slots 3 to 6 must hold empty strings.
            const auto expected =
                i <= int(c.pairs.size()) ? c.pairs[i - 1] : std::pair<QString, QString>{};
            EXPECT_EQ(state.RecentPalettes[i], expected.first) << c.name << " pair " << i;
            EXPECT_EQ(state.RecentColorMaps[i], expected.second) << c.name << " pair " << i;
        }
    }
};

// The two numbers may share a line, parted by a comma, while a path always takes a whole line with
// its commas and blanks. In "0,1\r\nX.PAL\r\nX.CMP\r\n" the flag is 0, the count 1, and the next
// two lines are the pair. CR LF, CR alone and LF alone each end one line.
TEST_F(SettingsFile, ReadsFlagCountAndPairsAsTheFileSaysThem) {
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
        writeBytes(file("Tintory.DAT"), c.content);
        // A new state for each case, as values the file does not set keep what was there before:
        // the empty file must give flag 1 and count 0, not the numbers of the previous row.
        GlobalModule state = startState();
        ReadSettingsFile(state);
        EXPECT_EQ(state.ShowIndexNumbers, c.showIndexNumbers) << c.name;
        EXPECT_EQ(state.RecentCount, c.recentCount) << c.name;
        expectPairs(state, c);
    }
}

// The same state goes through both reads, so the second check also relies on the first having left
// it untouched.
TEST_F(SettingsFile, AMissingOrUnusableFileChangesNothing) {
    GlobalModule state = startState();
    ReadSettingsFile(state);
    EXPECT_EQ(state.ShowIndexNumbers, 1);
    EXPECT_EQ(state.RecentCount, 0);
    EXPECT_FALSE(QFileInfo::exists(file("Tintory.DAT"))); // never created

    // The folder can be made under this name only because the read above created nothing.
    QDir().mkdir("Tintory.DAT"); // a folder of that name is not the file
    ReadSettingsFile(state);
    EXPECT_EQ(state.ShowIndexNumbers, 1);
}

// The file's content decides neither how long a read lasts nor how much is kept. Each part puts
// something else under the settings file's name.
TEST_F(SettingsFile, HostileFilesAreReadBoundedOrNotAtAll) {
    // Something that is no file leaves the settings alone, without waiting or
    // reading without end.
    for (const char* kind : {"link to /dev/zero", "FIFO"}) {
        // The entry of the previous round has to go first, since a link or FIFO cannot be made
        // under a name in use. Removing the link leaves /dev/zero itself alone. In the first round
        // there is nothing to remove, so the result is not checked.
        QFile::remove("Tintory.DAT");
        // The first letter of the label picks the kind: 'l' makes the symbolic link, 'F' the FIFO.
        ASSERT_TRUE(kind[0] == 'l' ? QFile::link("/dev/zero", "Tintory.DAT")
                                   : testing::MakeFifo(file("Tintory.DAT")))
            << kind;
        GlobalModule state = startState();
        // An ordinary open of a FIFO for reading waits until a writer turns up, and /dev/zero
        // never reports an end, so a reader that took either for a file would hang here.
        ReadSettingsFile(state);
        EXPECT_EQ(state.ShowIndexNumbers, 1) << kind;
        EXPECT_EQ(state.RecentCount, 0) << kind;
    }

    // A sparse file over 2 GiB is read from its start only.
    QFile::remove("Tintory.DAT");
    // The FIFO of the last round is gone by now; opening it for writing would wait for a reader.
    writeBytes(file("Tintory.DAT"), "0\r\n1\r\nA.PAL\r\nA.CMP\r\n");
    // 2147483648 + 4096 bytes, more than a signed 32-bit size can hold. The shift is done in
    // qint64 because 1 << 31 does not fit an int. The added part reads as zero bytes.
    ASSERT_TRUE(QFile::resize(file("Tintory.DAT"), (qint64(1) << 31) + 4096));
    GlobalModule sparse = startState();
    ReadSettingsFile(sparse);
    // The flag starts at 1, so the 0 proves that the file was read and not passed over for its
    // size.
    EXPECT_EQ(sparse.ShowIndexNumbers, 0);
    EXPECT_EQ(sparse.RecentPalettes[1], "A.PAL");
    EXPECT_EQ(sparse.RecentColorMaps[1], "A.CMP");

    // A path far beyond the system's limit cannot name a file: it is cut there.
    QFile::remove("Tintory.DAT");
    writeBytes(file("Tintory.DAT"), "1\r\n1\r\n" + QByteArray(200000, 'x') + "\r\nB.CMP\r\n");
    GlobalModule longPath = startState();
    ReadSettingsFile(longPath);
    // Of the 200000 characters the first PATH_MAX remain, 4096 on Linux.
    EXPECT_EQ(longPath.RecentPalettes[1], QString(PATH_MAX, 'x'));
}

// One byte sequence can mean two names, so the bytes decide: C3 A9 is valid UTF-8 and gives one
// letter, whereas E9 followed by a full stop is not, and is looked up in Windows-1252.
TEST_F(SettingsFile, PathsAreReadAsUtf8WhenTheyAreElseAsWindows1252) {
    const struct {
        const char* name;
        QByteArray path;
        QString read;
    } cases[] = {
        {"UTF-8", "caf\xc3\xa9.PAL", QString::fromUtf8("caf\u00e9.PAL")},
        {"Windows-1252 from Windows", "caf\xe9.PAL", QString::fromUtf8("caf\u00e9.PAL")},
        {"typographic block", "\x80\x85\x93q\x94\x9f.PAL",
         QString::fromUtf8("\u20ac\u2026\u201cq\u201d\u0178.PAL")},
        {"undefined bytes stand for themselves", "\x81\x8d\x8f\x90\x9d.PAL",
         QString::fromUtf8("\u0081\u008d\u008f\u0090\u009d.PAL")},
        {"overlong UTF-8 is no UTF-8", "\xc0\xaf.PAL", QString::fromUtf8("\u00c0\u00af.PAL")},
        {"a lone lead byte at the end", "a.PAL\xc3", QString::fromUtf8("a.PAL\u00c3")},
    };
    for (const auto& c : cases) {
        writeBytes(file("Tintory.DAT"), "1\r\n1\r\n" + c.path + "\r\nb.CMP\r\n");
        GlobalModule state = startState();
        ReadSettingsFile(state);
        EXPECT_EQ(state.RecentPalettes[1], c.read) << c.name;
        EXPECT_EQ(state.RecentColorMaps[1], "b.CMP") << c.name;
    }
}

// What opening the pair NEW.PAL / NEW.CMP makes of a settings file: read at
// start-up, the pair put first, the file written back.
struct WriteBackCase {
    const char* name;
    std::optional<QByteArray> before; // nothing: no settings file
    QString palette;                  // the opened pair
    QString colorMap;
    // The whole file expected, compared byte for byte, so line ends and encoding count as much as
    // the text.
    QByteArray after;
};

// The flag's line is never rewritten, the count's only when the count changes: " 0 \t" survives as
// it is, while the 1 below it becomes 2. Line ends follow the old file, and a file that did not
// exist gets CR LF.
TEST_F(SettingsFile, WritesThePairsBackKeepingWhatDidNotChange) {
    // This letter is E9 in Windows-1252 and C3 A9 in UTF-8, so the bytes written show which
    // encoding was chosen.
    const QString cafe = QString::fromUtf8("caf\u00e9.PAL");
    const QString check = QString::fromUtf8("\u2713.CMP"); // no Windows-1252 byte for it
    const std::vector<WriteBackCase> cases = {
        {"no file: a new one, UTF-8 and CR LF", std::nullopt, "/d/NEW.PAL", cafe,
         "1\r\n1\r\n/d/NEW.PAL\r\ncaf\xc3\xa9.PAL\r\n"},
        {"an empty file", QByteArray(""), "N.PAL", "N.CMP", "1\r\n1\r\nN.PAL\r\nN.CMP\r\n"},
        {"first line kept byte for byte, CR LF kept",
         QByteArray(" 0 \t\r\n1\r\nA.PAL\r\nA.CMP\r\n"), "N.PAL", "N.CMP",
         " 0 \t\r\n2\r\nN.PAL\r\nN.CMP\r\nA.PAL\r\nA.CMP\r\n"},
        {"a first line that is no number is kept too", QByteArray("on\r\n0\r\n"), "N.PAL", "N.CMP",
         "on\r\n1\r\nN.PAL\r\nN.CMP\r\n"},
        {"line feeds stay", QByteArray("0\n1\nA.PAL\nA.CMP\n"), "N.PAL", "N.CMP",
         "0\n2\nN.PAL\nN.CMP\nA.PAL\nA.CMP\n"},
        {"carriage returns alone stay", QByteArray("0\r1\rA.PAL\rA.CMP\r"), "N.PAL", "N.CMP",
         "0\r2\rN.PAL\rN.CMP\rA.PAL\rA.CMP\r"},
        {"both numbers on line one", QByteArray("0,1\r\nA.PAL\r\nA.CMP\r\n"), "N.PAL", "N.CMP",
         "0,2\r\nN.PAL\r\nN.CMP\r\nA.PAL\r\nA.CMP\r\n"},
        {"a last line without its end", QByteArray("1\r\n1\r\nA.PAL\r\nA.CMP"), "N.PAL", "N.CMP",
         "1\r\n2\r\nN.PAL\r\nN.CMP\r\nA.PAL\r\nA.CMP\r\n"},
        {"an unchanged count keeps its bytes",
         QByteArray("1\r\n 2\r\nN.PAL\r\nN.CMP\r\nA\r\nB\r\n"), "A", "B",
         "1\r\n 2\r\nA\r\nB\r\nN.PAL\r\nN.CMP\r\n"},
        {"pairs beyond four and lines beyond the pairs go",
         QByteArray("1\r\n9\r\np1\r\nc1\r\np2\r\nc2\r\np3\r\nc3\r\np4\r\nc4\r\np5\r\nc5\r\n"),
         "N.PAL", "N.CMP", "1\r\n4\r\nN.PAL\r\nN.CMP\r\np1\r\nc1\r\np2\r\nc2\r\np3\r\nc3\r\n"},
        {"UTF-8 stays UTF-8", QByteArray("1\r\n1\r\ncaf\xc3\xa9.PAL\r\nb.CMP\r\n"), check, "N.CMP",
         "1\r\n2\r\n\xe2\x9c\x93.CMP\r\nN.CMP\r\ncaf\xc3\xa9.PAL\r\nb.CMP\r\n"},
        {"Windows-1252 stays Windows-1252", QByteArray("1\r\n1\r\ncaf\xe9.PAL\r\nb\x81.CMP\r\n"),
         QString::fromUtf8("\u20ac.PAL"), cafe,
         "1\r\n2\r\n\x80.PAL\r\ncaf\xe9.PAL\r\ncaf\xe9.PAL\r\nb\x81.CMP\r\n"},
        // A path that Windows-1252 cannot hold turns the whole file into UTF-8,
        // which is then read as such.
        {"a character beyond Windows-1252 makes it UTF-8",
         QByteArray("1\r\n1\r\ncaf\xe9.PAL\r\nb.CMP\r\n"), check, "N.CMP",
         "1\r\n2\r\n\xe2\x9c\x93.CMP\r\nN.CMP\r\ncaf\xc3\xa9.PAL\r\nb.CMP\r\n"},
        // Without the line that made it no UTF-8, the file would be read as
        // UTF-8 and its path would name another file, "caf\u00e9.PAL".
        {"a Windows-1252 file that would read as UTF-8 is written as UTF-8",
         QByteArray("1\r\n1\r\ncaf\xc3\xa9.PAL\r\nb.CMP\r\n\xe9\r\n"), "N.PAL", "N.CMP",
         "1\r\n2\r\nN.PAL\r\nN.CMP\r\ncaf\xc3\x83\xc2\xa9.PAL\r\nb.CMP\r\n"},
        // The empty line keeps CR LF's LF apart from the lone CR before it, which
        // would otherwise end both lines and move every pair after it.
        {"an empty line after a lone CR", QByteArray("1\n2\nY\n\nX\rZ\n"), "X", "",
         "1\n3\nX\r\rY\n\nX\rZ\n"},
    };
    for (const WriteBackCase& c : cases) {
        // Each row starts without a file; otherwise the row that has none would read what the row
        // before it wrote.
        QFile::remove(file("Tintory.DAT"));
        // No value and an empty QByteArray are different cases: the first leaves the file missing,
        // the second creates one of 0 bytes.
        if (c.before)
            writeBytes(file("Tintory.DAT"), *c.before);
        GlobalModule state = startState();
        ReadSettingsFile(state);
        // True means that the list changed. Moving a known pair counts: with N and A stored,
        // opening A gives A, N, and the count stays 2.
        ASSERT_TRUE(PutRecentPairFirst(state, {c.palette, c.colorMap})) << c.name;
        // A FileError is true when it holds a message, so false is the success here.
        ASSERT_FALSE(WriteSettingsFile(state)) << c.name;
        EXPECT_EQ(readBytes(file("Tintory.DAT")), c.after) << c.name;

        // The next start reads the same list, and writes the same bytes back.
        GlobalModule next = startState();
        ReadSettingsFile(next);
        // Catches a file whose bytes are right in themselves but would be decoded differently at
        // the next start, which would make a path name another file.
        EXPECT_EQ(RecentPairsOf(next), RecentPairsOf(state)) << c.name;
        EXPECT_EQ(next.ShowIndexNumbers, state.ShowIndexNumbers) << c.name;
        // Composing from a state that was just read, with nothing changed, must give the same
        // bytes again, so repeated runs do not alter the file step by step.
        EXPECT_EQ(ComposeSettingsFile(next).bytes, c.after) << c.name;
    }
}

// The file starts as Windows-1252 because of the byte E9. The check mark cannot be written in it,
// so the first write turns the file into UTF-8. Removing that pair takes the count from 2 back to
// 1 but does not bring the old encoding back: the letter stays C3 A9.
TEST_F(SettingsFile, AChangedFileIsWrittenWithItsOwnLinesAgain) {
    // Two writes in one run: the second keeps the bytes the first wrote.
    writeBytes(file("Tintory.DAT"), "0\n1\ncaf\xe9.PAL\nb.CMP\n");
    // Read once only: the second write has to go by what the first one left, not by the file as it
    // was at the start.
    GlobalModule state = startState();
    ReadSettingsFile(state);
    ASSERT_TRUE(PutRecentPairFirst(state, {QString::fromUtf8("\u2713.PAL"), "c.CMP"}));
    ASSERT_FALSE(WriteSettingsFile(state));
    ASSERT_TRUE(RemoveRecentPair(state, {QString::fromUtf8("\u2713.PAL"), "c.CMP"}));
    ASSERT_FALSE(WriteSettingsFile(state));
    EXPECT_EQ(readBytes(file("Tintory.DAT")), "0\n1\ncaf\xc3\xa9.PAL\nb.CMP\n");
}

// The pairs are A/B, C/B and D/E. Removing the last one changes the count from 3 to 2 and leaves
// four path lines. Looking up line ends by text alone would give both lines "B" the same one.
TEST_F(SettingsFile, EveryLineStillInItsPlaceKeepsItsOwnLineEnd) {
    // B twice, ended first by CR LF, then by LF: each keeps its own.
    writeBytes(file("Tintory.DAT"), "0\n3\nA\r\nB\r\nC\nB\nD\nE\n");
    GlobalModule state = startState();
    ReadSettingsFile(state);
    ASSERT_TRUE(RemoveRecentPair(state, {"D", "E"}));
    ASSERT_FALSE(WriteSettingsFile(state));
    EXPECT_EQ(readBytes(file("Tintory.DAT")), "0\n2\nA\r\nB\r\nC\nB\n");
}

// Reads the settings, opens the pair N and writes the settings back.
FileError OpenedAndWritten(GlobalModule& state) {
    // The check on the list is an EXPECT, since a gtest ASSERT can only stand in a function that
    // returns void, and this one returns the error of the write.
    ReadSettingsFile(state);
    EXPECT_TRUE(PutRecentPairFirst(state, {"N.PAL", "N.CMP"}));
    return WriteSettingsFile(state);
}

void ExpectRefused(const FileError& error, const QString& path, const char* reason,
                   const char* what) {
    // The message is dereferenced below, so an empty error must end the helper here. That leaves
    // only this function; the calling test goes on.
    ASSERT_TRUE(error) << what;
    EXPECT_TRUE(error->contains(path)) << error->toStdString();
    EXPECT_TRUE(error->contains(reason)) << error->toStdString();
}

// Reading treats a folder or a FIFO like a missing file and keeps the starting settings, so the
// list can still be changed. It is the write that must refuse, and the entry must still be there
// afterwards.
TEST_F(SettingsFile, SomethingElseInTheFilesPlaceIsLeftAlone) {
    const auto opened = OpenedAndWritten;
    const auto expectRefused = [&](const FileError& error, const char* reason, const char* what) {
        ExpectRefused(error, file("Tintory.DAT"), reason, what);
    };
    QDir().mkdir("Tintory.DAT");
    GlobalModule folder = startState();
    expectRefused(opened(folder), "folder", "a folder in its place");
    EXPECT_TRUE(QFileInfo(file("Tintory.DAT")).isDir());
    // The name has to be free before the FIFO can take it.
    ASSERT_TRUE(QDir().rmdir("Tintory.DAT"));
    ASSERT_TRUE(testing::MakeFifo(file("Tintory.DAT")));
    GlobalModule fifo = startState();
    expectRefused(opened(fifo), "not an ordinary file", "a FIFO in its place");
    EXPECT_TRUE(testing::IsSpecialFile(file("Tintory.DAT")));
}

// Three refusals on one file, each with different permissions. Each part sets up the permissions
// it needs, and the old bytes are compared after each.
TEST_F(SettingsFile, AReadOnlyFileOrFolderKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "read-only files and folders do not stop the superuser";
    const QByteArray old = "0\r\n1\r\nA.PAL\r\nA.CMP\r\n";
    const auto opened = OpenedAndWritten;
    const auto expectRefused = [&](const FileError& error, const char* reason, const char* what) {
        ExpectRefused(error, file("Tintory.DAT"), reason, what);
    };
    writeBytes(file("Tintory.DAT"), old);
    // The folder stays writable, so renaming a new file over this one would succeed on Unix. The
    // refusal therefore has to come from looking at the file's own permissions.
    QFile::setPermissions(file("Tintory.DAT"), QFile::ReadOwner);
    GlobalModule readOnlyFile = startState();
    expectRefused(opened(readOnlyFile), "not writable", "a read-only file");
    EXPECT_EQ(readBytes(file("Tintory.DAT")), old);

    // Now writing is allowed and reading is not. The state knows none of the old pairs, so a write
    // would leave a list with N.PAL / N.CMP alone.
    QFile::setPermissions(file("Tintory.DAT"), QFile::WriteOwner);
    GlobalModule unreadable = startState();
    expectRefused(opened(unreadable), "could not be read", "an unreadable file");
    // Readable again before the comparison, which has to open the file itself.
    QFile::setPermissions(file("Tintory.DAT"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readBytes(file("Tintory.DAT")), old);

    // Without write permission nothing can be created or renamed in the folder, though the file in
    // it can still be reached, read and written.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::ExeOwner);
    GlobalModule readOnlyFolder = startState();
    const FileError error = opened(readOnlyFolder);
    // Put back before the result is checked, so that the temporary folder can be cleared away
    // whatever the check finds.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectRefused(error, "Permission denied", "a read-only folder");
    EXPECT_EQ(readBytes(file("Tintory.DAT")), old);
}

// Refuses to open the settings file for reading, as its permissions refuse
// anyone but the superuser; every other file opens.
int SettingsRefusedToReaders(const QString& path) {
    // Matching the end of the path catches both the bare name and the full path.
    if (path.endsWith("Tintory.DAT")) {
        // Fails in the manner of the system's open: -1 as the result and the reason in errno.
        errno = EACCES;
        return -1;
    }
    return OpenForReading(path);
}

// The same as an unreadable file above, for the superuser too (as tests run
// in CI): what could not be read is never replaced by a shorter list.
TEST_F(SettingsFile, AFileThatCouldNotBeReadIsNeverWrittenOver) {
    const QByteArray old = "0\r\n1\r\nA.PAL\r\nA.CMP\r\n";
    writeBytes(file("Tintory.DAT"), old);
    // A reference, so the assignment below swaps the function in the shared table and not in a
    // copy.
    FileSystemCalls& calls = ActiveFileSystemCalls();
    const auto realOpen = calls.openForReading;
    calls.openForReading = SettingsRefusedToReaders;
    GlobalModule unreadable = startState();
    const FileError error = OpenedAndWritten(unreadable);
    // Restored before any check, so that neither the comparison below nor a later test meets the
    // refusing function.
    calls.openForReading = realOpen;
    ExpectRefused(error, file("Tintory.DAT"), "could not be read", "an unreadable file");
    EXPECT_EQ(readBytes(file("Tintory.DAT")), old);
    // Hidden files are listed as well, so a half-made replacement left beside the old file would
    // show.
    EXPECT_EQ(QDir(path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tintory.DAT"});
}

// The order matters: the old file is written and read while there is room, the disk is filled
// next, and only the write meets the lack of space.
TEST_F(SettingsFile, AFullDiskKeepsTheOldFile) {
    testing::FullDisk disk;
    if (!disk.ready())
        GTEST_SKIP() << disk.skipReason().toStdString();
    const QByteArray old = "0\r\n1\r\nA.PAL\r\nA.CMP\r\n";
    writeBytes(disk.file("Tintory.DAT"), old);
    // The settings file is found through the working folder, so that has to move onto the small
    // disk.
    ASSERT_TRUE(QDir::setCurrent(disk.file("")));
    GlobalModule state = startState();
    ReadSettingsFile(state);
    // The long name makes the new file need more than 3000 bytes of room.
    ASSERT_TRUE(PutRecentPairFirst(state, {QString(3000, 'n') + ".PAL", "N.CMP"}));
    ASSERT_TRUE(disk.fill());
    const FileError error = WriteSettingsFile(state);
    // Back in the temporary folder before the first check that can end the test, so that the
    // working folder is not left on the disk when `disk` goes out of scope.
    ASSERT_TRUE(QDir::setCurrent(path()));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains("No space left on device")) << error->toStdString();
    EXPECT_EQ(readBytes(disk.file("Tintory.DAT")), old);
    // Only the old file is there: the failed write left no partial one behind.
    EXPECT_EQ(disk.names(), QStringList{"Tintory.DAT"});
}

// The read-only case that holds for the superuser too: a read-only disk.
TEST_F(SettingsFile, AReadOnlyDiskKeepsTheOldFile) {
    testing::FullDisk disk;
    if (!disk.ready())
        GTEST_SKIP() << disk.skipReason().toStdString();
    const QByteArray old = "0\r\n1\r\nA.PAL\r\nA.CMP\r\n";
    writeBytes(disk.file("Tintory.DAT"), old);
    // Comes after the file is written, as nothing can be put on the disk from here on.
    ASSERT_TRUE(disk.makeReadOnly());
    ASSERT_TRUE(QDir::setCurrent(disk.file("")));
    GlobalModule state = startState();
    ReadSettingsFile(state);
    ASSERT_TRUE(PutRecentPairFirst(state, {"N.PAL", "N.CMP"}));
    const FileError error = WriteSettingsFile(state);
    ASSERT_TRUE(QDir::setCurrent(path()));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains("Tintory.DAT")) << error->toStdString();
    // The same reason as for a read-only file, unlike the read-only folder, which gives the
    // system's "Permission denied".
    EXPECT_TRUE(error->contains("not writable")) << error->toStdString();
    EXPECT_EQ(readBytes(disk.file("Tintory.DAT")), old);
    EXPECT_EQ(disk.names(), QStringList{"Tintory.DAT"});
}

// Adds nothing to the temporary working folder but a test group of its own; relative patterns are
// looked up in that folder.
class PresenceTest : public testing::TemporaryWorkingFolder {};

// The extension is compared without regard to case, the name with it: "LEVEL.pal" passes for
// ".PAL", "level.pal" does not. The wildcards are * and ?, while square brackets stand for
// themselves, so "LEVEL[2].PAL" finds the file of exactly that name. Folders and hidden files do
// not count.
TEST_F(PresenceTest, FindsOrdinaryVisibleFilesWithTheExtension) {
    writeBytes(file("LEVEL.pal"), "x");
    writeBytes(file("Other.PaL"), "x");
    writeBytes(file("NOEXT"), "x");
    writeBytes(file(".HIDDEN.PAL"), "x");
    writeBytes(file("a.CMP"), "x");
    writeBytes(file("b.PAL"), "x");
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
    state.Palette(7, Blue) = 40;
    state.ColorMap(31, 255) = 9;
    // An engaged but default-made tail: the reset must leave no tail at all, not just one with
    // default contents.
    state.ColorMapTail = ColorMapTail{};
    state.PaletteFileName = "X.PAL";
    ResetDocument(state);
    EXPECT_EQ(state.Palette, Palette{});
    EXPECT_EQ(state.ColorMap, ColorMap{});
    EXPECT_FALSE(state.ColorMapTail);
    EXPECT_EQ(state.PaletteFileName, "Untitled.PAL");
    EXPECT_EQ(state.ColorMapFileName, "Untitled.CMP");
    // Both folders become the working folder, which is this test's temporary one.
    EXPECT_EQ(state.PaletteFolder, path());
    EXPECT_EQ(state.ColorMapFolder, path());
}

} // namespace
} // namespace tintory
