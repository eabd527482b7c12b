/*
 * Lets the user mix a new colour for one palette entry, the one at EditIndex. A press on the
 * catalog fills the fountain with shades of the colour under the pointer, and a press on the
 * fountain sets the preview and the sliders. Moving a slider updates the preview from all three
 * channels. The document stays unchanged until store() writes the slider values as one change;
 * Cancel just closes the window.
 */
#include "windows/Laboratory.h"

#include "toolkit/ControlLooks.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/PlacedControl.h"
#include "toolkit/PointerSlider.h"
#include "tools/CatalogPicture.h"
#include "tools/ColorSelection.h"
#include "tools/ContrastLevel.h"
#include "tools/ViewCells.h"
#include "windows/DocumentChange.h"
#include "windows/Main.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace tintory {

namespace {

constexpr int kClientWidth = 463;
constexpr int kClientHeight = 310;
constexpr int kFountainWidth = 64;

// A box filled with a colour, with a centred caption over it.
QLabel* PlaceColorBox(QWidget* parent, const char* boxName, const QRect& place,
                      const char* labelName, const QRect& labelPlace, QWidget*& box) {
    auto* frame = PlaceControl<QFrame>(parent, boxName, place);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box = frame;
    auto* label = PlaceControl<QLabel>(frame, labelName, labelPlace);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The fill and the caption are passed separately because they can differ: a stored channel of 300
// is drawn as 255 while the caption is made from 300. `grey` is the text's brightness and has to
// stand out against the fill.
void ShowColor(QWidget* box, QLabel* label, DrawingColor color, const std::string& caption,
               int grey) {
    SetBackground(box, color);
    label->setText(LabelText(caption));
    SetTextGrey(label, grey);
}

} // namespace

Laboratory::Laboratory(Main& main, GlobalModule& state) : DialogWindow(main, state) {
    setObjectName("Laboratory");
    setWindowTitle("Color selection");
    setFont(TahomaFont(8.25));
    removeCloseBox();
    // The controls are built before the load steps, which use them: pickCatalog() draws on the
    // fountain, and revert() needs the sliders and the new colour's box.
    buildPictures();
    buildColorBoxes();
    buildSliders();
    buildButtons();

    // The load steps.
    setFixedClientSizeCentred(kClientWidth, kClientHeight);
    const RgbColor entry = entryColor();
    // The old colour is shown once here and stays as the reference while the new one changes.
    ShowColor(oldColorBox_, oldColorLabel_, PaletteDrawingColor(state_.Palette, state_.EditIndex),
              OldColorCaption(entry.red, entry.green, entry.blue),
              ContrastLevel(state_.Palette, state_.EditIndex));
    // Fills the fountain from the catalog's top left pixel, so that it offers colours before the
    // first press. The sliders and the preview are not touched by this.
    pickCatalog(0, 0);
    revert(); // the sliders and the preview at the entry's own colour
}

void Laboratory::buildPictures() {
    catalog_ =
        PlaceControl<DrawingSurface>(this, "Catalog", QRect(8, 8, kCatalogSize, kCatalogSize));
    const PixelPicture picture = BuildCatalogPicture();
    catalog_->drawDirect([&](const PixelBuffer& buffer) {
        // Both sizes limit the loops, so a surface smaller than the picture cuts it off instead of
        // being written past its end.
        for (int y = 0; y < picture.height && y < buffer.height; ++y)
            for (int x = 0; x < picture.width && x < buffer.width; ++x)
                buffer.row(y)[x] = PixelOf(picture.pixel(x, y));
    });
    // Moves are reported without a button held too; the test keeps mere hovering from picking,
    // while dragging picks continuously.
    auto pickWithCatalog = [this](double x, double y, Qt::MouseButtons buttons) {
        if (buttons != Qt::NoButton)
            pickCatalog(x, y);
    };
    connect(catalog_, &DrawingSurface::pointerPressed, this, pickWithCatalog);
    connect(catalog_, &DrawingSurface::pointerMoved, this, pickWithCatalog);

    fountain_ = PlaceControl<DrawingSurface>(this, "Fountain",
                                             QRect(270, 8, kFountainWidth, kFountainRows));
    const QColor window = palette().color(QPalette::Window);
    // The background is taken from the dialog's own palette, so any part of the surface not drawn
    // on blends into the window.
    fountain_->setBackgroundColor(MakeDrawingColor(window.red(), window.green(), window.blue()));
    fountain_->clear();
    auto pickWithFountain = [this](double x, double y, Qt::MouseButtons buttons) {
        if (buttons != Qt::NoButton)
            pickFountain(x, y);
    };
    connect(fountain_, &DrawingSurface::pointerPressed, this, pickWithFountain);
    connect(fountain_, &DrawingSurface::pointerMoved, this, pickWithFountain);
}

void Laboratory::buildColorBoxes() {
    oldColorLabel_ = PlaceColorBox(this, "OldColor", QRect(343, 8, 112, 36), "Label1",
                                   QRect(3, 2, 102, 28), oldColorBox_);
    newColorLabel_ = PlaceColorBox(this, "Picture1", QRect(343, 48, 112, 36), "Label2",
                                   QRect(4, 2, 102, 28), newColorBox_);
}

void Laboratory::buildSliders() {
    static const char* const names[3] = {"slred", "slgreen", "slblue"};
    static const int lefts[3] = {344, 379, 413};
    // The channel constants index the name, position and slider arrays, so they must run from 0 to
    // 2 in the order red, green, blue.
    for (int channel = Red; channel <= Blue; ++channel) {
        auto* slider = PlaceControl<PointerSlider>(
            this, names[channel], QRect(lefts[channel], 87, 29, 160), Qt::Vertical);
        // Position 0 is the top and stands for the full channel, so positions run against channel
        // values. SliderPosition and SliderChannel convert between the two, and raw positions
        // should not be used as colours.
        slider->setRange(0, kSliderSteps);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setTickPosition(QSlider::NoTicks);
        // The minimum at the top, and the Up key moving the handle up.
        slider->setInvertedAppearance(true);
        slider->setInvertedControls(true);
        // No filled track from the top: a handle at the top is the full channel.
        QPalette looks = slider->palette();
        looks.setColor(QPalette::Highlight, looks.color(QPalette::Button));
        slider->setPalette(looks);
        // valueChanged would not do here, because setValue() emits it as well: each step of
        // setSliders() would then replace the preview with a mix of new and old channels.
        connect(slider, &PointerSlider::pointerUsed, this, &Laboratory::refreshFromSliders);
        sliders_[channel] = slider;
    }
    struct ChannelCaption {
        const char* name;
        QRect place;
        const char* text;
        DrawingColor color;
    };
    static const ChannelCaption captions[3] = {
        {"Label3", QRect(345, 249, 21, 13), "Red", MakeDrawingColor(255, 0, 0)},
        {"Label4", QRect(374, 249, 31, 13), "Green", MakeDrawingColor(128, 255, 128)},
        {"Label5", QRect(414, 249, 21, 13), "Blue", MakeDrawingColor(0, 0, 255)},
    };
    for (const ChannelCaption& caption : captions)
        SetTextColor(PlaceControl<QLabel>(this, caption.name, caption.place, caption.text),
                     caption.color);
}

void Laboratory::buildButtons() {
    auto* ok = PlaceControl<QPushButton>(this, "Command2", QRect(8, 269, 120, 33), "&OK");
    setDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, &Laboratory::store);
    auto* cancel = PlaceControl<QPushButton>(this, "Command3", QRect(172, 269, 120, 33), "&Cancel");
    setCancelButton(cancel);
    // Closing is enough to cancel, since nothing has been written to the document before store().
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* revertButton =
        PlaceControl<QPushButton>(this, "Command1", QRect(336, 269, 120, 33), "&Revert");
    connect(revertButton, &QPushButton::clicked, this, &Laboratory::revert);
}

// Returns the stored channels as they are, which may be above 255. They are read from the state on
// each call, so revert() goes back to what the document holds at that moment.
RgbColor Laboratory::entryColor() const {
    const int e = state_.EditIndex;
    return {state_.Palette(e, Red), state_.Palette(e, Green), state_.Palette(e, Blue)};
}

void Laboratory::setSliders(const RgbColor& color) {
    sliders_[Red]->setValue(SliderPosition(color.red));
    sliders_[Green]->setValue(SliderPosition(color.green));
    sliders_[Blue]->setValue(SliderPosition(color.blue));
}

void Laboratory::showNewColor(const RgbColor& color) {
    ShowColor(newColorBox_, newColorLabel_, MakeDrawingColor(color),
              NewColorCaption(color.red, color.green, color.blue),
              ContrastLevel(color.red, color.green, color.blue));
}

void Laboratory::pickCatalog(double x, double y) {
    // The colour is read back from the surface itself, so the base is the very colour drawn under
    // the pointer.
    const DrawingColor picked = catalog_->pixel(x, y);
    if (picked == kNoColor)
        return; // dragged beyond the picture
    const RgbColor base = SplitColor(picked);
    fountain_->drawDirect([&](const PixelBuffer& buffer) {
        for (int i = 0; i < kFountainRows; ++i) {
            // Rows are filled from the bottom up: i = 0 gives the last row and the final i gives
            // row 0. Each row has one colour across the full width, so in the fountain only the
            // height of a press matters.
            const int row = kFountainRows - 1 - i;
            DrawRow(buffer, 0, kFountainWidth, row,
                    FountainColor(base.red, base.green, base.blue, row));
        }
    });
}

void Laboratory::pickFountain(double x, double y) {
    const DrawingColor picked = fountain_->pixel(x, y);
    if (picked == kNoColor)
        return;
    const RgbColor color = SplitColor(picked);
    // The preview shows the picked colour itself, while the sliders take the positions computed
    // from it. store() reads the sliders, not the preview.
    showNewColor(color);
    setSliders(color);
}

void Laboratory::refreshFromSliders() {
    showNewColor({SliderChannel(sliders_[Red]->value()), SliderChannel(sliders_[Green]->value()),
                  SliderChannel(sliders_[Blue]->value())});
}

// Puts the dialog's controls back to the entry's colour without changing the document or its
// history. The fountain keeps the shades last picked.
void Laboratory::revert() {
    const RgbColor entry = entryColor();
    setSliders(entry);
    // The entry's colour as it is drawn: channels above 255 show as 255.
    ShowColor(newColorBox_, newColorLabel_, PaletteDrawingColor(state_.Palette, state_.EditIndex),
              NewColorCaption(entry.red, entry.green, entry.blue),
              ContrastLevel(state_.Palette, state_.EditIndex));
}

void Laboratory::store() {
    const int e = state_.EditIndex;
    // The sliders are read before the change starts, so the lambda has nothing to do but write
    // three finished values. Its `state` parameter hides the member's role here: the write goes to
    // the document that ApplyDocumentChange passes in. For entry 12 the step is named "Edit color
    // 12".
    const int channels[3] = {SliderChannel(sliders_[Red]->value()),
                             SliderChannel(sliders_[Green]->value()),
                             SliderChannel(sliders_[Blue]->value())};
    ApplyDocumentChange(main_, state_, QString("Edit color %1").arg(e), [&](GlobalModule& state) {
        for (int channel = Red; channel <= Blue; ++channel)
            state.Palette(e, channel) = int16_t(channels[channel]);
    });
    close();
}

void OpenLaboratoryAt(Main& main, GlobalModule& state, double x, double y, double viewWidth,
                      double viewHeight) {
    const auto cell = PaletteIndexAt(x, y, viewWidth, viewHeight);
    // Both tests come before EditIndex is written. An open dialog of this kind reads EditIndex
    // again in revert() and store(), so moving it now would make OK write to another entry.
    if (!cell || DialogWindow::current())
        return; // beyond the cells there is no entry to edit
    // Set before the dialog is made, because its constructor already shows the entry at EditIndex.
    state.EditIndex = int16_t(cell->index);
    OpenDialog<Laboratory>(main, state);
}

} // namespace tintory
