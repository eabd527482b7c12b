#pragma once
// The menu bar of the main window, built from one table (and the tools' entries
// from their registry rows), and its entries as typed members: the commands connect to
// `actions.fileSave`, not to an entry found by its name. Every menu and entry still carries its
// name as its objectName (tests find them so).

#include "document/model/GlobalModule.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class QAbstractButton;
class QAction;
class QMainWindow;
class QMenu;
class QUndoStack;

namespace tintory {

struct MainActions {
    QMenu* fileMenu = nullptr;
    QAction* fileNew = nullptr;
    QAction* fileOpen = nullptr;
    QAction* fileOpenArchive = nullptr;
    QAction* fileSave = nullptr;
    QAction* fileSaveAs = nullptr;
    QAction* fileRevert = nullptr;
    QAction* importPalette = nullptr;
    QAction* exportPalette = nullptr;
    QAction* exportPicture = nullptr;
    std::array<QAction*, kRecentMenuCount> recent{}; // "&1" .. "&4"
    QAction* recentSeparator = nullptr;              // below the recent entries
    QAction* fileExit = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* copy = nullptr;  // the selected palette entries to the clipboard
    QAction* paste = nullptr; // entries from the clipboard at the selection
    // The entry of each registered tool (ToolRows), by the tool's name, in the
    // Palette or the Color map menu above the entries that follow here.
    std::map<std::string, QAction*, std::less<>> tools;
    QAction* paletteCheck = nullptr;
    QAction* colorMapCompare = nullptr; // checked while the compare view is shown
    QAction* colorMapLightPreview = nullptr;
    QAction* helpManual = nullptr;
    QAction* helpAbout = nullptr;
    // "Save and &Quit" (Command2) in the main window's fixed column.
    QAbstractButton* saveAndQuit = nullptr;

    // The entry of the registered tool `name`.
    QAction* tool(std::string_view name) const;
};

// Builds the File, Edit, Palette, Color map and Help menus of `window`; Undo and
// Redo are the entries of `history`, which name the step they undo or redo.
MainActions BuildMainActions(QMainWindow& window, QUndoStack& history);

} // namespace tintory
