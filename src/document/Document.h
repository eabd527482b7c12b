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

#include "document/GlobalModule.h"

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
    // changed anything, and emits changed() either way.
    void apply(const QString& stepName, const std::function<void(GlobalModule&)>& change);

    // Marks the document as it stands now as the one in its files (after
    // Open, New, Revert, Save).
    void markSaved();
    bool hasUnsavedChanges() const;

    // Gives the document the names `rename` sets, once both files are written
    // under them (Save as): no step is recorded, every snapshot of the history
    // that held the old names takes the new ones, and the document is marked
    // saved. Emits changed().
    void rename(const std::function<void(GlobalModule&)>& rename);

    // The history, for the Edit menu's entries and for tests.
    QUndoStack& history() const { return *history_; }

signals:
    void changed();

private:
    class Step;
    friend class Step;

    GlobalModule& state_;
    std::unique_ptr<QUndoStack> history_;
};

} // namespace tintory
