#pragma once
// The frame of the tool dialogs that collect parameters and run one operation
// (Add tone, Add haze, Zero-light filter): texts in Tahoma 8.25 pt, no close
// box, and at the bottom right "Cancel" (Escape), which closes without a
// change, beside the button that runs the operation (Enter).

#include "windows/DialogWindow.h"

namespace tintory {

class ToolDialog : public DialogWindow {
    Q_OBJECT
protected:
    // The client width of each: the 309-pixel colour slider panel with a
    // 12-pixel margin on the left and 8 on the right.
    static constexpr int kClientWidth = 329;

    ToolDialog(Main& main, GlobalModule& state, const char* name, const QString& title);

    // "Cancel" at (160, top) and the run button at (244, top), 77 x 33 each;
    // the run button calls run().
    void addCancelAndRunButtons(int top, const char* cancelName, const char* runName,
                                const QString& runCaption);

    // Reads the controls, runs the operation through ApplyDocumentChange, closes.
    virtual void run() = 0;

    // The title during a long run: "42% complete".
    void showProgress(int percent);
};

} // namespace tintory
