#pragma once
// The light preview: a picture (a wall texture, a sprite) as the game shows it
// under the document's palette and colour map. The picture at one light, chosen
// with a slider and zoomed by whole factors without smoothing; beside it a strip
// of the picture at all 32 lights; under the strip the colour map's headlight
// ramp, editable (HeadlightRampEditor); and under the picture what the pointer is over: the pixel's
// index and colour, and the entry and colour it shows at the light.
//
// An indexed picture is used by its indices as they stand; any other is mapped
// to the nearest entries among 32..255, and mapped again when the palette
// changes. A BM texture is indexed; of one with several frames, a frame chooser
// picks the frame shown; of a sprite, choosers of its action, view and frame
// (FrameChoosers). See-through pixels are drawn over a checkerboard.
// Unlike the dialogs the window does not disable the main window: it
// stays open beside it and redraws after every change of the document (its
// changed() signal); an edit of the ramp goes to the document as the command
// that opened the window records it (rampEdited). There is one per main
// window: Color map > "&Light preview..." (F6) opens it or brings it to the
// front; closing it hides it and keeps its picture for the next opening.
// Whatever it shows, it stays within the available area of its screen: it
// grows for a sprite's choosers only as far as the screen allows and returns
// to its size for a picture without them (ScreenFittedArea).
//
// "Save as texture..." makes a BM texture of the picture shown with the
// choices of tintory-cli texture make (TextureSave) and then shows the texture
// made, so that what was saved is what is seen; "Export as picture..." writes
// the indexed frame shown as the PNG tintory-cli texture export writes.

#include "document/formats/PictureFile.h"
#include "document/model/GlobalModule.h"
#include "tools/picture/HeadlightRampCurve.h"
#include "tools/picture/PictureScale.h"
#include "tools/picture/PreviewPicture.h"
#include "windows/parts/PreviewRendering.h"

#include <QFuture>
#include <QThreadPool>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QStackedWidget;

namespace tintory {

class DrawingSurface;
class FrameChoosers;
class HeadlightRampEditor;
class ScreenFittedArea;
class Document;

class LightPreview : public QWidget {
    Q_OBJECT
public:
    // Beside `owner` (the main window), showing `document` after every change.
    LightPreview(QWidget& owner, const Document& document);
    ~LightPreview() override;

    // Reads the picture at `path` on a worker thread and then shows it at the
    // zoom that fits the window; meanwhile the window says "Reading..." and
    // keeps what it showed. A picture opened while another is still being read
    // supersedes it: the older one is dropped when read. When it cannot be
    // read, a message box says why and the picture shown stays.
    // pictureOpened() tells the outcome.
    void openPicture(const QString& path);

    // Shows the window and brings it to the front: where it was left when
    // closed, or the first time beside the main window where the screen has
    // room and no dialog is covered. "Open picture" starts in the folder of the last picture
    // opened, else the palette's folder. The first place covers least of
    // `keepClear`, a part of the main window in screen coordinates.
    void showBesideMain(const QRect& keepClear = {});

    // Whether the picture shown is still being mapped or drawn for the latest
    // state of the document, light and zoom.
    bool rendering() const;
    // Whether a picture opened is still being read.
    bool reading() const;

signals:
    // The picture, the strip and the readout show the latest state.
    void pictureReady();
    // The latest picture opened was read and is shown, or it was refused.
    void pictureOpened(bool shown);
    // The headlight ramp as the user has edited it, for the document to take.
    void rampEdited(const HeadlightRamp& ramp);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTopRow();
    QWidget* buildSavingRow(); // saving the picture as a texture or a PNG
    QWidget* buildPictureArea();
    QWidget* buildSideColumn();
    QWidget* buildReadout();

    void choosePicture();
    void saveAsTexture();
    // Where "Save as texture" proposes to save the picture shown.
    QString proposedTexturePath() const;
    void exportAsPicture();
    // Where "Open picture" and "Open texture" start: the folder of the last
    // picture opened, else the document's (the palette's) folder.
    QString openingFolder() const;
    void takePicture(const QString& path, PictureRead read);
    void followDocument();
    // The order the shown texture's indices are drawn in: the swaps waiting
    // to be saved into its archive, when it is one of the document's.
    IndexOrder pendingArtOrder() const;
    void render();
    void showRendering(const PreviewResult& result);
    void showProgress(int percent);
    void showFrame(const std::shared_ptr<const PreviewPicture>& frame);
    void showLight(int light);
    void showZoom(int zoom);
    void fitZoom();
    void inspect(double x, double y);

    void showRamp();
    void showReadout();

    int light() const;
    int zoom() const;

    QWidget& owner_;
    const GlobalModule& state_;
    std::optional<QRect> place_; // where the window was when last hidden
    QString pictureFolder_;      // the folder of the last picture opened
    QString picturePath_;        // the picture shown
    // Whether the picture shown is a texture or sprite (whose stored indices
    // a swap saved into its archive rewrites), and the order the document's
    // archive stored indices in when it was read.
    bool pictureStoresIndices_ = false;
    IndexOrder readInOrder_;

    // The picture (none yet when known_.source is empty) and its indices as
    // far as the last shown rendering found them.
    PictureMappingState known_;
    // Renderings run here, one at a time; each request supersedes the ones
    // before it: they are cancelled, and their results dropped by generation.
    QThreadPool workers_;
    QFuture<std::optional<PreviewResult>> pending_;
    int generation_ = 0;
    bool rendering_ = false;
    // Pictures are read here, away from the window; only the latest one opened
    // is taken, known by its number.
    QThreadPool readers_;
    QFuture<PictureRead> pendingRead_;
    int readGeneration_ = 0;
    bool reading_ = false;
    std::optional<PicturePixel> pointed_;

    ScreenFittedArea* fitted_ = nullptr;    // all the controls, kept on the screen
    std::vector<QWidget*> pictureControls_; // usable only with a picture
    QPushButton* exportPicture_ = nullptr;  // usable only with an indexed picture
    QLabel* pictureInfo_ = nullptr;
    QLabel* progress_ = nullptr;
    QSlider* lightSlider_ = nullptr;
    QLabel* lightValue_ = nullptr;
    QSpinBox* zoomBox_ = nullptr;
    FrameChoosers* frames_ = nullptr; // the frames of a texture or sprite, and the one shown
    QStackedWidget* pictureStack_ = nullptr;
    QScrollArea* pictureScroll_ = nullptr;
    DrawingSurface* pictureView_ = nullptr;
    QListWidget* strip_ = nullptr;
    HeadlightRampEditor* ramp_ = nullptr;
    QLabel* rampSource_ = nullptr;
    QLabel* pixelLabel_ = nullptr;
    DrawingSurface* indexSwatch_ = nullptr;
    QLabel* indexLabel_ = nullptr;
    QLabel* arrow_ = nullptr;
    DrawingSurface* litSwatch_ = nullptr;
    QLabel* litLabel_ = nullptr;
};

} // namespace tintory
