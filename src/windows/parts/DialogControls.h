#pragma once
// The controls of the windows, made the same way everywhere: each at its
// place in the client area, with its name as objectName and its caption or
// initial value.

#include "tools/color/ColorRange.h"
#include "tools/picture/DrawingColor.h"
#include "tools/registry/ToolRegistry.h"

#include <QRect>
#include <QString>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace tintory {

class DrawingSurface;

// Gives `control` its name and its place in the parent's client area; returns it.
template <typename Control>
Control* PlaceControl(Control* control, const char* name, const QRect& place) {
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QRect& place, const QString& text);
QLineEdit* AddTextBox(QWidget* parent, const char* name, const QRect& place, const QString& text);
QPushButton* AddButton(QWidget* parent, const char* name, const QRect& place,
                       const QString& caption);
QCheckBox* AddCheckBox(QWidget* parent, const char* name, const QRect& place,
                       const QString& caption, bool checked);
// Fits a caption into the room before `next`, the control to its right on its
// row: it grows up to a pixel short of `next`, and where even that is too
// narrow for the face standing in for the design font, its font gets smaller
// (FitToText). A caption that reaches under `next` by design only gets smaller.
void FitCaptionBefore(QWidget* caption, const QWidget* next);
// A drawing surface cleared to `fill`: a swatch, a preview box or a picture.
DrawingSurface* AddBox(QWidget* parent, const char* name, const QRect& place, DrawingColor fill);
// Option buttons with the same parent form one group: exactly one is selected.
QRadioButton* AddOptionButton(QWidget* parent, const char* name, const QRect& place,
                              const QString& caption, bool selected);

struct SliderSettings {
    int minimum;
    int maximum;
    int value;
    int tickInterval; // tick marks below the track
    int smallStep;
    int largeStep;
};
// The slider of a tool's whole-number setting: its bounds and first value from
// the tool's registry row.
SliderSettings SettingSlider(const WholeSetting& setting, int tickInterval, int smallStep,
                             int largeStep);
QSlider* AddHorizontalSlider(QWidget* parent, const char* name, const QRect& place,
                             const SliderSettings& settings);

// A preset button of a range: a click writes `first` and `last` into the two fields.
void PresetRange(QPushButton* preset, QLineEdit* firstField, QLineEdit* lastField,
                 const QString& first, const QString& last);
// The palette tools' row of a range of entries, "Range of colors:" `initial`
// "to" ..., with its fields Text1 and Text2 at `top` (the caption and "to",
// named `captionName` and `toName`, four pixels lower, as their text sits).
struct EntryRangeFields {
    QLineEdit* first;
    QLineEdit* last;
};
EntryRangeFields AddEntryRangeRow(QWidget* parent, int top, const char* captionName,
                                  const char* toName, const ColorRange& initial);
// The row's two presets at its right: "32-255" (Command1) and "0-255" (Command2).
void AddEntryRangePresets(QWidget* parent, int top, const EntryRangeFields& fields);
// A palette selection of two or more entries written into a range's two
// fields; a single entry or none leaves the fields as they are.
void ShowSelectedRange(const std::optional<ColorRange>& selection, QLineEdit* firstField,
                       QLineEdit* lastField);

// An amount slider in per cent with its label: the label shows the value
// followed by "%" ("25%") now and after every change of the value, widened to
// the right where the text would otherwise be cut off.
void ShowPercentIn(QSlider* slider, QLabel* label);
// The same with the plain number ("-35").
void ShowNumberIn(QSlider* slider, QLabel* label);

} // namespace tintory
