#pragma once
// The colour selection dialog "Color selection" for the palette entry in
// EditIndex. Three linked inputs choose the new colour: a pick in the hue and
// whiteness catalog chooses a base colour and redraws the brightness strip; a
// pick in the strip takes that row's colour as the new colour and moves the
// three channel sliders to it; pressing or dragging a slider makes the
// sliders' colour the new colour. "&OK" hands on the sliders' colour (each
// channel 0..252 in steps of 4) for the entry, "&Revert" brings back the
// entry's own colour, "&Cancel" closes.

#include "tools/color/ColorSelection.h"
#include "tools/picture/DrawingColor.h"
#include "windows/dialogs/ToolDialog.h"

class QLabel;

namespace tintory {

class DrawingSurface;
class PointerSlider;

class Laboratory : public ToolDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load steps for entry EditIndex.
    Laboratory(Main& main, const GlobalModule& state);

signals:
    void accepted(const EntryColor& edit);

private:
    void buildPictures();
    void buildColorBoxes();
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
    PointerSlider* sliders_[3] = {};        // slred, slgreen, slblue
};

} // namespace tintory
