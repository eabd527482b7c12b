// The colour slider panel of the tone, haze and filter dialogs: its controls,
// its start at black, the label and preview after every slider change, and the
// events each dialog refreshes it on.
#include "windows/parts/ColorSliderPanel.h"
#include "toolkit/DrawingSurface.h"
#include "windows/support/Pointer.h"
#include "windows/support/ToolDialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

// In channel order, red, green, blue, so that an index into a SliderValues also finds its slider.
const char* const kSliders[kChannelCount] = {"Slider2(0)", "Slider2(1)", "Slider2(2)"};

// (38, 28) is the middle pixel of the 77 x 57 preview.
DrawingColor PreviewColor(const QWidget* panel) {
    return Control<DrawingSurface>(panel, "Picture1")->pixel(38, 28);
}

QString ValueLabel(const QWidget* panel) {
    return Control<QLabel>(panel, "Label4")->text();
}

} // namespace

// The first tests build a panel by itself in a plain window. The last one opens the real dialogs,
// because the caption and the refresh events are chosen there.
class ColorSliderPanelTest : public QObject {
    Q_OBJECT
private slots:
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void startsAtBlackWithSlidersOfSixtyFourSteps();
    void everySliderRefreshesLabelAndPreview_data();
    void everySliderRefreshesLabelAndPreview();
    void keyboardMovesRefreshToo();
    void eachDialogHasItsCaptionAndRefreshEvents_data();
    void eachDialogHasItsCaptionAndRefreshEvents();
};

// Places are relative to the panel. The three channels stand 28 pixels apart, at 20, 48 and 76,
// each with its swatch to the left of its slider.
void ColorSliderPanelTest::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Picture2") << "Picture2" << QRect(12, 20, 17, 17);
    QTest::newRow("Slider2(0)") << "Slider2(0)" << QRect(32, 20, 185, 17);
    QTest::newRow("Picture3") << "Picture3" << QRect(12, 48, 17, 17);
    QTest::newRow("Slider2(1)") << "Slider2(1)" << QRect(32, 48, 185, 17);
    QTest::newRow("Picture4") << "Picture4" << QRect(12, 76, 17, 17);
    QTest::newRow("Slider2(2)") << "Slider2(2)" << QRect(32, 76, 185, 17);
    QTest::newRow("Label4") << "Label4" << QRect(220, 16, 81, 13);
    QTest::newRow("Picture1") << "Picture1" << QRect(220, 40, 77, 57);
}

void ColorSliderPanelTest::controlsStandWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget window;
    // Declared after its parent window, so it is destroyed first and leaves the window's list of
    // children. In the other order the window would delete a panel that lives on the stack.
    ColorSliderPanel panel("Color", PanelRefresh::OnValueChange, &window);
    QCOMPARE(panel.objectName(), QString("Frame1"));
    QCOMPARE(panel.size(), QSize(309, 109));
    QCOMPARE(Control<QWidget>(&panel, name.toUtf8().constData())->geometry(), place);
}

void ColorSliderPanelTest::startsAtBlackWithSlidersOfSixtyFourSteps() {
    QWidget window;
    ColorSliderPanel panel("Color", PanelRefresh::OnValueChange, &window);
    QCOMPARE(ValueLabel(&panel), QString("R:0 G:0 B:0"));
    QCOMPARE(PreviewColor(&panel), MakeDrawingColor(0, 0, 0));
    QCOMPARE(panel.color(), (std::array<int, kChannelCount>{0, 0, 0}));
    for (const char* name : kSliders) {
        auto* slider = Control<QSlider>(&panel, name);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->minimum(), 0);
        // 0 to 63 makes the 64 steps. A stored channel is four times the slider's value.
        QCOMPARE(slider->maximum(), 63);
        QCOMPARE(slider->tickInterval(), 5);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(slider->singleStep(), 1);
        // A page step of 5 is what Page Up adds in the keyboard test below.
        QCOMPARE(slider->pageStep(), 5);
    }
    // The swatches only mark the sliders.
    QCOMPARE(Control<DrawingSurface>(&panel, "Picture2")->pixel(8, 8), MakeDrawingColor(255, 0, 0));
    // (8, 8) is the middle of a 17 x 17 swatch. The green swatch is a darker 192, unlike the full
    // red and blue.
    QCOMPARE(Control<DrawingSurface>(&panel, "Picture3")->pixel(8, 8), MakeDrawingColor(0, 192, 0));
    QCOMPARE(Control<DrawingSurface>(&panel, "Picture4")->pixel(8, 8), MakeDrawingColor(0, 0, 255));
}

// The label shows the slider values as they are and the preview shows them times four: 12 gives 48
// and 63 gives 252. The top of all three sliders is therefore just short of white.
void ColorSliderPanelTest::everySliderRefreshesLabelAndPreview_data() {
    QTest::addColumn<SliderValues>("sliders");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("preview");
    QTest::newRow("red alone") << SliderValues{63, 0, 0} << "R:63 G:0 B:0"
                               << int(MakeDrawingColor(252, 0, 0));
    QTest::newRow("green alone") << SliderValues{0, 1, 0} << "R:0 G:1 B:0"
                                 << int(MakeDrawingColor(0, 4, 0));
    QTest::newRow("blue alone") << SliderValues{0, 0, 12} << "R:0 G:0 B:12"
                                << int(MakeDrawingColor(0, 0, 48));
    QTest::newRow("all at the top: not white")
        << SliderValues{63, 63, 63} << "R:63 G:63 B:63" << int(MakeDrawingColor(252, 252, 252));
    QTest::newRow("mixed") << SliderValues{63, 0, 12} << "R:63 G:0 B:12"
                           << int(MakeDrawingColor(252, 0, 48));
}

void ColorSliderPanelTest::everySliderRefreshesLabelAndPreview() {
    QFETCH(SliderValues, sliders);
    QFETCH(QString, label);
    QFETCH(int, preview);
    QWidget window;
    ColorSliderPanel panel("Filter color", PanelRefresh::OnValueChange, &window);
    // QSlider signals only a real change, and the sliders start at 0. In the rows with one channel
    // only that slider signals, so each of them proves that its slider refreshes the panel by
    // itself.
    for (int k = 0; k < kChannelCount; ++k)
        Control<QSlider>(&panel, kSliders[k])->setValue(sliders[k]);
    QCOMPARE(ValueLabel(&panel), label);
    QCOMPARE(PreviewColor(&panel), DrawingColor(preview));
    QCOMPARE(panel.sliderValues(), sliders);
    // color() must agree with the shared conversion for the same sliders, so the panel does not
    // scale by a rule of its own.
    QCOMPARE(panel.color(), SliderPanelColor(sliders));
}

void ColorSliderPanelTest::keyboardMovesRefreshToo() {
    QWidget window;
    ColorSliderPanel panel("Color", PanelRefresh::OnValueChange, &window);
    auto* blue = Control<QSlider>(&panel, "Slider2(2)");
    // Page Up adds 5 and Right adds 1, which gives 6 on the label and 6 * 4 = 24 in the preview.
    QTest::keyClick(blue, Qt::Key_PageUp);
    QTest::keyClick(blue, Qt::Key_Right);
    QCOMPARE(ValueLabel(&panel), QString("R:0 G:0 B:6"));
    QCOMPARE(PreviewColor(&panel), MakeDrawingColor(0, 0, 24));
    // End jumps to 63, the top of the range.
    QTest::keyClick(blue, Qt::Key_End);
    QTest::keyClick(blue, Qt::Key_Right); // stays at the end of the range
    QCOMPARE(ValueLabel(&panel), QString("R:0 G:0 B:63"));
}

// The last column tells whether a click that changes no value still refreshes the panel. Of these
// three dialogs only Haze does so.
void ColorSliderPanelTest::eachDialogHasItsCaptionAndRefreshEvents_data() {
    QTest::addColumn<QString>("menuEntry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("clickRefreshes");
    QTest::newRow("Haze") << "colormap_haze"
                          << "Haze color" << true;
    QTest::newRow("Filter") << "colormap_filter"
                            << "Filter color" << false;
    QTest::newRow("PaletteTone") << "palette_tone"
                                 << "Color" << false;
}

void ColorSliderPanelTest::eachDialogHasItsCaptionAndRefreshEvents() {
    QFETCH(QString, menuEntry);
    QFETCH(QString, caption);
    QFETCH(bool, clickRefreshes);
    ToolDialogEditor editor;
    DialogWindow* dialog = OpenFromMenu(editor.main(), menuEntry.toUtf8().constData());
    // The lookups below need an open dialog, so a menu entry that opens none stops the test here.
    QVERIFY(dialog);
    auto* panel = Control<QGroupBox>(dialog, "Frame1");
    QCOMPARE(panel->title(), caption);

    // A value change refreshes in every dialog ...
    auto* green = Control<QSlider>(panel, "Slider2(1)");
    // Green stays at 9 for the rest of the test, so a refresh can be told from the "stale" text by
    // its label.
    green->setValue(9);
    QCOMPARE(ValueLabel(panel), QString("R:0 G:9 B:0"));
    // ... a click on a slider that leaves its value alone only where the table
    // says so: a label written behind the panel's back shows whether it ran.
    for (const char* name : kSliders) {
        auto* slider = Control<QSlider>(panel, name);
        const int value = slider->value();
        // Puts a text on the label that no refresh would write. If it is still there after the
        // click, nothing ran.
        Control<QLabel>(panel, "Label4")->setText("stale");
        // The click hits the middle of the handle, because a click elsewhere on the slider could
        // move it. The refresh would then come from the value change and prove nothing about the
        // click.
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, SliderHandleCentre(slider));
        // Confirms that the click left the value alone, on which the next check rests.
        QCOMPARE(slider->value(), value);
        QCOMPARE(ValueLabel(panel), clickRefreshes ? QString("R:0 G:9 B:0") : QString("stale"));
    }
}

QTEST_MAIN(ColorSliderPanelTest)
#include "ColorSliderPanelTest.moc"
