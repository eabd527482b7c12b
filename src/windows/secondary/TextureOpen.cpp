/*
 * Lets the user pick one texture out of an archive without blocking the caller.
 * ChooseTextureFromArchive reads the archive and builds the window, whose constructor draws a
 * thumbnail for each entry that passes the extension test. Filtering then only hides rows and
 * moves the current item, and that current item is what a button, a double-click or Enter opens.
 * The result travels back through the chosen() signal as a path, after the window has closed.
 */
#include "windows/secondary/TextureOpen.h"

#include "document/formats/PictureFile.h"
#include "document/formats/TexturePicture.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "tools/picture/LightPicture.h"
#include "tools/picture/PictureMapping.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tintory {

namespace {

// Lights count from 0, so the highest is one less than their number.
constexpr int kFullLight = kLightCount - 1;

// The first frame of a texture at full light, reduced to fit the thumbnail.
QIcon Thumbnail(const QByteArray& bytes, const QString& name, const GlobalModule& state,
                QString& reason) {
    const int edge = TextureOpen::kThumbnailSize;
    const PictureRead read = ParsePictureFile(bytes, name);
    // Assigned before the frames are looked at, so the caller gets the reader's message even when
    // a blank icon is returned.
    reason = read.error;
    const std::vector<PreviewPicture>& frames = read.frames;
    if (frames.empty()) {
        QPixmap blank(edge, edge / 2); // keeps the names of the list in one column
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }
    // A colour picture has to become palette indices too, since the drawing below looks its pixels
    // up through the palette and colour map.
    const IndexedPicture indices =
        PictureIndices(frames.front(), WidenedEntryColors(state.Palette));
    QImage image(indices.width, indices.height, QImage::Format_ARGB32);
    DrawPictureAtLight(PixelsOf(image), indices, state.Palette, state.ColorMap, kFullLight);
    // The longer side becomes 64 and the other follows: 128 by 64 gives 64 by 32, and a small 16
    // by 32 grows to 32 by 64. The fast transformation repeats or drops pixels and blends none, so
    // the colours stay those of the palette.
    return QIcon(
        QPixmap::fromImage(image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::FastTransformation)));
}

} // namespace

bool IsTextureEntry(const QString& name) {
    // Without a dot, section() would return the whole name, and an entry called just "BM" would
    // pass as a texture.
    if (!name.contains('.'))
        return false;
    const QByteArray extension = name.section('.', -1).toLower().toLatin1();
    return extension == "bm" || extension == "fme" || extension == "wax" ||
           QImageReader::supportedImageFormats().contains(extension);
}

// The archive and state are used only while the rows are built; afterwards the window needs just
// the path and the item texts, so both may go once the constructor returns.
TextureOpen::TextureOpen(const QString& archivePath, const GobArchive& archive,
                         const GlobalModule& state, QWidget* owner)
    : QWidget(owner, Qt::Dialog), archivePath_(archivePath) {
    setObjectName("TextureOpen");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle("Open texture from " + QFileInfo(archivePath).fileName());

    auto* layout = new QVBoxLayout(this);
    auto* filterLabel = new QLabel("&Filter:", this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName("TextureFilter");
    filter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filter_);
    list_ = new QListWidget(this);
    list_->setObjectName("TextureList");
    // One name a row, its thumbnail before it: hundreds of names stay easy to read.
    list_->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
    list_->setUniformItemSizes(true);
    list_->setSpacing(2);
    for (const GobEntry& entry : archive.entries) {
        if (!IsTextureEntry(entry.name))
            continue;
        QString reason;
        auto* item =
            new QListWidgetItem(Thumbnail(entry.bytes, entry.name, state, reason), entry.name);
        // An entry with a read error keeps its row and can still be chosen; the tooltip tells what
        // went wrong.
        if (!reason.isEmpty())
            item->setToolTip(entry.name + ": " + reason);
        list_->addItem(item);
    }
    if (list_->count() > 0)
        list_->setCurrentRow(0);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Command2");
    auto* openButton = new QPushButton("&Open", this);
    openButton->setObjectName("Command1");
    openButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(openButton);
    layout->addWidget(filterLabel);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(560, 440);

    connect(filter_, &QLineEdit::textChanged, this, &TextureOpen::applyFilter);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TextureOpen::open);
    connect(openButton, &QPushButton::clicked, this, &TextureOpen::open);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    filter_->setFocus();
}

// Hides the rows whose name lacks the text; an empty text matches every name and brings them all
// back. If no row matches, the current item becomes null, and open() then does nothing.
void TextureOpen::applyFilter(const QString& text) {
    QListWidgetItem* firstShown = nullptr;
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        const bool shown = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    // The choice follows the filter: Enter opens the first name still shown.
    if (!list_->currentItem() || list_->currentItem()->isHidden())
        list_->setCurrentItem(firstShown);
}

void TextureOpen::open() {
    QListWidgetItem* item = list_->currentItem();
    if (!item || item->isHidden())
        return;
    const QString path = archivePath_ + ":" + item->text();
    // The path is built first, and close() only schedules the deletion, so the signal can still be
    // sent from here. The receiver runs with this modal window already out of the way.
    close();
    emit chosen(path);
}

void TextureOpen::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad arrives with the keypad modifier, which is masked out so that both
    // Enter keys work. The window is a plain QWidget, so it lacks the Enter and Escape handling of
    // a QDialog and does it here.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        open();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChooseTextureFromArchive(QWidget* owner, const QString& folder, const GlobalModule& state,
                              const std::function<void(const QString&)>& open) {
    const auto choice = ChooseFile(owner, {FileChooserMode::Read,
                                           "Open texture from archive",
                                           folder,
                                           {"GOB archives (*.gob *.GOB)", "All files (*)"}});
    if (!choice)
        return;
    const GobRead read = ReadGobArchive(choice->path);
    if (!read.archive) {
        ShowMessage(owner, {read.error, "Error", MessageButtons::Ok, MessageIcon::Error});
        return;
    }
    auto* chooser = new TextureOpen(choice->path, *read.archive, state, owner);
    // With the owner as context, the connection ends if the owner is destroyed. The call returns
    // right after show(), so `open` runs later, and whatever it captures must still be valid then.
    QObject::connect(chooser, &TextureOpen::chosen, owner, open);
    chooser->show();
}

} // namespace tintory
