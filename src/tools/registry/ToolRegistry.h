#pragma once
// Every palette and colour map tool, declared once: the entry of the menu that
// runs it, the step it records, its form, its tintory-cli command, and the
// bounds and first values of its whole-number settings. The editor's menus,
// the command that previews and applies a tool, the form's memory, tintory-cli
// and the tests that cover every tool read these rows.
//
// A tool whose only setting is a range of palette entries needs nothing more
// than its row and its function: the editor makes its form (the range row
// with its presets) and its command, and tintory-cli its command
// (`tintory-cli NAME PALETTE --range A-B -o OUT.PAL`). A tool with more
// settings has a form of its own, which reads its bounds from the row.

#include "tools/ColorTables.h"
#include "tools/ReservedColors.h"
#include "tools/color/ColorRange.h"

#include <string_view>
#include <vector>

namespace tintory {

enum class ToolMenu { Palette, ColorMap };

// A whole-number setting: the form's slider or field and the tintory-cli
// option of the same name take values lowest..highest and start at initial.
struct WholeSetting {
    const char* key; // the option's name and the form's memory key: "amount"
    int lowest;
    int highest;
    int initial;
};

struct ToolRow {
    const char* name;        // the tintory-cli command: "invert"
    const char* summary;     // its line in tintory-cli --help
    const char* stepName;    // the undo step: "Invert"
    ToolMenu menu;           // the menu the entry stands in, in the order of the rows
    const char* menuName;    // the entry's objectName: "palette_invert"
    const char* menuCaption; // "&Invert..."
    const char* menuKey;     // its shortcut as a key name ("F3"), or "" for none
    const char* formName;    // the form's objectName and its memory's group: "Invert"
    const char* formTitle;   // "Invert"
    const char* cancelName;  // the objectNames of the form's Cancel button
    const char* runName;     // and of the button that runs the tool
    std::vector<WholeSetting> settings;

    // A tool of a range of palette entries alone (see above); null for a tool
    // with a form of its own.
    void (*rangeTool)(Palette& palette, const ColorRange& entries) = nullptr;
    // The range a range tool starts with: the ordinary colours.
    ColorRange initialRange{kFirstOrdinaryColor, kPaletteSize - 1};
    const char* runCaption = "";  // a range tool's run button: "&Invert"
    const char* description = ""; // a range tool's tintory-cli COMMAND --help

    // The setting named `key`; the program stops when the row has none, a
    // fault of the row's author that every test of the tool meets.
    const WholeSetting& setting(std::string_view key) const;
};

// The rows in the order of their menu entries.
const std::vector<ToolRow>& ToolRows();

// The row named `name`; the program stops when there is none.
const ToolRow& Tool(std::string_view name);

} // namespace tintory
