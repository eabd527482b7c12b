#pragma once
// What the tests of the tool dialogs share: a document in which every change
// shows, opening a dialog from its menu entry, and finding controls by name.

#include "document/model/GlobalModule.h"
#include "tools/color/SliderPanelColor.h"
#include "tools/registry/ToolRegistry.h"
#include "windows/Main.h"
#include "windows/parts/DialogWindow.h"
#include "windows/support/EditorFixture.h"

#include <QAction>
#include <QMetaType>
#include <QRect>

// Three slider values as one column of a Qt Test table.
Q_DECLARE_METATYPE(tintory::SliderValues)

namespace tintory::testing {

// A palette whose 256 entries all differ (channels in 0..252) and a
// colour map whose cells point all over it.
void FillSampleDocument(GlobalModule& state);

// The control named `name` inside `parent`; the test program stops when there is none.
template <typename T> T* Control(const QObject* parent, const char* name) {
    T* control = parent->findChild<T*>(name);
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// Triggers the menu entry `entry` of `main`; returns the dialog that is open afterwards.
DialogWindow* OpenFromMenu(Main& main, const char* entry);

// The editor started in a working folder of its own, holding the sample
// document. A dialog still open when it goes (a failed check returns early)
// is closed first, while the main window it leans on still exists.
class ToolDialogEditor {
public:
    ToolDialogEditor();
    ~ToolDialogEditor();
    ToolDialogEditor(const ToolDialogEditor&) = delete;
    ToolDialogEditor& operator=(const ToolDialogEditor&) = delete;

    GlobalModule& state() { return editor_.state; }
    Main& main() const { return editor_.main(); }

private:
    WorkFolder folder_;
    StartedEditor editor_;
};

// A control's place and size inside its dialog's client area.
QRect PlaceInDialog(const QWidget* control);

} // namespace tintory::testing
