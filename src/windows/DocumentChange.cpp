#include "windows/DocumentChange.h"

#include "windows/Main.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoCommand>
#include <QUndoStack>

namespace tintory {

namespace {

// Everything of the state that a step can change: the document and its names.
struct DocumentSnapshot {
    Palette palette;
    ColorMap colorMap;
    std::optional<ColorMapTail> tail;
    QString paletteFolder, paletteFileName, colorMapFolder, colorMapFileName;

    static DocumentSnapshot Of(const GlobalModule& state) {
        return {state.Palette,         state.ColorMap,        state.ColorMapTail,
                state.PaletteFolder,   state.PaletteFileName, state.ColorMapFolder,
                state.ColorMapFileName};
    }
    void restoreInto(GlobalModule& state) const {
        state.Palette = palette;
        state.ColorMap = colorMap;
        state.ColorMapTail = tail;
        state.PaletteFolder = paletteFolder;
        state.PaletteFileName = paletteFileName;
        state.ColorMapFolder = colorMapFolder;
        state.ColorMapFileName = colorMapFileName;
    }
    bool operator==(const DocumentSnapshot& other) const {
        return palette == other.palette && colorMap == other.colorMap && tail == other.tail &&
               paletteFolder == other.paletteFolder && paletteFileName == other.paletteFileName &&
               colorMapFolder == other.colorMapFolder && colorMapFileName == other.colorMapFileName;
    }
};

// One step: the whole document before and after it (under 20 KB each).
class DocumentStep : public QUndoCommand {
public:
    DocumentStep(Main& main, GlobalModule& state, const QString& name, DocumentSnapshot before,
                 DocumentSnapshot after)
        : QUndoCommand(name), main_(main), state_(state), before_(std::move(before)),
          after_(std::move(after)) {}

    void undo() override { show(before_); }
    void redo() override { show(after_); }

private:
    void show(const DocumentSnapshot& snapshot) {
        snapshot.restoreInto(state_);
        main_.Regen();
    }

    Main& main_;
    GlobalModule& state_;
    DocumentSnapshot before_;
    DocumentSnapshot after_;
};

constexpr int kHistorySteps = 1000;
constexpr const char* kHistoryName = "DocumentHistory";

} // namespace

QUndoStack& DocumentHistory(Main& main) {
    if (auto* history = main.findChild<QUndoStack*>(kHistoryName, Qt::FindDirectChildrenOnly))
        return *history;
    auto* history = new QUndoStack(&main);
    history->setObjectName(kHistoryName);
    history->setUndoLimit(kHistorySteps);
    return *history;
}

void ApplyDocumentChange(Main& main, GlobalModule& state, const QString& stepName,
                         const std::function<void(GlobalModule&)>& change) {
    DocumentSnapshot before = DocumentSnapshot::Of(state);
    change(state);
    DocumentSnapshot after = DocumentSnapshot::Of(state);
    if (after == before) {
        main.Regen(); // nothing to undo, but the command still ends with a redraw
        return;
    }
    // Pushing runs the step's redo, which stores `after` again and redraws.
    DocumentHistory(main).push(
        new DocumentStep(main, state, stepName, std::move(before), std::move(after)));
}

void InstallEditMenu(Main& main, const char* beforeMenu) {
    QUndoStack& history = DocumentHistory(main);
    auto* menu = new QMenu("&Edit", &main);
    menu->setObjectName("menuedit");
    menu->menuAction()->setObjectName("menuedit");

    QAction* undo = history.createUndoAction(menu, "&Undo");
    undo->setObjectName("edit_undo");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = history.createRedoAction(menu, "&Redo");
    redo->setObjectName("edit_redo");
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu->addAction(undo);
    menu->addAction(redo);

    QMenuBar* bar = main.menuBar();
    QMenu* before = main.findChild<QMenu*>(beforeMenu);
    if (before)
        bar->insertMenu(before->menuAction(), menu);
    else
        bar->addMenu(menu);
}

} // namespace tintory
