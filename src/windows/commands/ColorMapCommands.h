#pragma once
// What the Color map menu runs besides its tools (ToolCommands.h), and the
// main window's Replace.

#include "document/model/GlobalModule.h"

#include <QString>

namespace tintory {

class EditorContext;

// Connects "Compare &with...", a checkable entry: chosen while unchecked it
// asks for a colour map file and shows the compare view against it (an
// unreadable file is reported in an "Error" box and nothing is compared);
// chosen while checked it ends the compare view. It is no step of the history.
void ConnectColorMapCommands(EditorContext& editor);

// The main window's "&Replace": the cell at colour `colour` and light `light`
// takes the entry `index`, the three as typed in its fields (ReplaceColorMapCell),
// as the step "Replace"; a refusal is shown under "Error" and changes nothing.
void ReplaceCellCommand(EditorContext& editor, const QString& colour, const QString& light,
                        const QString& index);

} // namespace tintory
