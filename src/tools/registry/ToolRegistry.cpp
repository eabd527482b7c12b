/*
 * Builds the table of tools once, on first use, and answers lookups in it by name. Tool finds a
 * row through ToolRows, and the row's setting then finds one of its bounds by key. Both scan in
 * order and hand out references into the one shared table, and both end the program on an unknown
 * name, so callers have no failure to handle.
 */
#include "tools/registry/ToolRegistry.h"

#include "tools/color/AddTone.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/color/DesaturatePalette.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/InvertPalette.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tintory {

namespace {

// Being noreturn, it lets the lookups end without a return value after their loops.
[[noreturn]] void Unregistered(const char* what, std::string_view name) {
    // A string_view need not end in a null character, which %s relies on, hence the copy into a
    // string.
    std::fprintf(stderr, "tintory: no %s named %s\n", what, std::string(name).c_str());
    std::abort();
}

// The rows take the first values of the settings from the tools' parameters.
std::vector<ToolRow> MakeRows() {
    // The values are matched to ToolRow's fields by position alone. Most of them are strings, so
    // two swapped captions or names would still compile. Rows that stop after the settings take
    // the defaults of the remaining fields, among them a null rangeTool; "invert" fills them all
    // in.
    std::vector<ToolRow> rows = {
        {"tone",
         "Add, subtract or blend a tone colour over a range of palette entries",
         "Add tone",
         ToolMenu::Palette,
         "palette_tone",
         "Add &tone...",
         "F3",
         "PaletteTone",
         "Add tone",
         "Command4",
         "Command3",
         {{"amount", 0, 100, ToneParameters{}.amount}}},
        {"desaturate",
         "Move a range of palette entries towards the grey of their channels' mean",
         "Desaturate",
         ToolMenu::Palette,
         "palette_desaturate",
         "&Desaturate",
         "",
         "Desaturate",
         "Desaturate",
         "Command4",
         "Command3",
         {{"amount", 0, 100, DesaturateParameters{}.amount}}},
        {"ramp",
         "Turn the palette entries between two entries into an even ramp",
         "Ramp",
         ToolMenu::Palette,
         "palette_ramp",
         "&Ramp...",
         "",
         "PaletteRamp",
         "Ramp",
         "Command2",
         "Command1",
         {}},
        {"swap",
         "Swap two palette entries, the colour map following them",
         "Swap entries",
         ToolMenu::Palette,
         "palette_swap",
         "&Swap entries...",
         "",
         "SwapEntries",
         "Swap entries",
         "Command2",
         "Command1",
         {}},
        {"invert",
         "Invert the colours of a range of palette entries",
         "Invert",
         ToolMenu::Palette,
         "palette_invert",
         "&Invert...",
         "",
         "Invert",
         "Invert",
         "Command4",
         "Command3",
         {},
         InvertPalette,
         {kFirstOrdinaryColor, kPaletteSize - 1},
         "&Invert",
         "Invert each palette entry of a range: every channel of the file's 0..63 becomes 63 "
         "minus itself, and the palette is written to OUT.PAL. By default entries 32..255 are "
         "inverted and the special colours 0..31 are left alone."},
        {"calc",
         "Calculate a colour map from a palette (gamma curve, nearest colours)",
         "Calculate color map",
         ToolMenu::ColorMap,
         "colormap_calculate",
         "&Calculate color map...",
         "F2",
         "ColorCalc",
         "Calculate color map",
         "Command2",
         "Command1",
         {{"gamma", -100, 100, CalculationParameters{}.gamma}}},
        {"haze",
         "Add distance haze to a colour map",
         "Distance haze",
         ToolMenu::ColorMap,
         "colormap_haze",
         "Add distance &haze...",
         "F4",
         "Haze",
         "Add haze",
         "Command2",
         "Command1",
         {{"amount", 0, 100, HazeParameters{}.amount}}},
        {"filter",
         "Rewrite light 0 of a colour map with a zero-light filter",
         "Zero-light filter",
         ToolMenu::ColorMap,
         "colormap_filter",
         "&Zero-light filter...",
         "F5",
         "Filter",
         "Zero-light filter",
         "Command2",
         "Command1",
         {}},
    };
    return rows;
}

} // namespace

// Tool("calc").setting("gamma") gives the row with bounds -100..100, while any key asked of
// "swap", whose settings are empty, ends the program.
const WholeSetting& ToolRow::setting(std::string_view key) const {
    for (const WholeSetting& each : settings)
        if (key == each.key)
            return each;
    Unregistered("setting", key);
}

// The function's static is initialised once even when threads race to the first call, and the
// references stay valid because the table isn't changed afterwards.
const std::vector<ToolRow>& ToolRows() {
    static const std::vector<ToolRow> rows = MakeRows();
    return rows;
}

// The comparison is exact, case included: "invert" is found, "Invert" is not. Of two rows with the
// same name the first would win.
const ToolRow& Tool(std::string_view name) {
    for (const ToolRow& row : ToolRows())
        if (name == row.name)
            return row;
    Unregistered("tool", name);
}

} // namespace tintory
