#pragma once
// The framed colour picker of the tone, haze and filter dialogs (`Frame1`):
// three sliders 0..63 for red, green and blue (`Slider2(0)` to `Slider2(2)`),
// each marked by a fixed swatch (`Picture2` to `Picture4`), the value label
// `Label4` ("R:0 G:0 B:0") and the preview `Picture1` in the panel's colour.
// Every panel starts at 0, 0, 0; the dialog reads color() when its command runs.

#include "tools/color/SliderPanelColor.h"

#include <QGroupBox>
#include <array>

class QLabel;
class QSlider;

namespace tintory {

class DrawingSurface;

// The slider events on which the label and preview are refreshed.
enum class PanelRefresh {
    OnValueChange,        // a change of any slider's value
    OnValueChangeOrClick, // that, and a click on any slider
};

class ColorSliderPanel : public QGroupBox {
    Q_OBJECT
public:
    ColorSliderPanel(const QString& caption, PanelRefresh refreshOn, QWidget* parent);

    // The three slider values, red, green, blue.
    SliderValues sliderValues() const;
    // The panel's colour on the 0..255 scale: four times each slider value.
    std::array<int, kChannelCount> color() const;
    // The slider of channel k (Red, Green, Blue).
    QSlider* slider(int k) const { return sliders_[k]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    PanelRefresh refreshOn_;
    std::array<QSlider*, kChannelCount> sliders_{};
    QLabel* valueLabel_ = nullptr;
    DrawingSurface* preview_ = nullptr;
};

} // namespace tintory
