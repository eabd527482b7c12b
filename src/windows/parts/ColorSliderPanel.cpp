/*
 * Lets a colour be set with three sliders and shows it as a caption and a preview box. The slider
 * positions are the only state: the colour is worked out from them on request, by the same
 * conversion that paints the preview, so the two agree. Moving a slider refreshes the display, and
 * in one mode a click does so as well, through an event filter on the sliders.
 */
#include "windows/parts/ColorSliderPanel.h"

#include "toolkit/ControlLooks.h"
#include "toolkit/DrawingSurface.h"
#include "windows/parts/DialogControls.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>

namespace tintory {

namespace {

constexpr int kPanelWidth = 309;
constexpr int kPanelHeight = 109;

struct SliderRow {
    const char* sliderName;
    const char* swatchName;
    DrawingColor swatchColor;
    int top;
};

// Row k belongs to channel k, since the constructor stores its slider at that index and the
// readers fetch it by Red, Green and Blue. The rows stand 28 pixels apart.
const SliderRow kRows[kChannelCount] = {
    {"Slider2(0)", "Picture2", MakeDrawingColor(255, 0, 0), 20},
    {"Slider2(1)", "Picture3", MakeDrawingColor(0, 192, 0), 48},
    {"Slider2(2)", "Picture4", MakeDrawingColor(0, 0, 255), 76},
};

constexpr SliderSettings kChannelSlider{0, kSliderPanelMaximum, 0, 5, 1, 5};

} // namespace

ColorSliderPanel::ColorSliderPanel(const QString& caption, PanelRefresh refreshOn, QWidget* parent)
    : QGroupBox(caption, parent), refreshOn_(refreshOn) {
    setObjectName("Frame1");
    resize(kPanelWidth, kPanelHeight);
    for (int k = 0; k < kChannelCount; ++k) {
        const SliderRow& row = kRows[k];
        AddBox(this, row.swatchName, QRect(12, row.top, 17, 17), row.swatchColor);
        sliders_[k] =
            AddHorizontalSlider(this, row.sliderName, QRect(32, row.top, 185, 17), kChannelSlider);
        connect(sliders_[k], &QSlider::valueChanged, this, &ColorSliderPanel::refresh);
        // A click that leaves the value as it was sends no valueChanged, so this mode needs the
        // filter to notice it.
        if (refreshOn_ == PanelRefresh::OnValueChangeOrClick)
            sliders_[k]->installEventFilter(this);
    }
    // refresh() writes to this label and the preview, so no slider may be moved in code before
    // both exist.
    valueLabel_ = AddLabel(this, "Label4", QRect(220, 16, 81, 13), "");
    preview_ = AddBox(this, "Picture1", QRect(220, 40, 77, 57), MakeDrawingColor(0, 0, 0));
    // Nothing has changed yet, so without this call the caption would stay empty until the first
    // slider move.
    refresh();
}

SliderValues ColorSliderPanel::sliderValues() const {
    return {sliders_[Red]->value(), sliders_[Green]->value(), sliders_[Blue]->value()};
}

std::array<int, kChannelCount> ColorSliderPanel::color() const {
    return SliderPanelColor(sliderValues());
}

bool ColorSliderPanel::eventFilter(QObject* watched, QEvent* event) {
    // A click on a slider is a button released over it.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* slider = qobject_cast<QSlider*>(watched);
        const auto* release = static_cast<QMouseEvent*>(event);
        // A slider pressed with the mouse gets the release even when the pointer has left it. The
        // position is relative to the slider, 185 x 17: (100, 8) refreshes, (190, 8) does not.
        if (slider && slider->rect().contains(release->position().toPoint()))
            refresh();
    }
    // The event is passed on in every case, so the slider still handles its own release.
    return QGroupBox::eventFilter(watched, event);
}

void ColorSliderPanel::refresh() {
    const SliderValues values = sliderValues();
    valueLabel_->setText(QString::fromStdString(SliderPanelCaption(values)));
    // Up to the frame's inner edge, and smaller where even that is too narrow.
    FitToText(valueLabel_, kPanelWidth - 4);
    const auto rgb = SliderPanelColor(values);
    // Takes the converted channels, not the raw slider positions, so the box shows what color()
    // returns.
    preview_->setBackgroundColor(MakeDrawingColor(rgb[Red], rgb[Green], rgb[Blue]));
    preview_->clear();
}

} // namespace tintory
