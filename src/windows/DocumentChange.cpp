#include "windows/DocumentChange.h"

#include "windows/Main.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QUndoCommand>
#include <QUndoStack>

namespace tintory {

namespace {

// The document's tables, which every step may change.
struct DocumentTables {
    Palette palette;
    ColorMap colorMap;
    std::optional<ColorMapTail> tail;

    static DocumentTables Of(const GlobalModule& state) {
        return {state.Palette, state.ColorMap, state.ColorMapTail};
    }
    void restoreInto(GlobalModule& state) const {
        state.Palette = palette;
        state.ColorMap = colorMap;
        state.ColorMapTail = tail;
    }
    bool operator==(const DocumentTables& other) const {
        return palette == other.palette && colorMap == other.colorMap && tail == other.tail;
    }
};

// Where the document's files are; only New, Revert and the loads change them.
struct DocumentNames {
    QString paletteFolder, paletteFileName, colorMapFolder, colorMapFileName;

    static DocumentNames Of(const GlobalModule& state) {
        return {state.PaletteFolder, state.PaletteFileName, state.ColorMapFolder,
                state.ColorMapFileName};
    }
    void restoreInto(GlobalModule& state) const {
        state.PaletteFolder = paletteFolder;
        state.PaletteFileName = paletteFileName;
        state.ColorMapFolder = colorMapFolder;
        state.ColorMapFileName = colorMapFileName;
    }
    bool operator==(const DocumentNames& other) const {
        return paletteFolder == other.paletteFolder && paletteFileName == other.paletteFileName &&
               colorMapFolder == other.colorMapFolder && colorMapFileName == other.colorMapFileName;
    }
};

struct DocumentSnapshot {
    DocumentTables tables;
    DocumentNames names;

    static DocumentSnapshot Of(const GlobalModule& state) {
        return {DocumentTables::Of(state), DocumentNames::Of(state)};
    }
    bool operator==(const DocumentSnapshot& other) const {
        return tables == other.tables && names == other.names;
    }
};

// One step: the whole document before and after it (under 20 KB each). A step
// that kept the names (an edit) leaves them alone when undone or redone, so
// that undoing an edit after a Save as keeps the names the files now have.
class DocumentStep : public QUndoCommand {
public:
    DocumentStep(Main& main, GlobalModule& state, const QString& name, DocumentSnapshot before,
                 DocumentSnapshot after)
        : QUndoCommand(name), main_(main), state_(state), before_(std::move(before)),
          after_(std::move(after)), changesNames_(!(before_.names == after_.names)) {}

    void undo() override { show(before_); }
    void redo() override { show(after_); }

    // The document saved as `to` is no longer found under `from`: the side of
    // the step that holds `from` takes `to`.
    void rename(const DocumentNames& from, const DocumentNames& to) {
        for (DocumentSnapshot* snapshot : {&before_, &after_})
            if (snapshot->names == from)
                snapshot->names = to;
    }

private:
    void show(const DocumentSnapshot& snapshot) {
        snapshot.tables.restoreInto(state_);
        if (changesNames_)
            snapshot.names.restoreInto(state_);
        main_.Regen();
    }

    Main& main_;
    GlobalModule& state_;
    DocumentSnapshot before_;
    DocumentSnapshot after_;
    bool changesNames_;
};

constexpr int kHistorySteps = 1000;
constexpr const char* kHistoryName = "DocumentHistory";

QKeySequence UndoKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_Z);
}

QList<QKeySequence> RedoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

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

void MarkDocumentSaved(Main& main) {
    DocumentHistory(main).setClean();
}

void RenameSavedDocument(Main& main, GlobalModule& state,
                         const std::function<void(GlobalModule&)>& rename) {
    const DocumentNames from = DocumentNames::Of(state);
    rename(state);
    const DocumentNames to = DocumentNames::Of(state);
    QUndoStack& history = DocumentHistory(main);
    // Every step in the history is a DocumentStep (ApplyDocumentChange pushes
    // nothing else); the stack hands them out read-only.
    for (int k = 0; k < history.count(); ++k)
        const_cast<DocumentStep*>(static_cast<const DocumentStep*>(history.command(k)))
            ->rename(from, to);
    MarkDocumentSaved(main);
    main.Regen();
}

void InstallEditMenu(Main& main, const char* beforeMenu) {
    QUndoStack& history = DocumentHistory(main);
    auto* menu = new QMenu("&Edit", &main);
    menu->setObjectName("menuedit");
    menu->menuAction()->setObjectName("menuedit");

    QAction* undo = history.createUndoAction(menu, "&Undo");
    undo->setObjectName("edit_undo");
    undo->setShortcut(UndoKey());
    QAction* redo = history.createRedoAction(menu, "&Redo");
    redo->setObjectName("edit_redo");
    redo->setShortcuts(RedoKeys());
    menu->addAction(undo);
    menu->addAction(redo);

    QMenuBar* bar = main.menuBar();
    QMenu* before = main.findChild<QMenu*>(beforeMenu);
    if (before)
        bar->insertMenu(before->menuAction(), menu);
    else
        bar->addMenu(menu);
}

bool IsDocumentHistoryKey(const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    return pressed == UndoKey() || RedoKeys().contains(pressed);
}

} // namespace tintory
