// Every caption of the editor's windows keeps its whole text with the faces a
// Linux desktop has: the design face Tahoma is rarely installed, and the face
// standing in for it (Liberation Sans, or only DejaVu Sans, which runs wider)
// must not cut off a caption at either end nor push it under the next control.
// Captions that show numbers are checked with their longest texts. CTest runs
// this program twice: with the machine's fonts, and with only the DejaVu faces.
#include "document/archive/GobArchive.h"
#include "toolkit/ControlLooks.h"
#include "toolkit/WrappingButton.h"
#include "tools/fields/InspectionCaptions.h"
#include "windows/dialogs/Laboratory.h"
#include "windows/secondary/LightPreview.h"
#include "windows/secondary/TextureOpen.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/Pointer.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <functional>
#include <optional>

using namespace tintory;
using namespace tintory::testing;

namespace {

QString PlainCaption(QString text) {
    return text.remove('&');
}

// A caption's name, text and face for a failure message: Label2 "Amount" in
// DejaVu Sans 8.25 pt.
QString Described(const QWidget* control, const QString& text) {
    return QString("%1 \"%2\" in %3 %4 pt")
        .arg(control->objectName(), text, QFontInfo(control->font()).family())
        .arg(control->font().pointSizeF());
}

// Where a caption's text is drawn, in its parent's pixels, and the room it
// has: the size it needs against the size it is given.
struct CaptionPlace {
    QString text;
    QRect drawn;
    QSize needed;
    QSize room;
};

std::optional<CaptionPlace> PlaceOfCaption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // A label whose width the layout may take away (a file name) is cut off by design.
        if (label->text().isEmpty() ||
            label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            return std::nullopt;
        // A wrapped text within the label's width, as tall as it needs.
        const QSize needed = label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
        const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                needed, label->geometry());
        return CaptionPlace{label->text(), drawn, needed, label->size()};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        if (box->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox frame;
        frame.initFrom(box);
        frame.text = box->title();
        frame.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &frame,
                                                         QStyle::SC_GroupBoxLabel, box);
        return CaptionPlace{box->title(), title.translated(box->pos()),
                            QSize(title.right() + 1, title.height()), box->size()};
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || button->text().isEmpty())
        return std::nullopt;
    if (!qobject_cast<const QPushButton*>(button)) {
        // A check box's or option button's caption beside its mark, where the
        // style draws it.
        QStyleOptionButton mark;
        mark.initFrom(button);
        const bool check = qobject_cast<const QCheckBox*>(button);
        const QRect contents = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &mark, button);
        const QRect drawn(
            button->pos() + contents.topLeft(),
            QSize(button->fontMetrics().horizontalAdvance(PlainCaption(button->text())),
                  contents.height()));
        return CaptionPlace{button->text(), drawn,
                            QSize(button->sizeHint().width(), button->height()), button->size()};
    }
    // A push button's caption within the frame the style draws around it, on
    // one line, or wrapped where the button wraps its caption.
    QStyleOptionButton frame;
    frame.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &frame, button);
    const QString caption = PlainCaption(button->text());
    const QSize needed =
        qobject_cast<const WrappingButton*>(button)
            ? button->fontMetrics()
                  .boundingRect(QRect(QPoint(), contents.size()),
                                Qt::AlignCenter | Qt::TextWordWrap, caption)
                  .size()
            : QSize(button->fontMetrics().horizontalAdvance(caption), contents.height());
    return CaptionPlace{button->text(), button->geometry(), needed, contents.size()};
}

// Every caption of `window` shown now (labels, group box titles, push, check
// and option buttons) shows its whole text in its place, and no control of its
// parent made after it, which is drawn over it, covers any of that text.
void ExpectCaptionsFit(const QWidget* window) {
    QStringList faults;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window))
            continue;
        const std::optional<CaptionPlace> caption = PlaceOfCaption(control);
        if (!caption)
            continue;
        if (caption->needed.width() > caption->room.width() ||
            caption->needed.height() > caption->room.height())
            faults << QString("%1 needs %2 x %3, has %4 x %5")
                          .arg(Described(control, caption->text))
                          .arg(caption->needed.width())
                          .arg(caption->needed.height())
                          .arg(caption->room.width())
                          .arg(caption->room.height());
        const QObjectList& siblings = control->parentWidget()->children();
        for (qsizetype above = siblings.indexOf(control) + 1; above < siblings.size(); ++above) {
            const auto* other = qobject_cast<const QWidget*>(siblings[above]);
            if (other && other->isVisibleTo(window) && other->geometry().intersects(caption->drawn))
                faults << QString("%1 at %2, %3 %4 x %5 runs into %6")
                              .arg(Described(control, caption->text))
                              .arg(caption->drawn.x())
                              .arg(caption->drawn.y())
                              .arg(caption->drawn.width())
                              .arg(caption->drawn.height())
                              .arg(other->objectName());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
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
    void everyWindowsCaptionsFit_data();
    void everyWindowsCaptionsFit();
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
    for (const ToolRow& row : ToolRows())
        QTest::newRow(row.formTitle) << row.menuName;
}

void DialogCaptionsTest::theToolDialogsCaptionsFit() {
    QFETCH(QString, entry);
    ToolDialogEditor editor;
    DialogWindow* dialog = OpenFromMenu(editor.main(), entry.toLatin1().constData());
    QVERIFY(dialog);
    ExpectCaptionsFit(dialog);
    QMap<const QLabel*, double> opened;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        opened[label] = label->font().pointSizeF();
    SlidersToTheirMaximum(dialog);
    ExpectCaptionsFit(dialog);
    // A caption made smaller for a long text gets its size back with a short one.
    for (QSlider* slider : dialog->findChildren<QSlider*>())
        slider->setValue(slider->minimum());
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        QCOMPARE(label->font().pointSizeF(), opened[label]);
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
    // The labels' new sizes laid out, as the event loop lays them out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ExpectCaptionsFit(Control<QWidget>(preview, "Readout"));
    preview->close();
}

namespace {

// The window a case looks at, opened as the user opens it.
using WindowOpener = std::function<QWidget*(ToolDialogEditor& editor, ScriptedToolkit& toolkit)>;

QWidget* OpenThroughMenu(ToolDialogEditor& editor, const char* entry) {
    Control<QAction>(&editor.main(), entry)->trigger();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != &editor.main() && window->objectName() != "Intro")
            return window;
    return nullptr;
}

template <const char* kEntry> QWidget* MenuWindow(ToolDialogEditor& editor, ScriptedToolkit&) {
    return OpenThroughMenu(editor, kEntry);
}

constexpr char kCheck[] = "palette_check";
constexpr char kLightPreview[] = "colormap_light_preview";
constexpr char kOpen[] = "file_open";
constexpr char kSaveAs[] = "file_save_as";

QWidget* ColorSelection(ToolDialogEditor& editor, ScriptedToolkit&) {
    PressPointer(editor.main().findChild<QWidget*>("PaletteView"), QPointF(8, 8));
    return DialogWindow::current();
}

QWidget* ArchiveWindow(ToolDialogEditor& editor, ScriptedToolkit& toolkit) {
    WriteFile(Here("LEVEL.GOB"),
              GobArchiveBytes(GobArchive{
                  {{"SECBASE.PAL", PaletteFileBytes()}, {"SECBASE.CMP", ColorMapFileBytes()}}}));
    toolkit.chooseFileNext(Here("LEVEL.GOB"));
    return OpenThroughMenu(editor, "file_open_archive");
}

QWidget* TextureWindow(ToolDialogEditor& editor, ScriptedToolkit&) {
    auto* chooser =
        new TextureOpen(Here("TEXTURES.GOB"), GobArchive{}, editor.state(), &editor.main());
    chooser->show();
    return chooser;
}

QWidget* MainWindow(ToolDialogEditor& editor, ScriptedToolkit&) {
    return &editor.main();
}

} // namespace

Q_DECLARE_METATYPE(WindowOpener)

void DialogCaptionsTest::everyWindowsCaptionsFit_data() {
    QTest::addColumn<WindowOpener>("open");
    // Every registered tool's form.
    for (const ToolRow& row : ToolRows())
        QTest::newRow(row.formTitle)
            << WindowOpener([entry = row.menuName](ToolDialogEditor& editor, ScriptedToolkit&) {
                   return OpenThroughMenu(editor, entry);
               });
    QTest::newRow("Check palette and colour map") << WindowOpener(MenuWindow<kCheck>);
    QTest::newRow("Light preview") << WindowOpener(MenuWindow<kLightPreview>);
    QTest::newRow("Color selection") << WindowOpener(ColorSelection);
    QTest::newRow("Open file") << WindowOpener(MenuWindow<kOpen>);
    QTest::newRow("Save as") << WindowOpener(MenuWindow<kSaveAs>);
    QTest::newRow("Open from archive") << WindowOpener(ArchiveWindow);
    QTest::newRow("Open texture") << WindowOpener(TextureWindow);
    QTest::newRow("Main window") << WindowOpener(MainWindow);
}

void DialogCaptionsTest::everyWindowsCaptionsFit() {
    QFETCH(WindowOpener, open);
    ToolDialogEditor editor;
    ScriptedToolkit toolkit;
    QWidget* window = open(editor, toolkit);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (window->layout())
        window->layout()->activate();
    ExpectCaptionsFit(window);
    if (window != &editor.main())
        window->close();
}

QTEST_MAIN(DialogCaptionsTest)
#include "DialogCaptionsTest.moc"
