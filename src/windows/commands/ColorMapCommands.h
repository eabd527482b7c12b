#pragma once
// What the Color map menu runs: each entry opens its form, runs the colour
// map tool on the parameters the form hands back (showing the progress of a
// long run in the form's title), closes the form and applies the result to
// the document as one step. While a tool's form is open, the document
// previews the result of its settings (ToolPreview.h).

#include "document/model/GlobalModule.h"

#include <QString>

namespace tintory {

class EditorContext;

// Connects "&Calculate color map..." (CalculateColorMap, step "Calculate color
// map"; an empty palette, every channel 0, is refused first with "The palette
// is empty!" under "Calculation cancelled"), "Add distance &haze..."
// (AddDistanceHaze, step "Distance haze") and "&Zero-light filter..."
// (ApplyZeroLightFilter, step "Zero-light filter"); and "Compare &with...",
// a checkable entry: chosen while unchecked it asks for a colour map file and
// shows the compare view against it (an unreadable file is reported in an
// "Error" box and nothing is compared); chosen while checked it ends the
// compare view. It is no step of the history.
void ConnectColorMapCommands(EditorContext& editor, const GlobalModule& state);

// The main window's "&Replace": the cell at colour `colour` and light `light`
// takes the entry `index`, the three as typed in its fields (ReplaceColorMapCell),
// as the step "Replace"; a refusal is shown under "Error" and changes nothing.
void ReplaceCellCommand(EditorContext& editor, const QString& colour, const QString& light,
                        const QString& index);

} // namespace tintory
