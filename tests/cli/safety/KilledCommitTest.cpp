// tintory-cli swap --textures over a pair and several textures, killed at
// moments spread over its run: once any of the files is read again, every
// file is old or every file is new, and nothing of the commit is left beside
// them.
#include "cli/CliTestSupport.h"
#include "support/BmFixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <map>
#include <thread>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

class KilledCommit : public testing::CliFixture {
protected:
    static constexpr int kTextures = 6;

    void writeOldFiles() {
        writeBytes("IN.PAL", palette_);
        writeBytes("IN.CMP", colorMap_);
        for (int i = 0; i < kTextures; ++i)
            writeBytes(texture(i),
                       testing::MakeBm({4, 2, {40, 90, 41, 90, 40, 42, 90, uint8_t(43 + i)}}));
    }
    static QString texture(int i) { return QString("T%1.BM").arg(i); }
    QStringList names() const {
        QStringList all{"IN.PAL", "IN.CMP"};
        for (int i = 0; i < kTextures; ++i)
            all << texture(i);
        return all;
    }
    std::map<QString, QByteArray> contents() const {
        std::map<QString, QByteArray> all;
        for (const QString& name : names())
            all[name] = readBytes(name);
        return all;
    }
    QStringList swap() const {
        QStringList arguments{"swap", "IN.PAL", "IN.CMP", "--entries", "40,90", "IN.PAL", "IN.CMP"};
        for (int i = 0; i < kTextures; ++i)
            arguments << "--textures" << texture(i);
        return arguments;
    }

    QByteArray palette_ = PseudoRandomBytes(768, 41);
    QByteArray colorMap_ = PseudoRandomBytes(8320, 42);
};

TEST_F(KilledCommit, SwapWithTexturesKilledAnywhereIsAllOldOrAllNewOnceRead) {
    for (int i = 0; i < 768; ++i)
        palette_[i] = char(uint8_t(palette_[i]) % 64);
    writeOldFiles();
    const auto before = contents();
    ASSERT_EQ(run(swap()).exitCode, 0);
    const auto after = contents();
    for (const QString& name : names())
        ASSERT_NE(before.at(name), after.at(name)) << name.toStdString();
    // How long a whole run takes here, so that kills fall all over it.
    QElapsedTimer timer;
    timer.start();
    writeOldFiles();
    run(swap());
    const qint64 whole = std::max<qint64>(timer.nsecsElapsed() / 1000, 2000); // microseconds

    int oldSeen = 0, newSeen = 0;
    for (int round = 0; round < 60; ++round) {
        writeOldFiles();
        QProcess process;
        process.setWorkingDirectory(file(""));
        process.start(TINTORY_CLI_PATH, swap());
        ASSERT_TRUE(process.waitForStarted());
        // From nothing to twice a whole run: the last rounds end on their own.
        std::this_thread::sleep_for(std::chrono::microseconds(whole * round / 30));
        process.kill(); // SIGKILL, and only to the process while Qt still holds it
        process.waitForFinished();
        // The next read of one of the files settles the commit.
        const testing::CliRun read = run({"check", "IN.PAL", "IN.CMP"});
        ASSERT_NE(read.exitCode, -1) << read.err.toStdString();
        const auto now = contents();
        const bool isOld = now == before;
        const bool isNew = now == after;
        ASSERT_TRUE(isOld || isNew) << "round " << round << ": a mix of old and new files";
        oldSeen += isOld;
        newSeen += isNew;
        QStringList left = QDir(file("")).entryList(QDir::Files | QDir::Hidden);
        left.removeIf([](const QString& name) { return !name.contains(".tintory-pair"); });
        EXPECT_TRUE(left.isEmpty()) << "round " << round << ": " << left.join(' ').toStdString();
    }
    // Kills before the commit point and after it.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

} // namespace
} // namespace tintory
