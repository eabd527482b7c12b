#pragma once
// The dialog that opens a pair from a GOB archive: the archive's palettes
// (PaletteEntries, entries named "*.PAL") and colour maps (ColorMapEntries,
// "*.CMP"), extensions compared without regard to case and each list sorted
// by name. Picking an entry in one list selects its partner in the other
// (the same stem, without regard to case) while "&Automatically link file
// names" (LinkNames) is checked and the archive holds one; otherwise the other
// list keeps its choice. The preview (Preview) draws the palette entry picked,
// read from the archive as Open reads it, and stays black while none is picked
// or the entry cannot be read. The dialog opens with the first pair picked
// (by the palette's name): a palette and the colour map of the same stem
// (SECBASE.PAL and SECBASE.CMP), when the archive holds one; with none, nothing
// is picked. A list the archive has no entry for says so
// inside it ("This archive holds no palette (.PAL).", PaletteEntriesNone, and
// "This archive holds no color map (.CMP).", ColorMapEntriesNone).
//
// "&Open" (Command1, Enter, or a double-click in a list) hands the two entries
// on (openChosen) under the names "ARCHIVE:ENTRY" in the archive's folder; the
// command that opened the dialog opens them and closes the dialog once the
// document is loaded. A list with nothing picked stands for the partner of the
// other list's entry, which the archive lacks, and is asked about as a missing
// file. "&Cancel" (Command2, Escape,
// the close box) closes it and changes nothing.

#include "windows/parts/DialogWindow.h"

#include <QStringList>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tintory {

class DrawingSurface;

class ArchiveOpen : public DialogWindow {
    Q_OBJECT
public:
    // `entryNames` are the names of the entries of the archive at `archivePath`.
    ArchiveOpen(QWidget& owner, const GlobalModule& state, const QString& archivePath,
                const QStringList& entryNames);

signals:
    void openChosen(const QString& palettePath, const QString& colorMapPath);

private:
    void buildLists(const QStringList& entryNames);
    void buildCommands();
    // A list of `names`; when there is none, `noneText` says so inside it.
    QListWidget* makeEntryList(const char* name, const QRect& place, const QStringList& names,
                               const QString& noneText);
    // An entry picked in `list`: with linking, its partner in the other list.
    void pickEntry(QListWidget* list);
    // The first palette, by name, whose colour map of the same stem the
    // archive holds, picked with that colour map; nothing when there is none.
    void pickFirstPair();
    // The path Open reads for the entry picked in `list`, or for the partner of
    // the other list's entry when `list` has none picked.
    QString entryPath(QListWidget* list) const;
    void redrawPreview();
    void open();

    QString archivePath_;
    QListWidget* paletteEntries_ = nullptr;
    QListWidget* colorMapEntries_ = nullptr;
    QCheckBox* linkNames_ = nullptr;
    QPushButton* openButton_ = nullptr;
    DrawingSurface* preview_ = nullptr;
};

} // namespace tintory
