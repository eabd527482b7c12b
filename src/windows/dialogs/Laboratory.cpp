/*
 * Lets the user choose a new colour for one palette entry, with the three channel sliders as the
 * only store of that colour. A strip pick, a typed hex value, a spin box and revert() all move the
 * sliders, and refreshFromSliders() then copies their colour to the preview, the spin boxes and
 * the hex field. A catalog pick only repaints the strip. The constructor must build every control
 * before its load steps, because those steps draw from the catalog and write to all the linked
 * controls.
 */
#include "windows/dialogs/Laboratory.h"

#include "toolkit/ControlLooks.h"
#include "toolkit/DrawingSurface.h"
#include "tools/color/ColorSelection.h"
#include "tools/fields/ViewCells.h"
#include "tools/picture/CatalogPicture.h"
#include "tools/picture/ViewDrawing.h"
#include "windows/parts/DialogControls.h"
#include "windows/parts/HexColorField.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace tintory {

namespace {

constexpr int kLaboratoryWidth = 515;
// The buttons start at 296 and are 33 high, which leaves 8 pixels below them: 296 + 33 + 8 = 337.
constexpr int kLaboratoryHeight = 337;
constexpr int kFountainWidth = 64;

// The column right of the strip: the two colour boxes, the hex field, and the
// three channels side by side, each a slider over its caption and spin box.
constexpr int kColumnLeft = 343;
constexpr int kChannelWidth = 52;
constexpr int kChannelGap = 4;
// Three channels and two gaps give 3 * 52 + 2 * 4 = 164, so the column ends at 343 + 164 = 507, 8
// pixels short of the dialog's width.
constexpr int kColumnWidth = 3 * kChannelWidth + 2 * kChannelGap;
constexpr int kButtonsTop = 296;

// Channels 0, 1 and 2 start at 343, 399 and 455.
int ChannelLeft(int channel) {
    return kColumnLeft + channel * (kChannelWidth + kChannelGap);
}

// A box filled with a colour, with a centred caption over it.
QLabel* AddColorBox(QWidget* parent, const char* boxName, const QRect& place, const char* labelName,
                    const QRect& labelPlace, DrawingSurface*& box) {
    // The new box goes back to the caller through the reference, the label as the return value.
    // The label is a child of the box, so its place counts from the box's corner.
    box = AddBox(parent, boxName, place, MakeDrawingColor(0, 0, 0));
    QLabel* label = AddLabel(box, labelName, labelPlace, "");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The text has to be set before the fitting, which works on the label's current text. The grey
// keeps the caption readable on the colour behind it.
void ShowColor(DrawingSurface* box, QLabel* label, DrawingColor color, const std::string& caption,
               int grey) {
    box->setBackgroundColor(color);
    box->clear();
    label->setText(LabelText(caption));
    FitToText(label, label->geometry().right()); // centred in its box: smaller, not wider
    SetTextGrey(label, grey);
}

// Integer division drops the remainder: 252 and 255 both give 63, and 7 gives 1.
FileValues FileValuesOf(const RgbColor& color) {
    return {color.red / 4, color.green / 4, color.blue / 4};
}

// Picks run on a press of any button and on moves with a button held.
template <typename Pick> void PickWhileHeld(DrawingSurface* surface, QObject* owner, Pick pick) {
    // The callback is copied into the picker, since the connections outlive this call. Passing the
    // owner as context ends them when either the surface or the owner is destroyed.
    auto picker = [pick](double x, double y, Qt::MouseButtons buttons) {
        if (buttons != Qt::NoButton)
            pick(x, y);
    };
    QObject::connect(surface, &DrawingSurface::pointerPressed, owner, picker);
    QObject::connect(surface, &DrawingSurface::pointerMoved, owner, picker);
}

} // namespace

Laboratory::Laboratory(QWidget& owner, const GlobalModule& state, int edited)
    : ToolDialog(owner, state, "Laboratory", "Color selection"), entry_(edited) {
    buildPictures();
    buildColorBoxes();
    buildHexField();
    buildSliders();
    buildButtons();

    // The load steps.
    setFixedClientSizeCentred(kLaboratoryWidth, kLaboratoryHeight);
    const RgbColor entry = entryColor();
    // The old colour is painted only here, so it stays as the comparison while the new one
    // changes.
    ShowColor(oldColorBox_, oldColorLabel_, PaletteDrawingColor(state_.Palette, entry_),
              OldColorCaption(entry.red, entry.green, entry.blue),
              ContrastLevel(state_.Palette, entry_));
    // Paints the strip from the catalog's top left pixel; without this it would stay a plain
    // window-coloured box until the first pick.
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
    // Relative to the 164 x 36 box: 3 pixels stay free at each side and 2 above and below.
    const QRect caption(3, 2, kColumnWidth - 6, 32);
    oldColorLabel_ = AddColorBox(this, "OldColor", QRect(kColumnLeft, 8, kColumnWidth, 36),
                                 "Label1", caption, oldColorBox_);
    newColorLabel_ = AddColorBox(this, "Picture1", QRect(kColumnLeft, 48, kColumnWidth, 36),
                                 "Label2", caption, newColorBox_);
}

void Laboratory::buildHexField() {
    QLabel* caption = AddLabel(this, "Label6", QRect(kColumnLeft, 92, 40, 13), "&Hex:");
    hexField_ = PlaceControl(new HexColorField(this), "HexColor",
                             QRect(kColumnLeft + 44, 88, kColumnWidth - 44, 21));
    caption->setBuddy(hexField_);
    connect(hexField_, &HexColorField::colorTyped, this, [this](const FileValues& values) {
        // A file value is a quarter of a channel, so 63 becomes 252. All three products are made
        // before the first slider moves, because each move refreshes the hex field in the middle
        // of the change.
        setSliders({4 * values[Red], 4 * values[Green], 4 * values[Blue]});
    });
}

void Laboratory::buildSliders() {
    struct ChannelControls {
        const char* sliderName;
        const char* labelName;
        const char* caption;
        DrawingColor captionColor;
        const char* valueBoxName;
    };
    // The rows must stand in the order Red, Green, Blue, since the channel number is the index
    // here and in sliders_ and valueBoxes_.
    static const ChannelControls channels[kChannelCount] = {
        {"slred", "Label3", "Red", MakeDrawingColor(255, 0, 0), "spred"},
        {"slgreen", "Label4", "Green", MakeDrawingColor(128, 255, 128), "spgreen"},
        {"slblue", "Label5", "Blue", MakeDrawingColor(0, 0, 255), "spblue"},
    };
    for (int channel = Red; channel <= Blue; ++channel) {
        const ChannelControls& controls = channels[channel];
        const int left = ChannelLeft(channel);
        auto* slider = PlaceControl(new QSlider(Qt::Vertical, this), controls.sliderName,
                                    QRect(left + (kChannelWidth - 29) / 2, 116, 29, 131));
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
        // Every change of a position shows: pointer, keys and wheel alike.
        connect(slider, &QSlider::valueChanged, this, &Laboratory::refreshFromSliders);
        // No slider or spin box may change its value before this loop has ended:
        // refreshFromSliders() uses all three of both, and those not built yet are null.
        sliders_[channel] = slider;

        QLabel* caption = AddLabel(this, controls.labelName, QRect(left, 249, kChannelWidth, 13),
                                   controls.caption);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetTextColor(caption, controls.captionColor);

        // The channel's file value 0..63, a quarter of the channel.
        auto* valueBox = PlaceControl(new QSpinBox(this), controls.valueBoxName,
                                      QRect(left, 266, kChannelWidth, 22));
        valueBox->setRange(0, kSliderSteps);
        // The box moves only its slider, whose own signal then refreshes the rest. A value of 20
        // stands for channel 80, which SliderPosition turns into a handle position.
        connect(valueBox, &QSpinBox::valueChanged, slider,
                [slider](int value) { slider->setValue(SliderPosition(4 * value)); });
        valueBoxes_[channel] = valueBox;
    }
}

void Laboratory::buildButtons() {
    constexpr int kWidth = 120;
    QPushButton* ok = AddButton(this, "Command2", QRect(8, kButtonsTop, kWidth, 33), "&OK");
    QPushButton* cancel =
        AddButton(this, "Command3", QRect((kLaboratoryWidth - kWidth) / 2, kButtonsTop, kWidth, 33),
                  "&Cancel");
    QPushButton* revertButton = AddButton(
        this, "Command1", QRect(kLaboratoryWidth - 8 - kWidth, kButtonsTop, kWidth, 33), "&Revert");
    connect(ok, &QPushButton::clicked, this, &Laboratory::run);
    // Cancel closes without emitting anything, so the palette entry is left alone.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(revertButton, &QPushButton::clicked, this, &Laboratory::revert);
    setDefaultButton(ok);
    setCancelButton(cancel);
}

RgbColor Laboratory::entryColor() const {
    const int e = entry_;
    return {state_.Palette(e, Red), state_.Palette(e, Green), state_.Palette(e, Blue)};
}

// Reads the colour back at the sliders' resolution, so a channel that is no multiple of 4 in the
// palette comes out as one.
RgbColor Laboratory::slidersColor() const {
    return {SliderChannel(sliders_[Red]->value()), SliderChannel(sliders_[Green]->value()),
            SliderChannel(sliders_[Blue]->value())};
}

// Each slider that really moves emits valueChanged at once, so a refresh may show a mix of old and
// new channels until the last one is set. A slider already in place emits nothing.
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
    // The base colour is captured by reference, so the drawing has to run before drawDirect
    // returns.
    const RgbColor base = SplitColor(picked);
    fountain_->drawDirect([&](const PixelBuffer& buffer) { DrawFountain(buffer, base); });
}

void Laboratory::pickFountain(double x, double y) {
    const DrawingColor picked = fountain_->pixel(x, y);
    if (picked == kNoColor)
        return;
    setSliders(SplitColor(picked));
    refreshFromSliders(); // also when the sliders stood there already
}

void Laboratory::refreshFromSliders() {
    const RgbColor color = slidersColor();
    showNewColor(color);
    const FileValues values = FileValuesOf(color);
    for (int channel = Red; channel <= Blue; ++channel) {
        // Keeps the box from sending the value it was just given back to the slider it came from.
        // The blocker lasts for one turn of the loop.
        const QSignalBlocker quiet(valueBoxes_[channel]);
        valueBoxes_[channel]->setValue(values[channel]);
    }
    hexField_->showColor(values);
}

void Laboratory::revert() {
    // New sliders stand at 0. If the entry's colour has that position in every channel, nothing
    // moves and no signal comes, so the explicit refresh is what fills the preview, boxes and
    // field on opening.
    setSliders(entryColor());
    refreshFromSliders();
}

void Laboratory::run() {
    emit accepted({entry_, slidersColor()});
}

} // namespace tintory
