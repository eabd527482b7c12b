#pragma once
// The document as the editor changes it: the tables, the tail and the four
// names in the shared state, and their history (Edit > Undo and Redo). Every
// change goes through apply(), which records it as one step named after what
// the user did ("Desaturate", "Replace", "Open", ...); after every change,
// undo and redo the document emits changed(), and whatever shows the document
// redraws from that signal. A step holds the document, never a window.
//
// Saving is no step: it marks the history's clean state, the point at which
// nothing is left unsaved. Saving under new names renames every snapshot of
// the history that holds the old names, so that no undo or redo brings back
// names the document was saved away from.
//
// A tool dialog shows what its settings would do before they are confirmed: a
// preview is a change run on a copy of the committed document, whose tables
// and names the state shows (changed() is emitted) until the preview is
// committed as one step or ended, which brings the committed document back
// byte for byte. A preview is never part of the history: apply, undo, redo and
// rename first drop an open preview, so they always start from the committed
// document, and the saved mark is the history's alone.

#include "document/model/GlobalModule.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QUndoStack;

namespace tintory {

class Document : public QObject {
    Q_OBJECT
public:
    // Changes `state` in place: the rest of the program reads the document
    // there, under the names it has always had.
    explicit Document(GlobalModule& state, QObject* parent = nullptr);
    ~Document() override;

    const GlobalModule& state() const { return state_; }

    // Runs `change` on the state, records it as the step `stepName` when it
    // changed anything, and emits changed() either way. An open preview is
    // dropped first: the change runs on the committed document.
    void apply(const QString& stepName, const std::function<void(GlobalModule&)>& change);

    // Runs `change` on a copy of the committed document and shows the copy's
    // tables and names in the state, replacing any earlier preview; whatever
    // else the change writes is discarded. Emits changed().
    void preview(const std::function<void(GlobalModule&)>& change);
    bool previewing() const { return committed_ != nullptr; }
    // Records the document the preview shows as the step `stepName` (no step
    // when it equals the committed one) and ends the preview, emitting
    // changed(). Returns false, doing nothing, when no preview is open.
    bool commitPreview(const QString& stepName);
    // Shows the committed document again and emits changed(); nothing happens
    // when no preview is open.
    void endPreview();

    // Marks the document as it stands now as the one in its files (after
    // Open, New, Revert, Save), the textures of its archive with it
    // (ArtOrderOnDisk).
    void markSaved();
    bool hasUnsavedChanges() const;

    // Whether the textures of the document's archive follow its swaps after
    // a Save as: still, when it was saved into that archive with them; no
    // longer, when it was saved elsewhere (the textures there were never
    // stored under its palette's order, so no step of the history may move
    // them).
    enum class ArtFollows { Still, NoLonger };

    // Gives the document the names `rename` sets, once both files are written
    // under them (Save as): no step is recorded, every snapshot of the history
    // that held the old names takes the new ones, and the document is marked
    // saved. Emits changed().
    void rename(const std::function<void(GlobalModule&)>& rename,
                ArtFollows art = ArtFollows::Still);

    // The history, for the Edit menu's entries and for tests.
    QUndoStack& history() const { return *history_; }

signals:
    void changed();
    // Whether anything is left unsaved, each time that changes.
    void unsavedChanged(bool unsaved);

private:
    class Step;
    friend class Step;
    struct Committed;
    struct Saved;

    // Puts the committed document back into the state without announcing it.
    void dropPreview();
    // Emits changed(), then unsavedChanged() when that has changed.
    void announce();
    void announceUnsaved();

    GlobalModule& state_;
    std::unique_ptr<QUndoStack> history_;
    std::unique_ptr<Committed> committed_; // the committed document while a preview shows
    std::unique_ptr<Saved> saved_;         // the document in its files, once known
    bool announcedUnsaved_ = false;
};

} // namespace tintory
