#include "document/Document.h"

#include "document/formats/DocumentFiles.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace tintory {

namespace {

constexpr int kHistorySteps = 1000;

// The document's tables, which every step may change.
struct DocumentTables {
    Palette palette;
    ColorMap colorMap;
    std::optional<ColorMapTail> tail;
    IndexOrder artOrder;

    static DocumentTables Of(const GlobalModule& state) {
        return {state.Palette, state.ColorMap, state.ColorMapTail, state.ArtOrder};
    }
    void restoreInto(GlobalModule& state) const {
        state.Palette = palette;
        state.ColorMap = colorMap;
        state.ColorMapTail = tail;
        state.ArtOrder = artOrder;
    }
    bool operator==(const DocumentTables& other) const {
        return palette == other.palette && colorMap == other.colorMap && tail == other.tail &&
               artOrder == other.artOrder;
    }
};

// Where the document's files are; only New, Revert, the loads and Save as
// change them.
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
    void restoreInto(GlobalModule& state) const {
        tables.restoreInto(state);
        names.restoreInto(state);
    }
    bool operator==(const DocumentSnapshot& other) const {
        return tables == other.tables && names == other.names;
    }
};

// Keeps in the tables only what their files can hold: a value a tool gives
// between two file values (255 from Add tone, which the file holds as 63,
// read back as 252) is the file's value from the step on.
void KeepStoredValues(GlobalModule& state) {
    state.Palette = AsStoredPalette(state.Palette);
    state.ColorMap = AsStoredColorMap(state.ColorMap);
}

} // namespace

struct Document::Committed {
    DocumentSnapshot snapshot;
};

// The document as its files hold it, since the last Open, New, Revert or Save.
struct Document::Saved {
    DocumentSnapshot snapshot;
};

// One step: the whole document before and after it (under 20 KB each). The
// change itself has already written `after` when the step is pushed, so its
// first redo only announces it. A step that kept the names (an edit) leaves
// them alone when undone or redone, so that undoing an edit after a Save as
// keeps the names the files now have.
class Document::Step : public QUndoCommand {
public:
    Step(Document& document, const QString& name, DocumentSnapshot before, DocumentSnapshot after)
        : QUndoCommand(name), document_(document), before_(std::move(before)),
          after_(std::move(after)), changesNames_(!(before_.names == after_.names)) {}

    void undo() override {
        document_.dropPreview();
        show(before_);
        document_.announce();
    }
    void redo() override {
        document_.dropPreview();
        if (!written_)
            show(after_);
        written_ = false;
        document_.announce();
    }

    // The document saved as `to` is no longer found under `from`: the side of
    // the step that holds `from` takes `to`.
    void rename(const DocumentNames& from, const DocumentNames& to) {
        for (DocumentSnapshot* snapshot : {&before_, &after_})
            if (snapshot->names == from)
                snapshot->names = to;
    }
    // Every side of the step stores its textures in `order`: undone or redone,
    // it moves no texture.
    void keepArtIn(const IndexOrder& order) {
        before_.tables.artOrder = order;
        after_.tables.artOrder = order;
    }

private:
    void show(const DocumentSnapshot& snapshot) {
        snapshot.tables.restoreInto(document_.state_);
        if (changesNames_)
            snapshot.names.restoreInto(document_.state_);
    }

    Document& document_;
    DocumentSnapshot before_;
    DocumentSnapshot after_;
    bool changesNames_;
    bool written_ = true;
};

Document::Document(GlobalModule& state, QObject* parent)
    : QObject(parent), state_(state), history_(std::make_unique<QUndoStack>()) {
    history_->setUndoLimit(kHistorySteps);
    // A step announces its change before the history has moved its index.
    connect(history_.get(), &QUndoStack::indexChanged, this, [this] { announceUnsaved(); });
    connect(history_.get(), &QUndoStack::cleanChanged, this, [this] { announceUnsaved(); });
}

Document::~Document() = default;

void Document::apply(const QString& stepName, const std::function<void(GlobalModule&)>& change) {
    dropPreview();
    DocumentSnapshot before = DocumentSnapshot::Of(state_);
    change(state_);
    DocumentSnapshot after = DocumentSnapshot::Of(state_);
    if (!(after == before)) {
        KeepStoredValues(state_);
        after = DocumentSnapshot::Of(state_);
    }
    if (after == before) {
        announce(); // nothing to undo, but whatever shows the document still redraws
        return;
    }
    // Pushing runs the step's first redo, which announces the change.
    history_->push(new Step(*this, stepName, std::move(before), std::move(after)));
}

void Document::preview(const std::function<void(GlobalModule&)>& change) {
    if (!committed_)
        committed_ = std::make_unique<Committed>(Committed{DocumentSnapshot::Of(state_)});
    GlobalModule trial = state_;
    committed_->snapshot.restoreInto(trial);
    change(trial);
    KeepStoredValues(trial);
    DocumentSnapshot::Of(trial).restoreInto(state_);
    announce();
}

bool Document::commitPreview(const QString& stepName) {
    if (!committed_)
        return false;
    DocumentSnapshot before = std::move(committed_->snapshot);
    committed_.reset();
    DocumentSnapshot after = DocumentSnapshot::Of(state_);
    if (after == before)
        announce();
    else // the state shows `after` already; pushing announces it
        history_->push(new Step(*this, stepName, std::move(before), std::move(after)));
    return true;
}

void Document::endPreview() {
    if (!committed_)
        return;
    dropPreview();
    announce();
}

void Document::dropPreview() {
    if (!committed_)
        return;
    committed_->snapshot.restoreInto(state_);
    committed_.reset();
}

void Document::markSaved() {
    // The archive's textures now stand as the document's order places them.
    state_.ArtOrderOnDisk = committed_ ? committed_->snapshot.tables.artOrder : state_.ArtOrder;
    saved_ = std::make_unique<Saved>(
        Saved{committed_ ? committed_->snapshot : DocumentSnapshot::Of(state_)});
    history_->setClean();
    announceUnsaved();
}

bool Document::hasUnsavedChanges() const {
    // Back at the saved mark, or at any step whose document is the one in the
    // files (undone back past a Revert, say): nothing is left unsaved.
    if (history_->isClean())
        return false;
    return !saved_ || !(saved_->snapshot ==
                        (committed_ ? committed_->snapshot : DocumentSnapshot::Of(state_)));
}

void Document::announce() {
    emit changed();
    announceUnsaved();
}

void Document::announceUnsaved() {
    const bool unsaved = hasUnsavedChanges();
    if (unsaved == announcedUnsaved_)
        return;
    announcedUnsaved_ = unsaved;
    emit unsavedChanged(unsaved);
}

void Document::rename(const std::function<void(GlobalModule&)>& rename, ArtFollows art) {
    dropPreview();
    const DocumentNames from = DocumentNames::Of(state_);
    rename(state_);
    const DocumentNames to = DocumentNames::Of(state_);
    // Every command of the stack is a Step (apply pushes nothing else); the
    // stack hands them out read-only.
    for (int k = 0; k < history_->count(); ++k) {
        auto* step = const_cast<Step*>(static_cast<const Step*>(history_->command(k)));
        step->rename(from, to);
        if (art == ArtFollows::NoLonger)
            step->keepArtIn(state_.ArtOrder);
    }
    markSaved();
    announce();
}

} // namespace tintory
