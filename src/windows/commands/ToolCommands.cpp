/*
 * Ties the menu entry of each registered tool to a command that opens the tool's form and passes
 * it, with a function that runs the tool, to PreviewWhileOpen. From then on the form's settings
 * drive the previews and the final step, so the commands here do not change the document
 * themselves. A table keyed by name holds the tools with their own form types, and a row not found
 * there gets the range form. The menus must be built before the connecting, because the entries
 * are looked up by the row's name.
 */
#include "windows/commands/ToolCommands.h"

#include "toolkit/MessageBox.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/color/DesaturatePalette.h"
#include "tools/color/RampPalette.h"
#include "tools/color/SwapPaletteEntries.h"
#include "tools/registry/ToolRegistry.h"
#include "windows/commands/ToolPreview.h"
#include "windows/context/EditorContext.h"
#include "windows/dialogs/ColorCalc.h"
#include "windows/dialogs/Desaturate.h"
#include "windows/dialogs/Filter.h"
#include "windows/dialogs/Haze.h"
#include "windows/dialogs/PaletteRamp.h"
#include "windows/dialogs/PaletteTone.h"
#include "windows/dialogs/RangeToolForm.h"
#include "windows/dialogs/SwapEntries.h"

#include <map>
#include <string_view>
#include <type_traits>

namespace tintory {

namespace {

using ToolCommand = std::function<void(EditorContext& editor, const ToolRow& row)>;

// Opens `Form` (with the palette selection when it takes one) and previews
// and records `tool` on the parameters it hands on.
template <typename Form, typename Parameters, typename Tool> ToolCommand FormCommand(Tool tool) {
    // Runs each time the entry is chosen, so the form starts from the document and selection of
    // that moment.
    return [tool](EditorContext& editor, const ToolRow& row) {
        Form* form = nullptr;
        // The form's constructor decides at compile time whether it gets the selection. A form
        // that loses its optional ColorRange parameter still compiles, through the other branch,
        // and then opens without the selection.
        if constexpr (std::is_constructible_v<Form, QWidget&, const GlobalModule&,
                                              std::optional<ColorRange>>)
            form = OpenDialog<Form>(editor.window(), editor.document().state(),
                                    editor.paletteSelection());
        else
            form = OpenDialog<Form>(editor.window(), editor.document().state());
        if (form)
            PreviewWhileOpen<Parameters>(editor, form, row.stepName, tool);
    };
}

// `command` unless the palette is empty, which the colour map calculation
// would turn into a map of entry 0 alone.
ToolCommand RefusingEmptyPalette(ToolCommand command) {
    // The palette is tested at each choice of the entry, not when the table is built, and before a
    // form opens. The wrapped command is held by value because this function has returned by then.
    return [command](EditorContext& editor, const ToolRow& row) {
        if (PaletteIsEmpty(editor.document().state().Palette)) {
            ShowMessage(&editor.window(), {"The palette is empty!", "Calculation cancelled",
                                           MessageButtons::Ok, MessageIcon::None});
            return;
        }
        command(editor, row);
    };
}

// The tools with forms of their own, by name.
const std::map<std::string_view, ToolCommand>& OwnFormCommands() {
    // Built at the first call and kept until the program ends. A key must equal the name of a row,
    // or that row falls back to the range form. Each function may run many times, once for each
    // preview and possibly again on acceptance, so it works only on the document passed to it.
    static const std::map<std::string_view, ToolCommand> commands = {
        {"tone", FormCommand<PaletteTone, ToneParameters>(
                     [](GlobalModule& document, const ToneParameters& parameters,
                        const ProgressCallback&) { AddTone(document.Palette, parameters); })},
        {"desaturate",
         FormCommand<Desaturate, DesaturateParameters>(
             [](GlobalModule& document, const DesaturateParameters& parameters,
                const ProgressCallback&) { DesaturatePalette(document.Palette, parameters); })},
        {"ramp",
         FormCommand<PaletteRamp, RampParameters>(
             [](GlobalModule& document, const RampParameters& parameters, const ProgressCallback&) {
                 RampPalette(document.Palette, parameters.first, parameters.last, parameters.space);
             })},
        {"swap", FormCommand<SwapEntries, SwapParameters>([](GlobalModule& document,
                                                             const SwapParameters& parameters,
                                                             const ProgressCallback&) {
             // The palette and the colour map are handed over together with the same pair, such as
             // 3 and 7; ArtOrder follows with that pair only when the form asks for it.
             SwapPaletteEntries(document.Palette, document.ColorMap, parameters.a, parameters.b);
             if (parameters.alsoArt)
                 document.ArtOrder.swap(parameters.a, parameters.b);
         })},
        {"calc", RefusingEmptyPalette(FormCommand<ColorCalc, CalculationParameters>(
                     [](GlobalModule& document, const CalculationParameters& parameters,
                        const ProgressCallback& progress) {
                         // The callback is empty during a preview and reports to the dialog only
                         // in a run made on acceptance, so the calculation has to cope with an
                         // empty one.
                         CalculateColorMap(document.Palette, document.ColorMap, parameters,
                                           progress);
                     }))},
        {"haze", FormCommand<Haze, HazeParameters>([](GlobalModule& document,
                                                      const HazeParameters& parameters,
                                                      const ProgressCallback& progress) {
             AddDistanceHaze(document.Palette, document.ColorMap, parameters, progress);
         })},
        {"filter", FormCommand<Filter, FilterParameters>([](GlobalModule& document,
                                                            const FilterParameters& parameters,
                                                            const ProgressCallback&) {
             ApplyZeroLightFilter(document.Palette, document.ColorMap, parameters);
         })},
    };
    return commands;
}

// A tool of a range alone, through the form its row makes.
void RangeToolCommand(EditorContext& editor, const ToolRow& row) {
    auto* form = OpenDialog<RangeToolForm>(editor.window(), editor.document().state(), row,
                                           editor.paletteSelection());
    if (!form)
        return;
    // The range is the tool's whole parameter set here. The tool is copied out of the row, so the
    // running preview does not depend on the row.
    PreviewWhileOpen<ColorRange>(
        editor, form, row.stepName,
        [tool = row.rangeTool](GlobalModule& document, const ColorRange& entries,
                               const ProgressCallback&) { tool(document.Palette, entries); });
}

} // namespace

void ConnectToolCommands(EditorContext& editor) {
    for (const ToolRow& row : ToolRows()) {
        const auto own = OwnFormCommands().find(row.name);
        const ToolCommand command = own != OwnFormCommands().end() ? own->second : RangeToolCommand;
        // The row is held by reference beyond this loop, so the rows must live as long as the menu
        // entries; the command is a local of one turn and is copied.
        OnMenuEntry(editor, editor.actions().tool(row.name),
                    [&editor, &row, command] { command(editor, row); });
    }
}

} // namespace tintory
