#pragma once
// The commands of the main window's Palette and Color map menus: each menu
// entry (found by its objectName) opens its dialog or runs its operation.

#include "document/GlobalModule.h"

namespace tintory {

class Main;

// Connects "Add &tone..." (palette_tone), "&Desaturate" (palette_desaturate),
// "&Calculate color map..." (colormap_calculate), "Add distance &haze..."
// (colormap_haze) and "&Zero-light filter..." (colormap_filter) of `main`,
// and the press of any button on its palette view, which opens the colour
// selection dialog for the entry under the pointer.
void ConnectToolCommands(Main& main, GlobalModule& state);

} // namespace tintory
