// A pair's save stopped as a kill would stop it, at every step of its commit:
// the next read of either file settles the pair whole, old or new, and says
// so; the next save leaves nothing of ours beside the files. A sync that fails
// commits neither file.
#include "document/formats/PairJournal.h"
#include "document/DocumentTestSupport.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/FileSystemCalls.h"
#include "document/model/DocumentState.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace tintory {
namespace {

using testing::CountingBytes;

const QByteArray kOldPalette = CountingBytes(kPaletteFileSize, 1);
const QByteArray kOldColorMap = CountingBytes(kColorMapFileSize, 2);

int stopAtStep = 0;

void StopLikeAKill(int step) {
    if (step == stopAtStep)
        ::_exit(0);
}

class PairJournal : public testing::TemporaryWorkingFolder {
protected:
    // A document whose tables differ from the old files at every byte.
    GlobalModule newPair(const QString& palette, const QString& colorMap) {
        GlobalModule state;
        ResetDocument(state);
        for (int c = 0; c < kPaletteSize; ++c) {
            state.Palette(c, 0) = 4 * ((c + 7) % 64);
            for (int l = 0; l < kLightCount; ++l)
                state.ColorMap(l, c) = int16_t((c + l + 100) % 256);
        }
        const SplitResult p = SplitPath(file(palette));
        const SplitResult c = SplitPath(file(colorMap));
        state.PaletteFolder = p.folder;
        state.PaletteFileName = p.fileName;
        state.ColorMapFolder = c.folder;
        state.ColorMapFileName = c.fileName;
        return state;
    }

    // Runs the save in a child process that ends at `step` of the commit
    // without a word, as a kill would; true when it ended there.
    bool saveStoppedAt(int step, const GlobalModule& state) {
        const pid_t child = ::fork();
        if (child == 0) {
            stopAtStep = step;
            SetPairCommitStepHook(StopLikeAKill);
            SaveDocument(state);
            ::_exit(1); // the commit never reached the step
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    QStringList names(const QString& folder = ".") const {
        return QDir(file(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

TEST_F(PairJournal, APairSaveStoppedAtAnyStepIsWholeAtTheNextRead) {
    const struct {
        const char* palette;
        const char* colorMap;
        bool readColorMapAlone; // the read that finds the record
    } pairs[] = {
        {"A.PAL", "A.CMP", false},
        {"A.PAL", "A.CMP", true},
        // Other stems in other folders: the colour map's own record is found.
        {"A.PAL", "sub/OTHER.CMP", true},
    };
    QDir().mkdir("sub");
    for (const auto& pair : pairs) {
        for (int step = 1; step <= kPairCommitSteps; ++step) {
            const std::string where = std::string(pair.colorMap) + " at step " +
                                      std::to_string(step) +
                                      (pair.readColorMapAlone ? ", colour map read" : "");
            for (const QString folder : {".", "sub"})
                for (const QString& name : names(folder))
                    QFile::remove(file(folder + "/" + name));
            writeBytes(file(pair.palette), kOldPalette);
            writeBytes(file(pair.colorMap), kOldColorMap);
            const GlobalModule saved = newPair(pair.palette, pair.colorMap);
            ASSERT_TRUE(saveStoppedAt(step, saved)) << where;
            TakePairCommitNotices();

            if (pair.readColorMapAlone) {
                EXPECT_TRUE(ReadColorMapFile(file(pair.colorMap)).colorMap) << where;
            } else {
                GlobalModule opened;
                ResetDocument(opened);
                EXPECT_FALSE(LoadDocument(opened, saved.PaletteFolder, saved.PaletteFileName,
                                          saved.ColorMapFolder, saved.ColorMapFileName))
                    << where;
            }
            // Step 1 is before the commit point (one record of two): undone.
            // From step 2 on, the pair is the new one.
            const bool isNew = step >= 2;
            const QByteArray palette = readBytes(file(pair.palette));
            const QByteArray colorMap = readBytes(file(pair.colorMap));
            EXPECT_EQ(palette == kOldPalette, !isNew) << where;
            EXPECT_EQ(colorMap == kOldColorMap, !isNew) << where;
            if (isNew) {
                EXPECT_EQ(*PaletteFromBytes(palette), saved.Palette) << where;
                EXPECT_EQ(*ColorMapFromBytes(colorMap).colorMap, saved.ColorMap) << where;
            }
            // One line, naming both files, when there was something to settle.
            // From step 4 on, both files were already in place; at step 1 the
            // colour map had no record yet, and the pair is the old one as it
            // stands (the palette's record goes with the next save).
            const QStringList notices = TakePairCommitNotices();
            if (step < 4 && !(step == 1 && pair.readColorMapAlone)) {
                ASSERT_EQ(notices.size(), 1) << where;
                EXPECT_TRUE(notices[0].contains(file(pair.palette))) << notices[0].toStdString();
                EXPECT_TRUE(notices[0].contains(file(pair.colorMap))) << notices[0].toStdString();
                EXPECT_TRUE(notices[0].contains(isNew ? "finished" : "undone"))
                    << notices[0].toStdString();
            } else {
                EXPECT_TRUE(notices.isEmpty()) << where;
            }
            // The next save to the same names leaves only the two files.
            EXPECT_TRUE(SaveDocument(saved).ok()) << where;
            const QString colorMapName = SplitPath(file(pair.colorMap)).fileName;
            if (QString(pair.colorMap).startsWith("sub/")) {
                EXPECT_EQ(names(), QStringList{"A.PAL"}) << where;
                EXPECT_EQ(names("sub"), QStringList{colorMapName}) << where;
            } else {
                EXPECT_EQ(names(), QStringList({"A.CMP", "A.PAL"})) << where;
            }
        }
    }
}

TEST_F(PairJournal, FilesKilledWritesLeftAreRemovedByTheNextWriteToTheName) {
    // A process that has ended, and one that still runs (and may be writing).
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const QString left = QString(".A.PAL.tintory-%1-x1").arg(ended);
    const QString running = QString(".A.PAL.tintory-%1-x2").arg(::getppid());
    writeBytes(file("A.PAL"), kOldPalette);
    writeBytes(file(left), "left");
    writeBytes(file(running), "running");
    writeBytes(file(".A.PAL.tintory-notes"), "not ours"); // no process number: not ours
    ASSERT_FALSE(WritePaletteFile(file("A.PAL"), Palette{}));
    EXPECT_EQ(names(), QStringList({running, ".A.PAL.tintory-notes", "A.PAL"}));
}

int failingSyncAt = 0;
int syncsSeen = 0;

int FailingSync(int descriptor) {
    if (++syncsSeen == failingSyncAt) {
        errno = EIO;
        return -1;
    }
    return ::fsync(descriptor);
}

// An error that shows only when the file is synced (a network disk, a full
// quota) must stop the pair before either file is replaced.
TEST_F(PairJournal, ASyncThatFailsCommitsNeitherFile) {
    FileSystemCalls& calls = ActiveFileSystemCalls();
    const auto realSync = calls.syncFile;
    for (int failing : {1, 2}) { // the palette's sync, the colour map's
        writeBytes(file("A.PAL"), kOldPalette);
        writeBytes(file("A.CMP"), kOldColorMap);
        failingSyncAt = failing;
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

} // namespace
} // namespace tintory
