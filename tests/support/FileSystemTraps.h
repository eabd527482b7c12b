#pragma once
// What a real machine puts in a program's way when it writes or reads: a disk
// filled to the brim, FIFOs and device files standing where a file is
// expected. Header-only, Qt Core and POSIX, for the GoogleTest and the Qt Test
// programs alike.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace tintory::testing {

// A FIFO at `path`; true when made. Opening it for reading would wait for a
// writer for ever.
inline bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A character device with the numbers of /dev/null (1, 3) or /dev/full (1, 7)
// at `path`; only the superuser may make one, so false elsewhere.
inline bool MakeCharacterDevice(const QString& path, unsigned major, unsigned minor) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(major, minor)) == 0;
}

// Whether `path` is still the FIFO or device it was (not replaced by a file).
inline bool IsSpecialFile(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode));
}

// A FIFO at `path` that tells whether the program opened it: a writer in a
// thread of its own waits for each reader and leaves at once, so a reader gets
// an empty read instead of waiting for ever, and the test goes on to say so.
class WatchedFifo {
public:
    explicit WatchedFifo(const QString& path) : path_(QFile::encodeName(path)) {
        if (!MakeFifo(path))
            return;
        writer_ = std::thread([this] {
            while (!releasing_) {
                const int end = ::open(path_.constData(), O_WRONLY); // waits for a reader
                if (end >= 0)
                    ::close(end);
                if (!releasing_)
                    opened_ = true;
            }
        });
    }
    ~WatchedFifo() { release(); }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool made() const { return writer_.joinable(); }
    bool opened() const { return opened_; }

private:
    void release() {
        if (!writer_.joinable())
            return;
        releasing_ = true;
        // The writer's last wait ends with this reader, which stays until it has left.
        const int end = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (end >= 0)
            ::close(end);
    }

    QByteArray path_;
    std::atomic<bool> releasing_{false};
    std::atomic<bool> opened_{false};
    std::thread writer_;
};

// A 24 KiB tmpfs mounted in a temporary folder, to be filled to the brim once
// the files a test needs on it are in place. Mounting takes the superuser;
// elsewhere (or where mounting is not allowed) skipReason() says why and the
// test skips.
class FullDisk {
public:
    FullDisk() {
        if (::geteuid() != 0) {
            skipReason_ = "a full disk needs a small tmpfs, which only root can mount";
            return;
        }
        const QByteArray where = QFile::encodeName(mountPoint_.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=24k") != 0) {
            skipReason_ = "this machine does not let root mount a tmpfs";
            return;
        }
        mounted_ = true;
    }
    ~FullDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(mountPoint_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool ready() const { return mounted_; }
    const QString& skipReason() const { return skipReason_; }
    QString file(const QString& name) const { return mountPoint_.path() + "/" + name; }

    // Writes a filler file until the disk takes no more; true when it is full.
    bool fill() const {
        QFile filler(file(".filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write(block.left(1)) == 1) {
        }
        return true;
    }
    // Mounts the disk again read-only, what it holds kept: no write, not even
    // the superuser's, gets through. True when it took.
    bool makeReadOnly() const {
        const QByteArray where = QFile::encodeName(mountPoint_.path());
        return ::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // The names in the disk's folder apart from the filler: a failed write
    // must leave no temporary file behind.
    QStringList names() const {
        QStringList all =
            QDir(mountPoint_.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        all.removeAll(".filler");
        return all;
    }

private:
    QTemporaryDir mountPoint_;
    bool mounted_ = false;
    QString skipReason_;
};

} // namespace tintory::testing
