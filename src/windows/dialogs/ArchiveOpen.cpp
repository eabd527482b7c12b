#include "windows/dialogs/ArchiveOpen.h"

#include "document/archive/GobArchive.h"
#include "document/formats/DocumentFiles.h"
#include "toolkit/ControlLooks.h"
#include "toolkit/DrawingSurface.h"
#include "tools/picture/PalettePreview.h"
#include "windows/parts/DialogControls.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace tintory {

namespace {

constexpr int kWidth = 616;
constexpr int kHeight = 536;

// The names of `names` that end in `extension` (".PAL"), without regard to
// case, sorted by name the same way.
QStringList NamesEndingIn(const QStringList& names, const QString& extension) {
    QStringList kept;
    for (const QString& name : names)
        if (name.endsWith(extension, Qt::CaseInsensitive))
            kept << name;
    kept.sort(Qt::CaseInsensitive);
    return kept;
}

// The partner of an entry: its stem with the other extension ("PAL" or "CMP").
QString PartnerName(const QString& name, const QString& extension) {
    return name.left(name.size() - 3) + extension;
}

QListWidgetItem* PickedItem(const QListWidget* list) {
    const QList<QListWidgetItem*> picked = list->selectedItems();
    return picked.isEmpty() ? nullptr : picked.front();
}

// The row of `list` named `name` without regard to case, or -1.
int RowNamed(const QListWidget* list, const QString& name) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

// Picks `row` of `list` and scrolls it into sight, telling no one.
void PickQuietly(QListWidget* list, int row) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

} // namespace

ArchiveOpen::ArchiveOpen(QWidget& owner, const GlobalModule& state, const QString& archivePath,
                         const QStringList& entryNames)
    : DialogWindow(owner, state), archivePath_(QFileInfo(archivePath).absoluteFilePath()) {
    setObjectName("ArchiveOpen");
    setWindowTitle("Open from archive...");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(TahomaFont(8.25));
    setFixedClientSizeCentred(kWidth, kHeight);
    AddLabel(this, "ArchiveLabel", QRect(8, 10, 44, 13), "Archive:");
    QLabel* archiveName = AddLabel(this, "ArchiveName", QRect(56, 10, 552, 13), "");
    buildLists(entryNames);
    buildCommands();
    for (QLabel* caption : findChildren<QLabel*>())
        if (caption != archiveName)
            WidenToFitText(caption);
    // A long path is cut in the middle to the window's width; the whole of it
    // is the label's tool tip.
    const QString path = QDir::toNativeSeparators(archivePath_);
    archiveName->setText(
        archiveName->fontMetrics().elidedText(path, Qt::ElideMiddle, archiveName->width()));
    archiveName->setToolTip(path);
    WidenToFitText(linkNames_);
    pickFirstPair();
    redrawPreview();
}

QListWidget* ArchiveOpen::makeEntryList(const char* name, const QRect& place,
                                        const QStringList& names, const QString& noneText) {
    auto* list = PlaceControl(new QListWidget(this), name, place);
    list->addItems(names);
    if (names.isEmpty()) {
        // Said over the list itself, which would otherwise stand empty without a word.
        const QByteArray noneName = QByteArray(name) + "None";
        QLabel* none = AddLabel(this, noneName.constData(), place.adjusted(8, 8, -8, -8), noneText);
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        none->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click or the arrow keys pick an entry; a double-click opens the pair.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { pickEntry(list); });
    connect(list, &QListWidget::itemDoubleClicked, this, &ArchiveOpen::open);
    return list;
}

void ArchiveOpen::buildLists(const QStringList& entryNames) {
    AddLabel(this, "PaletteLabel", QRect(8, 36, 80, 13), "Palette entries");
    paletteEntries_ =
        makeEntryList("PaletteEntries", QRect(8, 54, 296, 260), NamesEndingIn(entryNames, ".PAL"),
                      "This archive holds no palette (.PAL).");
    AddLabel(this, "ColorMapLabel", QRect(312, 36, 90, 13), "Color map entries");
    colorMapEntries_ =
        makeEntryList("ColorMapEntries", QRect(312, 54, 296, 260),
                      NamesEndingIn(entryNames, ".CMP"), "This archive holds no color map (.CMP).");
}

void ArchiveOpen::buildCommands() {
    linkNames_ = AddCheckBox(this, "LinkNames", QRect(8, 326, 155, 22),
                             "&Automatically link file names", true);
    openButton_ = AddButton(this, "Command1", QRect(424, 322, 85, 32), "&Open");
    auto* cancel = AddButton(this, "Command2", QRect(522, 322, 85, 32), "&Cancel");
    openButton_->setEnabled(false); // until an entry is picked
    setDefaultButton(openButton_);
    setCancelButton(cancel);
    connect(openButton_, &QPushButton::clicked, this, &ArchiveOpen::open);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    AddLabel(this, "PreviewLabel", QRect(18, 362, 119, 13), "Selected palette preview");
    preview_ = AddBox(this, "Preview", QRect(17, 380, 581, 149), MakeDrawingColor(0, 0, 0));
}

void ArchiveOpen::pickEntry(QListWidget* list) {
    const QListWidgetItem* picked = PickedItem(list);
    if (picked && linkNames_->isChecked()) {
        const bool palette = list == paletteEntries_;
        QListWidget* other = palette ? colorMapEntries_ : paletteEntries_;
        const int row = RowNamed(other, PartnerName(picked->text(), palette ? "CMP" : "PAL"));
        if (row >= 0)
            PickQuietly(other, row); // its partner is already picked
    }
    openButton_->setEnabled(PickedItem(paletteEntries_) || PickedItem(colorMapEntries_));
    redrawPreview();
}

void ArchiveOpen::pickFirstPair() {
    // One look-up per palette, so that an archive of many entries opens at once.
    QHash<QString, int> colorMapRows;
    for (int row = colorMapEntries_->count() - 1; row >= 0; --row)
        colorMapRows.insert(colorMapEntries_->item(row)->text().toUpper(), row);
    for (int paletteRow = 0; paletteRow < paletteEntries_->count(); ++paletteRow) {
        const QString palette = paletteEntries_->item(paletteRow)->text();
        const auto colorMap = colorMapRows.constFind(PartnerName(palette, "CMP").toUpper());
        if (colorMap != colorMapRows.constEnd()) {
            PickQuietly(paletteEntries_, paletteRow);
            PickQuietly(colorMapEntries_, *colorMap);
            openButton_->setEnabled(true);
            return;
        }
    }
}

QString ArchiveOpen::entryPath(QListWidget* list) const {
    const bool palette = list == paletteEntries_;
    QString entry;
    if (const QListWidgetItem* picked = PickedItem(list))
        entry = picked->text();
    else if (const QListWidgetItem* other =
                 PickedItem(palette ? colorMapEntries_ : paletteEntries_))
        entry = PartnerName(other->text(), palette ? "PAL" : "CMP");
    const SplitResult archive = SplitPath(archivePath_);
    return JoinPath(archive.folder, archive.fileName + ':' + entry);
}

void ArchiveOpen::redrawPreview() {
    const PaletteRead read =
        PickedItem(paletteEntries_) ? ReadPaletteFile(entryPath(paletteEntries_)) : PaletteRead{};
    if (!read.palette) {
        preview_->clear(); // nothing picked, or an entry that cannot be read: black
        return;
    }
    preview_->drawDirect(
        [&](const PixelBuffer& buffer) { DrawPalettePreview(buffer, *read.palette); });
}

void ArchiveOpen::open() {
    if (!openButton_->isEnabled())
        return; // nothing picked in either list
    emit openChosen(entryPath(paletteEntries_), entryPath(colorMapEntries_));
}

} // namespace tintory
