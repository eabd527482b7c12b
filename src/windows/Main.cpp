#include "windows/Main.h"

#include "document/model/DocumentState.h"
#include "toolkit/ControlLooks.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ProgramEnd.h"
#include "toolkit/WrappingButton.h"
#include "tools/ColorMapDifference.h"
#include "tools/fields/InspectionCaptions.h"
#include "tools/fields/ViewCells.h"
#include "tools/fields/ViewLayout.h"
#include "tools/picture/ViewDrawing.h"
#include "windows/commands/CheckCommands.h"
#include "windows/commands/ColorMapCommands.h"
#include "windows/commands/DocumentSaving.h"
#include "windows/commands/FileCommands.h"
#include "windows/commands/HelpCommands.h"
#include "windows/commands/LightPreviewCommand.h"
#include "windows/commands/PaletteCommands.h"
#include "windows/commands/ToolCommands.h"
#include "windows/context/MainActions.h"
#include "windows/parts/DialogControls.h"
#include "windows/parts/DialogWindow.h"
#include "windows/parts/MainIcon.h"
#include "windows/parts/WindowKeys.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QUndoStack>
#include <algorithm>

namespace tintory {

namespace {

constexpr int kOuterWidth = 863;
constexpr int kOuterHeight = 521;
// The separator lines reach far beyond any client area's right edge.
constexpr int kSeparatorLineLength = 32000;
// How much of a recent path the File menu shows, in average characters.
constexpr int kShownPathCharacters = 60;

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    QLabel* label = AddLabel(parent, name, place, text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name, const QRect& place) {
    QLineEdit* field = AddTextBox(parent, name, place, "0");
    field->setAlignment(Qt::AlignCenter);
    return field;
}

QWidget* MakeSeparatorLine(QWidget* parent, const char* name, int top, QPalette::ColorRole role) {
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setGeometry(0, top, kSeparatorLineLength, 1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, parent->palette().color(role));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    return line;
}

// The cells an arrow key steps across and down, or nothing for another key.
std::optional<std::pair<int, int>> ArrowStep(int key) {
    switch (key) {
    case Qt::Key_Left:
        return std::pair(-1, 0);
    case Qt::Key_Right:
        return std::pair(1, 0);
    case Qt::Key_Up:
        return std::pair(0, -1);
    case Qt::Key_Down:
        return std::pair(0, 1);
    default:
        return std::nullopt;
    }
}

DrawingSurface* MakeView(QWidget* parent, const char* name) {
    auto* view = new DrawingSurface(parent);
    view->setObjectName(name);
    view->setBackgroundColor(MakeDrawingColor(0, 0, 0));
    return view;
}

void ApplyPlace(QWidget* view, const ViewPlace& place) {
    const PixelPlace pixels = WholePixels(place);
    view->setGeometry(pixels.left, pixels.top, pixels.width, pixels.height);
}

} // namespace

Main::Main(GlobalModule& state, QWidget* parent)
    : QMainWindow(parent), state_(state), document_(state) {
    setObjectName("Main");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(MainIcon());
    actions_ = BuildMainActions(*this, document_.history());
    connect(&document_, &Document::changed, this, &Main::Regen);
    // The caption's "*" (Regen's placeholder) shows while anything is left
    // unsaved.
    connect(&document_, &Document::unsavedChanged, this, &QWidget::setWindowModified);
    buildClientArea();
    installKeyPreview();
    ConnectToolCommands(*this);
    ConnectPaletteCommands(*this);
    ConnectColorMapCommands(*this);
    ConnectCheckCommands(*this);
    ConnectLightPreviewCommand(*this);
    ConnectHelpCommands(*this);

    // The load step.
    setWindowTitle("Tintory " + state_.VersionText);
    resize(kOuterWidth, kOuterHeight);
    CentreOnScreen(this);
    ResetDocument(state_);
    state_.DigitGlyphs = StandardDigitGlyphs();
    setRecentEntries();
    ConnectFileCommands(*this);
}

void Main::buildClientArea() {
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFont(TahomaFont(8.25));
    setCentralWidget(client_);
    client_->installEventFilter(this); // its Resize lays out the views

    MakeSeparatorLine(client_, "Line1", 0, QPalette::Dark);
    MakeSeparatorLine(client_, "Line2", 1, QPalette::Light);
    // The views first, so that the fixed column stays above the colour map
    // view where the two overlap in a low window.
    paletteView_ = MakeView(client_, "PaletteView");
    paletteView_->setFocusPolicy(Qt::StrongFocus); // its entries are reached with the arrows
    colorMapView_ = MakeView(client_, "ColorMapView");
    connect(paletteView_, &DrawingSurface::pointerMoved, this,
            [this](double x, double y, Qt::MouseButtons) { inspectPaletteView(x, y); });
    connect(paletteView_, &DrawingSurface::pointerPressed, this,
            [this](double x, double y, Qt::MouseButtons, Qt::KeyboardModifiers modifiers) {
                pressPaletteView(x, y, modifiers);
            });
    connect(colorMapView_, &DrawingSurface::pointerMoved, this, &Main::inspectColorMapView);
    connect(colorMapView_, &DrawingSurface::pointerPressed, this, &Main::inspectColorMapView);
    buildFixedColumn(client_);
    buildComparisonStatus();
}

void Main::buildComparisonStatus() {
    // Shown only while comparing or telling that the settings file was not
    // written, so that the views keep their place otherwise.
    statusBar()->setObjectName("StatusBar");
    comparisonCount_ = new QLabel(statusBar());
    comparisonCount_->setObjectName("CompareStatus");
    comparedCell_ = new QLabel(statusBar());
    comparedCell_->setObjectName("CompareCell");
    settingsStatus_ = new QLabel(statusBar());
    settingsStatus_->setObjectName("SettingsStatus");
    // A long path is cut at the window's edge rather than widening the window;
    // the tip shows it whole.
    settingsStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(comparisonCount_);
    statusBar()->addWidget(comparedCell_, 1);
    statusBar()->addWidget(settingsStatus_, 1);
    statusBar()->hide();
}

void Main::showStatusBarWhenNeeded() {
    // The comparison's labels give their room to the settings message otherwise.
    comparisonCount_->setVisible(comparison_.has_value());
    comparedCell_->setVisible(comparison_.has_value());
    statusBar()->setVisible(comparison_ || !settingsStatus_->text().isEmpty());
}

void Main::tellSettingsNotWritten(const QString& error) {
    if (!settingsStatus_->text().isEmpty())
        return; // told once a run
    settingsStatus_->setText("Recent pairs not saved. " + error);
    settingsStatus_->setToolTip(settingsStatus_->text());
    showStatusBarWhenNeeded();
}

QRect Main::inspectorColumn() const {
    // From the client's corner to the last control of the column, both of
    // them children of the client.
    const QRect controls = paletteInfo_->geometry().united(actions_.saveAndQuit->geometry());
    return QRect(client_->mapToGlobal(QPoint(0, 0)),
                 QSize(controls.right() + 1, controls.bottom() + 1));
}

void Main::buildFixedColumn(QWidget* client) {
    paletteInfo_ = MakeView(client, "PaletteInfo");
    paletteInfo_->setGeometry(3, 8, 70, 70);
    paletteInfo_->clear();
    colLabel_ = MakeLabel(paletteInfo_, "ColLabel", QRect(2, 1, 60, 18), "");
    colLabel_->setFont(TahomaFont(11.25, true));
    rgbLabel_ = MakeLabel(paletteInfo_, "RGBLabel", QRect(4, 23, 58, 42), "");

    // The captions are centred over the column's fields: where the face
    // standing in for Tahoma runs wider, they get smaller rather than wider.
    const auto fitted = [](QLabel* caption) { FitToText(caption, caption->geometry().right()); };
    fitted(MakeLabel(client, "Label1", QRect(0, 84, 73, 13), "Replace color:"));
    colourField_ = MakeTextBox(client, "Text1", QRect(4, 100, 65, 19));
    fitted(MakeLabel(client, "Label2", QRect(0, 120, 73, 13), "at light"));
    lightField_ = MakeTextBox(client, "Text2", QRect(4, 136, 65, 19));
    fitted(MakeLabel(client, "Label3", QRect(0, 156, 73, 13), "with color"));
    indexField_ = MakeTextBox(client, "Text3", QRect(4, 172, 65, 19));

    replaceButton_ = new QPushButton("&Replace", client);
    replaceButton_->setObjectName("Command1");
    replaceButton_->setGeometry(4, 196, 65, 21);
    replaceButton_->setDefault(true);
    connect(replaceButton_, &QPushButton::clicked, this, [this] {
        ReplaceCellCommand(*this, colourField_->text(), lightField_->text(), indexField_->text());
    });

    auto* saveAndQuit = new WrappingButton("Save and &Quit", client);
    saveAndQuit->setObjectName("Command2");
    saveAndQuit->setGeometry(4, 224, 65, 37);
    actions_.saveAndQuit = saveAndQuit;
    // The palette view, made first to lie below this column, comes after it
    // in the Tab order, and the window opens with the colour field focused:
    // Tab goes through the Replace fields and buttons before the entries.
    setTabOrder(saveAndQuit, paletteView_);
    colourField_->setFocus();
}

void Main::installKeyPreview() {
    installEventFilter(this);
    WatchKeysOfControls(*this, *this);
}

void Main::setRecentEntries() {
    // A long path is shown with its middle left out, so that the menu keeps a
    // sane width. Only the digit is the access key: an ampersand in a path
    // ("Maps & Mods") is shown as itself.
    const QFontMetrics metrics(actions_.fileMenu->font());
    const int widest = kShownPathCharacters * metrics.averageCharWidth();
    auto shownPath = [&](const QString& path) {
        return metrics.elidedText(path, Qt::ElideMiddle, widest).replace('&', "&&");
    };
    for (int k = 1; k <= kRecentMenuCount; ++k) {
        QAction* entry = actions_.recent[k - 1];
        entry->setText(QString("&%1   ").arg(k) + shownPath(state_.RecentPalettes[k]) + " ; " +
                       shownPath(state_.RecentColorMaps[k]));
        entry->setVisible(state_.RecentCount >= k);
    }
    actions_.recentSeparator->setVisible(state_.RecentCount >= 1);
}

void Main::paintpalette() {
    const DigitGlyphTable glyphs = ToDigitGlyphTable(state_.DigitGlyphs);
    paletteView_->drawDirect([&](const PixelBuffer& buffer) {
        DrawPaletteView(buffer, state_.Palette, state_.ShowIndexNumbers != 0, glyphs);
        if (const auto selection = paletteSelection())
            FramePaletteEntries(buffer, selection->first, selection->last);
        if (selection_ && paletteView_->hasFocus())
            FocusFramePaletteEntry(buffer, selection_->end);
    });
}

void Main::paintcolormap() {
    colorMapView_->drawDirect([&](const PixelBuffer& buffer) {
        DrawColorMapView(buffer, state_.ColorMap, state_.Palette);
        if (comparison_)
            MarkDifferingCells(buffer, state_.ColorMap, comparison_->other, state_.Palette);
    });
    showComparisonStatus();
}

void Main::showComparisonStatus() {
    if (!comparison_)
        return;
    const int differing = int(DifferingCells(state_.ColorMap, comparison_->other).size());
    comparisonCount_->setText(
        QString::fromStdString(ComparisonCaption(comparison_->otherName.toStdString(), differing)));
    if (comparison_->pointedColour < 0) {
        comparedCell_->clear();
        return;
    }
    const int colour = comparison_->pointedColour;
    const int light = comparison_->pointedLight;
    comparedCell_->setText(QString::fromStdString(ComparedCellCaption(
        colour, light, state_.ColorMap(light, colour), comparison_->other(light, colour))));
}

void Main::compareWith(const ColorMap& other, const QString& otherName) {
    comparison_ = Comparison{other, otherName};
    showStatusBarWhenNeeded();
    paintcolormap();
}

void Main::endComparison() {
    comparison_.reset();
    showStatusBarWhenNeeded();
    paintcolormap();
}

void Main::showComparedCell(int colour, int light) {
    if (!comparison_)
        return;
    comparison_->pointedColour = colour;
    comparison_->pointedLight = light;
    showComparisonStatus();
}

void Main::Regen() {
    paintpalette();
    paintcolormap();
    setWindowTitle(state_.PaletteFileName + " & " + state_.ColorMapFileName + "[*] / " +
                   state_.VersionText);
}

void Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    takeOuterOpeningSize();
}

void Main::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    takeOuterOpeningSize();
}

void Main::takeOuterOpeningSize() {
    // The opening size is the outer size, frame included.
    if (outerSizeSet_ || !HasWindowFrame(this))
        return;
    outerSizeSet_ = true;
    const QSize frame = frameGeometry().size() - size();
    resize(kOuterWidth - frame.width(), kOuterHeight - frame.height());
    CentreOnScreen(this);
}

void Main::closeEvent(QCloseEvent* event) {
    if (DialogWindow* dialog = DialogWindow::current()) {
        // The window takes no input while a dialog is open: the dialog comes
        // to the front instead, to be finished or cancelled first.
        event->ignore();
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    if (!document_.hasUnsavedChanges()) {
        QMainWindow::closeEvent(event); // the window closes and the program ends with it
        return;
    }
    event->ignore();
    ProceedPastUnsavedChanges(*this, EndProgram);
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize)
        layoutViews();
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (key && !isEnabled()) {
        // A dialog is open: no key of this window's, and no menu entry's, may
        // act (Escape would end the program under it). Accepting the override
        // keeps the keys from the shortcuts too.
        event->accept();
        return true;
    }
    if (watched == paletteView_ && event->type() == QEvent::FocusIn)
        focusPaletteView(static_cast<QFocusEvent*>(event)->reason());
    if (watched == paletteView_ && event->type() == QEvent::FocusOut)
        paintpalette(); // the current entry's frame shows while the view has the focus
    if (event->type() == QEvent::KeyPress && previewKey(static_cast<QKeyEvent*>(event)))
        return true;
    // Left unaccepted, the keys of the menu entries go on to the entries instead
    // of a focused Replace field's own Cut, Select all or Undo.
    if (event->type() == QEvent::ShortcutOverride &&
        IsWindowKey(*this, *static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool Main::previewKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        ProceedPastUnsavedChanges(*this, EndProgram);
        return true;
    }
    if (paletteKey(*key))
        return true;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
        (focusedButton ? focusedButton : replaceButton_)->click();
        return true;
    }
    return false;
}

void Main::focusPaletteView(Qt::FocusReason reason) {
    // Tabbed into, the view frames its current entry, entry 0 when there is
    // none yet, so that the frame shows where the arrows start from, and the
    // inspector shows that entry.
    const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (tabbed && !selection_)
        selection_ = PaletteSelection{0, 0};
    if (tabbed)
        showPaletteEntry(selection_->end);
    paintpalette();
}

bool Main::paletteKey(const QKeyEvent& key) {
    if (focusWidget() != paletteView_)
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (modifiers != Qt::NoModifier)
            return false;
        if (selection_ && paletteEntryPressed_)
            paletteEntryPressed_(selection_->end); // the colour picker, as a press on it
        return true;
    }
    const auto step = ArrowStep(key.key());
    if (!step || (modifiers & ~Qt::ShiftModifier))
        return false;
    // The first arrow on a view without a selection takes entry 0.
    const int current =
        selection_ ? StepPaletteEntry(selection_->end, step->first, step->second) : 0;
    const bool extend = (modifiers & Qt::ShiftModifier) && selection_;
    selectPaletteEntries(extend ? selection_->anchor : current, current);
    showPaletteEntry(current);
    return true;
}

void Main::layoutViews() {
    const ViewPlaces places = LayoutViews(client_->width(), client_->height());
    ApplyPlace(paletteView_, places.palette);
    ApplyPlace(colorMapView_, places.colorMap);
    paintpalette();
    paintcolormap();
}

void Main::inspectPaletteView(double x, double y) {
    const auto cell =
        PaletteIndexAt(x, y, paletteView_->surfaceWidth(), paletteView_->surfaceHeight());
    if (!cell)
        return; // beyond the cells: there is no entry to show
    showPaletteEntry(cell->index);
}

void Main::pressPaletteView(double x, double y, Qt::KeyboardModifiers modifiers) {
    const auto cell =
        PaletteIndexAt(x, y, paletteView_->surfaceWidth(), paletteView_->surfaceHeight());
    if (!cell)
        return;
    const bool extend = (modifiers & Qt::ShiftModifier) && selection_;
    selectPaletteEntries(extend ? selection_->anchor : cell->index, cell->index);
    if (!(modifiers & Qt::ShiftModifier) && paletteEntryPressed_)
        paletteEntryPressed_(cell->index);
}

void Main::onPaletteEntryPressed(std::function<void(int entry)> handler) {
    paletteEntryPressed_ = std::move(handler);
}

void Main::watchDrops(QObject* filter) {
    setAcceptDrops(true);
    installEventFilter(filter);
    for (QWidget* control : findChildren<QWidget*>())
        if (control->acceptDrops())
            control->installEventFilter(filter);
}

std::optional<ColorRange> Main::paletteSelection() const {
    if (!selection_)
        return std::nullopt;
    return ColorRange{std::min(selection_->anchor, selection_->end),
                      std::max(selection_->anchor, selection_->end)};
}

void Main::selectPaletteEntries(int first, int last) {
    const auto entry = [](int index) { return std::clamp(index, 0, kPaletteSize - 1); };
    selection_ = PaletteSelection{entry(first), entry(last)};
    paintpalette();
}

void Main::clearPaletteSelection() {
    selection_.reset();
    paintpalette();
}

void Main::inspectColorMapView(double x, double y, Qt::MouseButtons buttons) {
    const auto cell =
        ColorMapCellAt(x, y, colorMapView_->surfaceWidth(), colorMapView_->surfaceHeight());
    if (cell)
        inspectColorMapCell(cell->colour, cell->light, buttons != Qt::NoButton);
}

void Main::showPaletteEntry(int entry) {
    showInspection(entry, PaletteEntryCaption(state_.Palette, entry), entry);
}

void Main::showColorMapCell(int colour, int light) {
    inspectColorMapCell(colour, light, true);
}

void Main::inspectColorMapCell(int colour, int light, bool pressed) {
    const int entry = state_.ColorMap(light, colour);
    showInspection(entry, ColorMapCellCaption(colour, light), entry);
    showComparedCell(colour, light);
    if (!pressed)
        return;
    colourField_->setText(QString::number(colour));
    lightField_->setText(QString::number(light));
    indexField_->setText(QString::number(entry));
    // Selected, so that the new index typed replaces the old one instead of
    // being appended to it (2, then 5 typed, must give 5 and not 25).
    indexField_->setFocus();
    indexField_->selectAll();
}

void Main::showInspection(int shownNumber, const std::string& caption, int entry) {
    colLabel_->setText(QString::number(shownNumber));
    paletteInfo_->setBackgroundColor(PaletteDrawingColor(state_.Palette, entry));
    paletteInfo_->clear();
    rgbLabel_->setText(LabelText(caption));
    const int grey = ContrastLevel(state_.Palette, entry);
    SetTextGrey(rgbLabel_, grey);
    SetTextGrey(colLabel_, grey);
}

} // namespace tintory
