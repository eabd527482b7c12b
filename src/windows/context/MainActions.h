#pragma once
// The menu bar of the main window, built from one table, and its entries as
// typed members: the commands connect to `actions.fileSave`, not to an entry
// found by its name. Every menu and entry still carries its name as its
// objectName (tests find them so).

#include "document/model/GlobalModule.h"

#include <array>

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
    QAction* paletteTone = nullptr;
    QAction* paletteDesaturate = nullptr;
    QAction* paletteRamp = nullptr;
    QAction* paletteSwap = nullptr; // two entries exchange places, the colour map following
    QAction* paletteCheck = nullptr;
    QAction* colorMapCalculate = nullptr;
    QAction* colorMapHaze = nullptr;
    QAction* colorMapFilter = nullptr;
    QAction* colorMapCompare = nullptr; // checked while the compare view is shown
    QAction* colorMapLightPreview = nullptr;
    // "Save and &Quit" (Command2) in the main window's fixed column.
    QAbstractButton* saveAndQuit = nullptr;
};

// Builds the File, Edit, Palette and Color map menus of `window`; Undo and
// Redo are the entries of `history`, which name the step they undo or redo.
MainActions BuildMainActions(QMainWindow& window, QUndoStack& history);

} // namespace tintory
