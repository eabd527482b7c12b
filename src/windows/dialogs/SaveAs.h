#pragma once
// The save-as dialog: new folders and file names for both document files, as
// plain texts (Text1 palette folder, Text2 palette name, Text3 colour map
// folder, Text4 colour map name), filled from the document when it opens.
//
// "&Save" (Command1, Enter) first drops one trailing folder separator from each
// folder box, then writes both files under the names typed. Only when both
// writes succeed do the document's names change (no step of the history, and
// no undo or redo brings the old names back: RenameSavedDocument), the saved
// pair comes first among the recent entries (RememberDocumentPair), the dialog
// close and `afterSaved` run; a failed write is shown under
// "Error" and leaves the dialog open with the texts as typed, so the folder can
// be corrected. "Cancel" (Command2, Escape) closes it and changes nothing.
// Nothing about the texts is checked beforehand: empty names, other
// extensions, missing folders and existing files are left to the writes.

#include "windows/parts/DialogWindow.h"

#include <functional>

class QLineEdit;

namespace tintory {

class SaveAs : public DialogWindow {
    Q_OBJECT
public:
    SaveAs(Main& main, const GlobalModule& state, std::function<void()> afterSaved = {});

private:
    void save();

    std::function<void()> afterSaved_;
    QLineEdit* paletteFolder_ = nullptr;  // Text1
    QLineEdit* paletteName_ = nullptr;    // Text2
    QLineEdit* colorMapFolder_ = nullptr; // Text3
    QLineEdit* colorMapName_ = nullptr;   // Text4
};

} // namespace tintory
