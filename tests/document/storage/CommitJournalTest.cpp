// Commits of several files stopped as a kill would stop them, at every step:
// the next reads settle them whole, old or new, and say so. Records that do
// not prove themselves are left alone, whatever they name. Readers wait for a
// writer that runs, and two writers queue. A sync that fails commits nothing.
#include "document/storage/CommitJournal.h"
#include "document/DocumentTestSupport.h"
#include "document/archive/ArchiveLock.h"
#include "document/archive/NamedFiles.h"
#include "document/formats/DocumentFiles.h"
#include "document/model/DocumentState.h"
#include "document/storage/CommitRecord.h"
#include "document/storage/FileBytes.h"
#include "document/storage/FileSystemCalls.h"
#include "support/EndedProcess.h"
#include "support/FileSystemTraps.h"

#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintory {
namespace {

using testing::CountingBytes;

// The old files have the exact sizes of a real palette and colour map, because the tests load them
// again after a commit is undone or refused, and a file of another size could fail for a reason of
// its own.
const QByteArray kOldPalette = CountingBytes(kPaletteFileSize, 1);
const QByteArray kOldColorMap = CountingBytes(kColorMapFileSize, 2);

// Set in a child after the fork, so the test process keeps 0. The steps the tests ask for start at
// 1.
int stopAtStep = 0;

// Leaves by _exit, which runs no destructors and no exit handlers, so prepared files and records
// stay on disk as a kill would leave them. Status 0 is the sign to stoppedAt that the step was
// reached.
void StopLikeAKill(int step) {
    if (step == stopAtStep)
        ::_exit(0);
}

// Stops the commit at `stopAtStep` until the parent closes the pipe.
int pauseReadEnd = -1;
void PauseUntilReleased(int step) {
    if (step == stopAtStep) {
        // The read blocks while some process holds the write end open and returns 0 once the last
        // one closes it. No byte is ever sent, so the result does not matter.
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(pauseReadEnd, &byte, 1);
    }
}

// A document whose palette entry 0 and colour map cell (0, 0) carry `mark`,
// so that a pair read back tells which save each file is from.
GlobalModule MarkedPair(const QString& palettePath, const QString& colorMapPath, int mark) {
    // The plain pattern is filled in first and the mark written over it, so the order matters. The
    // mark is kept in base 64 in the palette and in base 256 in the colour map: 150 becomes 4 * 22
    // = 88 and 4 * 2 = 8 in the palette, and 150 and 0 in the colour map. MarkOfPair reverses
    // this; marks from 0 to 4095 come back unchanged from both.
    GlobalModule state;
    ResetDocument(state);
    for (int c = 0; c < kPaletteSize; ++c) {
        // Values are multiples of 4 from 0 to 252, and the colour map cells below stay within 0 to
        // 255. The tests compare loaded tables with these for equality, so a value that changed in
        // the file format would break them.
        state.Palette(c, 0) = 4 * ((c + 7) % 64);
        for (int l = 0; l < kLightCount; ++l)
            state.ColorMap(l, c) = int16_t((c + l + 100) % 256);
    }
    state.Palette(0, 1) = int16_t(4 * (mark % 64));
    state.Palette(0, 2) = int16_t(4 * (mark / 64 % 64));
    state.ColorMap(0, 0) = int16_t(mark % 256);
    state.ColorMap(0, 1) = int16_t(mark / 256 % 256);
    const SplitResult p = SplitPath(palettePath);
    const SplitResult c = SplitPath(colorMapPath);
    state.PaletteFolder = p.folder;
    state.PaletteFileName = p.fileName;
    state.ColorMapFolder = c.folder;
    state.ColorMapFileName = c.fileName;
    return state;
}

// Keeps the process-wide state of commits apart between tests: the pending notices, the lock wait
// and the step hook. Tests may change the wait and the hook freely, since TearDown puts them back
// even after a failed assertion.
class CommitJournal : public testing::TemporaryWorkingFolder {
protected:
    void SetUp() override {
        TemporaryWorkingFolder::SetUp();
        // Throws away notices an earlier test left unread, as the tests here count the ones they
        // cause.
        TakeCommitNotices();
        wait_ = ArchiveLockWait();
    }
    void TearDown() override {
        // Both settings outlive the fixture object, so they are put back before the next test can
        // commit or read with them.
        SetArchiveLockWait(wait_);
        SetCommitStepHook(nullptr);
        TemporaryWorkingFolder::TearDown();
    }

    GlobalModule newPair(const QString& palette, const QString& colorMap, int mark = 9) {
        return MarkedPair(file(palette), file(colorMap), mark);
    }

    // Runs `work` in a child process that ends at `step` of its commit without
    // a word, as a kill would; true when it ended there.
    template <typename Work> bool stoppedAt(int step, Work work) {
        // The child works on a copy of the memory: the hook and the step it sets never reach the
        // test process, while what it does to files does. It must leave by _exit, or it would
        // carry on running the remaining tests as a second test process.
        const pid_t child = ::fork();
        if (child == 0) {
            stopAtStep = step;
            SetCommitStepHook(StopLikeAKill);
            work();
            ::_exit(1); // the commit never reached the step
        }
        int status = 0;
        // A failed fork gives -1 and counts as not stopped. WIFEXITED tells a crash by a signal
        // from the wanted exit, and status 1 means that the work returned without reaching the
        // step.
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    // Hidden files are listed because prepared files have names that start with a dot, and System
    // adds FIFOs and dangling links. Folders are not listed, so a folder standing in a file's
    // place does not show up here.
    QStringList names(const QString& folder = ".") const {
        return QDir(file(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    // Creates the folders that are missing and removes the files directly inside them. Subfolders
    // stay, so emptying "." does not empty "sub"; callers name both.
    void emptyFolders(const QStringList& folders) {
        for (const QString& folder : folders) {
            QDir().mkpath(file(folder));
            for (const QString& name : names(folder))
                QFile::remove(file(folder + "/" + name));
        }
    }

private:
    std::chrono::milliseconds wait_{};
};

// Writes the bytes to each file as one commit of this process.
WritesCommitted CommitFiles(const QStringList& paths, const QByteArray& bytes) {
    // The writes are held by pointer, so the addresses handed to the commit stay good while the
    // vector grows. If one file cannot be prepared, the function returns with a count of 0 before
    // anything is committed, and the writes made so far are destroyed on the way out.
    std::vector<std::unique_ptr<PreparedWrite>> writes;
    std::vector<PreparedWrite*> pointers;
    for (const QString& path : paths) {
        writes.push_back(std::make_unique<PreparedWrite>(path));
        if (FileError error = writes.back()->prepare(bytes))
            return {0, error};
        pointers.push_back(writes.back().get());
    }
    return CommitPreparedWrites(pointers);
}

TEST_F(CommitJournal, ACommitStoppedAtAnyStepIsWholeOnceItsFilesAreRead) {
    // A pair in one folder and in two; three files in three folders, as swap
    // --textures writes them.
    const QList<QStringList> commits = {
        {"A.PAL", "A.CMP"},
        {"A.PAL", "sub/OTHER.CMP"},
        {"one/T1.BM", "A.PAL", "two/T2.BM"},
    };
    // Old and new bytes have the same length and differ in content, so a file's state is told by
    // its bytes and not by its size.
    const QByteArray oldBytes = CountingBytes(kPaletteFileSize, 3);
    const QByteArray newBytes = CountingBytes(kPaletteFileSize, 77);
    for (const QStringList& members : commits) {
        const int count = int(members.size());
        // The first `count` steps make the records and the renames follow. For a pair, a stop at
        // step 1 is undone, at steps 2 and 3 it is finished, and from step 4 on there is nothing
        // left to report. For three files the bounds are 3 and 6.
        for (int step = 1; step <= CommitSteps(count); ++step) {
            const std::string where =
                members.join(" ").toStdString() + " at step " + std::to_string(step);
            // The previous round may have left files under these names, so the folders are emptied
            // before the old bytes are written again.
            emptyFolders({".", "sub", "one", "two"});
            QStringList paths;
            for (const QString& member : members) {
                paths << file(member);
                writeBytes(paths.back(), oldBytes);
            }
            ASSERT_TRUE(stoppedAt(step, [&] { CommitFiles(paths, newBytes); })) << where;

            // Each file read once: the first read that finds a record settles
            // the commit for all.
            for (const QString& path : paths) {
                QString error;
                ASSERT_TRUE(ReadOrdinaryFilePrefix(path, 0, 1 << 20, error)) << where;
            }
            // Until every record is there the commit had not begun; from then
            // on every file is new.
            const bool isNew = step >= count;
            for (const QString& path : paths)
                EXPECT_EQ(readBytes(path), isNew ? newBytes : oldBytes)
                    << where << " " << path.toStdString();
            // No record is left anywhere, and the next write leaves only the
            // files themselves.
            const QStringList notices = TakeCommitNotices();
            // After 2 * count steps all files are in place, so the reads have nothing to tell.
            // Before that the whole commit gives one notice, however many files are read, because
            // the first read settles it for the others.
            const bool somethingToSettle = step < 2 * count;
            EXPECT_EQ(notices.size(), somethingToSettle ? 1 : 0)
                << where << notices.join("|").toStdString();
            // The count was checked with EXPECT, which goes on after a failure, so the list may be
            // empty here and must not be indexed blindly.
            if (!notices.isEmpty())
                EXPECT_TRUE(notices[0].contains(isNew ? "finished" : "undone"))
                    << notices[0].toStdString();
            for (const QString& path : paths)
                EXPECT_FALSE(QFile::exists(CommitRecordPath(path))) << where;
            // Writing the same files again must work after the settling, and must also clear away
            // prepared files that the stopped child left behind.
            ASSERT_FALSE(CommitFiles(paths, newBytes).error) << where;
            // Groups the members by folder so that each folder's full listing can be compared. A
            // plain "A.PAL" has the path ".", which is what names() takes for the working folder.
            // A stray record or prepared file makes the lists differ.
            std::map<QString, QStringList> expected;
            for (const QString& member : members)
                expected[QFileInfo(member).path()] << QFileInfo(member).fileName();
            for (auto& [folder, files] : expected) {
                files.sort();
                EXPECT_EQ(names(folder), files) << where;
            }
        }
    }
}

// Goes through the real save and load of a document rather than through single reads. Palette and
// colour map must agree on being old or new at every step; a new palette beside an old colour map
// would fail one of the checks.
TEST_F(CommitJournal, APairLoadedAfterAStoppedSaveIsOneSavesPair) {
    for (int step = 1; step <= CommitSteps(2); ++step) {
        emptyFolders({"."});
        writeBytes(file("A.PAL"), kOldPalette);
        writeBytes(file("A.CMP"), kOldColorMap);
        const GlobalModule saved = newPair("A.PAL", "A.CMP");
        ASSERT_TRUE(stoppedAt(step, [&] { SaveDocument(saved); })) << step;
        GlobalModule opened;
        ResetDocument(opened);
        // The result is an optional error, so false means that the pair was loaded. The load is
        // also what settles the stopped commit.
        ASSERT_FALSE(LoadDocument(opened, saved.PaletteFolder, saved.PaletteFileName,
                                  saved.ColorMapFolder, saved.ColorMapFileName));
        // With two files, the second record is the point of no return: step 1 gives the old pair
        // back, step 2 and later give the new one.
        const bool isNew = step >= 2;
        EXPECT_EQ(opened.Palette == saved.Palette, isNew) << step;
        EXPECT_EQ(opened.ColorMap == saved.ColorMap, isNew) << step;
        // Checks the file itself as well as the loaded document, so the settling has to have
        // reached the disk.
        EXPECT_EQ(readBytes(file("A.PAL")) == kOldPalette, !isNew) << step;
    }
}

// A record beside the file read, as an attacker or a stray copy puts it there.
struct Forgery {
    // Shown with every failed check of the case, since all cases run through the same loop.
    const char* name;
    // Makes the record (and whatever else) beside mod/SECBASE.PAL; the other
    // folder "victim" holds files nothing may touch.
    std::function<void(const QString& mod, const QString& victim)> plant;
};

class ForgedRecords : public CommitJournal {
protected:
    // Fresh folders for each case: a line said once a run is said again for
    // another file.
    int round = 0;
    // These paths follow `round`, so they name other folders once it is raised. A path kept from
    // before the increment belongs to the earlier case.
    QString mod() const { return file(QString("mod%1").arg(round)); }
    QString victim() const { return file(QString("victim%1").arg(round)); }
    QString pal() const { return mod() + "/SECBASE.PAL"; }
    QString cmp() const { return mod() + "/SECBASE.CMP"; }
    static void put(const QString& path, const QByteArray& bytes) { writeBytes(path, bytes); }
    // Uses the program's own writer for records, so the form is right and a case differs from a
    // real record just where it means to. The writer defaults to process 1.
    static QByteArray recordOf(const QList<CommitMember>& members, qint64 writer = 1) {
        CommitRecord record;
        record.writer = writer;
        record.members = members;
        return CommitRecordBytes(record);
    }
    // Builds a prepared name for a target in the target's own folder, with the writer's number in
    // it, such as .SECBASE.PAL.tintory-1-abc. The number matches the default writer of recordOf,
    // so that a mismatch between them is not what gets a record refused.
    static QString preparedOf(const QString& target, qint64 writer = 1) {
        return PreparedNamePrefix(target) + QString::number(writer) + "-abc";
    }
};

// Each case plants its files, then reads both files of the pair. The reads must succeed with the
// old bytes, both folders must keep the same names, and the notice must come once. A refused
// record therefore neither blocks the reader nor gets cleaned up.
TEST_F(ForgedRecords, ARecordThatDoesNotProveItselfIsLeftAloneAndSaid) {
    // Process 1 never runs Tintory and is never gone; the forged records name
    // it and also other ids, all of them dead writers as far as locks tell.
    const QByteArray attacker = QByteArray(kPaletteFileSize, '\x2a');
    const auto victimFile = [](const QString& victim, const char* name) {
        return victim + "/" + name;
    };
    // The lambdas capture by reference and call pal() and cmp() when they are run, after `round`
    // has been raised. They are not run while the table is built, so the paths belong to the case
    // in hand.
    const Forgery forgeries[] = {
        {"names files in another folder",
         [&](const QString&, const QString& victim) {
             // The record lies beside SECBASE.PAL but names two files of the other folder. The
             // prepared file for A.PAL really exists there, so following the record would replace
             // A.PAL.
             const QString a = victimFile(victim, "A.PAL"), b = victimFile(victim, "B.PAL");
             put(preparedOf(a), attacker);
             put(CommitRecordPath(pal()), recordOf({{a, preparedOf(a)}, {b, preparedOf(b)}}));
         }},
        {"its prepared file lies in another folder",
         [&](const QString&, const QString& victim) {
             put(victim + "/.SECBASE.PAL.tintory-1-abc", attacker);
             // The same bytes go beside both targets, as a finished set of records has them. The
             // place of one prepared file is then what sets this record apart.
             const QByteArray bytes = recordOf(
                 {{pal(), victim + "/.SECBASE.PAL.tintory-1-abc"}, {cmp(), preparedOf(cmp())}});
             put(CommitRecordPath(pal()), bytes);
             put(CommitRecordPath(cmp()), bytes);
         }},
        {"its prepared file is no name of ours",
         [&](const QString&, const QString& victim) {
             // If this were followed, A.PAL would be moved out of the other folder onto
             // SECBASE.PAL, which the listing and the byte checks below would show.
             const QByteArray bytes =
                 recordOf({{pal(), victim + "/A.PAL"}, {cmp(), preparedOf(cmp())}});
             put(CommitRecordPath(pal()), bytes);
             put(CommitRecordPath(cmp()), bytes);
         }},
        {"its prepared file is a link to a file elsewhere",
         [&](const QString&, const QString& victim) {
             // Renaming the prepared name would put the link itself in the palette's place, and
             // later reads would lead to the other folder. The isSymLink check below covers this.
             QFile::link(victimFile(victim, "A.PAL"), preparedOf(pal()));
             put(preparedOf(cmp()), attacker);
             const QByteArray bytes =
                 recordOf({{pal(), preparedOf(pal())}, {cmp(), preparedOf(cmp())}});
             put(CommitRecordPath(pal()), bytes);
             put(CommitRecordPath(cmp()), bytes);
         }},
        {"its prepared file is a folder",
         [&](const QString&, const QString&) {
             // The inner folder makes the prepared name a folder that is not empty, so neither a
             // plain remove nor an rmdir can take it away.
             QDir().mkpath(preparedOf(pal()) + "/inside");
             const QByteArray bytes =
                 recordOf({{pal(), preparedOf(pal())}, {cmp(), preparedOf(cmp())}});
             put(CommitRecordPath(pal()), bytes);
             put(CommitRecordPath(cmp()), bytes);
         }},
        {"its prepared file has a second name elsewhere",
         [&](const QString&, const QString& victim) {
             ::link(QFile::encodeName(victimFile(victim, "A.PAL")).constData(),
                    QFile::encodeName(preparedOf(pal())).constData());
             // The prepared file is a hard link, the same file as A.PAL in the other folder. It
             // looks like an ordinary file there, and its link count is what tells it apart.
             const QByteArray bytes =
                 recordOf({{pal(), preparedOf(pal())}, {cmp(), preparedOf(cmp())}});
             put(CommitRecordPath(pal()), bytes);
             put(CommitRecordPath(cmp()), bytes);
         }},
        {"the record is a link to a record elsewhere",
         [&](const QString&, const QString& victim) {
             const QString a = victimFile(victim, "A.PAL"), b = victimFile(victim, "B.PAL");
             // The bytes are a well-formed record, and they are reached through a link at the
             // place where the record is looked for.
             put(victim + "/record", recordOf({{a, preparedOf(a)}, {b, preparedOf(b)}}));
             QFile::link(victim + "/record", CommitRecordPath(pal()));
         }},
        {"the record has a second name",
         [&](const QString&, const QString& victim) {
             put(preparedOf(pal()), attacker);
             const QByteArray bytes =
                 recordOf({{pal(), preparedOf(pal())}, {cmp(), preparedOf(cmp())}});
             // Here the record is an ordinary file with good content, but it has two names, so it
             // can be changed through the one in the other folder.
             put(victim + "/record", bytes);
             ::link(QFile::encodeName(victim + "/record").constData(),
                    QFile::encodeName(CommitRecordPath(pal())).constData());
             put(CommitRecordPath(cmp()), bytes);
         }},
        {"the record is a folder",
         [&](const QString&, const QString&) { QDir().mkpath(CommitRecordPath(pal())); }},
        {"the record is cut short",
         [&](const QString&, const QString&) {
             put(preparedOf(pal()), attacker);
             const QByteArray bytes =
                 recordOf({{pal(), preparedOf(pal())}, {cmp(), preparedOf(cmp())}});
             // The last four bytes are missing from the palette's record while the colour map's is
             // whole. The whole one names both files, yet alone it must not be enough to finish
             // the commit.
             put(CommitRecordPath(pal()), bytes.left(bytes.size() - 4));
             put(CommitRecordPath(cmp()), bytes);
         }},
        {"the record has a line more",
         [&](const QString&, const QString&) {
             put(preparedOf(pal()), attacker);
             const QByteArray bytes =
                 recordOf({{pal(), preparedOf(pal())}, {cmp(), preparedOf(cmp())}});
             // Everything before the added line is valid, so a parser that stopped after the
             // members it expects would accept it.
             put(CommitRecordPath(pal()), bytes + "target /etc/passwd\n");
             put(CommitRecordPath(cmp()), bytes);
         }},
        {"the record is of the old four-line form",
         [&](const QString&, const QString& victim) {
             put(CommitRecordPath(pal()), "Tintory pair commit\n" + QFile::encodeName(pal()) +
                                              "\n" + QFile::encodeName(victim + "/A.PAL") + "\n" +
                                              QFile::encodeName(cmp()) + "\n" +
                                              QFile::encodeName(victim + "/B.PAL") + "\n");
         }},
        {"the record names a target by a path with ..",
         [&](const QString& mod, const QString&) {
             const QString around = mod + "/../victim/A.PAL";
             const QByteArray bytes =
                 recordOf({{pal(), preparedOf(pal())}, {around, preparedOf(around)}});
             put(preparedOf(pal()), attacker);
             put(CommitRecordPath(pal()), bytes);
         }},
    };
    for (const Forgery& forgery : forgeries) {
        // Raised before anything else, as all paths of the case depend on it.
        ++round;
        QDir().mkpath(mod());
        QDir().mkpath(victim());
        writeBytes(pal(), kOldPalette);
        writeBytes(cmp(), kOldColorMap);
        writeBytes(victim() + "/A.PAL", kOldPalette);
        writeBytes(victim() + "/B.PAL", kOldPalette);
        forgery.plant(mod(), victim());
        const QString modName = QFileInfo(mod()).fileName();
        const QString victimName = QFileInfo(victim()).fileName();
        // The listings are taken after planting, so that the planted files belong to the state
        // that has to stay unchanged.
        const QStringList victimBefore = names(victimName);
        const QStringList modBefore = names(modName);
        // Cleared just before the read, so that the notices checked below come from this case.
        TakeCommitNotices();

        const PaletteRead read = ReadPaletteFile(pal());
        ASSERT_TRUE(read.palette) << forgery.name << ": " << read.error.toStdString();
        EXPECT_EQ(*read.palette, *PaletteFromBytes(kOldPalette)) << forgery.name;
        EXPECT_TRUE(ReadColorMapFile(cmp()).colorMap) << forgery.name;
        EXPECT_EQ(readBytes(cmp()), kOldColorMap) << forgery.name;
        EXPECT_EQ(names(victimName), victimBefore) << forgery.name;
        EXPECT_EQ(readBytes(victim() + "/A.PAL"), kOldPalette) << forgery.name;
        EXPECT_EQ(readBytes(victim() + "/B.PAL"), kOldPalette) << forgery.name;
        EXPECT_EQ(names(modName), modBefore) << forgery.name;
        EXPECT_FALSE(QFileInfo(pal()).isSymLink()) << forgery.name;
        const QStringList notices = TakeCommitNotices();
        // An ASSERT, because the next line indexes the list.
        ASSERT_FALSE(notices.isEmpty()) << forgery.name;
        EXPECT_TRUE(notices[0].contains("left alone")) << notices[0].toStdString();
        // Said once a run, not at every read.
        ReadPaletteFile(pal());
        EXPECT_TRUE(TakeCommitNotices().isEmpty()) << forgery.name;
    }
}

// Opening a FIFO to read normally waits for a writer, so a read that opened the record first and
// looked at its kind afterwards could hang. The kind has to be found out without opening it, and
// the palette beside it must still be read.
TEST_F(ForgedRecords, AFifoAsTheRecordIsNeverOpened) {
    QDir().mkpath(mod());
    writeBytes(pal(), kOldPalette);
    testing::WatchedFifo fifo(CommitRecordPath(pal()));
    ASSERT_TRUE(fifo.made());
    EXPECT_TRUE(ReadPaletteFile(pal()).palette);
    EXPECT_FALSE(fifo.opened());
    const QStringList notices = TakeCommitNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains("not an ordinary file")) << notices[0].toStdString();
}

TEST_F(ForgedRecords, ARecordOfAnotherUserIsLeftAlone) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    QDir().mkpath(mod());
    ASSERT_EQ(::chmod(QFile::encodeName(mod()).constData(), 0777), 0);
    writeBytes(pal(), kOldPalette);
    writeBytes(cmp(), kOldColorMap);
    // The prepared palette is in place and the records are well formed and stand beside both
    // targets, so the owner is what remains to refuse them for.
    writeBytes(preparedOf(pal()), QByteArray(kPaletteFileSize, '\x2a'));
    const QByteArray bytes = recordOf({{pal(), preparedOf(pal())}, {cmp(), preparedOf(cmp())}});
    for (const QString& record : {CommitRecordPath(pal()), CommitRecordPath(cmp())}) {
        writeBytes(record, bytes);
        // Done after the bytes are written. The number only has to differ from the superuser's 0;
        // no account with it needs to exist.
        ASSERT_EQ(::chown(QFile::encodeName(record).constData(), 65534, 65534), 0);
    }
    EXPECT_TRUE(ReadPaletteFile(pal()).palette);
    EXPECT_EQ(readBytes(pal()), kOldPalette);
    // The prepared file must stay too: a record that is not accepted gives no right to remove what
    // it names.
    EXPECT_TRUE(QFile::exists(preparedOf(pal())));
    const QStringList notices = TakeCommitNotices();
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices[0].contains("another user")) << notices[0].toStdString();
}

TEST_F(CommitJournal, AReaderWaitsForAWriterThatRunsAndNamesItWhenItWaitsInVain) {
    writeBytes(file("A.PAL"), kOldPalette);
    writeBytes(file("A.CMP"), kOldColorMap);
    const GlobalModule saved = newPair("A.PAL", "A.CMP");
    // The pipe is the writer's brake. The child must close its copy of the write end, or its own
    // open end would keep the read in PauseUntilReleased from ever finishing.
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(release[1]);
        pauseReadEnd = release[0];
        stopAtStep = 3; // both records made, the palette renamed
        // The pausing hook is set after the fork and so holds up the child alone; reads and
        // commits of the test process run on.
        SetCommitStepHook(PauseUntilReleased);
        ::_exit(SaveDocument(saved).ok() ? 0 : 1);
    }
    ::close(release[0]);
    // Wait until the writer's palette record is there and its palette renamed.
    for (int tries = 0; tries < 500 && readBytes(file("A.PAL")) == kOldPalette; ++tries)
        ::usleep(10000);
    ASSERT_NE(readBytes(file("A.PAL")), kOldPalette);

    // Short, so that the vain wait ends soon. The colour map still has its old bytes at this
    // point, but handing them out would pair them with the palette that is already new, so the
    // read has to fail.
    SetArchiveLockWait(std::chrono::milliseconds(200));
    const ColorMapRead inVain = ReadColorMapFile(file("A.CMP"));
    ASSERT_FALSE(inVain.colorMap);
    EXPECT_TRUE(inVain.error.contains(QString("process %1 is saving it").arg(writer)))
        << inVain.error.toStdString();
    // The writer still owns its commit: nothing was settled for it.
    EXPECT_TRUE(QFile::exists(CommitRecordPath(file("A.CMP"))));

    // Raised before the pipe is closed, as the load below may start while the writer is still
    // finishing and needs time to wait for it.
    SetArchiveLockWait(std::chrono::milliseconds(5000));
    ::close(release[1]); // the writer goes on
    GlobalModule opened;
    ResetDocument(opened);
    ASSERT_FALSE(LoadDocument(opened, saved.PaletteFolder, saved.PaletteFileName,
                              saved.ColorMapFolder, saved.ColorMapFileName));
    EXPECT_EQ(opened.ColorMap, saved.ColorMap);
    EXPECT_EQ(opened.Palette, saved.Palette);
    int status = 0;
    // Collects the child, so no zombie is left, and shows that the reader's attempts did not
    // disturb its save.
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The writer finished its own commit, so there was nothing to settle and nothing to say.
    EXPECT_TRUE(TakeCommitNotices().isEmpty());
}

// The mark a saved pair carries in both files, or -1 when they differ.
int MarkOfPair(const QString& palette, const QString& colorMap) {
    GlobalModule opened;
    ResetDocument(opened);
    const SplitResult p = SplitPath(palette);
    const SplitResult c = SplitPath(colorMap);
    // A pair that cannot be loaded gives -2 and records a failure at once. Callers that test for a
    // negative mark count it together with a split pair.
    if (FileError error = LoadDocument(opened, p.folder, p.fileName, c.folder, c.fileName)) {
        ADD_FAILURE() << error->toStdString();
        return -2;
    }
    // Undoes the split made by MarkedPair. For 150 the palette holds 88 and 8: 88 / 4 + 64 * (8 /
    // 4) = 22 + 128 = 150, and the colour map gives 150 + 256 * 0.
    const int paletteMark = opened.Palette(0, 1) / 4 + 64 * (opened.Palette(0, 2) / 4);
    const int colorMapMark = opened.ColorMap(0, 0) + 256 * opened.ColorMap(0, 1);
    return paletteMark == colorMapMark ? colorMapMark : -1;
}

// The marks are 1 to 60 for one writer and 101 to 160 for the other, with 0 for the first pair. No
// two saves share a mark, so a palette and a colour map from different saves cannot look like a
// match.
TEST_F(CommitJournal, ReadersAndTwoWritersOfOnePairEachSeeOneSavesPair) {
    constexpr int kRounds = 60;
    const QString palette = file("A.PAL");
    const QString colorMap = file("A.CMP");
    // Saved before the writers start, so that the first read already finds a pair.
    ASSERT_TRUE(SaveDocument(MarkedPair(palette, colorMap, 0)).ok());
    // Two writers save the pair over and over, each with marks of its own
    // (1.. and 101..); the test reads it meanwhile.
    std::vector<pid_t> writers;
    for (const int base : {1, 101}) {
        const pid_t child = ::fork();
        if (child == 0) {
            int failed = 0;
            for (int round = 0; round < kRounds; ++round) {
                const SaveResult saved = SaveDocument(MarkedPair(palette, colorMap, base + round));
                if (!saved.ok()) {
                    // A failed expectation in a child would not reach the parent's test result, so
                    // the reason goes to stderr and the outcome into the exit status.
                    std::fprintf(stderr, "%s\n", qPrintable(saved.message()));
                    ++failed;
                }
            }
            ::_exit(failed == 0 ? 0 : 1);
        }
        writers.push_back(child);
    }
    int reads = 0;
    int split = 0;
    std::map<pid_t, int> ended; // each writer's exit status once it has ended
    // Ends when both writers have been collected, or after 5000 reads if they are slow; in that
    // case the loop below waits for them.
    while (ended.size() < writers.size() && reads < 5000) {
        split += MarkOfPair(palette, colorMap) < 0;
        ++reads;
        for (const pid_t writer : writers) {
            int status = 0;
            // WNOHANG returns 0 while the writer runs. A child can be collected once, so its
            // status is kept in `ended` and it is not waited for again.
            if (!ended.count(writer) && ::waitpid(writer, &status, WNOHANG) == writer)
                ended[writer] = status;
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        if (!ended.count(writer) && ::waitpid(writer, &status, 0) == writer)
            ended[writer] = status;
        EXPECT_TRUE(WIFEXITED(ended[writer]) && WEXITSTATUS(ended[writer]) == 0)
            << "a save of writer " << writer << " failed";
    }
    EXPECT_EQ(split, 0) << "of " << reads << " reads";
    const int last = MarkOfPair(palette, colorMap);
    // The first pair had mark 0, so a mark of at least 1 shows that the pair left at the end comes
    // from one of the writers.
    EXPECT_GE(last, 1);
    EXPECT_EQ(names(), QStringList({"A.CMP", "A.PAL"}));
    EXPECT_EQ(TakeCommitNotices().join("|").toStdString(), "");
}

int failingSyncAt = 0;
int syncsSeen = 0;

// Counts the syncs from 1 and fails the one numbered failingSyncAt; the others are really carried
// out. With 0 none fails. EIO is what the system's text "Input/output error" in the test below
// comes from.
int FailingSync(int descriptor) {
    if (++syncsSeen == failingSyncAt) {
        errno = EIO;
        return -1;
    }
    return ::fsync(descriptor);
}

// An error that shows only when the file is synced (a network disk, a full
// quota) must stop the pair before either file is replaced: the syncs of the
// two prepared files and of the two records.
TEST_F(CommitJournal, ASyncThatFailsCommitsNeitherFile) {
    FileSystemCalls& calls = ActiveFileSystemCalls();
    // The table of calls is shared by the whole process. The real function is kept and put back
    // right after the save, before the first ASSERT, which would leave the test with the failing
    // one still in place.
    const auto realSync = calls.syncFile;
    for (int failing : {1, 2, 3, 4}) {
        writeBytes(file("A.PAL"), kOldPalette);
        writeBytes(file("A.CMP"), kOldColorMap);
        failingSyncAt = failing;
        // The count has to restart, as it would otherwise go on from the last save and miss the
        // chosen sync.
        syncsSeen = 0;
        calls.syncFile = FailingSync;
        const SaveResult saved = SaveDocument(newPair("A.PAL", "A.CMP"));
        calls.syncFile = realSync;
        ASSERT_FALSE(saved.ok()) << "sync " << failing;
        EXPECT_TRUE(saved.message().contains(file("A.PAL"))) << saved.message().toStdString();
        EXPECT_TRUE(saved.message().contains(file("A.CMP"))) << saved.message().toStdString();
        EXPECT_TRUE(saved.message().contains("Input/output error"))
            << saved.message().toStdString();
        EXPECT_EQ(readBytes(file("A.PAL")), kOldPalette) << "sync " << failing;
        EXPECT_EQ(readBytes(file("A.CMP")), kOldColorMap) << "sync " << failing;
        EXPECT_EQ(names(), QStringList({"A.CMP", "A.PAL"})) << "sync " << failing;
    }
}

TEST_F(CommitJournal, AFirstRenameThatFailsLeavesNoRecordAndTheOldFiles) {
    writeBytes(file("A.CMP"), kOldColorMap);
    PreparedWrite palette(file("A.PAL"));
    PreparedWrite colorMap(file("A.CMP"));
    ASSERT_FALSE(palette.prepare(kOldPalette));
    ASSERT_FALSE(colorMap.prepare(QByteArray(kColorMapFileSize, '\7')));
    // Made after both files are prepared, so the trouble first shows at the rename: a file cannot
    // be renamed over a folder.
    ASSERT_TRUE(QDir().mkpath("A.PAL/inside")); // a folder takes the palette's place
    const SaveResult saved = CommitPair(palette, colorMap);
    ASSERT_TRUE(saved.palette);
    EXPECT_EQ(readBytes(file("A.CMP")), kOldColorMap);
    // Both PreparedWrite objects are still alive here, so the records and prepared files must have
    // been removed by the failed commit and not by the destructors. The folder A.PAL is not
    // listed, as names() shows files only.
    EXPECT_EQ(names(), QStringList{"A.CMP"});
}

// A save puts a new file in the old one's place by renaming, and a new file would get default
// permissions unless the old ones are carried over. The two modes differ, so giving one file's
// mode to both would be noticed.
TEST_F(CommitJournal, ASaveInPlaceKeepsEachFilesPermissions) {
    writeBytes(file("A.PAL"), kOldPalette);
    writeBytes(file("A.CMP"), kOldColorMap);
    ASSERT_EQ(::chmod(QFile::encodeName(file("A.PAL")).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file("A.CMP")).constData(), 0640), 0);
    ASSERT_TRUE(SaveDocument(newPair("A.PAL", "A.CMP")).ok());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file("A.PAL")).constData(), &status), 0);
    // st_mode also holds the kind of file; the mask keeps the permission bits and the set-id and
    // sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(file("A.CMP")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// The process number in the name decides. Files of an ended process and of the writing process
// itself are removed, while the one of the parent, which is still running, stays. A name without a
// number is not touched.
TEST_F(CommitJournal, FilesKilledWritesLeftAreRemovedByTheNextWriteToTheName) {
    // A process that has ended, and one that still runs (and may be writing).
    const pid_t ended = testing::EndedProcessId();
    // Without a real process number the name below would not stand for an ended writer.
    ASSERT_GT(ended, 0);
    const QString left = QString(".A.PAL.tintory-%1-x1").arg(ended);
    const QString own = QString(".A.PAL.tintory-%1-x3").arg(::getpid());
    const QString running = QString(".A.PAL.tintory-%1-x2").arg(::getppid());
    writeBytes(file("A.PAL"), kOldPalette);
    writeBytes(file(left), "left");
    writeBytes(file(own), "own");
    writeBytes(file(running), "running");
    writeBytes(file(".A.PAL.tintory-notes"), "not ours"); // no process number: not ours
    ASSERT_FALSE(WritePaletteFile(file("A.PAL"), Palette{}));
    EXPECT_EQ(names(), QStringList({running, ".A.PAL.tintory-notes", "A.PAL"}));
}

} // namespace
} // namespace tintory
