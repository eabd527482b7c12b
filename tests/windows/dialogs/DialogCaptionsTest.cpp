// Captions that show numbers keep their longest text whole with the faces a
// Linux desktop has: the design face Tahoma is rarely installed, and the face
// standing in for it (Liberation Sans, or only DejaVu Sans, which runs wider)
// must not cut off a caption at either end. CTest runs this program twice:
// with the machine's fonts, and with only the DejaVu faces.
#include "toolkit/ControlLooks.h"
#include "tools/fields/InspectionCaptions.h"
#include "windows/LightPreview.h"
#include "windows/dialogs/Laboratory.h"
#include "windows/support/Pointer.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

QString PlainCaption(QString text) {
    return text.remove('&');
}

bool ShowsNumbers(const QString& caption) {
    return caption.contains(QRegularExpression("[0-9]"));
}

// Every caption of `window` that shows numbers shows its whole text in its
// place: a label's text (wrapped where the label wraps) within its size, a
// button's or check box's caption within its width.
void ExpectCaptionsFit(const QWidget* window) {
    QStringList cut;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || !ShowsNumbers(label->text()))
            continue;
        const QSize needed = label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            cut << QString("%1 \"%2\" in %3 %4 pt needs %5 x %6, has %7 x %8")
                       .arg(label->objectName(), label->text(), QFontInfo(label->font()).family())
                       .arg(label->font().pointSizeF())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(label->width())
                       .arg(label->height());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || !ShowsNumbers(button->text()))
            continue;
        // A push button's caption within the frame the style draws around it;
        // a check box's or option button's beside its mark.
        const bool push = qobject_cast<const QPushButton*>(button);
        QStyleOptionButton frame;
        frame.initFrom(button);
        const int needed =
            push ? button->fontMetrics().horizontalAdvance(PlainCaption(button->text()))
                 : button->sizeHint().width();
        const int room = push ? button->style()
                                    ->subElementRect(QStyle::SE_PushButtonContents, &frame, button)
                                    .width()
                              : button->width();
        if (needed > room)
            cut << QString("%1 \"%2\" needs %3, has %4")
                       .arg(button->objectName(), button->text())
                       .arg(needed)
                       .arg(room);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

// Every slider of `window` at its largest value: the longest percentages and
// channel values, "100%" and "R:63 G:63 B:63".
void SlidersToTheirMaximum(QWidget* window) {
    for (QSlider* slider : window->findChildren<QSlider*>())
        slider->setValue(slider->maximum());
}

} // namespace

class DialogCaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void theFaceStandingInForTahomaIsTheOneAskedFor();
    void theToolDialogsCaptionsFit_data();
    void theToolDialogsCaptionsFit();
    void theColorPickersCaptionsFit_data();
    void theColorPickersCaptionsFit();
    void theLightPreviewsReadoutFits();
};

void DialogCaptionsTest::theFaceStandingInForTahomaIsTheOneAskedFor() {
    const QString face = QFontInfo(TahomaFont(8.25)).family();
    qInfo("Tahoma 8.25 pt is drawn in %s", qPrintable(face));
    // The run with only the DejaVu faces says so, so that it cannot pass in another face.
    const QByteArray asked = qgetenv("TINTORY_CAPTION_FACE");
    if (!asked.isEmpty())
        QCOMPARE(face, QString::fromUtf8(asked));
}

void DialogCaptionsTest::theToolDialogsCaptionsFit_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("Add tone") << "palette_tone";
    QTest::newRow("Add haze") << "colormap_haze";
    QTest::newRow("Zero-light filter") << "colormap_filter";
    QTest::newRow("Calculate color map") << "colormap_calculate";
}

void DialogCaptionsTest::theToolDialogsCaptionsFit() {
    QFETCH(QString, entry);
    ToolDialogEditor editor;
    DialogWindow* dialog = OpenFromMenu(editor.main(), entry.toLatin1().constData());
    QVERIFY(dialog);
    ExpectCaptionsFit(dialog);
    SlidersToTheirMaximum(dialog);
    ExpectCaptionsFit(dialog);
    // A caption made smaller for a long text gets its full size back with a short one.
    for (QSlider* slider : dialog->findChildren<QSlider*>())
        slider->setValue(slider->minimum());
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        QCOMPARE(label->font().pointSizeF(), dialog->font().pointSizeF());
    dialog->close();
}

void DialogCaptionsTest::theColorPickersCaptionsFit_data() {
    QTest::addColumn<int>("channel");
    // A palette byte of 254 is held as 1016: "R:254 G:254 B:254"; 1019 as the
    // longest quarters, "R:254.75 G:254.75 B:254.75"; 123 as "R:30.75 ...".
    QTest::newRow("stored 1019") << 1019;
    QTest::newRow("stored 1016") << 1016;
    QTest::newRow("stored 123") << 123;
    QTest::newRow("stored 251") << 251;
}

void DialogCaptionsTest::theColorPickersCaptionsFit() {
    QFETCH(int, channel);
    ToolDialogEditor editor;
    for (int e = 0; e < kPaletteSize; ++e)
        for (int k = 0; k < kChannelCount; ++k)
            editor.state().Palette(e, k) = int16_t(channel);
    editor.main().Regen();
    PressPointer(editor.main().findChild<QWidget*>("PaletteView"), QPointF(8, 8));
    auto* dialog = qobject_cast<Laboratory*>(DialogWindow::current());
    QVERIFY(dialog);
    const QString quarter = QString::number(channel / 4.0);
    QCOMPARE(Control<QLabel>(dialog, "Label1")->text(),
             "Original color:\nR:" + quarter + " G:" + quarter + " B:" + quarter);
    ExpectCaptionsFit(dialog);
    SlidersToTheirMaximum(dialog);
    ExpectCaptionsFit(dialog);
    dialog->close();
}

void DialogCaptionsTest::theLightPreviewsReadoutFits() {
    ToolDialogEditor editor;
    for (int e = 0; e < kPaletteSize; ++e)
        for (int k = 0; k < kChannelCount; ++k)
            editor.state().Palette(e, k) = int16_t(1019);
    for (int light = 0; light < kLightCount; ++light)
        for (int c = 0; c < kPaletteSize; ++c)
            editor.state().ColorMap(light, c) = int16_t(255);
    Control<QAction>(&editor.main(), "colormap_light_preview")->trigger();
    QWidget* preview = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<LightPreview*>(window))
            preview = window;
    QVERIFY(preview);
    // The longest texts of the readout: a pixel far into a large picture, entry
    // 255 with the longest quarters, at light 31, and the progress of a mapping.
    const GlobalModule& state = editor.state();
    const QList<QPair<const char*, QString>> longest = {
        {"PixelLabel", "Pixel 4095, 4095"},
        {"IndexLabel", QString::fromStdString(PictureIndexCaption(state.Palette, 255))},
        {"LitLabel",
         QString::fromStdString(IndexAtLightCaption(state.Palette, state.ColorMap, 31, 255))},
        {"Progress", "Mapping... 100%"},
    };
    for (const auto& [name, text] : longest) {
        auto* label = Control<QLabel>(preview, name);
        label->setText(text);
        label->show();
    }
    preview->layout()->activate();
    ExpectCaptionsFit(Control<QWidget>(preview, "Readout"));
    preview->close();
}

QTEST_MAIN(DialogCaptionsTest)
#include "DialogCaptionsTest.moc"
