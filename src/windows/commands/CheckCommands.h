#pragma once
// Palette > "&Check...": the health check window of the document (HealthCheck).

#include "document/model/GlobalModule.h"

namespace tintory {

class EditorContext;

// Connects "&Check...": it opens the check window, or brings the one open to
// the front. A finding chosen in it shows its colour map cell in the main
// window's inspector as a press on the cell would, loading the Replace fields
// (Main::showColorMapCell), or its palette entry (Main::showPaletteEntry).
// The window is made afresh at each opening, without a reference palette, and
// discarded when it closes; it is no step of the history.
void ConnectCheckCommands(EditorContext& editor);

} // namespace tintory
