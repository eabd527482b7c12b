#pragma once
// The arithmetic of the colour selection dialog: where the three channel
// sliders stand for a colour, which colour they give back, the brightness
// strip's rows and the two captions. The text grey over a colour is
// ContrastLevel (tools/ViewDrawing.h).

#include "tools/ChannelCaption.h"
#include "tools/ColorTables.h"
#include "tools/picture/DrawingColor.h"
#include "tools/picture/PixelBuffer.h"

#include <string>

namespace tintory {

constexpr int kSliderSteps = 63;   // slider positions 0 (top, brightest) .. 63 (bottom, 0)
constexpr int kFountainRows = 256; // rows of the brightness strip, 0 at the top

// The slider position for a stored channel: 63 - value / 4 rounded half to
// even (2 -> 62, 6 -> 62, 10 -> 60), kept within 0..63 so that channels of
// 253 and more (add tone and palette files can give up to 1020) stand at the
// top instead of off the slider.
int SliderPosition(int channel);

// The channel a slider position stands for: 4 * (63 - position), 252 .. 0.
int SliderChannel(int position);

// Row `row` (0 at the top) of the brightness strip for a base colour: each
// channel scaled by (255 - row) / 256 and rounded half to even, so row 0 is
// just below the base colour and row 255 is black.
DrawingColor FountainColor(int red, int green, int blue, int row);
// The brightness strip of `base` drawn into `buffer`: each row across the
// buffer's width in its FountainColor.
void DrawFountain(const PixelBuffer& buffer, const RgbColor& base);

// "Original color:" CR "R:63.75 G:0.5 B:0": each stored channel's quarter in
// single precision, in its shortest form.
std::string OldColorCaption(int red, int green, int blue);

// "New color:" CR "R:63 G:0 B:2": each channel's quarter rounded down.
std::string NewColorCaption(int red, int green, int blue);

// A palette entry and the colour the dialog's "&OK" gives it.
struct EntryColor {
    int entry = 0;
    RgbColor color{};
};
// Stores the colour into its entry.
void SetEntryColor(Palette& palette, const EntryColor& edit);

} // namespace tintory
