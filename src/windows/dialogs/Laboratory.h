#pragma once
// The colour selection dialog "Color selection" for one palette entry (the
// command keeps it as EditIndex). Three linked inputs choose the new colour: a pick in the hue and
// whiteness catalog chooses a base colour and redraws the brightness strip; a
// pick in the strip moves the three channel sliders to that row's colour; each
// slider has a spin box beside it with its value 0..63, and one field gives the
// colour as "#rrggbb". The sliders, spin boxes and field move together, and the
// preview "New color" always shows the sliders' colour, however it was chosen
// (pointer, keys, wheel, typing), which is the colour "&OK" hands on for the
// entry (each channel 0..252 in steps of 4). "&Revert" brings back the entry's
// own colour, "&Cancel" closes. Enter in a spin box or the field takes its
// value and then presses "&OK", as everywhere in the dialog.

#include "tools/color/ColorSelection.h"
#include "tools/picture/DrawingColor.h"
#include "windows/dialogs/ToolDialog.h"

class QLabel;
class QSlider;
class QSpinBox;

namespace tintory {

class DrawingSurface;
class HexColorField;

class Laboratory : public ToolDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load steps for palette entry `entry`
    // (EditIndex, 0..255).
    Laboratory(QWidget& owner, const GlobalModule& state, int entry);

signals:
    void accepted(const EntryColor& edit);

private:
    void buildPictures();
    void buildColorBoxes();
    void buildHexField();
    void buildSliders();
    void buildButtons();

    void pickCatalog(double x, double y);
    void pickFountain(double x, double y);
    void refreshFromSliders();
    void revert();
    void run() override; // "&OK": hands on the sliders' colour

    RgbColor entryColor() const;
    RgbColor slidersColor() const;
    void setSliders(const RgbColor& color);
    void showNewColor(const RgbColor& color);

    DrawingSurface* catalog_ = nullptr;     // Catalog
    DrawingSurface* fountain_ = nullptr;    // Fountain
    DrawingSurface* oldColorBox_ = nullptr; // OldColor
    QLabel* oldColorLabel_ = nullptr;       // Label1
    DrawingSurface* newColorBox_ = nullptr; // Picture1
    QLabel* newColorLabel_ = nullptr;       // Label2
    HexColorField* hexField_ = nullptr;     // HexColor
    QSlider* sliders_[3] = {};              // slred, slgreen, slblue
    QSpinBox* valueBoxes_[3] = {};          // spred, spgreen, spblue
    int entry_;                             // the palette entry edited
};

} // namespace tintory
