#include "windows/support/EditorFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

namespace tintory::testing {

ScratchSettings::ScratchSettings() {
    if (!folder_.isValid())
        qFatal("cannot make a folder for the test's settings");
    QStandardPaths::setTestModeEnabled(true);
    // The names the editor's main() gives, so the keys are the editor's own.
    QCoreApplication::setOrganizationName("Tintory");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope,
                               folder_.path() +
                                   (scope == QSettings::UserScope ? "/user" : "/system"));
    // The dialogs' settings file is found as QSettings finds it, from the
    // user's configuration folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path() + "/user"));
}

WorkFolder::WorkFolder() : previous_(QDir::currentPath()) {
    QDir::setCurrent(folder_.path());
}

WorkFolder::~WorkFolder() {
    QDir::setCurrent(previous_);
}

void WorkFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile file(QDir(folder_.path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(name));
}

StartedEditor::StartedEditor() {
    intro.load();
    if (!QTest::qWaitForWindowExposed(&main()))
        qFatal("the main window was not shown");
}

QString ShownCaption(const QWidget& window) {
    const QWindow* shown = window.windowHandle();
    if (!shown)
        qFatal("the window %s has not been shown", qPrintable(window.objectName()));
    return shown->title();
}

void SetClientSize(Main& window, int width, int height) {
    // The menu bar's height is known only once laid out; adjust until it fits.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QSize client = window.centralWidget()->size();
        const QSize wanted(width, height);
        if (client == wanted)
            return;
        window.resize(window.size() + (wanted - client));
        QCoreApplication::processEvents();
    }
}

} // namespace tintory::testing
