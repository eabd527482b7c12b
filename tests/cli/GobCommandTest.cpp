// tintory-cli gob list, extract and put on archives the tests make. An archive
// is outside input: entry names that are not plain file names, and links
// planted in the folder extracted into, never lead to a file written anywhere.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"

#include <QtEndian>
#include <functional>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// The archive most tests start from. Its order matters: tests use entries[1] as SECBASE.CMP and
// entries[3] as WALL.BM, and expect appended entries at index 4. The empty entry covers size 0,
// and the mixed case of Empty.txt shows whether a name keeps its own spelling. Tests call this
// again to get the expected bytes, so the seeds must stay fixed.
GobArchive LevelArchive() {
    return {{{"SECBASE.PAL", PseudoRandomBytes(768, 1)},
             {"SECBASE.CMP", PseudoRandomBytes(8320, 2)},
             {"Empty.txt", QByteArray()},
             {"WALL.BM", PseudoRandomBytes(301, 3)}}};
}

// Gives each test a fresh LEVEL.GOB and an empty folder "out" to extract into.
class GobCommand : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        writeBytes("LEVEL.GOB", GobArchiveBytes(LevelArchive()));
        ASSERT_TRUE(QDir(file("")).mkdir("out"));
    }

    // Everything in the folder extracted into, links and folders included.
    QStringList extracted() const {
        // QDir::System is needed for links whose target does not exist, which QDir leaves out
        // otherwise. Sorting by name gives the fixed order that the expected lists are written in.
        return QDir(file("out"))
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    // Reads LEVEL.GOB back through the library instead of the program. A failed read is recorded
    // as a test failure but still returns an empty archive, since ASSERT cannot be used in a
    // function that returns a value; callers must check the size before they index entries.
    GobArchive archiveRead() const {
        const GobRead read = ReadGobArchive(file("LEVEL.GOB"));
        EXPECT_TRUE(read.archive) << read.error.toStdString();
        return read.archive.value_or(GobArchive{});
    }
};

TEST_F(GobCommand, ListPrintsEachEntrysNameAndSizeInArchiveOrder) {
    const testing::CliRun result = run({"gob", "list", "LEVEL.GOB"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Only the newlines are split off here; the loop below splits at runs of spaces, so the width
    // of the columns is left open. The order is not: Empty.txt stays third, where sorting by name
    // would put it first.
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << result.out.toStdString();
    const QStringList expected[] = {
        {"SECBASE.PAL", "768"}, {"SECBASE.CMP", "8320"}, {"Empty.txt", "0"}, {"WALL.BM", "301"}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].split(' ', Qt::SkipEmptyParts), expected[i]) << lines[i].toStdString();
}

TEST_F(GobCommand, ListShowsControlCharactersOfNamesEscaped) {
    // ESC [2J is the sequence that clears a terminal's screen, so printing this name raw would act
    // on the terminal instead of showing the name.
    writeBytes("LEVEL.GOB", GobArchiveBytes({{{"A\x1b[2JB", "xy"}}}));
    const testing::CliRun result = run({"gob", "list", "LEVEL.GOB"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(result.out.contains(QChar(0x1b)));
    // The split is at spaces only, so the size 2 of "xy" still carries the line's newline.
    EXPECT_EQ(result.out.split(' ', Qt::SkipEmptyParts), (QStringList{"A\\x1b[2JB", "2\n"}));
}

TEST_F(GobCommand, NamesInErrorsAreEscapedAsInTheList) {
    // An entry that claims more bytes than the file holds, and a file name
    // of the command line's own.
    QByteArray lying = GobArchiveBytes({{{"A\x1b[2JB", "xy"}}});
    // The directory's offset is read from byte 4 of the archive, and the first entry's length lies
    // 8 bytes into the directory. Overwriting that length makes an entry of 2 bytes claim 100000,
    // while its name stays as it was.
    const int directory = qFromLittleEndian<qint32>(lying.constData() + 4);
    qToLittleEndian<qint32>(100000, lying.data() + directory + 8);
    writeBytes("LYING.GOB", lying);
    const struct {
        QStringList arguments;
        const char* shown;
    } cases[] = {
        {{"gob", "list", "LYING.GOB"}, "A\\x1b[2JB"},
        {{"gob", "list", "NO\x1b]0;title\x07.GOB"}, "NO\\x1b]0;title\\x07.GOB"},
        {{"check", QString("NO") + QChar(0x9b) + "31m.PAL", "NO.CMP"}, "NO\\x9b31m.PAL"},
    };
    // The controls arrive by different ways: from inside an archive, and from the command line,
    // there also through the check command. 0x9b is a control character above ASCII, so it is
    // added as a QChar; as a lone byte in the literal it would not be valid UTF-8.
    for (const auto& c : cases) {
        const testing::CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.shown)) << result.err.toStdString();
        // All three controls are looked for in each message, so a name that is escaped in one
        // place and repeated raw in another is caught.
        for (const QChar control : {QChar(0x1b), QChar(0x07), QChar(0x9b)})
            EXPECT_FALSE(result.err.contains(control)) << result.err.toStdString();
    }
}

TEST_F(GobCommand, ExtractWritesTheChosenEntriesByteForByte) {
    const struct {
        QStringList names;
        QStringList written;
    } cases[] = {
        {{}, {"Empty.txt", "SECBASE.CMP", "SECBASE.PAL", "WALL.BM"}},
        {{"WALL.BM", "SECBASE.PAL"}, {"SECBASE.PAL", "WALL.BM"}},
        // Names are matched without regard to case; the file takes the entry's own name.
        {{"secbase.cmp", "EMPTY.TXT", "Secbase.Cmp"}, {"Empty.txt", "SECBASE.CMP"}},
    };
    for (const auto& c : cases) {
        // The cases share one folder, so what the case before wrote has to go first, or it would
        // be counted as written by this one.
        for (const QString& name : extracted())
            QFile::remove(file("out/" + name));
        const testing::CliRun result =
            run(QStringList{"gob", "extract", "LEVEL.GOB"} + c.names + QStringList{"-o", "out"});
        const std::string shown = c.names.join(' ').toStdString();
        ASSERT_EQ(result.exitCode, 0) << shown << "\n" << result.err.toStdString();
        // The whole folder is compared, which also shows that entries not asked for stay out. In
        // the last case SECBASE.CMP is asked for twice in different spellings and still gives one
        // file and no error.
        EXPECT_EQ(extracted(), c.written) << shown;
        const GobArchive archive = LevelArchive();
        for (const QString& name : c.written)
            EXPECT_EQ(readBytes("out/" + name), archive.entries[archive.find(name)].bytes)
                << name.toStdString();
    }
}

TEST_F(GobCommand, ExtractOfOneEntryToStandardOutputWritesItsBytes) {
    const testing::CliRun result = run({"gob", "extract", "LEVEL.GOB", "secbase.pal", "-o", "-"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const GobArchive archive = LevelArchive();
    // Compared as raw bytes, since palette data decoded as text would not survive unchanged.
    EXPECT_EQ(result.outBytes, archive.entries[archive.find("SECBASE.PAL")].bytes);
    // One entry only: two, or all, would run together on the stream.
    for (const QStringList& names : {QStringList{}, QStringList{"SECBASE.PAL", "WALL.BM"}}) {
        const testing::CliRun refused =
            run(QStringList{"gob", "extract", "LEVEL.GOB"} + names + QStringList{"-o", "-"});
        // Asking for the wrong number of entries is a usage error, so it exits with 2, and nothing
        // may have reached the stream before the refusal.
        EXPECT_EQ(refused.exitCode, 2) << names.join(' ').toStdString();
        EXPECT_TRUE(refused.outBytes.isEmpty());
        EXPECT_TRUE(refused.err.contains("one entry")) << refused.err.toStdString();
    }
}

TEST_F(GobCommand, ExtractReplacesAnOrdinaryFileAlreadyThere) {
    writeBytes("out/WALL.BM", "old");
    // The name is given in lower case, but the file to replace is found under the entry's own
    // spelling, WALL.BM.
    ASSERT_EQ(run({"gob", "extract", "LEVEL.GOB", "wall.bm", "-o", "out"}).exitCode, 0);
    EXPECT_EQ(readBytes("out/WALL.BM"), LevelArchive().entries[3].bytes);
}

TEST_F(GobCommand, ExtractOfANameNotInTheArchiveNamesItAndWritesNothing) {
    // SECBASE.PAL exists and is named first, so the empty folder below proves that all names are
    // looked up before the first file is written.
    const testing::CliRun result =
        run({"gob", "extract", "LEVEL.GOB", "SECBASE.PAL", "NOPE.PAL", "-o", "out"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("tintory-cli gob: ") && result.err.contains("\"NOPE.PAL\""))
        << result.err.toStdString();
    EXPECT_TRUE(extracted().isEmpty()) << extracted().join(' ').toStdString();
}

TEST_F(GobCommand, EntryNamesThatAreNotPlainFileNamesAreNeverWritten) {
    const struct {
        const char* name;
        const char* shown; // as the message names it
    } hostile[] = {
        {"../EVIL.PAL", "../EVIL.PAL"},
        {"SUB/EVIL.PAL", "SUB/EVIL.PAL"},
        {"/dev/fd/9/EP", "/dev/fd/9/EP"}, // absolute: leads into the test's folder
        {"..\\EVIL.PAL", "..\\EVIL.PAL"},
        {"C:EVIL.PAL", "C:EVIL.PAL"},
        {"..", ".."},
        {".", "."},
        {"EVIL\x01.PAL", "EVIL\\x01.PAL"},
        {"EVIL\n.PAL", "EVIL\\x0a.PAL"},
        {"", ""},
    };
    // Makes /dev/fd/9 lead to the test's folder. That path is 12 characters long with its file
    // name and so fits in an entry's name, as the folder's own full path hardly would. It has to
    // be open before the program is run.
    openFolderAsDescriptor9();
    for (const auto& [name, shownName] : hostile) {
        GobArchive archive = LevelArchive();
        // Placed third, with good entries on both sides: a check made only when an entry's turn
        // comes would already have written SECBASE.PAL and SECBASE.CMP.
        archive.entries.insert(2, GobEntry{QString::fromLatin1(name), "hostile"});
        writeBytes("LEVEL.GOB", GobArchiveBytes(archive));
        const QStringList before = files();
        const QString shown = QString("\"%1\"").arg(shownName);
        // One run extracts everything; the other asks for the hostile entry by name, after a good
        // one.
        QList<QStringList> runs = {{"gob", "extract", "LEVEL.GOB", "-o", "out"}};
        // An empty NAME on the command line is a usage error with status 2, so the empty entry
        // name is tried only in the run that extracts everything.
        if (*name != '\0')
            runs.append({"gob", "extract", "LEVEL.GOB", "WALL.BM", name, "-o", "out"});
        for (const QStringList& arguments : runs) {
            const testing::CliRun result = run(arguments);
            const std::string what = arguments.join(' ').toStdString();
            EXPECT_EQ(result.exitCode, 1) << what;
            EXPECT_TRUE(result.err.contains(shown)) << what << "\n" << result.err.toStdString();
            EXPECT_TRUE(extracted().isEmpty()) << what;
            // Catches a file written beside "out", as ../EVIL.PAL would be. The list was taken
            // after LEVEL.GOB was rewritten for this case.
            EXPECT_EQ(files(), before) << what;
            // A folder made on the way to SUB/EVIL.PAL would count as written too, even with no
            // file in it.
            EXPECT_FALSE(QFileInfo::exists(file("SUB"))) << what;
        }
    }
}

TEST_F(GobCommand, TwoEntriesForOneFileAreRefused) {
    GobArchive archive = LevelArchive();
    // Differs from SECBASE.PAL only in case. Names are matched without regard to case, so the two
    // count as one file, and the message names the later entry in its own spelling.
    archive.entries.append(GobEntry{"secbase.pal", "second"});
    writeBytes("LEVEL.GOB", GobArchiveBytes(archive));
    const testing::CliRun result = run({"gob", "extract", "LEVEL.GOB", "-o", "out"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("\"secbase.pal\"")) << result.err.toStdString();
    EXPECT_TRUE(extracted().isEmpty());
}

TEST_F(GobCommand, ALinkOrAFolderInTheFolderIsNeverWrittenThrough) {
    writeBytes("VICTIM", "keep");
    const struct {
        const char* what;
        // Puts the obstacle at out/WALL.BM and tells whether that worked. Link targets are
        // relative to the link's folder, so ../VICTIM is the file beside "out".
        std::function<bool()> plant;
    } cases[] = {
        {"a link to a file outside", [&] { return QFile::link("../VICTIM", file("out/WALL.BM")); }},
        {"a link to no file yet", [&] { return QFile::link("../CREATED", file("out/WALL.BM")); }},
        {"a folder", [&] { return QDir(file("out")).mkdir("WALL.BM"); }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.plant()) << c.what;
        const testing::CliRun result = run({"gob", "extract", "LEVEL.GOB", "-o", "out"});
        EXPECT_EQ(result.exitCode, 1) << c.what;
        EXPECT_TRUE(result.err.contains("\"WALL.BM\"")) << c.what << result.err.toStdString();
        // WALL.BM is the last entry of the archive, so finding nothing else here shows that the
        // three entries before it were not written either.
        EXPECT_EQ(extracted(), QStringList{"WALL.BM"}) << c.what;
        EXPECT_EQ(readBytes("VICTIM"), "keep") << c.what;
        // Opening a link to a missing file for writing would create its target, so this must still
        // be absent.
        EXPECT_FALSE(exists("CREATED")) << c.what;
        // One of these two calls does the work and the other fails without harm: remove() takes
        // away a link itself, not its target, and rmdir() an empty folder.
        QFile::remove(file("out/WALL.BM"));
        QDir(file("out")).rmdir("WALL.BM");
    }
}

TEST_F(GobCommand, PutReplacesInPlaceOrAppendsAndKeepsEveryOtherEntry) {
    // The lower-case file has to replace SECBASE.CMP and not become a second entry beside it.
    writeBytes("secbase.cmp", "new colour map");
    ASSERT_TRUE(QDir(file("")).mkdir("more"));
    writeBytes("more/NEW.BM", PseudoRandomBytes(40, 9));
    const testing::CliRun result = run({"gob", "put", "LEVEL.GOB", "secbase.cmp", "more/NEW.BM"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The expected archive is built in full and compared byte for byte, so a moved entry, a
    // changed name or a lost byte elsewhere all fail. The folder "more" is not part of the new
    // entry's name.
    GobArchive expected = LevelArchive();
    expected.entries[1].bytes = "new colour map"; // keeps its place and its name
    expected.entries.append(GobEntry{"NEW.BM", PseudoRandomBytes(40, 9)});
    EXPECT_EQ(readBytes("LEVEL.GOB"), GobArchiveBytes(expected));
}

TEST_F(GobCommand, PutThatCannotBeDoneLeavesTheArchiveAsItWas) {
    // Sixteen characters, too long for the name of an entry.
    writeBytes("LONGERTHAN12.PAL", "x");
    writeBytes("A.PAL", "a");
    ASSERT_TRUE(QDir(file("")).mkdir("other"));
    writeBytes("other/a.pal", "b");
    const struct {
        QStringList files;
        int exitCode;
        const char* named;
    } cases[] = {
        {{"A.PAL", "LONGERTHAN12.PAL"}, 1, "LONGERTHAN12.PAL"},
        {{"A.PAL", "MISSING.PAL"}, 1, "MISSING.PAL"},
        {{"A.PAL", "other/a.pal"}, 2, "other/a.pal"},
    };
    // Taken once, as no case may change the archive. Each case starts with A.PAL, which could be
    // put on its own, so a put that stored files one by one would show up as a difference. The
    // last case names one entry twice, A.PAL and a.pal, and is a usage error with status 2.
    const QByteArray before = readBytes("LEVEL.GOB");
    for (const auto& c : cases) {
        expectFailure(QStringList{"gob", "put", "LEVEL.GOB"} + c.files, c.exitCode, c.named);
        EXPECT_EQ(readBytes("LEVEL.GOB"), before) << c.named;
    }
}

TEST_F(GobCommand, PutNamesEachEntryAfterTheNameOfItsOperand) {
    // Z:TEXT.MSG is the entry TEXT.MSG of the archive Z; where Z is no
    // archive it is a loose file whose name no entry can have.
    writeBytes("Z", GobArchiveBytes({{{"TEXT.MSG", "from Z"}}}));
    ASSERT_EQ(run({"gob", "put", "LEVEL.GOB", "Z:TEXT.MSG"}).exitCode, 0);
    const GobArchive after = archiveRead();
    // Must stop the test when it fails: archiveRead() may return an empty archive, and index 4 is
    // used next.
    ASSERT_EQ(after.entries.size(), 5);
    EXPECT_EQ(after.entries[4].name, "TEXT.MSG");
    EXPECT_EQ(after.entries[4].bytes, "from Z");

    // There is no archive Y, so the operand is read as this loose file, whose name would bring a
    // colon into the archive.
    writeBytes("Y:TEXT.MSG", "loose");
    const QByteArray before = readBytes("LEVEL.GOB");
    expectFailure({"gob", "put", "LEVEL.GOB", "Y:TEXT.MSG"}, 1, "colon");
    EXPECT_EQ(readBytes("LEVEL.GOB"), before);
    // Extract refuses a whole archive for one name such as C:EVIL.PAL, so this would fail if the
    // colon had been stored.
    ASSERT_EQ(run({"gob", "extract", "LEVEL.GOB", "-o", "out"}).exitCode, 0);
}

TEST_F(GobCommand, TwoPutsAtOnceKeepBothEntries) {
    ASSERT_TRUE(QDir(file("")).mkpath("a") && QDir(file("")).mkpath("b"));
    writeBytes("a/X1.PAL", PseudoRandomBytes(768, 7));
    writeBytes("b/Y1.PAL", PseudoRandomBytes(768, 8));
    // Whether the two programs overlap is a matter of timing, so one round could pass by luck.
    for (int round = 0; round < 12; ++round) {
        // Each round starts again from four entries, which is what makes 4 + 2 = 6 the right count
        // below.
        writeBytes("LEVEL.GOB", GobArchiveBytes(LevelArchive()));
        QProcess first;
        QProcess second;
        for (QProcess* process : {&first, &second})
            process->setWorkingDirectory(file(""));
        // Started directly, because run() returns only with a finished result and the two puts
        // would then follow each other.
        first.start(TINTORY_CLI_PATH, {"gob", "put", "LEVEL.GOB", "a/X1.PAL"});
        second.start(TINTORY_CLI_PATH, {"gob", "put", "LEVEL.GOB", "b/Y1.PAL"});
        for (QProcess* process : {&first, &second}) {
            ASSERT_TRUE(process->waitForFinished(60000));
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        }
        const GobArchive after = archiveRead();
        // If both programs read the four entries before either wrote, the later write would drop
        // the other's entry and leave 5.
        EXPECT_EQ(after.entries.size(), 6) << "round " << round;
        EXPECT_GE(after.find("X1.PAL"), 0) << "round " << round;
        EXPECT_GE(after.find("Y1.PAL"), 0) << "round " << round;
    }
}

TEST_F(GobCommand, ExtractNeverReplacesItsOwnArchive) {
    GobArchive archive = LevelArchive();
    archive.entries.append(GobEntry{"LEVEL.GOB", "an entry named like its archive"});
    writeBytes("LEVEL.GOB", GobArchiveBytes(archive));
    // A link to the test's folder itself: here/LEVEL.GOB is the archive under another path, so
    // comparing paths as text would not recognise it.
    ASSERT_TRUE(QFile::link(file(""), file("here")));
    const QByteArray before = readBytes("LEVEL.GOB");
    for (const char* folder : {".", "here"}) {
        expectFailure({"gob", "extract", "LEVEL.GOB", "-o", folder}, 1, "the archive itself");
        EXPECT_EQ(readBytes("LEVEL.GOB"), before) << folder;
        EXPECT_TRUE(extracted().isEmpty()) << folder;
    }
}

TEST_F(GobCommand, AFolderNamedLikeAnEntryIsAFolder) {
    // -o 'A.GOB:d' is the folder of that name, never the entry d of A.GOB.
    writeBytes("A.GOB", GobArchiveBytes({{{"KEEP.TXT", "kept"}}}));
    // A.GOB is a real archive in the same folder, so both readings of the argument are possible
    // and the test shows which one is taken.
    ASSERT_TRUE(QDir(file("")).mkdir("A.GOB:d"));
    const QByteArray before = readBytes("A.GOB");
    const testing::CliRun result = run({"gob", "extract", "LEVEL.GOB", "WALL.BM", "-o", "A.GOB:d"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(readBytes("A.GOB:d/WALL.BM"), LevelArchive().entries[3].bytes);
    // Had the argument been taken as an entry, this archive would have been changed.
    EXPECT_EQ(readBytes("A.GOB"), before);
}

TEST_F(GobCommand, BadArgumentsAreUsageErrors) {
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{"gob"}, "no subcommand"},
        {{"gob", "unpack", "LEVEL.GOB"}, "unknown subcommand 'unpack'"},
        {{"gob", "list"}, "missing arguments"},
        {{"gob", "list", "LEVEL.GOB", "MORE"}, "unexpected argument 'MORE'"},
        {{"gob", "extract", "LEVEL.GOB"}, "-o FOLDER is required"},
        {{"gob", "extract", "LEVEL.GOB", "", "-o", "out"}, "NAME is an empty name"},
        {{"gob", "put", "LEVEL.GOB"}, "missing arguments"},
    };
    // LEVEL.GOB can be read and "out" exists, so where a case names them the refusal can come only
    // from the arguments.
    for (const auto& c : cases) {
        expectRefused(c.arguments, c.named);
        EXPECT_TRUE(extracted().isEmpty());
    }
}

TEST_F(GobCommand, HelpShowsTheSubcommandsAndTheirArguments) {
    const struct {
        QStringList arguments;
        const char* shown;
    } cases[] = {
        {{"--help"}, "gob "},
        {{"gob", "--help"}, "extract"},
        {{"gob", "list", "--help"}, "tintory-cli gob list [options] ARCHIVE"},
        {{"gob", "extract", "--help"}, "tintory-cli gob extract [options] ARCHIVE [NAME...]"},
        {{"gob", "put", "--help"}, "tintory-cli gob put [options] ARCHIVE FILE..."},
    };
    for (const auto& c : cases) {
        // The usage lines tell optional from required: [NAME...] may be left out to extract
        // everything, while FILE... needs at least one, or put is refused for missing arguments.
        const testing::CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << c.shown;
        EXPECT_TRUE(result.out.contains(c.shown)) << result.out.toStdString();
    }
}

TEST_F(GobCommand, FilesThatCannotBeReadOrWrittenIntoAreFileErrors) {
    writeBytes("NOT.GOB", "plain text, no archive");
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{"gob", "list", "NOT.GOB"}, "NOT.GOB"},
        {{"gob", "list", "MISSING.GOB"}, "MISSING.GOB"},
        {{"gob", "extract", "LEVEL.GOB", "-o", "nowhere"}, "nowhere"},
        {{"gob", "extract", "LEVEL.GOB", "-o", "NOT.GOB"}, "NOT.GOB"},
        {{"gob", "put", "NOT.GOB", "LEVEL.GOB"}, "NOT.GOB"},
    };
    // These command lines are well formed, so the status is 1 and not 2. A missing target folder
    // is not created, and an ordinary file is not accepted in its place.
    for (const auto& c : cases) {
        // The first check is for the command's prefix, the one below for the path, so the message
        // has to carry both.
        const testing::CliRun result = expectFailure(c.arguments, 1, "tintory-cli gob: ");
        EXPECT_TRUE(result.err.contains(c.named)) << result.err.toStdString();
    }
}

} // namespace
} // namespace tintory
