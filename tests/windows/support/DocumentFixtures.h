#pragma once
// Document files for the File command tests: palette and colour map files of
// known, distinct bytes, what the document holds after reading them, and the
// menu entries and dialogs the tests drive.

#include "document/model/GlobalModule.h"
#include "windows/parts/DialogWindow.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QAction;

namespace tintory {
class Main;
}

namespace tintory::testing {

// 768 palette file bytes, every entry distinct for a given seed, all in 0..63.
QByteArray PaletteFileBytes(int seed = 0);
// 8,320 colour map file bytes: the 32 rows, distinct for a given seed, and a
// tail that is not the fixed ramp.
QByteArray ColorMapFileBytes(int seed = 0);

// The tables the document holds after reading those bytes.
Palette PaletteOfFile(const QByteArray& bytes);
ColorMap ColorMapOfFile(const QByteArray& bytes);

// A named document: LEVEL.PAL and LEVEL.CMP of PaletteFileBytes(1) and
// ColorMapFileBytes(1), written into the current directory and loaded.
void LoadLevelDocument(Main& main, GlobalModule& state);

// Writes `bytes` to `path`, making its folders; fails the program if it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);
// The bytes of a file, or nothing when it cannot be read.
std::optional<QByteArray> FileBytes(const QString& path);

// The current directory joined with `name`.
QString Here(const QString& name);

// A menu entry of the main window by its name; fails the program if missing.
QAction* MenuEntry(Main& main, const char* name);

// The dialog of type T that is open now, or null.
template <typename T> T* OpenDialogOfType() {
    return qobject_cast<T*>(DialogWindow::current());
}

} // namespace tintory::testing
