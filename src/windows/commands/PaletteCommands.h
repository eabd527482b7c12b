#pragma once
// What the Palette menu and the palette view run: each opens its form, runs
// the palette tool on the parameters the form hands back, and applies the
// result to the document as one step. While Add tone, Desaturate, Ramp or
// Swap entries is open, the document previews the result of its settings
// (ToolPreview.h).

#include "document/model/GlobalModule.h"

namespace tintory {

class EditorContext;

// Connects "Add &tone..." (AddTone, step "Add tone"; its range starts as the
// selection when two or more entries are selected), "&Desaturate"
// (DesaturatePalette over its dialog's range, which starts the same way, and
// amount; step "Desaturate"), "&Ramp..." (RampPalette over the range of its
// dialog, which starts as the selection; step "Ramp"), "&Swap entries..."
// (SwapPaletteEntries on the palette and colour map for the pair of its
// dialog, which starts as the selection's first and last entry; step "Swap
// entries"; the selection stays as it was), Edit >
// Copy and Paste (PaletteClipboard.h), and the press of any button on the
// palette view, which opens the colour selection dialog for the entry under
// the pointer (EditIndex; step "Edit color N"), unless Shift is held, which
// only extends the selection; a press beyond the cells is ignored.
void ConnectPaletteCommands(EditorContext& editor, GlobalModule& state);

} // namespace tintory
