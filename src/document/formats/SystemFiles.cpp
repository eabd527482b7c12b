/*
 * Gives each file operation two bodies, one for Windows and one for POSIX, chosen at compile time
 * by Q_OS_WIN. Small helpers turn a QString into the name form the system calls take and ask the
 * disk for a file's identity; the name comparisons are built on those answers, not on spelling.
 * Failures come back as text or as -1 with a reason, and nothing is kept between calls. A
 * descriptor that was opened successfully belongs to the caller.
 */
#include "document/formats/SystemFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <dirent.h>
#include <unistd.h>
#endif

namespace tintory {

namespace {

#ifdef Q_OS_WIN
// The wide-character name Windows' own calls take: every name, not only those
// of the ANSI code page.
std::wstring WideName(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The C runtime descriptor still owns this handle, so it must not be closed with CloseHandle.
HANDLE WindowsHandle(QFileDevice& file) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
}

struct DiskIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const DiskIdentity& other) const {
        return volume == other.volume && indexHigh == other.indexHigh && indexLow == other.indexLow;
    }
};

// The volume serial and file index of an existing file or folder.
bool IdentityOf(const QString& path, DiskIdentity& identity) {
    // Access 0 asks for no right to read or write, which is enough to query identity, and full
    // sharing keeps the call from clashing with other openers. Without FILE_FLAG_BACKUP_SEMANTICS
    // a folder could not be opened.
    const HANDLE handle = ::CreateFileW(
        WideName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(handle, &information);
    ::CloseHandle(handle);
    // When the query fails these are zeros, so callers must test the result before comparing
    // identities.
    identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh,
                information.nFileIndexLow};
    return known;
}
#else
// stat follows symbolic links: a link has its target's status, and a dangling link fails.
bool StatusOf(const QString& path, struct stat& status) {
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

// The name with the case of each letter turned over, or empty when it has no
// letter that has two cases.
QString CaseTurned(const QString& name) {
    QString turned = name;
    // "a1.Pal" becomes "A1.pAL"; "123" comes out unchanged, which the comparison below turns into
    // an empty result.
    for (QChar& c : turned)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return turned == name ? QString() : turned;
}

// The first name in the folder whose case can be turned, or empty.
QString NameWithCase(const QString& folder) {
    // A folder that cannot be listed gives the same empty answer as one without a usable name, so
    // FileNameCase then reports case-sensitive.
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return {};
    QString found;
    // The entries "." and ".." are listed too, but have no letters and so are passed over.
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!CaseTurned(name).isEmpty()) {
            found = name;
            // Leaves the loop instead of returning, so that the listing is closed on this path
            // too.
            break;
        }
    }
    ::closedir(listing);
    return found;
}
#endif

} // namespace

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

int OpenOrdinaryFileForReading(const QString& path, QString& reason) {
#ifdef Q_OS_WIN
    const int descriptor = ::_wopen(WideName(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    struct _stat64 status {};
    const auto isOrdinary = [&] {
        return ::_fstat64(descriptor, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
    };
#else
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, so that the check below
    // gets to refuse it.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that
    // will be read even if the name is given to another one meanwhile.
    const auto isOrdinary = [&] {
        return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    };
#endif
    if (descriptor < 0) {
        // errno is read before any other call can change it.
        reason = SystemReason(errno);
        return -1;
    }
    if (!isOrdinary()) {
        reason = kNotOrdinaryFile;
        // The caller only sees -1, so the descriptor has to be closed here.
        CloseDescriptor(descriptor);
        return -1;
    }
    return descriptor;
}

void CloseDescriptor(int descriptor) {
#ifdef Q_OS_WIN
    ::_close(descriptor);
#else
    ::close(descriptor);
#endif
}

// Writes past any buffer the QFileDevice holds: data written earlier through the object itself
// must be flushed first, or the order in the file changes.
QString WriteAllBytes(QFileDevice& file, const QByteArray& bytes) {
    qint64 done = 0;
#ifdef Q_OS_WIN
    // Straight to the file's handle: no C runtime text mode can turn a line
    // feed into two bytes on the way.
    const HANDLE handle = WindowsHandle(file);
    while (done < bytes.size()) {
        DWORD written = 0;
        // WriteFile counts in a DWORD, so large data goes in pieces of at most 1 GiB: 2.5 GiB
        // takes pieces of 1, 1 and 0.5.
        const DWORD piece = DWORD(std::min<qint64>(bytes.size() - done, 1 << 30));
        if (!::WriteFile(handle, bytes.constData() + done, piece, &written, nullptr))
            return qt_error_string(int(::GetLastError()));
        // Success with nothing written would repeat this loop forever, so it is reported as an I/O
        // error.
        if (written == 0)
            return SystemReason(EIO);
        done += written;
    }
#else
    const int descriptor = file.handle();
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, bytes.size() - done);
        // A signal came before anything was written; `done` has not moved, so the same piece is
        // tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return SystemReason(written < 0 ? errno : EIO);
        // A short write is not an error: if 600 of 1000 bytes were taken, the next call offers the
        // remaining 400, and a full disk then gives its reason there.
        done += written;
    }
#endif
    return {};
}

QString SyncToDisk(QFileDevice& file) {
#ifdef Q_OS_WIN
    if (::_commit(file.handle()) != 0)
        return SystemReason(errno);
#else
    // EINVAL: a file system that has nothing to sync (a pipe-like special file).
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return SystemReason(errno);
#endif
    return {};
}

bool SameFileOnDisk(const QString& first, const QString& second) {
#ifdef Q_OS_WIN
    DiskIdentity a;
    DiskIdentity b;
    return IdentityOf(first, a) && IdentityOf(second, b) && a == b;
#else
    struct stat a {};
    struct stat b {};
    // Inode numbers are unique only within one device, so both must match. A name that cannot be
    // looked up makes the answer false, even when both names are spelled alike.
    return StatusOf(first, a) && StatusOf(second, b) && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
#endif
}

Qt::CaseSensitivity FileNameCase(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return Qt::CaseInsensitive;
#else
    const QString folder = QFileInfo(path).absolutePath();
    const QString name = NameWithCase(folder);
    if (name.isEmpty())
        return Qt::CaseSensitive;
    const QDir dir(folder);
    struct stat given {};
    struct stat turned {};
    // For "Level.pal" this looks up "lEVEL.PAL". Where case matters that name is normally missing,
    // or is another file with its own inode; where case is folded both lookups reach one inode.
    const bool folds = StatusOf(dir.filePath(name), given) &&
                       StatusOf(dir.filePath(CaseTurned(name)), turned) &&
                       given.st_dev == turned.st_dev && given.st_ino == turned.st_ino;
    return folds ? Qt::CaseInsensitive : Qt::CaseSensitive;
#endif
}

} // namespace tintory
