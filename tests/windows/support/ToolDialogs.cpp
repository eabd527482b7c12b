/*
 * Fills the editor's document with computed sample colours, opens dialogs through their menu
 * entries and measures the controls in them. The fixture closes a dialog left open before its
 * editor member is destroyed.
 */
#include "windows/support/ToolDialogs.h"

namespace tintory::testing {

void FillSampleDocument(GlobalModule& state) {
    for (int e = 0; e < kPaletteSize; ++e) {
        // Differing moduli keep entries that share a red value apart in green. Entry 10 becomes
        // red 200, green 196, blue 4.
        state.Palette(e, Red) = int16_t(4 * (e * 37 % 64));
        state.Palette(e, Green) = int16_t(4 * (e * 11 % 61));
        state.Palette(e, Blue) = int16_t(4 * ((e * 23 + 7) % 59));
    }
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            state.ColorMap(l, c) = int16_t((c * 5 + l * 17) % kPaletteSize);
}

DialogWindow* OpenFromMenu(Main& main, const char* entry) {
    Control<QAction>(&main, entry)->trigger();
    return DialogWindow::current();
}

ToolDialogEditor::ToolDialogEditor() {
    FillSampleDocument(editor_.state);
}

ToolDialogEditor::~ToolDialogEditor() {
    if (DialogWindow* dialog = DialogWindow::current())
        dialog->close();
}

QRect PlaceInDialog(const QWidget* control) {
    // mapTo adds up the offsets of all containers up to the window, whereas pos() would give only
    // the innermost one.
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

} // namespace tintory::testing
