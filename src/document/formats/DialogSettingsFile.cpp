#include "document/formats/DialogSettingsFile.h"
#include "document/archive/NamedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

namespace tintory {

namespace {

DialogValues ValuesOf(QSettings& settings, const QString& group) {
    DialogValues values;
    settings.beginGroup(group);
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    settings.endGroup();
    return values;
}

// Whether the values were stored.
bool PutValues(QSettings& settings, const QString& group, const DialogValues& values) {
    settings.beginGroup(group);
    for (auto value = values.begin(); value != values.end(); ++value)
        settings.setValue(value.key(), value.value());
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString NotStored(const QString& where) {
    return QString("Cannot write \"%1\": the settings could not be stored.").arg(where);
}

#ifndef Q_OS_WIN

// The real file holds a few hundred bytes.
constexpr qint64 kLargestDialogSettings = 64 * 1024;

// What the settings file holds: nothing when there is none; nullopt when
// something is there that is not an ordinary file of sane size.
std::optional<QByteArray> StoredBytes(const QString& path, QString& error) {
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink()) // a broken link or a loop is something
        return QByteArray();
    std::optional<QByteArray> bytes =
        ReadOrdinaryFilePrefix(path, 0, kLargestDialogSettings + 1, error);
    if (bytes && bytes->size() > kLargestDialogSettings) {
        error = QString("Cannot read \"%1\": it is larger than %2 KiB.")
                    .arg(path)
                    .arg(kLargestDialogSettings / 1024);
        return std::nullopt;
    }
    return bytes;
}

// QSettings over a private copy of the file's bytes, so that it never opens
// the file itself: QSettings would wait for ever on a FIFO and replace
// whatever stands at the name with a new file.
class SettingsCopy {
public:
    explicit SettingsCopy(const QByteArray& bytes) : path_(folder_.filePath("settings.conf")) {
        QFile copy(path_);
        made_ = folder_.isValid() && copy.open(QIODevice::WriteOnly) &&
                copy.write(bytes) == bytes.size() && copy.flush();
    }

    bool made() const { return made_; }
    const QString& path() const { return path_; }

    std::optional<QByteArray> bytes() const {
        QFile copy(path_);
        if (!copy.open(QIODevice::ReadOnly))
            return std::nullopt;
        return copy.readAll();
    }

private:
    QTemporaryDir folder_;
    QString path_;
    bool made_ = false;
};

#endif

} // namespace

#ifdef Q_OS_WIN

DialogValues ReadDialogSettings(const QString& group) {
    QSettings settings;
    return ValuesOf(settings, group);
}

FileError WriteDialogSettings(const QString& group, const DialogValues& values) {
    QSettings settings;
    if (!PutValues(settings, group, values))
        return NotStored(settings.fileName());
    return std::nullopt;
}

#else

QString DialogSettingsPath() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + "/.config";
    return folder + "/" + QCoreApplication::organizationName() + "/" +
           QCoreApplication::applicationName() + ".conf";
}

DialogValues ReadDialogSettings(const QString& group) {
    QString error; // the values are a convenience: without them the dialogs keep their defaults
    const std::optional<QByteArray> bytes = StoredBytes(DialogSettingsPath(), error);
    if (!bytes || bytes->isEmpty())
        return {};
    const SettingsCopy copy(*bytes);
    if (!copy.made())
        return {};
    QSettings settings(copy.path(), QSettings::IniFormat);
    return ValuesOf(settings, group);
}

FileError WriteDialogSettings(const QString& group, const DialogValues& values) {
    const QString path = DialogSettingsPath();
    QString error;
    const std::optional<QByteArray> before = StoredBytes(path, error);
    if (!before)
        return error + " It is left as it is.";
    const SettingsCopy copy(*before);
    std::optional<QByteArray> after;
    if (copy.made()) {
        QSettings settings(copy.path(), QSettings::IniFormat);
        if (!PutValues(settings, group, values))
            return NotStored(path);
        after = copy.bytes();
    }
    if (!after)
        return QString("Cannot write \"%1\": no room for a scratch copy of it.").arg(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QString("Cannot write \"%1\": its folder cannot be made.").arg(path);
    return WriteWholeFile(path, *after);
}

#endif

} // namespace tintory
