#pragma once
// Runs tintory-cli as a user would, in a temporary folder, and reads the files
// it leaves there.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tintory::testing {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes; // standard output as it was written
};

class CliFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    void TearDown() override {
        if (folderDescriptor_ >= 0)
            ::close(folderDescriptor_);
    }

    // From now on the tool runs with the temporary folder open as its
    // descriptor 9: the absolute name /dev/fd/9/NAME then leads into the
    // folder, so a test of absolute names never writes outside it.
    void openFolderAsDescriptor9() {
        folderDescriptor_ = ::open(QFile::encodeName(folder_.path()).constData(), O_RDONLY);
        ASSERT_GE(folderDescriptor_, 0);
    }

    // Runs the tool with `arguments`, in the temporary folder; `inChild`, when
    // given, runs in the child process before the tool starts (to set a limit).
    CliRun run(const QStringList& arguments, const std::function<void()>& inChild = {}) const {
        return runReading(arguments, QByteArray(), inChild);
    }

    // run() with `input` on the tool's standard input.
    CliRun runReading(const QStringList& arguments, const QByteArray& input,
                      const std::function<void()>& inChild = {}) const {
        QProcess process;
        process.setWorkingDirectory(folder_.path());
        const int descriptor = folderDescriptor_;
        if (inChild || descriptor >= 0)
            process.setChildProcessModifier([descriptor, inChild] {
                if (descriptor >= 0)
                    ::dup2(descriptor, 9);
                if (inChild)
                    inChild();
            });
        process.start(TINTORY_CLI_PATH, arguments);
        process.write(input);
        process.closeWriteChannel();
        CliRun result;
        if (!process.waitForFinished(120000))
            return result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.outBytes = process.readAllStandardOutput();
        result.out = QString::fromLocal8Bit(result.outBytes);
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    // Runs a command that must fail with `exitCode`: a message naming `named`,
    // and no file written or changed. Returns the run for further checks.
    CliRun expectFailure(const QStringList& arguments, int exitCode, const QString& named) const {
        const QStringList before = files();
        const auto result = run(arguments);
        const std::string shown = arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, exitCode) << shown;
        EXPECT_TRUE(result.err.contains(named)) << shown << "\n" << result.err.toStdString();
        EXPECT_EQ(files(), before) << shown;
        return result;
    }

    // Runs a command that must be refused for its arguments: exit 2, a
    // message naming `option`, and no file written or changed.
    void expectRefused(const QStringList& arguments, const QString& option) const {
        expectFailure(arguments, 2, option);
    }

    QString file(const QString& name) const { return folder_.path() + "/" + name; }
    bool exists(const QString& name) const { return QFileInfo::exists(file(name)); }

    void writeBytes(const QString& name, const QByteArray& bytes) const {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    QByteArray readBytes(const QString& name) const {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // The names of the files in the folder, to see that nothing else was written.
    QStringList files() const { return QDir(folder_.path()).entryList(QDir::Files, QDir::Name); }

private:
    QTemporaryDir folder_;
    int folderDescriptor_ = -1;
};

// Reproducible bytes for a test file: a small linear congruential sequence.
inline QByteArray PseudoRandomBytes(int size, uint32_t seed) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes[i] = char(seed >> 24);
    }
    return bytes;
}

// The same with every byte 0..63, as the bytes of the game's palettes are.
inline QByteArray SixBitBytes(int size, uint32_t seed) {
    QByteArray bytes = PseudoRandomBytes(size, seed);
    for (char& byte : bytes)
        byte = char(byte & 0x3f);
    return bytes;
}

} // namespace tintory::testing
