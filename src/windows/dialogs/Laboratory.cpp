#include "windows/dialogs/Laboratory.h"

#include "toolkit/ControlLooks.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/PointerSlider.h"
#include "tools/color/ColorSelection.h"
#include "tools/fields/ViewCells.h"
#include "tools/picture/CatalogPicture.h"
#include "tools/picture/ViewDrawing.h"
#include "windows/parts/DialogControls.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace tintory {

namespace {

constexpr int kLaboratoryWidth = 463;
constexpr int kLaboratoryHeight = 310;
constexpr int kFountainWidth = 64;

// A box filled with a colour, with a centred caption over it.
QLabel* AddColorBox(QWidget* parent, const char* boxName, const QRect& place, const char* labelName,
                    const QRect& labelPlace, DrawingSurface*& box) {
    box = AddBox(parent, boxName, place, MakeDrawingColor(0, 0, 0));
    QLabel* label = AddLabel(box, labelName, labelPlace, "");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void ShowColor(DrawingSurface* box, QLabel* label, DrawingColor color, const std::string& caption,
               int grey) {
    box->setBackgroundColor(color);
    box->clear();
    label->setText(LabelText(caption));
    SetTextGrey(label, grey);
}

// Picks run on a press of any button and on moves with a button held.
template <typename Pick> void PickWhileHeld(DrawingSurface* surface, QObject* owner, Pick pick) {
    auto picker = [pick](double x, double y, Qt::MouseButtons buttons) {
        if (buttons != Qt::NoButton)
            pick(x, y);
    };
    QObject::connect(surface, &DrawingSurface::pointerPressed, owner, picker);
    QObject::connect(surface, &DrawingSurface::pointerMoved, owner, picker);
}

} // namespace

Laboratory::Laboratory(Main& main, const GlobalModule& state)
    : ToolDialog(main, state, "Laboratory", "Color selection") {
    buildPictures();
    buildColorBoxes();
    buildSliders();
    buildButtons();

    // The load steps.
    setFixedClientSizeCentred(kLaboratoryWidth, kLaboratoryHeight);
    const RgbColor entry = entryColor();
    ShowColor(oldColorBox_, oldColorLabel_, PaletteDrawingColor(state_.Palette, state_.EditIndex),
              OldColorCaption(entry.red, entry.green, entry.blue),
              ContrastLevel(state_.Palette, state_.EditIndex));
    pickCatalog(0, 0);
    revert(); // the sliders and the preview at the entry's own colour
}

void Laboratory::buildPictures() {
    catalog_ =
        AddBox(this, "Catalog", QRect(8, 8, kCatalogSize, kCatalogSize), MakeDrawingColor(0, 0, 0));
    catalog_->drawDirect([](const PixelBuffer& buffer) { DrawCatalogPicture(buffer); });
    PickWhileHeld(catalog_, this, [this](double x, double y) { pickCatalog(x, y); });

    const QColor window = palette().color(QPalette::Window);
    fountain_ = AddBox(this, "Fountain", QRect(270, 8, kFountainWidth, kFountainRows),
                       MakeDrawingColor(window.red(), window.green(), window.blue()));
    PickWhileHeld(fountain_, this, [this](double x, double y) { pickFountain(x, y); });
}

void Laboratory::buildColorBoxes() {
    oldColorLabel_ = AddColorBox(this, "OldColor", QRect(343, 8, 112, 36), "Label1",
                                 QRect(3, 2, 102, 28), oldColorBox_);
    newColorLabel_ = AddColorBox(this, "Picture1", QRect(343, 48, 112, 36), "Label2",
                                 QRect(4, 2, 102, 28), newColorBox_);
}

void Laboratory::buildSliders() {
    struct ChannelControls {
        const char* sliderName;
        int sliderLeft;
        const char* labelName;
        QRect labelPlace;
        const char* caption;
        DrawingColor captionColor;
    };
    static const ChannelControls channels[kChannelCount] = {
        {"slred", 344, "Label3", QRect(345, 249, 21, 13), "Red", MakeDrawingColor(255, 0, 0)},
        {"slgreen", 379, "Label4", QRect(374, 249, 31, 13), "Green",
         MakeDrawingColor(128, 255, 128)},
        {"slblue", 413, "Label5", QRect(414, 249, 21, 13), "Blue", MakeDrawingColor(0, 0, 255)},
    };
    for (int channel = Red; channel <= Blue; ++channel) {
        const ChannelControls& controls = channels[channel];
        auto* slider = new PointerSlider(Qt::Vertical, this);
        slider->setObjectName(controls.sliderName);
        slider->setGeometry(controls.sliderLeft, 87, 29, 160);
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
        connect(slider, &PointerSlider::pointerUsed, this, &Laboratory::refreshFromSliders);
        sliders_[channel] = slider;
    }
    for (const ChannelControls& controls : channels)
        SetTextColor(AddLabel(this, controls.labelName, controls.labelPlace, controls.caption),
                     controls.captionColor);
}

void Laboratory::buildButtons() {
    QPushButton* ok = AddButton(this, "Command2", QRect(8, 269, 120, 33), "&OK");
    QPushButton* cancel = AddButton(this, "Command3", QRect(172, 269, 120, 33), "&Cancel");
    QPushButton* revertButton = AddButton(this, "Command1", QRect(336, 269, 120, 33), "&Revert");
    connect(ok, &QPushButton::clicked, this, &Laboratory::run);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(revertButton, &QPushButton::clicked, this, &Laboratory::revert);
    setDefaultButton(ok);
    setCancelButton(cancel);
}

RgbColor Laboratory::entryColor() const {
    const int e = state_.EditIndex;
    return {state_.Palette(e, Red), state_.Palette(e, Green), state_.Palette(e, Blue)};
}

RgbColor Laboratory::slidersColor() const {
    return {SliderChannel(sliders_[Red]->value()), SliderChannel(sliders_[Green]->value()),
            SliderChannel(sliders_[Blue]->value())};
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
    const DrawingColor picked = catalog_->pixel(x, y);
    if (picked == kNoColor)
        return; // dragged beyond the picture
    const RgbColor base = SplitColor(picked);
    fountain_->drawDirect([&](const PixelBuffer& buffer) { DrawFountain(buffer, base); });
}

void Laboratory::pickFountain(double x, double y) {
    const DrawingColor picked = fountain_->pixel(x, y);
    if (picked == kNoColor)
        return;
    const RgbColor color = SplitColor(picked);
    showNewColor(color);
    setSliders(color);
}

void Laboratory::refreshFromSliders() {
    showNewColor(slidersColor());
}

void Laboratory::revert() {
    const RgbColor entry = entryColor();
    setSliders(entry);
    // The entry's colour as it is drawn: channels above 255 show as 255.
    ShowColor(newColorBox_, newColorLabel_, PaletteDrawingColor(state_.Palette, state_.EditIndex),
              NewColorCaption(entry.red, entry.green, entry.blue),
              ContrastLevel(state_.Palette, state_.EditIndex));
}

void Laboratory::run() {
    emit accepted({state_.EditIndex, slidersColor()});
}

} // namespace tintory
