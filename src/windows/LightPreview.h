#pragma once
// The light preview: a picture (a wall texture, a sprite) as the game shows it
// under the document's palette and colour map. The picture at one light, chosen
// with a slider and zoomed by whole factors without smoothing; beside it a strip
// of the picture at all 32 lights; under the strip the colour map's headlight
// ramp, read-only; and under the picture what the pointer is over: the pixel's
// index and colour, and the entry and colour it shows at the light.
//
// An indexed picture is used by its indices as they stand; any other is mapped
// to the nearest entries among 32..255, and mapped again when the palette
// changes. A BM texture is indexed; of one with several frames, a frame chooser
// picks the frame shown. See-through pixels are drawn over a checkerboard.
// Unlike the dialogs the window does not disable the main window: it
// stays open beside it and redraws after every Regen. There is one per main
// window: Color map > "&Light preview..." (F6) opens it or brings it to the
// front; closing it hides it and keeps its picture for the next opening.

#include "document/GlobalModule.h"
#include "tools/picture/PictureScale.h"
#include "tools/picture/PreviewPicture.h"

#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QScrollArea;
class QSlider;
class QSpinBox;
class QStackedWidget;

namespace tintory {

class DrawingSurface;
class HeadlightRampView;
class Main;

class LightPreview : public QWidget {
    Q_OBJECT
public:
    LightPreview(Main& main, GlobalModule& state);

    // Reads the picture at `path` and shows it at the zoom that fits the window.
    // When it cannot be read, a message box says why and the picture shown
    // stays. Returns whether the picture was read.
    bool openPicture(const QString& path);

    // Shows the window beside the main window (the first time) and brings it
    // to the front.
    void showBesideMain();

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTopRow();
    QWidget* buildPictureArea();
    QWidget* buildSideColumn();
    QWidget* buildReadout();
    QWidget* buildFrameChooser(QWidget* parent);

    void choosePicture();
    void followDocument();
    void mapPicture();
    void takeFrames(std::vector<PreviewPicture> frames);
    void showFrame(int frame);
    void showLight(int light);
    void showZoom(int zoom);
    void fitZoom();
    void inspect(double x, double y);

    void drawPicture();
    void drawStrip();
    void showRamp();
    void showReadout();

    int light() const;
    int zoom() const;

    Main& main_;
    GlobalModule& state_;
    bool placed_ = false;

    std::vector<PreviewPicture> frames_; // of the file open; source_ is the one shown
    std::optional<PreviewPicture> source_;
    IndexedPicture indices_; // what is drawn: the source's indices, or its mapping
    Palette mappedWith_;     // the palette the mapping was made with
    QString pictureFolder_;  // where the open dialog starts
    std::optional<PicturePixel> pointed_;

    std::vector<QWidget*> pictureControls_; // usable only with a picture
    QLabel* pictureInfo_ = nullptr;
    QSlider* lightSlider_ = nullptr;
    QLabel* lightValue_ = nullptr;
    QSpinBox* zoomBox_ = nullptr;
    QWidget* frameRow_ = nullptr; // shown only for a texture of several frames
    QSpinBox* frameChooser_ = nullptr;
    QStackedWidget* pictureStack_ = nullptr;
    QScrollArea* pictureScroll_ = nullptr;
    DrawingSurface* pictureView_ = nullptr;
    QListWidget* strip_ = nullptr;
    HeadlightRampView* ramp_ = nullptr;
    QLabel* rampSource_ = nullptr;
    QLabel* pixelLabel_ = nullptr;
    DrawingSurface* indexSwatch_ = nullptr;
    QLabel* indexLabel_ = nullptr;
    QLabel* arrow_ = nullptr;
    DrawingSurface* litSwatch_ = nullptr;
    QLabel* litLabel_ = nullptr;
};

// Connects Color map > "&Light preview..." (F6) of `main`: the entry shows the
// one light preview of `main`, made at its first use and destroyed with `main`.
void InstallLightPreview(Main& main, GlobalModule& state);

} // namespace tintory
