/*
 * Shows a picture under the document's palette and colour map, at one light and at all 32, and
 * keeps reading and drawing off the window's thread. A picture goes from openPicture through a
 * reader thread to takePicture; from there, as after a change of document, frame, light or zoom,
 * the way leads to render. A worker thread draws the request, and showRendering puts the result on
 * screen and stores what was found in known_ for the next request. Reads and renderings are
 * numbered by readGeneration_ and generation_, and a result with an outdated number is dropped.
 * The slider and the zoom box are themselves the store of light and zoom, so the strip, the wheel
 * and fitZoom work by setting them.
 */
#include "windows/secondary/LightPreview.h"

#include "document/Document.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/EntryNames.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/PictureFile.h"
#include "document/formats/TexturePicture.h"
#include "document/storage/FileIdentity.h"
#include "toolkit/ControlLooks.h"
#include "toolkit/CopyDrop.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScreenFittedArea.h"
#include "tools/Numbers.h"
#include "tools/fields/InspectionCaptions.h"
#include "tools/picture/LightPicture.h"
#include "tools/picture/PictureMapping.h"
#include "windows/dialogs/TextureSave.h"
#include "windows/parts/FrameChoosers.h"
#include "windows/parts/FreshFileName.h"
#include "windows/parts/HeadlightRampEditor.h"
#include "windows/parts/WindowKeys.h"
#include "windows/secondary/ShownTexture.h"
#include "windows/secondary/TextureOpen.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <memory>

namespace tintory {

namespace {

const QString kTitle = "Light preview";
constexpr int kStripBox = 64;   // the longest side of a picture in the strip
constexpr int kSwatchSide = 16; // the readout's colour swatches
constexpr int kSideColumnWidth = 250;
constexpr int kPictureMargin = 8; // around a picture at the fitting zoom
constexpr int kWindowGap = 8;     // between the main window and this one
const QColor kPictureBackground(46, 46, 50);
const QColor kPlaceholderText(200, 200, 204);

// The list depends on the image plugins Qt finds when the program runs. BM is added by hand, in
// both cases for systems whose file patterns tell them apart.
QStringList PictureFilters() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << "*." + QString::fromLatin1(format);
    patterns << "*.bm"
             << "*.BM";
    return {"Pictures (" + patterns.join(' ') + ")", "All files (*)"};
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

DrawingSurface* MakeSwatch(const char* name, QWidget* parent) {
    auto* swatch = new DrawingSurface(parent);
    swatch->setObjectName(name);
    swatch->setFixedSize(kSwatchSide, kSwatchSide);
    return swatch;
}

// The file a drag brings: its first address, when that is a local file.
std::optional<QString> DroppedFile(const QDropEvent& event) {
    // Later addresses are not looked at: a drag whose first address is a web link is refused even
    // when a local file follows it.
    const QList<QUrl> urls = event.mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return std::nullopt;
    return urls.first().toLocalFile();
}

void ShowSwatch(DrawingSurface* swatch, DrawingColor color) {
    swatch->setBackgroundColor(color);
    swatch->clear();
}

} // namespace

// owner_ and state_ are references, so the main window and the document must outlive this window's
// use of them. Nothing of the document is stored here; followDocument reads state_ anew after each
// change.
LightPreview::LightPreview(QWidget& owner, const Document& document)
    : QWidget(nullptr, Qt::Window), owner_(owner), state_(document.state()) {
    // Not a child of the main window, so that a dialog disabling the main
    // window leaves this one usable; and being open, it never keeps the
    // program running once the main window has closed.
    setObjectName("LightPreview");
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAcceptDrops(true);

    // The controls stand in an area that keeps the window on its screen
    // whatever the picture shown: a sprite's choosers make it need more.
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->setSpacing(8);
    // The top row has to be built first: it assigns pictureControls_ as a whole, while the saving
    // row and the side column append to it. Built after them, it would drop their controls from
    // the list, and these would stay enabled without a picture.
    layout->addWidget(buildTopRow());
    auto* middle = new QHBoxLayout;
    middle->setSpacing(10);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->setSpacing(6);
    pictureColumn->addWidget(buildPictureArea(), 1);
    // The choosers in a row of their own, so that a sprite's three of them
    // never make the window wider than its top row does.
    frames_ = new FrameChoosers(this);
    connect(frames_, &FrameChoosers::frameChosen, this, &LightPreview::showFrame);
    pictureColumn->addWidget(frames_, 0, Qt::AlignLeft);
    pictureColumn->addWidget(buildSavingRow());
    middle->addLayout(pictureColumn, 1);
    middle->addWidget(buildSideColumn());
    layout->addLayout(middle, 1);
    layout->addWidget(buildReadout());

    // Its keys, and the document's Undo and Redo the command adds to it, win
    // over a focused chooser's or field's own.
    WatchKeysOfControls(*this, *this);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &LightPreview::choosePicture);
    connect(&document, &Document::changed, this, &LightPreview::followDocument);

    workers_.setMaxThreadCount(1);
    readers_.setMaxThreadCount(1); // one large picture in memory at a time, not several
    // Needs the controls built above. With no picture yet it disables what needs one, writes 31
    // beside the slider, selects row 31 of the strip, fills in the ramp and hides the swatches;
    // render() returns at once.
    followDocument();
    // Made last, once the controls that start hidden are: the area measures
    // the content at once.
    fitted_ = new ScreenFittedArea(*this, content);
    resize(1000, 660);
}

LightPreview::~LightPreview() {
    // The work under way stops at its next step; the pool waits for it.
    ++generation_;
    pending_.cancel();
    // Only a read still waiting in the pool is dropped by this. ReadPictureFile gets nothing but
    // the path and cannot be told to stop, so the wait below lasts until a read under way has
    // ended.
    pendingRead_.cancel();
    workers_.waitForDone();
    readers_.waitForDone();
}

QWidget* LightPreview::buildTopRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* open = new QPushButton("&Open picture...", row);
    open->setObjectName("OpenPicture");
    open->setToolTip("Open a PNG, BMP, GIF, JPEG... picture or a BM texture (Ctrl+O), or drop "
                     "one on the window.");
    connect(open, &QPushButton::clicked, this, &LightPreview::choosePicture);
    layout->addWidget(open);
    auto* openTexture = new QPushButton("Open &texture...", row);
    openTexture->setObjectName("OpenTexture");
    openTexture->setToolTip("Open a texture from a GOB archive, chosen by name and thumbnail.");
    // A texture from an archive takes the same way as a file: its path goes to openPicture, with
    // the same reader thread and the same superseding of earlier reads.
    connect(openTexture, &QPushButton::clicked, this, [this] {
        ChooseTextureFromArchive(this, openingFolder(), state_,
                                 [this](const QString& path) { openPicture(path); });
    });
    layout->addWidget(openTexture);
    layout->addStretch(1);

    auto* lightCaption = MakeLabel("LightCaption", "&Light:", row);
    lightSlider_ = new QSlider(Qt::Horizontal, row);
    lightSlider_->setObjectName("LightSlider");
    lightSlider_->setRange(0, kLightCount - 1);
    lightSlider_->setValue(kLightCount - 1);
    lightSlider_->setPageStep(4);
    lightSlider_->setTickPosition(QSlider::TicksBelow);
    lightSlider_->setTickInterval(1);
    lightSlider_->setMinimumWidth(200);
    lightSlider_->setToolTip("The light level: 0 darkest, 31 full brightness.");
    lightCaption->setBuddy(lightSlider_);
    lightValue_ = MakeLabel("LightValue", "", row);
    // Room for two digits from the start, so that the row does not shift when the light goes from
    // 9 to 10.
    lightValue_->setMinimumWidth(lightValue_->fontMetrics().horizontalAdvance("00") + 4);
    lightValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Connected after the starting value is set, because showLight uses the strip and the readout,
    // which are not built until later. An earlier connection would call it with null pointers.
    connect(lightSlider_, &QSlider::valueChanged, this, &LightPreview::showLight);
    layout->addWidget(lightCaption);
    layout->addWidget(lightSlider_, 1);
    layout->addWidget(lightValue_);

    auto* zoomCaption = MakeLabel("ZoomCaption", "&Zoom:", row);
    zoomBox_ = new QSpinBox(row);
    zoomBox_->setObjectName("ZoomBox");
    // This upper limit holds until a picture is shown; takePicture and showFrame then set the
    // maximum for the size of that picture.
    zoomBox_->setRange(1, kLargestZoom);
    zoomBox_->setSuffix(QString::fromUtf8("\u00d7"));
    zoomBox_->setToolTip("Each picture pixel as a square of this many screen pixels (Ctrl+wheel "
                         "over the picture).");
    zoomCaption->setBuddy(zoomBox_);
    connect(zoomBox_, &QSpinBox::valueChanged, this, &LightPreview::showZoom);
    auto* fit = new QPushButton("&Fit", row);
    fit->setObjectName("FitZoom");
    fit->setToolTip("The largest zoom at which the whole picture fits.");
    connect(fit, &QPushButton::clicked, this, &LightPreview::fitZoom);
    layout->addSpacing(12);
    layout->addWidget(zoomCaption);
    layout->addWidget(zoomBox_);
    layout->addWidget(fit);
    pictureControls_ = {zoomCaption, zoomBox_, fit};
    return row;
}

QWidget* LightPreview::buildSavingRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addStretch(1);
    auto* saveTexture = new QPushButton("Save as te&xture...", row);
    saveTexture->setObjectName("SaveAsTexture");
    saveTexture->setToolTip("Save the picture shown as a BM texture of this palette, into a file "
                            "or a GOB archive, and show the texture made.");
    connect(saveTexture, &QPushButton::clicked, this, &LightPreview::saveAsTexture);
    layout->addWidget(saveTexture);
    exportPicture_ = new QPushButton("&Export as picture...", row);
    exportPicture_->setObjectName("ExportAsPicture");
    exportPicture_->setToolTip("Write the texture or sprite frame shown as an indexed PNG whose "
                               "colour table is this palette, for a paint program.");
    connect(exportPicture_, &QPushButton::clicked, this, &LightPreview::exportAsPicture);
    layout->addWidget(exportPicture_);
    // The export button is left out of this list: a picture alone is not enough for it, so
    // followDocument enables it by a condition of its own.
    pictureControls_.push_back(saveTexture);
    return row;
}

QWidget* LightPreview::buildPictureArea() {
    pictureStack_ = new QStackedWidget(this);
    pictureStack_->setFrameShape(QFrame::StyledPanel);
    // Set once on the stack, these colours reach the placeholder and the scroll area by
    // inheritance. The scroll area's background role is set to Window below so that it paints with
    // the same dark colour.
    QPalette dark = pictureStack_->palette();
    dark.setColor(QPalette::Window, kPictureBackground);
    dark.setColor(QPalette::WindowText, kPlaceholderText);
    pictureStack_->setPalette(dark);
    pictureStack_->setAutoFillBackground(true);

    auto* placeholder = MakeLabel("Placeholder",
                                  "<p style='font-size:large'>No picture yet</p>"
                                  "<p>Open a picture or drop one here to see it under this "
                                  "palette and colour map at every light.</p>"
                                  "<p>An indexed picture is used by its own indices; any other "
                                  "is shown as the texture made of it: its colours matched to "
                                  "the nearest palette entries from 32 to 255, see-through "
                                  "where it is.</p>",
                                  pictureStack_);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setWordWrap(true);
    placeholder->setMargin(40);
    pictureStack_->addWidget(placeholder);

    pictureScroll_ = new QScrollArea(pictureStack_);
    pictureScroll_->setObjectName("PictureScroll");
    pictureScroll_->setAlignment(Qt::AlignCenter);
    pictureScroll_->setFrameShape(QFrame::NoFrame);
    pictureScroll_->setBackgroundRole(QPalette::Window);
    // The viewport is watched as well as the picture, so that Ctrl+wheel also zooms over the empty
    // space around a picture smaller than the area.
    pictureScroll_->viewport()->installEventFilter(this);
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
    pictureView_ = new DrawingSurface;
    pictureView_->setObjectName("PictureView");
    pictureView_->setCursor(Qt::CrossCursor);
    pictureScroll_->setWidget(pictureView_);
    pictureView_->installEventFilter(this);
    connect(pictureView_, &DrawingSurface::pointerMoved, this,
            [this](double x, double y, Qt::MouseButtons) { inspect(x, y); });
    // A press reads the pixel too. After a new picture or frame the pointed pixel is forgotten,
    // and a click brings a readout back without the pointer having to move.
    connect(pictureView_, &DrawingSurface::pointerPressed, this,
            [this](double x, double y, Qt::MouseButtons) { inspect(x, y); });
    pictureStack_->addWidget(pictureScroll_);
    return pictureStack_;
}

QWidget* LightPreview::buildSideColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(kSideColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* stripBox = new QGroupBox("All 32 lights", column);
    auto* stripLayout = new QVBoxLayout(stripBox);
    strip_ = new QListWidget(stripBox);
    strip_->setObjectName("LightStrip");
    strip_->setUniformItemSizes(true);
    strip_->setSpacing(2);
    strip_->setToolTip("The picture at every light; choose one to show it large.");
    // The row number is the light, 0 to 31. The handler below, showLight and showRendering all
    // rely on this, so the rows must not be sorted or mixed with others.
    for (int light = 0; light < kLightCount; ++light)
        strip_->addItem("Light " + QString::fromStdString(ShortestNumberText(double(light))));
    // The strip sets the slider, and the slider calls showLight, which leaves the strip alone when
    // its row already matches. Choosing row 12 therefore sets the slider to 12, asks for one
    // rendering and stops. Row -1 stands for no current row and must not reach the slider, which
    // would take it as 0.
    connect(strip_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lightSlider_->setValue(row);
    });
    stripLayout->addWidget(strip_);
    layout->addWidget(stripBox, 1);
    pictureControls_.push_back(strip_);

    auto* rampBox = new QGroupBox("Headlight ramp", column);
    auto* rampLayout = new QVBoxLayout(rampBox);
    ramp_ = new HeadlightRampEditor(rampBox);
    // The edit is passed on as a signal because the window has just a const view of the document.
    // It comes back through Document::changed, which leads to showRamp.
    connect(ramp_, &HeadlightRampEditor::edited, this, &LightPreview::rampEdited);
    rampLayout->addWidget(ramp_);
    rampSource_ = MakeLabel("RampSource", "", rampBox);
    rampSource_->setWordWrap(true);
    QFont small = rampSource_->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    rampSource_->setFont(small);
    rampLayout->addWidget(rampSource_);
    layout->addWidget(rampBox);
    return column;
}

QWidget* LightPreview::buildReadout() {
    auto* bar = new QFrame(this);
    bar->setObjectName("Readout");
    bar->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);
    pixelLabel_ = MakeLabel("PixelLabel", "", bar);
    // Room for the longest pixel position, label margins included.
    pixelLabel_->setText("Pixel 0000, 0000");
    // The sample text is there for measuring; showReadout replaces it when the constructor calls
    // followDocument.
    pixelLabel_->setMinimumWidth(pixelLabel_->sizeHint().width());
    indexSwatch_ = MakeSwatch("IndexSwatch", bar);
    indexLabel_ = MakeLabel("IndexLabel", "", bar);
    arrow_ = MakeLabel("Arrow", QString::fromUtf8("\u2192"), bar);
    litSwatch_ = MakeSwatch("LitSwatch", bar);
    litLabel_ = MakeLabel("LitLabel", "", bar);
    layout->addWidget(pixelLabel_);
    layout->addSpacing(8);
    layout->addWidget(indexSwatch_);
    layout->addWidget(indexLabel_);
    layout->addSpacing(8);
    layout->addWidget(arrow_);
    layout->addSpacing(8);
    layout->addWidget(litSwatch_);
    layout->addWidget(litLabel_);
    layout->addSpacing(16);
    progress_ = MakeLabel("Progress", "", bar);
    progress_->hide();
    layout->addWidget(progress_);
    pictureInfo_ = MakeLabel("PictureInfo", "No picture", bar);
    pictureInfo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pictureInfo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A long file name is cut off rather than widening the window.
    pictureInfo_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(pictureInfo_, 1);
    return bar;
}

// Treats another frame of the same file as a new source. known_ keeps nothing but the frame,
// because indices found for the previous one do not belong to it, and the pointed pixel is dropped
// since it may lie outside the new size. The zoom is kept unless it exceeds the new maximum, which
// lowers it. With the box's signal blocked, that lowering asks for no rendering of its own;
// followDocument asks for the one needed.
void LightPreview::showFrame(const std::shared_ptr<const PreviewPicture>& frame) {
    if (!frame)
        return;
    known_ = {frame, {}, {}, {}};
    pointed_.reset();
    {
        const QSignalBlocker quiet(zoomBox_); // frames may differ in size
        zoomBox_->setMaximum(
            LargestZoom(PictureWidth(*known_.source), PictureHeight(*known_.source)));
    }
    followDocument();
}

void LightPreview::openPicture(const QString& path) {
    const int generation = ++readGeneration_;
    reading_ = true;
    auto* watcher = new QFutureWatcher<PictureRead>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path, generation] {
        watcher->deleteLater();
        // A cancelled read finishes as well, but without a result to take. It carries an older
        // number, so it leaves here before takeResult is reached.
        if (generation != readGeneration_)
            return; // a picture opened later supersedes this one
        // Cleared before takePicture runs, since showProgress says "Reading..." for as long as
        // this is set, and a refused picture may have to bring back the progress of a rendering.
        reading_ = false;
        // Moved out, not copied: the future would otherwise keep the pixels too.
        PictureRead read = watcher->future().takeResult();
        pendingRead_ = {};
        takePicture(path, std::move(read));
    });
    pendingRead_.cancel(); // a read not begun yet is not begun at all
    // The task captures the path and not the window, so the reader thread touches no widget and no
    // member.
    pendingRead_ = QtConcurrent::run(&readers_, [path] { return ReadPictureFile(path); });
    // The future is set after the handler is connected, so that a read which ends at once is still
    // noticed.
    watcher->setFuture(pendingRead_);
    showProgress(0);
}

void LightPreview::takePicture(const QString& path, PictureRead read) {
    // No frames means the read failed, and read.error says why. Nothing about the shown picture
    // has been changed up to here, so it stays with its path, its zoom and its indices.
    if (read.frames.empty()) {
        // The label was saying "Reading...". A rendering still under way gets it back, at 0 until
        // its next step reports; otherwise there is nothing left to wait for.
        if (rendering_)
            showProgress(0);
        else
            progress_->hide();
        ShowMessage(this, {read.error, kTitle, MessageButtons::Ok, MessageIcon::Error});
        emit pictureOpened(false);
        return;
    }
    const QFileInfo file(path);
    known_ = {frames_->take(std::move(read.frames), std::move(read.sprite)), {}, {}, {}};
    pictureFolder_ = file.absolutePath();
    picturePath_ = path;
    pictureStoresIndices_ = read.storesIndices;
    // The pixels held here keep the order they were read in, whatever ArtOrderOnDisk becomes
    // later, so the order is remembered with them for pendingArtOrder.
    readInOrder_ = state_.ArtOrderOnDisk;
    pointed_.reset();
    const int width = PictureWidth(*known_.source);
    const int height = PictureHeight(*known_.source);
    const bool indexed = !FollowsPalette(*known_.source);
    // The label shows this text as HTML, so the file name is escaped: a name with & or < in it
    // would otherwise be taken as markup.
    pictureInfo_->setText(
        QString("<b>%1</b> &nbsp; %2 \u00d7 %3 &nbsp; %4")
            .arg(file.fileName().toHtmlEscaped())
            .arg(width)
            .arg(height)
            .arg(indexed ? "indexed: its own indices" : "colours matched to entries 32\u2013255"));
    pictureInfo_->setToolTip(file.absoluteFilePath());
    // Brought forward before fitZoom measures it: a stacked widget gives its space to the page it
    // shows, and for the first picture that has been the placeholder.
    pictureStack_->setCurrentWidget(pictureScroll_);
    {
        // One rendering for the new picture, at the zoom that fits, not one per step.
        const QSignalBlocker quiet(zoomBox_);
        // The maximum comes first, because setValue keeps within it. In the other order, a small
        // picture after a large one could be held to the large one's lower limit.
        zoomBox_->setMaximum(LargestZoom(width, height));
        fitZoom();
    }
    followDocument();
    strip_->scrollToItem(strip_->currentItem());
    emit pictureOpened(true);
}

void LightPreview::showBesideMain(const QRect& keepClear) {
    fitted_->fit(); // the least size the placing keeps to
    // hideEvent fills place_, so the placing beside the main window is used until this window has
    // been hidden once.
    if (place_)
        setGeometry(*place_);
    else
        PlaceBeside(this, &owner_, OtherShownWindows(this, &owner_), keepClear);
    ShowInFrontOf(this, owner_);
}

bool LightPreview::rendering() const {
    return rendering_;
}

bool LightPreview::reading() const {
    return reading_;
}

QString LightPreview::openingFolder() const {
    return pictureFolder_.isEmpty() ? state_.PaletteFolder : pictureFolder_;
}

void LightPreview::choosePicture() {
    const auto choice = ChooseFile(
        this, {FileChooserMode::Read, "Open picture", openingFolder(), PictureFilters()});
    if (choice)
        openPicture(choice->path);
}

QString LightPreview::proposedTexturePath() const {
    // NAME.BM after the picture: an entry of the archive the document came
    // from, where a level's textures live, when NAME can be one; else a file
    // beside the picture.
    const QString name = QFileInfo(NameWithoutFolder(picturePath_)).completeBaseName() + ".BM";
    const auto document =
        SplitArchiveEntryPath(JoinPath(state_.PaletteFolder, state_.PaletteFileName));
    // An empty problem text means the name can be an entry. With the palette in X.GOB, wall.png is
    // proposed as X.GOB:wall.BM; with the palette in a plain file, or a name that cannot be an
    // entry, the proposal is wall.BM in the picture's folder.
    if (document && EntryNameProblem(name).isEmpty())
        return document->archive + ':' + name;
    return JoinPath(pictureFolder_, name);
}

void LightPreview::saveAsTexture() {
    if (!known_.source)
        return;
    auto* form = new TextureSave(this, proposedTexturePath());
    // The saving happens when the form reports its choices, so it uses the picture, path and
    // palette as they are at that moment.
    connect(form, &TextureSave::chosen, this, [this](const TextureSaveChoices& choices) {
        const QString error =
            SaveShownAsTexture(*known_.source, picturePath_, state_.Palette, choices);
        if (!error.isEmpty()) {
            ShowMessage(this, {error, kTitle, MessageButtons::Ok, MessageIcon::Error});
            return;
        }
        // Once it is read, the saved texture is the picture shown: picturePath_ and pictureFolder_
        // change to it, and the next proposals to save, export or open start from there.
        openPicture(choices.target);
    });
    form->open();
}

void LightPreview::exportAsPicture() {
    // Gives null both without a picture and for one that follows the palette, which has no indices
    // of its own to write.
    const auto* indexed =
        known_.source ? std::get_if<IndexedPicture>(known_.source.get()) : nullptr;
    if (!indexed)
        return;
    // Proposed beside the picture, named after it and the frame shown, under
    // a name nothing has yet: never the picture itself or an earlier export.
    const QFileInfo shown(picturePath_.section(':', -1));
    const QString frame = frames_->chosenFrameName();
    const QString stem =
        frame.isEmpty() ? shown.completeBaseName() : shown.completeBaseName() + "-" + frame;
    const auto choice = ChooseFile(this, {FileChooserMode::Write,
                                          "Export as picture",
                                          FreshFileName(pictureFolder_, stem, "png"),
                                          {"PNG pictures (*.png)", "All files (*)"}});
    if (!choice)
        return;
    // A FileError that tests false means the file was written; otherwise it holds the message
    // shown.
    if (FileError failure =
            WriteTexturePng(choice->path, *indexed, WidenedEntryColors(state_.Palette)))
        ShowMessage(this, {*failure, kTitle, MessageButtons::Ok, MessageIcon::Error});
}

// Brings the whole window up to date after a change of document, picture or frame. showLight is
// called directly, since setting the slider to the light it already has would send no signal and
// so draw nothing. Without a picture the light and the ramp are still shown.
void LightPreview::followDocument() {
    for (QWidget* control : pictureControls_)
        control->setEnabled(known_.source != nullptr);
    exportPicture_->setEnabled(known_.source &&
                               std::holds_alternative<IndexedPicture>(*known_.source));
    showLight(light());
    showRamp();
}

IndexOrder LightPreview::pendingArtOrder() const {
    // Save rewrites the textures and sprites of the archive that holds the
    // pair: one of them shown here is shown as Save will write it.
    const QString palette = JoinPath(state_.PaletteFolder, state_.PaletteFileName);
    const QString colorMap = JoinPath(state_.ColorMapFolder, state_.ColorMapFileName);
    // The default order is returned when there is nothing to preview: the picture stores no
    // indices, the document's order is the one it was read in, the palette and colour map are not
    // in one archive, or the picture is not in that archive.
    if (!pictureStoresIndices_ || state_.ArtOrder == readInOrder_ ||
        !InOneArchive(palette, colorMap) || !InOneArchive(palette, picturePath_))
        return {};
    // Counted from the order at reading, not from the beginning: the indices already contain the
    // swaps saved before then, which must not be applied twice.
    return OrderBetween(readInOrder_, state_.ArtOrder);
}

// Asks for a drawing of the present state and returns without waiting. It can be called at any
// rate: each call cancels the one before and takes a new number, so a quick drag of the slider
// ends with the drawing for its last position.
void LightPreview::render() {
    if (!known_.source)
        return;
    pending_.cancel();
    const int generation = ++generation_;
    rendering_ = true;
    const PreviewRequest request{known_, state_.Palette, state_.ColorMap,  light(),
                                 zoom(), kStripBox,      pendingArtOrder()};
    // The task captures the request and not the window. Light and zoom were read from their
    // controls on the window's own thread, so the worker never touches a widget.
    pending_ =
        QtConcurrent::run(&workers_, [request](QPromise<std::optional<PreviewResult>>& promise) {
            promise.setProgressRange(0, 100);
            // One callback reports the percentage, the other lets RenderPreview ask between steps
            // whether its work is still wanted. Both refer to the promise, which lasts for this
            // call.
            const PreviewProgress progress{[&](int percent) { promise.setProgressValue(percent); },
                                           [&] { return !promise.isCanceled(); }};
            promise.addResult(RenderPreview(request, progress));
        });
    auto* watcher = new QFutureWatcher<std::optional<PreviewResult>>(this);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, [this, generation](int p) {
        // Progress arrives through the event loop, so a report from a cancelled rendering may
        // still come after the next request has begun.
        if (generation == generation_)
            showProgress(p);
    });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        const QFuture<std::optional<PreviewResult>> done = watcher->future();
        // The order of the tests matters: result() may be asked for only once the future is known
        // to be uncancelled and to hold one. A cancelled promise takes no result, and the optional
        // can be empty too. rendering_ is left set here; showRendering clears it.
        if (generation != generation_ || done.isCanceled() || done.resultCount() == 0 ||
            !done.result())
            return; // superseded by a later request
        showRendering(*done.result());
    });
    watcher->setFuture(pending_);
    showProgress(0);
}

void LightPreview::showRendering(const PreviewResult& result) {
    rendering_ = false;
    // Takes back the indices and colour matches the worker found, so that the next light or zoom
    // need not start from nothing. This cannot bring back an earlier picture: wherever known_ gets
    // a new source, a render() follows and raises the number that was checked before this call.
    known_ = result.known;
    pictureView_->showImage(result.picture);
    if (!result.strip.empty())
        strip_->setIconSize(result.strip.front().size());
    // Picture n belongs to row n, and the rows are made once for kLightCount lights, so the strip
    // must not hold more pictures than that.
    for (int light = 0; light < int(result.strip.size()); ++light) {
        // The same pixels when chosen: the style would otherwise tint the picture.
        const QPixmap pixels = QPixmap::fromImage(result.strip[light]);
        QIcon icon;
        icon.addPixmap(pixels, QIcon::Normal);
        icon.addPixmap(pixels, QIcon::Selected);
        strip_->item(light)->setIcon(icon);
    }
    progress_->setVisible(reading_); // still saying "Reading..."
    showReadout();
    emit pictureReady();
}

void LightPreview::showProgress(int percent) {
    progress_->show();
    // Leaving here also keeps the code below from reading known_.source, which is null while the
    // first picture is being read. The calls that get further come from a rendering, which does
    // not start without a picture.
    if (reading_) { // the picture's own progress is not known
        progress_->setText("Reading...");
        return;
    }
    // Matching to the palette is needed when no matches are held or they were made for other
    // colours. After a palette change the label says "Mapping..."; when just the light moves, the
    // held matches still fit and it says "Drawing...".
    const bool mapping =
        FollowsPalette(*known_.source) &&
        (!known_.answers || known_.answers->colors != WidenedEntryColors(state_.Palette));
    progress_->setText(QString("%1 %2%").arg(mapping ? "Mapping..." : "Drawing...").arg(percent));
}

void LightPreview::showLight(int light) {
    lightValue_->setText(QString::fromStdString(ShortestNumberText(double(light))));
    // Moving the slider to 12 selects row 12, whose handler sets the slider to 12 again; that is
    // no change, sends no signal and ends the round. One rendering is asked for, below.
    if (strip_->currentRow() != light) {
        strip_->setCurrentRow(light);
        strip_->scrollToItem(strip_->currentItem());
    }
    render();
    // The readout need not wait for the drawing: the index under the pointer is already known, and
    // its lit colour comes straight from the palette and colour map.
    showReadout();
}

// The value passed is not needed, as render() reads the box through zoom().
void LightPreview::showZoom(int) {
    render();
}

void LightPreview::fitZoom() {
    if (!known_.source)
        return;
    layout()->activate(); // the picture area's size as the window shows it now
    // maximumViewportSize leaves out scroll bars, so bars shown at a larger zoom do not shrink the
    // fit. The margin counts on both sides: an area of 800 by 600 leaves 784 by 584 for the
    // picture.
    const QSize room = pictureScroll_->maximumViewportSize() - QSize(2, 2) * kPictureMargin;
    // Setting the box draws the picture through showZoom, unless the box already has this value
    // or, as in takePicture, its signals are blocked.
    zoomBox_->setValue(FittingZoom(PictureWidth(*known_.source), PictureHeight(*known_.source),
                                   room.width(), room.height()));
}

void LightPreview::inspect(double x, double y) {
    if (!known_.source)
        return;
    // A position outside the picture gives no pixel, and the readout keeps the last one pointed
    // at.
    if (auto pixel = PicturePixelAt(x, y, PictureWidth(*known_.source),
                                    PictureHeight(*known_.source), zoom())) {
        pointed_ = pixel;
        showReadout();
    }
}

void LightPreview::showRamp() {
    // This runs after the editor's own edits as well as after Undo and Redo, so the editor shows
    // the ramp the document holds. A colour map without a ramp gets the standard one to start
    // from.
    ramp_->setRamp(state_.ColorMapTail.value_or(StandardColorMapTail()));
    ramp_->setStartFolder(state_.ColorMapFolder);
    rampSource_->setText(state_.ColorMapTail
                             ? "Light lost with distance, from " + state_.ColorMapFileName + "."
                             : "Light lost with distance: the standard ramp, as " +
                                   state_.ColorMapFileName +
                                   " has none of its own; saving writes this one.");
}

void LightPreview::showReadout() {
    // Until the first rendering of a picture, its indices are not known yet.
    const bool shown = known_.indices && pointed_;
    // The casts give the list one element type; the swatches and labels have different classes.
    for (QWidget* part : {static_cast<QWidget*>(indexSwatch_), static_cast<QWidget*>(indexLabel_),
                          static_cast<QWidget*>(arrow_), static_cast<QWidget*>(litSwatch_),
                          static_cast<QWidget*>(litLabel_)})
        part->setVisible(shown);
    if (!shown) {
        pixelLabel_->setText(known_.source ? "Point at the picture to read a pixel."
                                           : "Open a picture to read its pixels here.");
        return;
    }
    // The position lies within the picture: inspect stores only what PicturePixelAt accepted for
    // its size, and a new picture or frame clears pointed_.
    const int index = known_.indices->indexAt(pointed_->x, pointed_->y);
    pixelLabel_->setText(QString("Pixel %1, %2").arg(pointed_->x).arg(pointed_->y));
    ShowSwatch(indexSwatch_, PaletteDrawingColor(state_.Palette, index));
    indexLabel_->setText(QString::fromStdString(PictureIndexCaption(state_.Palette, index)));
    ShowSwatch(litSwatch_, ColorAtLight(state_.Palette, state_.ColorMap, light(), index));
    litLabel_->setText(QString::fromStdString(
        IndexAtLightCaption(state_.Palette, state_.ColorMap, light(), index)));
}

int LightPreview::light() const {
    return lightSlider_->value();
}

int LightPreview::zoom() const {
    return zoomBox_->value();
}

void LightPreview::hideEvent(QHideEvent* event) {
    // The size given, not the one grown to for a sprite's choosers.
    place_ = QRect(geometry().topLeft(), fitted_->givenSize());
    QWidget::hideEvent(event);
}

void LightPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    strip_->scrollToItem(strip_->currentItem());
}

void LightPreview::dragEnterEvent(QDragEnterEvent* event) {
    // Qt sends the drop only to a widget that accepted the drag on entering, so a drag without a
    // local file never gets as far as dropEvent.
    if (DroppedFile(*event))
        AcceptAsCopy(*event);
}

void LightPreview::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = DroppedFile(*event);
    if (path && AcceptAsCopy(*event))
        openPicture(*path);
}

bool LightPreview::eventFilter(QObject* watched, QEvent* event) {
    // Qt asks the focused control with this event before it runs a shortcut. A field that accepted
    // it, as text fields do for their own Undo, would keep the key; stopping the event here denies
    // it that chance.
    if (event->type() == QEvent::ShortcutOverride &&
        IsWindowKey(*this, *static_cast<QKeyEvent*>(event)))
        return true; // left unaccepted: the key goes on to the window's entry
    // Ctrl+wheel over the picture zooms; a plain wheel scrolls.
    if (event->type() == QEvent::Wheel &&
        (watched == pictureView_ || watched == pictureScroll_->viewport())) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // One step per wheel event, whatever its size: at zoom 4, a delta of 120 or 240 gives
            // 5 and -120 gives 3. The box keeps the value between 1 and the picture's maximum. A
            // purely sideways turn has a delta of 0 and changes nothing, yet is still consumed, so
            // the picture does not scroll while Ctrl is held.
            const int delta = wheel->angleDelta().y();
            if (delta != 0)
                zoomBox_->setValue(zoom() + (delta > 0 ? 1 : -1));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tintory
