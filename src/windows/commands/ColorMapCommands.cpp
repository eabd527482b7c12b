#include "windows/commands/ColorMapCommands.h"

#include "document/Document.h"
#include "document/formats/DocumentFiles.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "tools/color/ReplaceColorMapCell.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/ToolPreview.h"
#include "windows/context/EditorContext.h"
#include "windows/dialogs/ColorCalc.h"
#include "windows/dialogs/Filter.h"
#include "windows/dialogs/Haze.h"

#include <QAction>

namespace tintory {

namespace {

void CalculateCommand(EditorContext& editor, const GlobalModule& state) {
    if (PaletteIsEmpty(state.Palette)) {
        ShowMessage(&editor.window(), {"The palette is empty!", "Calculation cancelled",
                                       MessageButtons::Ok, MessageIcon::None});
        return;
    }
    auto* dialog = OpenDialog<ColorCalc>(editor.window(), state);
    if (!dialog)
        return;
    PreviewWhileOpen<CalculationParameters>(
        editor, dialog, "Calculate color map",
        [](GlobalModule& document, const CalculationParameters& parameters,
           const ProgressCallback& progress) {
            CalculateColorMap(document.Palette, document.ColorMap, parameters, progress);
        });
}

void HazeCommand(EditorContext& editor, const GlobalModule& state) {
    auto* dialog = OpenDialog<Haze>(editor.window(), state);
    if (!dialog)
        return;
    PreviewWhileOpen<HazeParameters>(editor, dialog, "Distance haze",
                                     [](GlobalModule& document, const HazeParameters& parameters,
                                        const ProgressCallback& progress) {
                                         AddDistanceHaze(document.Palette, document.ColorMap,
                                                         parameters, progress);
                                     });
}

void FilterCommand(EditorContext& editor, const GlobalModule& state) {
    auto* dialog = OpenDialog<Filter>(editor.window(), state);
    if (!dialog)
        return;
    PreviewWhileOpen<FilterParameters>(
        editor, dialog, "Zero-light filter",
        [](GlobalModule& document, const FilterParameters& parameters, const ProgressCallback&) {
            ApplyZeroLightFilter(document.Palette, document.ColorMap, parameters);
        });
}

void CompareCommand(EditorContext& editor, const GlobalModule& state) {
    QAction* entry = editor.actions().colorMapCompare;
    if (editor.comparing()) {
        editor.endComparison();
        entry->setChecked(false);
        return;
    }
    entry->setChecked(false); // until a colour map has been read
    const auto choice = ChooseFile(&editor.window(), {FileChooserMode::Read,
                                                      "Compare with color map",
                                                      state.ColorMapFolder,
                                                      {"Color maps (*.cmp *.CMP)"}});
    if (!choice)
        return;
    const ColorMapRead read = ReadColorMapFile(choice->path);
    if (!read.colorMap) {
        ReportFileError(&editor.window(), read.error);
        return;
    }
    editor.compareWith(*read.colorMap, SplitPath(choice->path).fileName);
    entry->setChecked(true);
}

} // namespace

void ConnectColorMapCommands(EditorContext& editor, const GlobalModule& state) {
    OnMenuEntry(editor, editor.actions().colorMapCalculate,
                [&] { CalculateCommand(editor, state); });
    OnMenuEntry(editor, editor.actions().colorMapHaze, [&] { HazeCommand(editor, state); });
    OnMenuEntry(editor, editor.actions().colorMapFilter, [&] { FilterCommand(editor, state); });
    editor.actions().colorMapCompare->setCheckable(true);
    OnMenuEntry(editor, editor.actions().colorMapCompare, [&] { CompareCommand(editor, state); });
}

void ReplaceCellCommand(EditorContext& editor, const QString& colour, const QString& light,
                        const QString& index) {
    ColorMap edited = editor.document().state().ColorMap;
    const ReplaceOutcome outcome =
        ReplaceColorMapCell(edited, colour.toStdString(), light.toStdString(), index.toStdString());
    if (!outcome.applied) {
        ShowMessage(&editor.window(), {QString::fromStdString(outcome.refusal), "Error",
                                       MessageButtons::Ok, MessageIcon::None});
        return;
    }
    editor.document().apply("Replace", [&](GlobalModule& document) { document.ColorMap = edited; });
}

} // namespace tintory
