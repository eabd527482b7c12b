/*
 * Lets the user find a palette and a colour map by drive, folder and file, or by typing, and sends
 * out the two paths. Choices run downwards: a drive moves the folder tree, the tree sets the
 * shared current folder, and that folder re-roots both file lists and selects its drive in the
 * box. A picked file fills its path box, and a change of the palette box redraws the preview. The
 * boxes alone decide what is opened, so typed paths count as much as picked ones.
 */
#include "windows/dialogs/FileOpen.h"

#include "document/formats/DocumentFiles.h"
#include "document/formats/LinkedFilePath.h"
#include "document/model/DocumentState.h"
#include "toolkit/ControlLooks.h"
#include "toolkit/DrawingSurface.h"
#include "tools/picture/PalettePreview.h"
#include "windows/parts/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>

namespace tintory {

namespace {

constexpr int kWidth = 616;
constexpr int kHeight = 592;

// The cast is unchecked: pass only lists from makeFileList, which gives each one its own
// QFileSystemModel.
QFileSystemModel* FilesOf(QListView* list) {
    return static_cast<QFileSystemModel*>(list->model());
}

// A folder, drive root or mounted volume that can be listed.
bool IsReadableFolder(const QString& path) {
    // On Unix a folder needs the execute right to be entered as well as the read right to be
    // listed, so both are asked for.
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

FileOpen::FileOpen(QWidget& owner, const GlobalModule& state) : DialogWindow(owner, state) {
    setObjectName("FileOpen");
    setWindowTitle("Open file...");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(TahomaFont(8.25));
    setFixedClientSizeCentred(kWidth, kHeight);
    buildLocation();
    buildFileLists();
    buildPaths();
    // The last two steps need every control in place: moveTo ends in showFolder, which uses both
    // file lists and the drive box. Filling the drives first lets the starting folder find its
    // drive there.
    fillDrives();
    moveTo(QDir::currentPath());
}

void FileOpen::buildLocation() {
    QLabel* caption = AddLabel(this, "Label1", QRect(8, 12, 44, 13), "Location:");
    drives_ = PlaceControl(new QComboBox(this), "Drive1", QRect(65, 9, 161, 21));
    FitCaptionBefore(caption, drives_);
    connect(drives_, &QComboBox::activated, this, &FileOpen::chooseDrive);

    folders_ = PlaceControl(new QTreeView(this), "Dir1", QRect(8, 38, 217, 306));
    folderModel_ = new QFileSystemModel(folders_);
    folderModel_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    folderModel_->setRootPath(QDir::rootPath());
    folders_->setModel(folderModel_);
    folders_->setHeaderHidden(true);
    for (int column = 1; column < folderModel_->columnCount(); ++column)
        folders_->hideColumn(column);
    // The folders are read in the background and sorted as they come in: until
    // the user moves through the list, each change keeps the folder shown in view.
    const auto keepInView = [this] {
        if (!folders_->hasFocus())
            folders_->scrollTo(folders_->currentIndex(), QAbstractItemView::PositionAtCenter);
    };
    connect(folderModel_, &QFileSystemModel::layoutChanged, this, keepInView);
    connect(folderModel_, &QFileSystemModel::rowsInserted, this, keepInView);
    // A click opens the folder; so do the arrow keys moving to it.
    connect(folders_, &QTreeView::clicked, this, &FileOpen::showFolder);
    // setModel gives the tree a new selection model, so this connection must come after it. One
    // click can reach showFolder twice, here and through clicked; the second call finds the folder
    // already shown and returns.
    connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { showFolder(current); });
}

QListView* FileOpen::makeFileList(const char* name, const QRect& place, const char* pattern) {
    auto* list = PlaceControl(new QListView(this), name, place);
    auto* files = new QFileSystemModel(list);
    files->setFilter(QDir::Files); // ordinary, visible files; patterns without regard to case
    files->setNameFilters({pattern});
    // Files that do not match the pattern are hidden; by default the model would show them greyed
    // out.
    files->setNameFilterDisables(false);
    list->setModel(files);
    // The first click of a double-click has already put the file's path into its box, so open
    // finds it there.
    connect(list, &QListView::doubleClicked, this, &FileOpen::open);
    return list;
}

void FileOpen::buildFileLists() {
    WidenToFitText(AddLabel(this, "Label2", QRect(294, 9, 56, 13), "Palette files"));
    paletteFiles_ = makeFileList("File1", QRect(232, 27, 185, 318), "*.PAL");
    WidenToFitText(AddLabel(this, "Label3", QRect(478, 8, 70, 13), "Color map files"));
    colorMapFiles_ = makeFileList("File2", QRect(423, 27, 185, 318), "*.CMP");
    // A click picks a file; so do the arrow keys selecting it.
    for (QListView* list : {paletteFiles_, colorMapFiles_}) {
        connect(list, &QListView::clicked, this,
                [this, list](const QModelIndex& index) { pickFile(list, index); });
        // Clearing the selection also raises this signal, with nothing newly selected, hence the
        // test. The clicked connection is still needed for a file that is already selected:
        // clicking it again changes no selection but must refill a box edited since.
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, list](const QItemSelection& selected) {
                    if (!selected.indexes().isEmpty())
                        pickFile(list, selected.indexes().front());
                });
    }
}

void FileOpen::buildPaths() {
    QLabel* paletteCaption = AddLabel(this, "Label4", QRect(7, 357, 38, 13), "Palette:");
    palettePath_ = AddTextBox(this, "Text1", QRect(64, 355, 353, 20), "");
    FitCaptionBefore(paletteCaption, palettePath_);
    connect(palettePath_, &QLineEdit::textChanged, this, &FileOpen::redrawPreview);
    QLabel* colorMapCaption = AddLabel(this, "Label5", QRect(7, 384, 52, 13), "Color map:");
    colorMapPath_ = AddTextBox(this, "Text2", QRect(64, 382, 354, 20), "");
    FitCaptionBefore(colorMapCaption, colorMapPath_);
    linkNames_ = AddCheckBox(this, "Check1", QRect(424, 351, 155, 22),
                             "&Automatically link file names", true);
    WidenToFitText(linkNames_);

    auto* openButton = AddButton(this, "Command1", QRect(424, 377, 85, 48), "&Open");
    auto* cancel = AddButton(this, "Command2", QRect(522, 378, 85, 47), "&Cancel");
    setDefaultButton(openButton);
    setCancelButton(cancel);
    connect(openButton, &QPushButton::clicked, this, &FileOpen::open);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    WidenToFitText(AddLabel(this, "Label6", QRect(18, 410, 119, 13), "Selected palette preview"));
    preview_ = AddBox(this, "Picture1", QRect(17, 431, 581, 149), MakeDrawingColor(0, 0, 0));
}

void FileOpen::fillDrives() {
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives())
        roots << drive.absoluteFilePath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    // Both sources can name the same place, such as "/" on Linux, which must be listed once.
    roots.removeDuplicates();
    roots.sort();
    // The text shown has the system's separators, while the item data keeps Qt's forward slashes.
    // Look a drive up by its data, as selectDriveOf does: on Windows "C:/" is stored and "C:\" is
    // shown.
    for (const QString& root : roots)
        drives_->addItem(QDir::toNativeSeparators(root), root);
}

void FileOpen::selectDriveOf(const QString& folder) {
    const QString root = QStorageInfo(folder).rootPath();
    int at = drives_->findData(root);
    // A volume mounted after the list was filled is not found (-1) and is added at the end. With
    // an empty root nothing is added, the index stays -1 and the box shows no drive.
    if (at < 0 && !root.isEmpty()) {
        drives_->addItem(QDir::toNativeSeparators(root), root);
        at = drives_->count() - 1;
    }
    const QSignalBlocker quiet(drives_);
    drives_->setCurrentIndex(at);
}

void FileOpen::chooseDrive(int index) {
    const QString root = drives_->itemData(index).toString();
    // The comparison is by volume, not by folder: in /usr/share on the volume "/", choosing "/"
    // again does not jump up to the root.
    if (QStorageInfo(folder_).rootPath() == root)
        return; // already on that drive: stay in its folder
    if (!IsReadableFolder(root)) {
        selectDriveOf(folder_); // a drive that cannot be read: the folder list stays
        return;
    }
    moveTo(root);
}

void FileOpen::moveTo(const QString& folder) {
    // A path the model cannot find gives an invalid index, and the dialog stays where it was.
    const QModelIndex index = folderModel_->index(folder);
    if (!index.isValid())
        return;
    folders_->setCurrentIndex(index);
    folders_->expand(index);
    folders_->scrollTo(index);
    // Setting the current index normally reaches showFolder through currentChanged, and this call
    // then returns at once. It does the work when the index was already current and no signal
    // came.
    showFolder(index);
}

void FileOpen::showFolder(const QModelIndex& index) {
    const QString folder = folderModel_->filePath(index);
    if (folder.isEmpty() || folder == folder_)
        return;
    // Stored before the lists and the drive box change, because pickFile builds its paths from
    // this folder and the test above relies on it to stop repeated calls.
    folder_ = folder;
    for (QListView* list : {paletteFiles_, colorMapFiles_}) {
        // The model reads a folder only once it is made the root path; the index returned is what
        // the list must show as its top.
        list->setRootIndex(FilesOf(list)->setRootPath(folder));
        // Deselecting leaves the path boxes alone, so a palette from one folder can be paired with
        // a colour map from another.
        list->clearSelection();
    }
    selectDriveOf(folder);
}

void FileOpen::pickFile(QListView* list, const QModelIndex& index) {
    if (!index.isValid())
        return;
    const bool palette = list == paletteFiles_;
    QLineEdit* picked = palette ? palettePath_ : colorMapPath_;
    QLineEdit* partner = palette ? colorMapPath_ : palettePath_;
    // Must be set before the partner, whose path is worked out from this text. Picking a colour
    // map with linking on also changes the palette box, so the preview follows that pick too.
    picked->setText(JoinPath(folder_, FilesOf(list)->fileName(index)));
    if (linkNames_->isChecked())
        partner->setText(LinkedFilePath(picked->text(), palette ? "CMP" : "PAL"));
}

void FileOpen::redrawPreview() {
    const QString path = palettePath_->text();
    // Runs on each edit of the box, so half-typed paths are normal here: they give an empty result
    // and a black preview, without a message.
    const PaletteRead read = FileIsPresent(path, ".PAL") ? ReadPaletteFile(path) : PaletteRead{};
    if (!read.palette) {
        preview_->clear(); // no palette there, or one that cannot be read: black
        return;
    }
    preview_->drawDirect(
        [&](const PixelBuffer& buffer) { DrawPalettePreview(buffer, *read.palette); });
}

void FileOpen::open() {
    emit openChosen(palettePath_->text(), colorMapPath_->text());
}

} // namespace tintory
