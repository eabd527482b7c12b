#include "windows/commands/ColorMapCommands.h"

#include "document/Document.h"
#include "document/formats/DocumentFiles.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "windows/Main.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/ToolPreview.h"
#include "windows/dialogs/ColorCalc.h"
#include "windows/dialogs/Filter.h"
#include "windows/dialogs/Haze.h"

#include <QAction>

namespace tintory {

namespace {

void CalculateCommand(Main& main, const GlobalModule& state) {
    if (PaletteIsEmpty(state.Palette)) {
        ShowMessage(&main, {"The palette is empty!", "Calculation cancelled", MessageButtons::Ok,
                            MessageIcon::None});
        return;
    }
    auto* dialog = OpenDialog<ColorCalc>(main, state);
    if (!dialog)
        return;
    PreviewWhileOpen<CalculationParameters>(
        main, dialog, "Calculate color map",
        [](GlobalModule& document, const CalculationParameters& parameters,
           const ProgressCallback& progress) {
            CalculateColorMap(document.Palette, document.ColorMap, parameters, progress);
        });
}

void HazeCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<Haze>(main, state);
    if (!dialog)
        return;
    PreviewWhileOpen<HazeParameters>(main, dialog, "Distance haze",
                                     [](GlobalModule& document, const HazeParameters& parameters,
                                        const ProgressCallback& progress) {
                                         AddDistanceHaze(document.Palette, document.ColorMap,
                                                         parameters, progress);
                                     });
}

void FilterCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<Filter>(main, state);
    if (!dialog)
        return;
    PreviewWhileOpen<FilterParameters>(
        main, dialog, "Zero-light filter",
        [](GlobalModule& document, const FilterParameters& parameters, const ProgressCallback&) {
            ApplyZeroLightFilter(document.Palette, document.ColorMap, parameters);
        });
}

void CompareCommand(Main& main, const GlobalModule& state) {
    QAction* entry = main.actions().colorMapCompare;
    if (main.comparing()) {
        main.endComparison();
        entry->setChecked(false);
        return;
    }
    entry->setChecked(false); // until a colour map has been read
    const auto choice = ChooseFile(&main, {FileChooserMode::Read,
                                           "Compare with color map",
                                           state.ColorMapFolder,
                                           {"Color maps (*.cmp *.CMP)"}});
    if (!choice)
        return;
    const ColorMapRead read = ReadColorMapFile(choice->path);
    if (!read.colorMap) {
        ReportFileError(&main, read.error);
        return;
    }
    main.compareWith(*read.colorMap, SplitPath(choice->path).fileName);
    entry->setChecked(true);
}

} // namespace

void ConnectColorMapCommands(Main& main, const GlobalModule& state) {
    OnMenuEntry(main, main.actions().colorMapCalculate, [&] { CalculateCommand(main, state); });
    OnMenuEntry(main, main.actions().colorMapHaze, [&] { HazeCommand(main, state); });
    OnMenuEntry(main, main.actions().colorMapFilter, [&] { FilterCommand(main, state); });
    main.actions().colorMapCompare->setCheckable(true);
    OnMenuEntry(main, main.actions().colorMapCompare, [&] { CompareCommand(main, state); });
}

} // namespace tintory
