#pragma once
// The save-as dialog: new folders and file names for both document files, as
// plain texts (Text1 palette folder, Text2 palette name, Text3 colour map
// folder, Text4 colour map name), filled from the document when it opens.
//
// "&Save" (Command1, Enter) first drops one trailing folder separator from each
// folder box, then hands the four names on (saveChosen); the command that
// opened the dialog writes both files under them and closes the dialog once
// both are written, or shows why not and leaves it open with the texts as
// typed, so the folder can be corrected. "Cancel" (Command2, Escape) closes it
// and changes nothing.
// Nothing about the texts is checked beforehand: empty names, other
// extensions, missing folders and existing files are left to the writes.

#include "windows/parts/DialogWindow.h"

class QLineEdit;

namespace tintory {

// The folders and file names typed for the two files.
struct SaveAsNames {
    QString paletteFolder;
    QString paletteFileName;
    QString colorMapFolder;
    QString colorMapFileName;
};

class SaveAs : public DialogWindow {
    Q_OBJECT
public:
    SaveAs(QWidget& owner, const GlobalModule& state);

signals:
    void saveChosen(const SaveAsNames& names);

private:
    void save();

    QLineEdit* paletteFolder_ = nullptr;  // Text1
    QLineEdit* paletteName_ = nullptr;    // Text2
    QLineEdit* colorMapFolder_ = nullptr; // Text3
    QLineEdit* colorMapName_ = nullptr;   // Text4
};

} // namespace tintory
