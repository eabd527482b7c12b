#pragma once
// The settings file "Tintory.DAT" in the current directory: line 1 the flag
// ShowIndexNumbers, line 2 RecentCount, then each recent pair as a palette
// path line and a colour map path line. The text is UTF-8 when its bytes are
// valid UTF-8 and Windows-1252 otherwise (files written on Windows); a line
// ends with CR LF, CR alone or LF.
//
// The file is read at start-up and written back whenever the recent pairs
// change. A write keeps what did not change as it was on disk: the first
// field byte for byte, the encoding, the line ends, and the bytes of every
// path line still in the list. A new file is UTF-8 with CR LF line ends, and
// its first line is the current ShowIndexNumbers.

#include "document/model/GlobalModule.h"
#include "document/storage/FileBytes.h"

#include <QByteArray>
#include <QString>

namespace tintory {

// The file's name, relative to the current directory.
QString SettingsFileName();

// Reads "Tintory.DAT" from the current directory into ShowIndexNumbers,
// RecentCount, RecentPalettes, RecentColorMaps and SettingsLayout. Every step
// that fails keeps the value it would have set; nothing is reported. Only an
// ordinary file is read, and only its first 64 KiB; a recent path is cut to
// the system's path limit.
void ReadSettingsFile(GlobalModule& state);

// The settings file's new bytes for the state's flag and recent pairs (pairs
// 1 to RecentCount, at most 6), and the layout they have. A path that
// Windows-1252 cannot hold turns a Windows-1252 file into UTF-8 as a whole,
// so that no path is lost or garbled; so do bytes that would be UTF-8
// throughout, which the next read would take for UTF-8. A path line still in
// its place keeps its own line end.
struct ComposedSettings {
    QByteArray bytes;
    SettingsFileLayout layout;
};
ComposedSettings ComposeSettingsFile(const GlobalModule& state);

// Writes the composed file over "Tintory.DAT" through the safe write of every
// file; on success SettingsLayout takes the written layout. The error names
// the file's full path and the reason.
FileError WriteSettingsFile(GlobalModule& state);

} // namespace tintory
