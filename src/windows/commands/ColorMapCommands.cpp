/*
 * Runs the comparison with a second colour map and the replacement of one cell. Comparing reads a
 * file and hands its map to the editor context, leaving the document alone, while replacing goes
 * through the document's apply as a named step. Both give up early, before anything has changed,
 * when the user cancels or the input is refused.
 */
#include "windows/commands/ColorMapCommands.h"

#include "document/Document.h"
#include "document/formats/DocumentFiles.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "tools/color/ReplaceColorMapCell.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/context/EditorContext.h"

#include <QAction>

namespace tintory {

namespace {

void CompareCommand(EditorContext& editor) {
    QAction* entry = editor.actions().colorMapCompare;
    // The editor's own state decides between ending and starting, not the entry's tick, which Qt
    // flips before the handler runs.
    if (editor.comparing()) {
        editor.endComparison();
        entry->setChecked(false);
        return;
    }
    // Clearing the tick here lets the cancel and read-error returns below leave the entry
    // unchecked.
    entry->setChecked(false); // until a colour map has been read
    const auto choice = ChooseFile(&editor.window(), {FileChooserMode::Read,
                                                      "Compare with color map",
                                                      editor.document().state().ColorMapFolder,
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

void ConnectColorMapCommands(EditorContext& editor) {
    editor.actions().colorMapCompare->setCheckable(true);
    OnMenuEntry(editor, editor.actions().colorMapCompare, [&] { CompareCommand(editor); });
}

void ReplaceCellCommand(EditorContext& editor, const QString& colour, const QString& light,
                        const QString& index) {
    // The edit is tried on a copy, so a refusal returns with the document untouched and no step
    // applied.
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
