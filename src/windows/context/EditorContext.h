#pragma once
// What the commands and the windows they open may use of the editor: the
// document, the settings they keep, the window their boxes stand over, the
// typed menu entries, the palette selection, the inspector, the compare view
// and the status line. The main window implements it and hands it to the
// commands when it connects them; nothing below the main window knows the
// window itself.

#include "document/Document.h"
#include "tools/color/ColorRange.h"
#include "windows/context/MainActions.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QObject;

namespace tintory {

class EditorContext {
public:
    // The document the editor shows, with its history.
    virtual Document& document() = 0;
    // The settings the commands keep between runs (the recent pairs), beside
    // the document in the shared state; the document's own content changes
    // only through document().
    virtual GlobalModule& settings() = 0;
    // The main window: the parent of every box a command shows, and the
    // window a dialog disables while it is open.
    virtual QWidget& window() = 0;
    virtual const MainActions& actions() const = 0;

    // The selected palette entries, first <= last, or nothing when none is selected.
    virtual std::optional<ColorRange> paletteSelection() const = 0;
    // Selects the entries from `first` to `last` (in either order, each kept
    // to 0..255), `first` becoming the anchor that Shift and a press extends
    // from, and redraws the palette view.
    virtual void selectPaletteEntries(int first, int last) = 0;
    virtual void clearPaletteSelection() = 0;

    // The window's left column, the inspector and the Replace fields, in
    // screen coordinates: a window opened beside it keeps clear of it first.
    virtual QRect inspectorColumn() const = 0;
    // Shows palette entry `entry` in the inspector.
    virtual void showPaletteEntry(int entry) = 0;
    // Shows the colour map cell (colour, light) in the inspector and loads it
    // into the Replace fields, as a press on the cell does.
    virtual void showColorMapCell(int colour, int light) = 0;

    // The compare view: the colour map view marks every cell in which the
    // document's colour map differs from `other` (named `otherName`) until it
    // is ended.
    virtual void compareWith(const ColorMap& other, const QString& otherName) = 0;
    virtual void endComparison() = 0;
    virtual bool comparing() const = 0;

    // Both views and the caption, drawn from the document again.
    virtual void Regen() = 0;
    // The recent entries' captions and visibility from the settings; run
    // again whenever the list changes.
    virtual void setRecentEntries() = 0;
    // Says in the status bar, the first time in a run only, that the settings
    // file could not be written (`error` names the file and the reason).
    virtual void tellSettingsNotWritten(const QString& error) = 0;

    // Installs `filter` on the main window, which takes drops, and on every
    // control of it that takes drops itself (the Replace fields take text):
    // the window system sends a drag to the control under the pointer.
    virtual void watchDrops(QObject* filter) = 0;
    // Runs `handler` with the entry each time an entry of the palette view is
    // pressed without Shift, after the window has selected it.
    virtual void onPaletteEntryPressed(std::function<void(int entry)> handler) = 0;

protected:
    ~EditorContext() = default;
};

// Runs `command` each time `entry`, a menu entry of the editor, is chosen.
void OnMenuEntry(EditorContext& editor, QAction* entry, const std::function<void()>& command);

} // namespace tintory
