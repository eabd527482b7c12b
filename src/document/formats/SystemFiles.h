#pragma once
// The few file calls that differ between POSIX systems and Windows, kept here so
// that the formats above never say which system they run on: opening a file for
// reading (binary, not inherited, never waiting), writing and syncing a file,
// whether two names are one file on disk, and whether a folder tells names
// apart by case.

#include <QByteArray>
#include <QString>
#include <Qt>

class QFileDevice;

namespace tintory {

// Opens an existing ordinary file for reading as a C runtime descriptor for
// QFile::open: binary, closed in programs this one starts, and never waiting
// (a FIFO or device put in the file's place is refused, not waited on).
// Returns -1 and the reason on failure.
int OpenOrdinaryFileForReading(const QString& path, QString& reason);
void CloseDescriptor(int descriptor);

// Writes every byte to the open file, with the system's own calls so that a
// full disk or a size limit is told with the system's reason; then SyncToDisk
// waits until they are on the disk. Each returns the reason, empty on success.
QString WriteAllBytes(QFileDevice& file, const QByteArray& bytes);
QString SyncToDisk(QFileDevice& file);

// The reason given for a name that is a folder's, a FIFO's or a device's.
inline constexpr char kNotOrdinaryFile[] = "it is not an ordinary file";

// The system's text for an errno value.
QString SystemReason(int error);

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
