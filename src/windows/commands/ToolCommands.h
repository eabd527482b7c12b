#pragma once
// The entries of the registered tools (ToolRows) in the Palette and Color map
// menus: each opens the tool's form, the palette tools' forms starting from
// the palette selection, previews what its settings would do while the form
// is open (ToolPreview.h), and records the tool's run as one step named after
// its row. A tool of a range alone gets the form made from its row
// (RangeToolForm); the others have forms of their own. "&Calculate color
// map..." first refuses an empty palette, every channel 0, with "The palette
// is empty!" under "Calculation cancelled".

namespace tintory {

class EditorContext;

void ConnectToolCommands(EditorContext& editor);

} // namespace tintory
