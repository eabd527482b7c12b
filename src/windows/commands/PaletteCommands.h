#pragma once
// What the palette view and the Edit menu's clipboard entries run; the
// Palette menu's tools are ToolCommands.h.

#include "document/model/GlobalModule.h"

namespace tintory {

class EditorContext;

// Connects Edit > Copy and Paste (PaletteClipboard.h) and the press of any
// button on the palette view, which opens the colour selection dialog for the
// entry under the pointer (kept as EditIndex; step "Edit color N"), unless
// Shift is held, which only extends the selection; a press beyond the cells
// is ignored.
void ConnectPaletteCommands(EditorContext& editor);

} // namespace tintory
