/*
 * Builds the menu bar from a table and hands back typed pointers to its entries. The table mixes
 * entries written out here with rows taken from the tool registry. Each table entry becomes an
 * action, gets its object name and keys, and is then filed by its kind and member pointer: under
 * its tool's name, in a named member, or among the recent entries. Undo and redo actions come from
 * the history itself, so the history must exist before the menus are built.
 */
#include "windows/context/MainActions.h"

#include "tools/registry/ToolRegistry.h"
#include "windows/parts/HistoryKeys.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace tintory {

namespace {

// The kind decides both how the action is made and where its pointer is kept.
enum class EntryKind { Command, Separator, Undo, Redo, Tool };

// One entry of a menu: its name, caption and keys, and the member it fills.
struct MenuEntry {
    const char* name;
    const char* caption;
    QList<QKeySequence> keys;
    // Null for tool entries, which are filed by tool name, for the recent entries, which are filed
    // by position, and for separators nobody needs to reach later.
    QAction* MainActions::*member = nullptr;
    EntryKind kind = EntryKind::Command;
    const char* tool = nullptr; // the registered tool of a Tool entry
};

struct Menu {
    const char* name;
    const char* title;
    QList<MenuEntry> entries;
};

// Fills no member, so the action can be found only by its object name; the separator fsep1 is
// written out in full in the table because recentSeparator has to point to it.
MenuEntry Separator(const char* name) {
    return {name, nullptr, {}, nullptr, EntryKind::Separator};
}

QKeySequence Key(QKeyCombination combination) {
    return QKeySequence(combination);
}

// The entries of the registered tools of `menu`, in the order of their rows.
QList<MenuEntry> ToolEntries(ToolMenu menu) {
    QList<MenuEntry> entries;
    for (const ToolRow& row : ToolRows()) {
        if (row.menu != menu)
            continue;
        QList<QKeySequence> keys;
        // Reads the first character, so a row without a key must give an empty string, not null.
        if (*row.menuKey)
            keys << QKeySequence::fromString(row.menuKey);
        entries.append({row.menuName, row.menuCaption, keys, nullptr, EntryKind::Tool, row.name});
    }
    return entries;
}

// The menu bar, top to bottom, left to right.
QList<Menu> MenuTable() {
    using A = MainActions;
    // The Palette and Color map menus start with the registry's rows and end with the entries
    // fixed here, so a newly registered tool appears above those without a change to this table.
    return {
        {"file",
         "&File",
         {
             {"file_new", "&New...", {Key(Qt::CTRL | Qt::Key_N)}, &A::fileNew},
             {"file_open", "&Open...", {Key(Qt::CTRL | Qt::Key_O)}, &A::fileOpen},
             {"file_open_archive", "Open from arc&hive...", {}, &A::fileOpenArchive},
             {"file_save", "&Save", {Key(Qt::CTRL | Qt::Key_S)}, &A::fileSave},
             {"file_save_as", "Save &as...", {Key(Qt::CTRL | Qt::Key_A)}, &A::fileSaveAs},
             {"file_revert",
              "&Revert to saved version",
              {Key(Qt::CTRL | Qt::Key_R)},
              &A::fileRevert},
             Separator("fsep3"),
             {"file_import_palette", "&Import palette...", {}, &A::importPalette},
             {"file_export_palette", "E&xport palette...", {}, &A::exportPalette},
             {"file_export_picture", "Export &picture...", {}, &A::exportPicture},
             Separator("fsep2"),
             {"file_one", "&1", {Key(Qt::SHIFT | Qt::Key_F1)}},
             {"file_two", "&2", {Key(Qt::SHIFT | Qt::Key_F2)}},
             {"file_three", "&3", {Key(Qt::SHIFT | Qt::Key_F3)}},
             {"file_four", "&4", {Key(Qt::SHIFT | Qt::Key_F4)}},
             {"fsep1", nullptr, {}, &A::recentSeparator, EntryKind::Separator},
             {"file_exit", "&Exit", {Key(Qt::CTRL | Qt::Key_X)}, &A::fileExit},
         }},
        {"menuedit",
         "&Edit",
         {
             {"edit_undo", "&Undo", UndoKeys(), &A::undo, EntryKind::Undo},
             {"edit_redo", "&Redo", RedoKeys(), &A::redo, EntryKind::Redo},
             Separator("esep1"),
             {"edit_copy", "&Copy", {Key(Qt::CTRL | Qt::Key_C)}, &A::copy},
             {"edit_paste", "&Paste", {Key(Qt::CTRL | Qt::Key_V)}, &A::paste},
         }},
        {"menupalette", "&Palette",
         ToolEntries(ToolMenu::Palette) +
             QList<MenuEntry>{
                 {"palette_check", "&Check...", {}, &A::paletteCheck},
             }},
        {"menucolormap", "&Color map",
         ToolEntries(ToolMenu::ColorMap) +
             QList<MenuEntry>{
                 {"colormap_compare", "Compare &with...", {}, &A::colorMapCompare},
                 Separator("csep1"),
                 {"colormap_light_preview",
                  "&Light preview...",
                  {Key(Qt::Key_F6)},
                  &A::colorMapLightPreview},
             }},
        {"menuhelp",
         "&Help",
         {
             {"help_manual", "&Manual", {}, &A::helpManual},
             {"help_about", "&About Tintory", {}, &A::helpAbout},
         }},
    };
}

QAction* MakeEntry(QMenu* menu, const MenuEntry& entry, QUndoStack& history) {
    switch (entry.kind) {
    case EntryKind::Separator:
        return menu->addSeparator();
    case EntryKind::Undo:
        // The history keeps this action's enabled state and text current, putting the name of the
        // step after the caption, as in "&Undo Paste". A plain QAction would need both done by
        // hand.
        return history.createUndoAction(menu, entry.caption);
    case EntryKind::Redo:
        return history.createRedoAction(menu, entry.caption);
    case EntryKind::Command:
    case EntryKind::Tool:
        break;
    }
    return new QAction(entry.caption, menu);
}

} // namespace

MainActions BuildMainActions(QMainWindow& window, QUndoStack& history) {
    MainActions actions;
    int recent = 0;
    for (const Menu& table : MenuTable()) {
        QMenu* menu = window.menuBar()->addMenu(table.title);
        menu->setObjectName(table.name);
        menu->menuAction()->setObjectName(table.name);
        for (const MenuEntry& entry : table.entries) {
            QAction* action = MakeEntry(menu, entry, history);
            // addSeparator has already placed its action in the menu; the other kinds have only
            // been given the menu as parent and would not show without this.
            if (entry.kind != EntryKind::Separator)
                menu->addAction(action);
            action->setObjectName(entry.name);
            action->setShortcuts(entry.keys);
            // The order of the tests matters, as tool entries have no member either. A Command
            // without a member counts as a recent entry, in table order: file_one goes to
            // recent[0] and file_four to recent[3]. Any further command therefore has to name its
            // member, or it would take the next place in recent.
            if (entry.kind == EntryKind::Tool)
                actions.tools[entry.tool] = action;
            else if (entry.member)
                actions.*entry.member = action;
            else if (entry.kind == EntryKind::Command)
                actions.recent[recent++] = action; // the four recent entries
        }
        // The QString side makes this a comparison of characters; two plain literals would compare
        // addresses.
        if (table.name == QStringLiteral("file"))
            actions.fileMenu = menu;
    }
    // The copy holds plain pointers; the actions belong to their menus and go with the window.
    return actions;
}

// Gives null for a name that no tool entry was filed under, so callers should pass names taken
// from the registry's rows.
QAction* MainActions::tool(std::string_view name) const {
    const auto found = tools.find(name);
    return found == tools.end() ? nullptr : found->second;
}

} // namespace tintory
