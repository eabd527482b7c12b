#pragma once
// Where the tool dialogs keep their values between runs: the user's settings
// of the application, one group per dialog. On Windows they are QSettings'
// own (the registry). Elsewhere they are QSettings' INI file,
// $XDG_CONFIG_HOME (else ~/.config) / ORGANISATION / APPLICATION.conf, in
// QSettings' own text, read and written the way every file of the program is:
// only an ordinary file of at most 64 KiB is read, and a write replaces it
// whole or not at all. A FIFO, a device, a folder, or an unreadable or larger
// file in its place gives no values (the dialogs keep their defaults) and is
// never written over.

#include "document/storage/FileBytes.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace tintory {

// A dialog's values by key, "amount" or "color/blue".
using DialogValues = QMap<QString, QVariant>;

#ifndef Q_OS_WIN
// The settings file of the application's organisation and name.
QString DialogSettingsPath();
#endif

// The values kept in `group`; none when nothing is kept or the settings
// cannot be read.
DialogValues ReadDialogSettings(const QString& group);

// Sets `values` in `group`, the other keys and groups kept as they are.
FileError WriteDialogSettings(const QString& group, const DialogValues& values);

} // namespace tintory
