#pragma once
// What window tests need around the editor: a fresh working folder as the
// current directory (the settings file and the untitled document live there),
// the editor started in it as the program starts, and a main window brought to
// a given client size.

#include "document/model/GlobalModule.h"
#include "windows/Intro.h"
#include "windows/Main.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tintory::testing {

// Points every QSettings of the program, user and system scope alike, and the
// user's configuration folder ($XDG_CONFIG_HOME), at an empty folder of its
// own for its lifetime, so that no test reads or changes
// the user's real settings and each starts with nothing kept.
class ScratchSettings {
public:
    ScratchSettings();
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

private:
    QTemporaryDir folder_;
};

// Makes a temporary folder the current directory for its lifetime, with
// settings of its own.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    QString path() const { return folder_.path(); }
    // Writes a file of the folder (for example "Tintory.DAT") with these bytes.
    void write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir folder_;
    QString previous_;
    ScratchSettings settings_;
};

// The editor as main() starts it: the splash's load step runs, which shows the
// main window and draws it. Start it inside a WorkFolder.
class StartedEditor {
public:
    StartedEditor();
    GlobalModule state;
    Intro intro{state};
    Main& main() const { return *intro.mainWindow(); }
};

// The caption the window system shows for `window`, its "[*]" placeholder
// resolved by Qt (windowTitle() keeps the placeholder). The window must have
// been shown.
QString ShownCaption(const QWidget& window);

// Resizes `window` so that its client area (below the menu bar) is w x h.
void SetClientSize(Main& window, int width, int height);

} // namespace tintory::testing
