#pragma once
// The main window: the File, Edit, Palette, Color map and Help menus, the
// inspector and one-cell Replace editor in the fixed column at the left, and
// the two views of the document, which follow the window's size.
//
// The window owns the document and redraws (Regen) whenever the document
// announces a change. It is the editor context the commands are connected
// with (EditorContext): they reach the menu entries through actions(); every
// control and menu entry also carries its name as its objectName. This window
// handles only what is its own (inspection, the selection, and the keys
// Escape and Enter); the Replace button runs the Replace command.
//
// Key presses in any of this window's controls reach the window first: Escape
// ends the program, Enter clicks the focused button or else "&Replace". The
// menu entries' keys win in the Replace fields too: Ctrl+X is Exit, not Cut,
// Ctrl+A Save as, not Select all (WindowKeys); the fields keep their other
// editing keys, Copy and Paste among them, and their context menus still cut
// and select all. While a
// dialog is open (the window is disabled), every key is dropped, shortcuts
// included, even where the user has clicked the window to the front.
//
// A press on the palette view selects the entry under the pointer, Shift and
// a press extends the selection from its anchor (the entry first pressed) to
// the entry pressed. The selection belongs to the window, not to the document:
// it is no step of the history, is kept through undo and redo, is never saved,
// and goes when a new document or another pair of files is opened. It is
// framed in the palette view, and the palette tools take it as their range.
//
// Escape and the close box ask first when the document has unsaved changes
// (ProceedPastUnsavedChanges). While a dialog is open the close box only
// brings the dialog to the front, as a modal dialog would.

#include "document/Document.h"
#include "document/model/GlobalModule.h"
#include "tools/color/ColorRange.h"
#include "windows/context/EditorContext.h"
#include "windows/context/MainActions.h"

#include <QMainWindow>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tintory {

class DrawingSurface;

class Main : public QMainWindow, public EditorContext {
    Q_OBJECT
public:
    // Builds the window and runs its load step: caption, size and centring,
    // ResetDocument, the digit glyphs, and the recent entries' captions and
    // visibility from the settings in `state`. Does not draw; show it, then Regen.
    explicit Main(GlobalModule& state, QWidget* parent = nullptr);

    // Redraws the palette view from Palette, ShowIndexNumbers and DigitGlyphs.
    void paintpalette();
    // Redraws the colour map view from ColorMap and Palette.
    void paintcolormap();
    // Both views, then the caption: PaletteFileName & ColorMapFileName / VersionText,
    // with a "*" after the colour map's name while there are unsaved changes.
    // Runs after every change of the document (its changed() signal).
    void Regen() override;

    // The editor context (EditorContext.h).
    Document& document() override { return document_; }
    GlobalModule& settings() override { return state_; }
    QWidget& window() override { return *this; }
    const MainActions& actions() const override { return actions_; }
    std::optional<ColorRange> paletteSelection() const override;
    void selectPaletteEntries(int first, int last) override;
    void clearPaletteSelection() override;
    void showPaletteEntry(int entry) override;
    void showColorMapCell(int colour, int light) override;
    // What is compared against is not part of the document nor of its history;
    // the status bar shows how many cells differ and, under the pointer, both
    // values of a cell.
    void compareWith(const ColorMap& other, const QString& otherName) override;
    void endComparison() override;
    bool comparing() const override { return comparison_.has_value(); }
    void setRecentEntries() override;
    // The message stays; later failures say nothing more.
    void tellSettingsNotWritten(const QString& error) override;
    QRect inspectorColumn() const override;
    void watchDrops(QObject* filter) override;
    void onPaletteEntryPressed(std::function<void(int entry)> handler) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildClientArea();
    void buildFixedColumn(QWidget* client);
    void installKeyPreview();
    bool previewKey(QKeyEvent* key);
    // The arrows, Shift+arrows and Enter while the palette view has the focus.
    bool paletteKey(const QKeyEvent& key);
    // The palette view taking the focus for `reason`: it frames its current entry.
    void focusPaletteView(Qt::FocusReason reason);

    void takeOuterOpeningSize();
    void layoutViews();
    void inspectPaletteView(double x, double y);
    void pressPaletteView(double x, double y, Qt::KeyboardModifiers modifiers);
    void inspectColorMapView(double x, double y, Qt::MouseButtons buttons);
    void inspectColorMapCell(int colour, int light, bool pressed);
    void showInspection(int shownNumber, const std::string& caption, int entry);
    void buildComparisonStatus();
    void showComparedCell(int colour, int light);
    void showComparisonStatus();
    void showStatusBarWhenNeeded();

    struct Comparison {
        ColorMap other;
        QString otherName;
        int pointedColour = -1; // the cell last under the pointer; -1: none yet
        int pointedLight = 0;
    };

    GlobalModule& state_;
    Document document_;
    MainActions actions_;
    bool outerSizeSet_ = false;
    std::optional<Comparison> comparison_;
    // The selection's anchor (where it was begun) and its other end.
    struct PaletteSelection {
        int anchor;
        int end;
    };
    std::optional<PaletteSelection> selection_;
    std::function<void(int entry)> paletteEntryPressed_;

    QWidget* client_ = nullptr;
    DrawingSurface* paletteView_ = nullptr;
    DrawingSurface* colorMapView_ = nullptr;
    DrawingSurface* paletteInfo_ = nullptr;
    QLabel* colLabel_ = nullptr;
    QLabel* rgbLabel_ = nullptr;
    QLineEdit* colourField_ = nullptr;     // Text1
    QLineEdit* lightField_ = nullptr;      // Text2
    QLineEdit* indexField_ = nullptr;      // Text3
    QPushButton* replaceButton_ = nullptr; // Command1
    QLabel* comparisonCount_ = nullptr;    // CompareStatus, in the status bar
    QLabel* comparedCell_ = nullptr;       // CompareCell, in the status bar
    QLabel* settingsStatus_ = nullptr;     // SettingsStatus, in the status bar
};

} // namespace tintory
