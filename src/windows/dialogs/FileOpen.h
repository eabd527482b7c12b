#pragma once
// The open dialog: the palette and the colour map to open together.
//
// The drive list (Drive1) offers this system's roots and mounted volumes; the
// folder list (Dir1) moves through the folders of all of them; the two file
// lists (File1, File2) show the palettes ("*.PAL") and colour maps ("*.CMP")
// of the folder chosen, without regard to case. Picking a file puts its full
// path into its text box (Text1, Text2) and, while "&Automatically link file
// names" (Check1) is checked, the path of its partner into the other box
// (LinkedFilePath). The preview (Picture1) draws the palette that Text1 names
// on every change of Text1, and stays black while it names none.
//
// "&Open" (Command1, Enter, or a double-click in a file list) hands the two
// paths on (openChosen); the command that opened the dialog opens the pair,
// asking about each missing file, and closes the dialog once the document is
// loaded. "&Cancel" (Command2, Escape, the close box) closes it and changes
// nothing.

#include "windows/parts/DialogWindow.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QModelIndex;
class QTreeView;

namespace tintory {

class DrawingSurface;

class FileOpen : public DialogWindow {
    Q_OBJECT
public:
    FileOpen(QWidget& owner, const GlobalModule& state);

    // The folder that the file lists show.
    const QString& folder() const { return folder_; }

signals:
    // The palette path (Text1) and the colour map path (Text2) as typed.
    void openChosen(const QString& palettePath, const QString& colorMapPath);

private:
    void buildLocation();
    void buildFileLists();
    void buildPaths();
    QListView* makeFileList(const char* name, const QRect& place, const char* pattern);

    void fillDrives();
    void selectDriveOf(const QString& folder);
    void chooseDrive(int index);
    void moveTo(const QString& folder);
    void showFolder(const QModelIndex& index);
    // File1 or File2 clicked: its text box, and with linking the other one.
    void pickFile(QListView* list, const QModelIndex& index);
    void redrawPreview();
    void open();

    QString folder_;
    QComboBox* drives_ = nullptr;  // Drive1
    QTreeView* folders_ = nullptr; // Dir1
    QFileSystemModel* folderModel_ = nullptr;
    QListView* paletteFiles_ = nullptr;  // File1
    QListView* colorMapFiles_ = nullptr; // File2
    QLineEdit* palettePath_ = nullptr;   // Text1
    QLineEdit* colorMapPath_ = nullptr;  // Text2
    QCheckBox* linkNames_ = nullptr;     // Check1
    DrawingSurface* preview_ = nullptr;  // Picture1
};

} // namespace tintory
