#pragma once
// Small fixtures for the document tests: a temporary working folder that is the
// current directory while a test runs, and helpers to write and read raw files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tintory::testing {

class TemporaryWorkingFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        path_ = QDir::currentPath(); // as the current-directory query spells it
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    const QString& path() const { return path_; }
    QString file(const QString& name) const { return path_ + "/" + name; }

    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray readBytes(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

private:
    QTemporaryDir folder_;
    QString previous_;
    QString path_;
};

// Bytes start, start + 1, ... wrapping at 256: every byte value at a known offset.
inline QByteArray CountingBytes(int size, int start = 0) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((start + i) & 0xff);
    return bytes;
}

} // namespace tintory::testing
