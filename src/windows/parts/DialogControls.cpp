/*
 * Makes the dialogs' controls and ties some of them together. The functions that create a control
 * hand it to its parent, pass it through PlaceControl and then set its first state, so the caller
 * gets it ready to connect. AddEntryRangeRow returns the two fields that AddEntryRangePresets then
 * fills on a click. Nothing is stored here: what must happen later lives in signal connections
 * between the controls.
 */
#include "windows/parts/DialogControls.h"

#include "toolkit/ControlLooks.h"
#include "toolkit/DrawingSurface.h"
#include "tools/Numbers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace tintory {

namespace {

// The label shows the slider's value followed by `unit`, now and after every
// change; it is laid out for "50%", and "100%" may need a few pixels more.
void ShowValueIn(QSlider* slider, QLabel* label, const QString& unit) {
    // The label pointer and a copy of the unit are captured by value, because the function runs
    // long after this call has returned.
    const auto show = [label, unit](int value) {
        label->setText(QString::fromStdString(ShortestNumberText(double(value))) + unit);
        WidenToFitText(label);
    };
    // valueChanged comes only with a change, so without this call the label would keep its layout
    // text until the first move.
    show(slider->value());
    // With the label as context object, Qt drops the connection when the label is destroyed.
    QObject::connect(slider, &QSlider::valueChanged, label, show);
}

} // namespace

QLabel* AddLabel(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    return PlaceControl(new QLabel(text, parent), name, place);
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    auto* field = PlaceControl(new QLineEdit(text, parent), name, place);
    field->setTextMargins(0, 0, 0, 0);
    return field;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QRect& place,
                       const QString& caption) {
    return PlaceControl(new QPushButton(caption, parent), name, place);
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const QRect& place,
                       const QString& caption, bool checked) {
    auto* box = PlaceControl(new QCheckBox(caption, parent), name, place);
    box->setChecked(checked);
    return box;
}

void FitCaptionBefore(QWidget* caption, const QWidget* next) {
    // x() counts from the parent's edge, so both controls need the same parent. A field at x 96
    // gives the limit 94.
    FitToText(caption, next->x() - 2);
}

DrawingSurface* AddBox(QWidget* parent, const char* name, const QRect& place, DrawingColor fill) {
    auto* box = PlaceControl(new DrawingSurface(parent), name, place);
    // The colour comes first because clear() paints with the background colour set at that moment.
    box->setBackgroundColor(fill);
    box->clear();
    return box;
}

QRadioButton* AddOptionButton(QWidget* parent, const char* name, const QRect& place,
                              const QString& caption, bool selected) {
    auto* option = PlaceControl(new QRadioButton(caption, parent), name, place);
    option->setChecked(selected);
    return option;
}

SliderSettings SettingSlider(const WholeSetting& setting, int tickInterval, int smallStep,
                             int largeStep) {
    // The braces fill SliderSettings by position. All six are ints, so two swapped values would
    // still compile.
    return {setting.lowest, setting.highest, setting.initial, tickInterval, smallStep, largeStep};
}

QSlider* AddHorizontalSlider(QWidget* parent, const char* name, const QRect& place,
                             const SliderSettings& settings) {
    auto* slider = PlaceControl(new QSlider(Qt::Horizontal, parent), name, place);
    // The range must precede the value: a new QSlider spans 0 to 99 and would cut an initial -35
    // to 0 or 150 to 99.
    slider->setRange(settings.minimum, settings.maximum);
    slider->setValue(settings.value);
    slider->setTickInterval(settings.tickInterval);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setSingleStep(settings.smallStep);
    slider->setPageStep(settings.largeStep);
    return slider;
}

void PresetRange(QPushButton* preset, QLineEdit* firstField, QLineEdit* lastField,
                 const QString& first, const QString& last) {
    QObject::connect(preset, &QPushButton::clicked, firstField, [=] {
        firstField->setText(first);
        lastField->setText(last);
    });
}

EntryRangeFields AddEntryRangeRow(QWidget* parent, int top, const char* captionName,
                                  const char* toName, const ColorRange& initial) {
    QLabel* caption = AddLabel(parent, captionName, QRect(12, top + 4, 81, 13), "Range of colors:");
    QLineEdit* first =
        AddTextBox(parent, "Text1", QRect(96, top, 45, 21), QString::number(initial.first));
    // This waits until the field exists, since the room for the caption is measured from the
    // field's left edge.
    FitCaptionBefore(caption, first);
    AddLabel(parent, toName, QRect(144, top + 4, 13, 13), "to");
    QLineEdit* last =
        AddTextBox(parent, "Text2", QRect(156, top, 45, 21), QString::number(initial.last));
    return {first, last};
}

void AddEntryRangePresets(QWidget* parent, int top, const EntryRangeFields& fields) {
    // The last field ends at x 201 (156 + 45), so the presets start clear of it at 208.
    PresetRange(AddButton(parent, "Command1", QRect(208, top, 53, 21), "32-255"), fields.first,
                fields.last, "32", "255");
    PresetRange(AddButton(parent, "Command2", QRect(268, top, 53, 21), "0-255"), fields.first,
                fields.last, "0", "255");
}

void ShowSelectedRange(const std::optional<ColorRange>& selection, QLineEdit* firstField,
                       QLineEdit* lastField) {
    // A selection of 40 to 40 stops here, as does one whose last entry lies before its first; 40
    // to 41 is the smallest that is written.
    if (!selection || selection->last <= selection->first)
        return;
    firstField->setText(QString::number(selection->first));
    lastField->setText(QString::number(selection->last));
}

void ShowPercentIn(QSlider* slider, QLabel* label) {
    ShowValueIn(slider, label, "%");
}

void ShowNumberIn(QSlider* slider, QLabel* label) {
    ShowValueIn(slider, label, "");
}

} // namespace tintory
