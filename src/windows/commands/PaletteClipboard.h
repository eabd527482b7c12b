#pragma once
// Edit > Copy (Ctrl+C) and Paste (Ctrl+V) of palette entries.
//
// Copy puts the selected entries on the clipboard as "#rrggbb" lines, which
// paint programs paste, and with their exact values for Tintory's own Paste
// (ClipboardEntries.h). Paste writes the entries from the first selected entry
// on, as many as there are, cut at entry 255, as one step "Paste", and selects
// what it wrote; Tintory's own entries come back exactly, lines of "#rrggbb"
// from other programs each channel as its six high bits. A clipboard without
// such colours is answered with a message and changes nothing. Without a
// selection both do nothing.
//
// Where a text box of the main window has the focus, Ctrl+C and Ctrl+V stay
// with it and copy and paste its text.

namespace tintory {

class EditorContext;

void ConnectPaletteClipboard(EditorContext& editor);

} // namespace tintory
