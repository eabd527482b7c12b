#include "windows/commands/ColorMapCommands.h"

#include "document/Document.h"
#include "document/formats/DocumentFiles.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "windows/Main.h"
#include "windows/commands/DocumentLoading.h"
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
    QObject::connect(
        dialog, &ColorCalc::accepted, dialog,
        [&main, &state, dialog](const CalculationParameters& parameters) {
            // The run first, then, as the dialog closes, the change with its redraw.
            ColorMap computed = state.ColorMap;
            CalculateColorMap(state.Palette, computed, parameters,
                              [dialog](int percent) { dialog->showProgress(percent); });
            dialog->close();
            main.document().apply("Calculate color map",
                                  [&](GlobalModule& document) { document.ColorMap = computed; });
            main.setFocus();
        });
}

void HazeCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<Haze>(main, state);
    if (!dialog)
        return;
    QObject::connect(
        dialog, &Haze::accepted, dialog, [&main, dialog](const HazeParameters& parameters) {
            main.document().apply("Distance haze", [&](GlobalModule& document) {
                AddDistanceHaze(document.Palette, document.ColorMap, parameters,
                                [dialog](int percent) { dialog->showProgress(percent); });
            });
            dialog->close();
        });
}

void FilterCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<Filter>(main, state);
    if (!dialog)
        return;
    QObject::connect(dialog, &Filter::accepted, dialog,
                     [&main, dialog](const FilterParameters& parameters) {
                         main.document().apply("Zero-light filter", [&](GlobalModule& document) {
                             ApplyZeroLightFilter(document.Palette, document.ColorMap, parameters);
                         });
                         dialog->close();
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
