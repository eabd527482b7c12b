#pragma once
// How the settings file "Tintory.DAT" stood on disk when it was read (or last
// written), so that writing the recent pairs back keeps what did not change
// byte for byte: the first field, the encoding, the line ends, and the bytes
// of every path line.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace tintory {

enum class TextEncoding { Utf8, Windows1252 };

// One field or line of the file.
struct SettingsPiece {
    QString text;     // decoded, without what ended it
    QByteArray bytes; // as on disk, without what ended it
    QByteArray end;   // what ended it: ",", "\r\n", "\r" or "\n"; empty at the end of the file
};

struct SettingsFileLayout {
    // UTF-8 when the file's bytes are valid UTF-8 (and for a new file),
    // Windows-1252 otherwise.
    TextEncoding encoding = TextEncoding::Utf8;
    // The end of lines written anew: the file's first line end, else CR LF.
    QByteArray lineEnd = "\r\n";
    std::optional<SettingsPiece> flag;  // the first field, ShowIndexNumbers
    std::optional<SettingsPiece> count; // the second field, RecentCount
    QList<SettingsPiece> paths;         // the path lines
    // A file was there but could not be read: it is never written over, which
    // would lose what it holds.
    bool unreadable = false;
};

} // namespace tintory
