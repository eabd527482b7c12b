/*
 * Puts the file calls of Windows and of POSIX systems behind one set of functions, so that callers
 * need no platform branches of their own. Descriptors are those of the C runtime on both sides.
 * Failures come back as -1 or false with errno set, as an error number, or as text, so errno has
 * to be read before another call can change it. Opening an existing file for reading and syncing a
 * folder go through the replaceable table of ActiveFileSystemCalls(), which starts out filled with
 * functions defined here. Facts about a file are gathered alike from a name or an open descriptor.
 */
#include "document/storage/SystemFiles.h"

#include "document/storage/FileSystemCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tintory {

namespace {

#ifdef Q_OS_WIN
// The wide-character name Windows' own calls take.
std::wstring WideName(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// A C runtime descriptor owning `handle`; -1 (the handle closed) when none.
int HandleDescriptor(HANDLE handle, int flags) {
    // On success the descriptor owns the handle: closing the descriptor closes both, so callers
    // must not call CloseHandle() themselves afterwards.
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
    if (descriptor < 0) {
        ::CloseHandle(handle);
        errno = EMFILE;
    }
    return descriptor;
}

// The handle stays open and remains the caller's. When the system gives no information, the facts
// go back without `exists` set.
FileFacts FactsOfHandle(HANDLE handle) {
    FileFacts facts;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(handle, &information))
        return facts;
    facts.exists = true;
    // Any reparse point counts as a link, and a link is never ordinary, whatever it leads to.
    facts.isLink = information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
    facts.isOrdinary = !facts.isLink &&
                       !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                       ::GetFileType(handle) == FILE_TYPE_DISK;
    facts.ownedByUser = true;
    facts.links = information.nNumberOfLinks;
    // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32: high 1
    // and low 5 give 4294967301.
    facts.size = (qint64(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    // The last write time is part of the identity, so a file written again in place gets a new one
    // although its index stays.
    facts.identity = QByteArray::number(quint64(information.dwVolumeSerialNumber)) + ":" +
                     QByteArray::number(quint64(information.nFileIndexHigh)) + ":" +
                     QByteArray::number(quint64(information.nFileIndexLow)) + ":" +
                     QByteArray::number(quint64(information.ftLastWriteTime.dwHighDateTime)) + "." +
                     QByteArray::number(quint64(information.ftLastWriteTime.dwLowDateTime));
    return facts;
}

// Holds no time, unlike FileFacts::identity: two names of one file must compare equal even if it
// is being written between the two lookups.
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
    // Access 0 asks for the file's information only, not its content. The backup flag is what lets
    // a folder be opened, and links are followed because the reparse point flag is absent.
    const HANDLE handle = ::CreateFileW(
        WideName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(handle, &information);
    ::CloseHandle(handle);
    // Filled in even when the query failed, then with zeros, so the result has to be checked
    // before identities are compared.
    identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh,
                information.nFileIndexLow};
    return known;
}
#else
// The bytes live only as long as the returned array: used inline, until the end of the whole
// expression. A pointer needed longer needs the array kept in a variable.
QByteArray LocalName(const QString& path) {
    return QFile::encodeName(path);
}

// A link is described as itself only when the status comes from lstat(). Since the change time is
// part of the identity, a chmod or a new hard link alters it too, not just new content.
FileFacts FactsOfStatus(const struct stat& status) {
    FileFacts facts;
    facts.exists = true;
    facts.isLink = S_ISLNK(status.st_mode);
    facts.isOrdinary = S_ISREG(status.st_mode);
    facts.ownedByUser = status.st_uid == ::geteuid();
    facts.links = qint64(status.st_nlink);
    facts.size = qint64(status.st_size);
    // The change time too: a file's inode number may be given to a later
    // file once the first is gone.
    facts.identity = QByteArray::number(quint64(status.st_dev)) + ":" +
                     QByteArray::number(quint64(status.st_ino)) + ":" +
                     QByteArray::number(qint64(status.st_ctim.tv_sec)) + "." +
                     QByteArray::number(qint64(status.st_ctim.tv_nsec));
    return facts;
}

// Follows links, so a dangling link gives false just as a missing file does.
bool StatusOf(const QString& path, struct stat& status) {
    return ::stat(LocalName(path).constData(), &status) == 0;
}

// The name with the case of each letter turned over, or empty when it has no
// letter that has two cases.
QString CaseTurned(const QString& name) {
    // "Photo1.png" becomes "pHOTO1.PNG"; "2024" comes out unchanged and so gives an empty string.
    QString turned = name;
    for (QChar& c : turned)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return turned == name ? QString() : turned;
}

// The first name in the folder whose case can be turned, or empty.
QString NameWithCase(const QString& folder) {
    DIR* listing = ::opendir(LocalName(folder).constData());
    if (!listing)
        return {};
    QString found;
    // The entries "." and ".." have no letters and are passed over by the same test. The loop is
    // left with break, not return, so that the listing is closed.
    while (const dirent* entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!CaseTurned(name).isEmpty()) {
            found = name;
            break;
        }
    }
    ::closedir(listing);
    return found;
}
#endif

} // namespace

FileSystemCalls& ActiveFileSystemCalls() {
    // Made once, at the first call, and handed out by reference, so a swapped entry holds for
    // later calls in the whole process.
    static FileSystemCalls calls{OpenForReading, SyncDescriptor, ReadAtOffset, CopyInKernel};
    return calls;
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

int OpenForReading(const QString& path) {
#ifdef Q_OS_WIN
    // Binary mode keeps the C runtime from turning CR LF into LF and from taking a Ctrl-Z byte as
    // the end of the file.
    return ::_wopen(WideName(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO;
    // OpenExistingOrdinaryFile() can then refuse it by its type.
    return ::open(LocalName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
#endif
}

int OpenExistingOrdinaryFile(const QString& path, QString& reason) {
    const int descriptor = ActiveFileSystemCalls().openForReading(path);
    if (descriptor < 0) {
        reason = SystemReason(errno);
        return -1;
    }
    // Asked of the open descriptor and not of the name, which could lead to another file by now.
    if (!IsOrdinaryFile(descriptor)) {
        reason = kNotOrdinaryFile;
        CloseDescriptor(descriptor);
        return -1;
    }
    return descriptor;
}

int CreateNewFile(const QString& path) {
#ifdef Q_OS_WIN
    // Shared for deleting and renaming: a commit record is put in place and
    // removed while its writer holds it open (and locked).
    const HANDLE handle = ::CreateFileW(WideName(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A taken name must stay distinct from other failures: CreatePreparedFile() tries another
        // name only on EEXIST.
        errno = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? EEXIST : EACCES;
        return -1;
    }
    return HandleDescriptor(handle, _O_RDWR | _O_BINARY);
#else
    // O_EXCL makes the check and the creation one step, and fails on a link at that name too, even
    // a dangling one.
    return ::open(LocalName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}

int CloseDescriptor(int descriptor) {
#ifdef Q_OS_WIN
    return ::_close(descriptor);
#else
    return ::close(descriptor);
#endif
}

int WriteAllBytes(int descriptor, const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
#ifdef Q_OS_WIN
        // _write() returns an int, so a piece is kept to 1 GiB: 2.5 GiB goes out in at least three
        // calls.
        const qint64 piece = std::min<qint64>(size - done, 1 << 30);
        const qint64 written = ::_write(descriptor, data + done, unsigned(piece));
#else
        const qint64 written = ::write(descriptor, data + done, size_t(size - done));
#endif
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing and gives no error would repeat for ever, so it ends as EIO.
        // The result is the error number itself, not -1.
        if (written <= 0)
            return written < 0 ? errno : EIO;
        done += written;
    }
    return 0;
}

qint64 ReadAtOffset(int descriptor, void* buffer, qint64 length, qint64 offset) {
#ifdef Q_OS_WIN
    if (::_lseeki64(descriptor, offset, SEEK_SET) < 0)
        return -1;
    // May return fewer bytes than asked, as the count is cut to 1 GiB to fit the int result.
    return ::_read(descriptor, buffer, unsigned(std::min<qint64>(length, 1 << 30)));
#else
    return ::pread(descriptor, buffer, size_t(length), off_t(offset));
#endif
}

qint64 CopyInKernel(int from, qint64 offset, int to, qint64 length) {
#ifdef __linux__
    // The kernel advances this local copy and leaves the position of `from` alone; the null for
    // the target makes it write at, and move, the position of `to`.
    loff_t at = offset;
    return ::copy_file_range(from, &at, to, nullptr, size_t(length), 0);
#else
    (void)from, (void)offset, (void)to, (void)length;
    errno = ENOSYS;
    return -1;
#endif
}

int SyncDescriptor(int descriptor) {
#ifdef Q_OS_WIN
    return ::_commit(descriptor);
#else
    return ::fsync(descriptor);
#endif
}

int CopyPermissions(int descriptor, const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(descriptor);
    Q_UNUSED(path);
    return 0;
#else
    struct stat existing {};
    if (!StatusOf(path, existing))
        return -1;
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits: 0100640 gives 0640.
    return ::fchmod(descriptor, existing.st_mode & 07777);
#endif
}

bool NameIsTaken(const QString& path) {
#ifdef Q_OS_WIN
    return ::GetFileAttributesW(WideName(path).c_str()) != INVALID_FILE_ATTRIBUTES;
#else
    struct stat status {};
    // lstat() does not follow a link, so a dangling link still takes its name.
    return ::lstat(LocalName(path).constData(), &status) == 0;
#endif
}

bool IsWritable(const QString& path) {
#ifdef Q_OS_WIN
    return ::_waccess(WideName(path).c_str(), 2) == 0;
#else
    return ::access(LocalName(path).constData(), W_OK) == 0;
#endif
}

int RemoveFile(const QString& path) {
#ifdef Q_OS_WIN
    return ::_wunlink(WideName(path).c_str());
#else
    return ::unlink(LocalName(path).constData());
#endif
}

// Neither system call copies content, so both names must lie on one file system; otherwise the
// reason comes back and `from` stays.
QString RenameOver(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    // Windows' rename() refuses a target that exists.
    if (!::MoveFileExW(WideName(from).c_str(), WideName(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return qt_error_string(int(::GetLastError()));
#else
    if (::rename(LocalName(from).constData(), LocalName(to).constData()) != 0)
        return SystemReason(errno);
#endif
    return {};
}

void SyncFolderOf(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
#else
    const int folder =
        ::open(LocalName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures here are not reported: the rename has already happened and cannot be taken back.
    if (folder < 0)
        return;
    ActiveFileSystemCalls().syncFile(folder);
    ::close(folder);
#endif
}

void FailWritesBeyondSizeLimit() {
#ifndef Q_OS_WIN
    // Holds for the whole process from here on; a write past the limit then fails with EFBIG.
    // Repeating the call changes nothing.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

qint64 DescriptorFileSize(int descriptor) {
#ifdef Q_OS_WIN
    struct _stat64 status {};
    // -1 keeps a failed query apart from an empty file, whose size is 0.
    return ::_fstat64(descriptor, &status) == 0 ? qint64(status.st_size) : -1;
#else
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 ? qint64(status.st_size) : -1;
#endif
}

bool IsOrdinaryFile(int descriptor) {
#ifdef Q_OS_WIN
    struct _stat64 status {};
    return ::_fstat64(descriptor, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
#else
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
#endif
}

int OpenLockFile(const QString& path) {
#ifdef Q_OS_WIN
    return ::_wopen(WideName(path).c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
#else
    // Without O_EXCL and O_TRUNC, rivals open the same file and what it holds stays. A link at the
    // name is refused.
    return ::open(LocalName(path).constData(),
                  O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
#endif
}

int TryLockFile(int descriptor) {
#ifdef Q_OS_WIN
    OVERLAPPED beyondEnd{};
    beyondEnd.Offset = 0;
    // The locked byte lies at offset 0x7fffffff00000000, far past any content, because Windows
    // locks also bar others from reading the locked range. Rivals must lock this same byte to
    // exclude each other.
    beyondEnd.OffsetHigh = 0x7fffffff;
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
    if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &beyondEnd))
        return 0;
    // The same number flock() gives for a lock held elsewhere, so callers can tell waiting from
    // failing on both systems.
    return ::GetLastError() == ERROR_LOCK_VIOLATION ? EWOULDBLOCK : EACCES;
#else
    // The lock belongs to this opening of the file: it goes when the last descriptor of it is
    // closed, and a second open in the same process is shut out as well.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
#endif
}

bool ReplaceFileContent(int descriptor, const QByteArray& bytes) {
#ifdef Q_OS_WIN
    return ::_chsize_s(descriptor, 0) == 0 && ::_lseeki64(descriptor, 0, SEEK_SET) == 0 &&
           WriteAllBytes(descriptor, bytes) == 0;
#else
    // Cut to nothing first, so that a shorter text leaves no tail of the old one. A partial write
    // counts as failure, and after false the old content may be gone.
    return ::ftruncate(descriptor, 0) == 0 &&
           ::pwrite(descriptor, bytes.constData(), size_t(bytes.size()), 0) == bytes.size();
#endif
}

qint64 CurrentProcessId() {
#ifdef Q_OS_WIN
    return qint64(::GetCurrentProcessId());
#else
    return qint64(::getpid());
#endif
}

bool ProcessHasEnded(qint64 id) {
#ifdef Q_OS_WIN
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(id));
    if (!process)
        return ::GetLastError() == ERROR_INVALID_PARAMETER; // no process of that id
    DWORD status = 0;
    // An ended process can still be opened while someone holds a handle to it, so its exit status
    // decides. If that cannot be read, it counts as running.
    const bool ended = ::GetExitCodeProcess(process, &status) && status != STILL_ACTIVE;
    ::CloseHandle(process);
    return ended;
#else
    // Signal 0 only checks that the process exists. EPERM means it does, under another user, so
    // only ESRCH counts as ended. The id must be positive, as zero and negative ones address
    // groups.
    return ::kill(pid_t(id), 0) != 0 && errno == ESRCH;
#endif
}

FileFacts FactsOfName(const QString& path) {
#ifdef Q_OS_WIN
    const HANDLE handle = ::CreateFileW(
        WideName(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    const FileFacts facts = FactsOfHandle(handle);
    ::CloseHandle(handle);
    return facts;
#else
    struct stat status {};
    if (::lstat(LocalName(path).constData(), &status) != 0)
        return {};
    return FactsOfStatus(status);
#endif
}

FileFacts FactsOfDescriptor(int descriptor) {
#ifdef Q_OS_WIN
    // The handle still belongs to the descriptor and must not be closed here.
    return FactsOfHandle(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)));
#else
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return {};
    return FactsOfStatus(status);
#endif
}

int OpenWithoutFollowing(const QString& path) {
#ifdef Q_OS_WIN
    const HANDLE handle =
        ::CreateFileW(WideName(path).c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ::GetLastError() == ERROR_FILE_NOT_FOUND ? ENOENT : EACCES;
        return -1;
    }
    // Windows opens the link itself instead of failing, so it is refused by hand with the error
    // O_NOFOLLOW gives.
    if (FactsOfHandle(handle).isLink) {
        ::CloseHandle(handle);
        errno = ELOOP;
        return -1;
    }
    return HandleDescriptor(handle, _O_RDONLY | _O_BINARY);
#else
    // O_NOFOLLOW concerns the last name only; links among the folders before it are still
    // followed.
    return ::open(LocalName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
#endif
}

int RenameWithoutReplacing(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    if (::MoveFileExW(WideName(from).c_str(), WideName(to).c_str(), MOVEFILE_WRITE_THROUGH))
        return 0;
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? EEXIST : EACCES;
#else
    const QByteArray source = LocalName(from);
    const QByteArray target = LocalName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return 0;
    // Only these two errors lead on to the link() way; others, EEXIST among them, are the answer.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // A file system without the flag: a new link fails on a name taken just
    // as well, then the old name goes.
    if (::link(source.constData(), target.constData()) != 0)
        return errno;
    ::unlink(source.constData());
    return 0;
#endif
}

bool SameFileOnDisk(const QString& first, const QString& second) {
#ifdef Q_OS_WIN
    DiskIdentity a;
    DiskIdentity b;
    return IdentityOf(first, a) && IdentityOf(second, b) && a == b;
#else
    struct stat a {};
    struct stat b {};
    // Inode numbers are unique within one device only, so both must agree. A missing file makes
    // the result false.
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
    // Nothing to try the case on, as in an empty or unreadable folder: names are then taken to
    // differ by case.
    if (name.isEmpty())
        return Qt::CaseSensitive;
    const QDir dir(folder);
    struct stat given {};
    struct stat turned {};
    // If the folder holds "Photo", "pHOTO" is looked up too. Finding a file is not enough, as both
    // may exist side by side; it must be the same one.
    const bool folds = StatusOf(dir.filePath(name), given) &&
                       StatusOf(dir.filePath(CaseTurned(name)), turned) &&
                       given.st_dev == turned.st_dev && given.st_ino == turned.st_ino;
    return folds ? Qt::CaseInsensitive : Qt::CaseSensitive;
#endif
}

} // namespace tintory
