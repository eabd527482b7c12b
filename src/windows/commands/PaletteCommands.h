#pragma once
// What the Palette menu and the palette view run: each opens its form, runs
// the palette tool on the parameters the form hands back, and applies the
// result to the document as one step.

#include "document/GlobalModule.h"

namespace tintory {

class Main;

// Connects "Add &tone..." (AddTone, step "Add tone"), "&Desaturate..."
// (DesaturatePalette, step "Desaturate") and the press of any button
// on the palette view, which opens the colour selection dialog for the entry
// under the pointer (EditIndex; step "Edit color N"); a press beyond the cells
// is ignored.
void ConnectPaletteCommands(Main& main, GlobalModule& state);

} // namespace tintory
