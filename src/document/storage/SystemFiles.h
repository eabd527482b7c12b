#pragma once
// The file calls that differ between POSIX systems and Windows, kept here so
// that the formats above never say which system they run on. On Windows every
// name goes to the wide-character calls (names outside the ANSI code page
// work), every descriptor is binary (a byte 0x1A or 0x0D is a byte, not the
// end of a file or half a line end) and is not inherited by programs this one
// starts. Calls that return an int give 0 or -1 with errno set, as POSIX does.

#include <QByteArray>
#include <QString>
#include <Qt>

namespace tintory {

// The reason given for a name that is a folder's, a FIFO's or a device's.
inline constexpr char kNotOrdinaryFile[] = "it is not an ordinary file";

// The system's text for an errno value.
QString SystemReason(int error);

// Opens a file for reading without ever waiting (a FIFO is not waited on):
// the descriptor, or -1 with errno set. Called through FileSystemCalls.
int OpenForReading(const QString& path);
// Opens an existing ordinary file for reading (through FileSystemCalls, so that
// a test can refuse it), for QFile::open: a FIFO or device put in the file's
// place is refused. Returns -1 and the reason on failure.
int OpenExistingOrdinaryFile(const QString& path, QString& reason);
// Creates a new file for writing that must not exist yet, with the permissions
// a new file gets.
int CreateNewFile(const QString& path);
int CloseDescriptor(int descriptor);
// Writes every byte, going on after a partial write; 0, or the system's error.
int WriteAllBytes(int descriptor, const char* data, qint64 size);
inline int WriteAllBytes(int descriptor, const QByteArray& bytes) {
    return WriteAllBytes(descriptor, bytes.constData(), bytes.size());
}
// Reads up to `length` bytes at `offset` (pread(); on Windows a seek and a
// read, which moves the descriptor's position): the bytes read, or -1 with
// errno set. Called through FileSystemCalls.
qint64 ReadAtOffset(int descriptor, void* buffer, qint64 length, qint64 offset);
// Copies up to `length` bytes from `offset` of `from` to the current position
// of `to` in the kernel (copy_file_range() on Linux); elsewhere -1 with errno
// ENOSYS, so that the caller copies by reads and writes. Called through
// FileSystemCalls.
qint64 CopyInKernel(int from, qint64 offset, int to, qint64 length);
// Waits until the file's bytes are on the disk (fsync, on Windows _commit).
// Called through FileSystemCalls.
int SyncDescriptor(int descriptor);
// Gives the descriptor's file the permissions of the file at `path`; Windows
// keeps none that a new file would lack.
int CopyPermissions(int descriptor, const QString& path);
// Whether the name is taken (a dangling link too), and whether the existing
// file may be written.
bool NameIsTaken(const QString& path);
bool IsWritable(const QString& path);
int RemoveFile(const QString& path);
// Renames `from` over `to`, which may exist: the reason, empty on success.
QString RenameOver(const QString& from, const QString& to);
// Syncs the folder that holds `path`, so that a rename in it lasts a power cut
// (Windows writes a rename through at once).
void SyncFolderOf(const QString& path);
// Makes a write beyond the file size limit fail with the system's reason
// instead of ending the program (POSIX sends SIGXFSZ).
void FailWritesBeyondSizeLimit();

// A lock file: opened for reading and writing, made when missing, never
// through a link, never waiting on a FIFO; -1 with errno set.
int OpenLockFile(const QString& path);
// The size of the descriptor's file, or -1 with errno set.
qint64 DescriptorFileSize(int descriptor);
// Whether the descriptor is of an ordinary file.
bool IsOrdinaryFile(int descriptor);
// Takes an exclusive lock on the open file without waiting: 0, EWOULDBLOCK
// while another holds it, else the system's error. Closing the descriptor (or
// the program ending) drops it. flock() on POSIX, LockFileEx on Windows (on a
// byte far beyond the file's end, so that the file's text stays readable).
int TryLockFile(int descriptor);
// Makes the open file hold `bytes` alone; false when it could not.
bool ReplaceFileContent(int descriptor, const QByteArray& bytes);

qint64 CurrentProcessId();
// Whether the process of that id has ended.
bool ProcessHasEnded(qint64 id);

// What the system says of a name (lstat, links not followed) or of an open
// file (fstat). `ownedByUser` is whether the user running the program owns it
// (always on Windows, whose files carry no such owner here); `identity` tells
// two files apart, and a file from the one that took its name later (device,
// inode and change time; volume, index and write time).
struct FileFacts {
    bool exists = false;
    bool isLink = false;
    bool isOrdinary = false;
    bool ownedByUser = false;
    qint64 links = 0;
    qint64 size = 0;
    QByteArray identity;
};
FileFacts FactsOfName(const QString& path);
FileFacts FactsOfDescriptor(int descriptor);

// Opens an existing file for reading without following a link in its last
// part and without ever waiting; -1 with errno set (ELOOP for a link).
int OpenWithoutFollowing(const QString& path);
// Renames `from` to `to` only when `to` does not exist: 0, EEXIST when it
// does, else the system's error. On Windows the name is free only when no
// program still holds a file of that name open.
int RenameWithoutReplacing(const QString& from, const QString& to);

// Whether two existing names are one file on disk (hard links included): the
// device and inode on POSIX systems, the volume serial and file index on
// Windows, whose inode numbers are always 0.
bool SameFileOnDisk(const QString& first, const QString& second);

// Whether the folder that holds `path` tells names apart by case: never on
// Windows; elsewhere not in a folder where a name with its case changed finds
// the same file (a FAT or NTFS disk, a case-folding ext4 folder). A folder with
// no name to try is taken to tell case apart.
Qt::CaseSensitivity FileNameCase(const QString& path);

} // namespace tintory
