#pragma once
// The frame of the tool dialogs, forms that collect the parameters of one
// operation and hand them back (the form of every registered tool, ToolRows,
// and the colour selection): texts in Tahoma
// 8.25 pt, no close box, and at the bottom right "Cancel" (Escape), which
// closes without a change, beside the button that runs the operation (Enter).
// Enter always clicks the run button, whichever button has the focus.
//
// A dialog that remembers its values registers its controls with memory(),
// then calls addDefaultsButton(), which puts back the values of the last run;
// the command keeps them (keepSettings) when it runs the tool, so Cancel and a
// refused run keep nothing.
//
// Once announcing has started, every change of a control's value hands the
// settings on again (the dialog's changed signal), so that the command can
// show what they would do while the dialog is open.

#include "tools/registry/ToolRegistry.h"
#include "windows/parts/DialogMemory.h"
#include "windows/parts/DialogWindow.h"

namespace tintory {

class ToolDialog : public DialogWindow {
    Q_OBJECT
protected:
    // The client width of each: the 309-pixel colour slider panel with a
    // 12-pixel margin on the left and 8 on the right.
    static constexpr int kClientWidth = 329;

    ToolDialog(QWidget& owner, const GlobalModule& state, const char* name, const QString& title);
    // The form of the registered tool `row`: its objectName and memory group
    // are the row's form name, its title the row's form title.
    ToolDialog(QWidget& owner, const GlobalModule& state, const ToolRow& row);

    // "Cancel" at (160, top) and the run button at (244, top), 77 x 33 each;
    // the run button calls run().
    void addCancelAndRunButtons(int top, const char* cancelName, const char* runName,
                                const QString& runCaption);

    // The values kept between openings, in the settings group named after the dialog.
    DialogMemory& memory() { return memory_; }
    // "Defaults" (`Defaults`) at (12, top), 77 x 33, left of "Cancel": puts
    // back the values of the dialog's first opening. Call it once every
    // control is registered with memory(): it also recalls the values kept
    // by the last run.
    void addDefaultsButton(int top);

    // Reads the controls into the operation's parameters and hands them on
    // with the dialog's accepted signal; the command that opened the dialog
    // runs the operation, applies it to the document and closes the dialog.
    virtual void run() = 0;

    // Hands the parameters the controls hold now on with the dialog's changed
    // signal; settings that "&Calculate" or its like would refuse hand on
    // nothing and say nothing. A dialog whose result is not previewed (the
    // colour selection) has no changed signal and announces nothing.
    virtual void announce() {}

public:
    // The title during a long run: "42% complete".
    void showProgress(int percent);
    // Keeps the values of the registered controls for the next opening.
    void keepSettings() const { memory_.keep(); }

    // Announces the settings now and again after every change of the value
    // of a text field, check or option button, or slider of the dialog.
    void startAnnouncing();

private:
    bool announcing_ = false;
    DialogMemory memory_;
};

} // namespace tintory
