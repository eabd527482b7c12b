#pragma once
// Small settings of controls that every window makes the same way: label texts
// whose line breaks are character 13, text and background colours given as
// DrawingColor or grey, the fonts the windows are designed in, and placing a
// window on its screen by its outer frame.

#include "tools/picture/PixelBuffer.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <string>

class QWidget;

namespace tintory {

QColor ToQColor(DrawingColor color);

// A label text from the program's own texts: character 13 (CR) breaks a line.
QString LabelText(const std::string& text);

// The text colour of a label (or any control showing text).
void SetTextColor(QWidget* control, DrawingColor color);
// The same in grey (g, g, g).
void SetTextGrey(QWidget* control, int grey);
// The background a control fills itself with (labels, swatch boxes, windows).
void SetBackground(QWidget* control, DrawingColor color);

// The windows' design fonts at a size in points. Where Tahoma or Arial is not
// installed the closest installed sans-serif face stands in.
QFont TahomaFont(double points, bool bold = false);
QFont ArialFont(double points, bool bold = false, bool italic = false);

// Places a window in the middle of its screen, by its outer size:
// left = screen width / 2 - width / 2, top = screen height / 2 - height / 2.
void CentreOnScreen(QWidget* window);
// Whether the window manager has framed the window, so that its outer size,
// frame included, is known: at its first showing on some systems, on the move
// that framing brings about on others (X11).
bool HasWindowFrame(const QWidget* window);
// Shows a window in front and active, made a transient window of `owner`, so
// that the window system keeps it above `owner`.
void ShowInFrontOf(QWidget* window, const QWidget& owner);
// Places a window beside `other` by PlaceWindowBeside, frames included: on the
// side with more room, else the other side, below or above it, narrowed or
// shortened (not below its minimum size) to fit and never larger than the
// screen; the first place that covers least of `keepClear` (the visible
// dialogs), then of `keepClearOfOther` (a part of `other` in screen
// coordinates), then of `other`.
void PlaceBeside(QWidget* window, const QWidget* other, const QList<QWidget*>& keepClear = {},
                 const QRect& keepClearOfOther = {});
// The visible windows other than `window` and `main` (the light preview, the
// Check window, dialogs, message boxes): what PlaceBeside keeps clear of first.
QList<QWidget*> OtherShownWindows(const QWidget* window, const QWidget* main);

// Captions in the design font fit the places the windows give them; where that
// font is not installed, the face standing in for it can run wider. A label or
// check box whose caption would then be cut off grows to the right, from the
// same left and top, just enough to show it whole; one that fits keeps its size.
void WidenToFitText(QWidget* control);
// The same for a caption with only so much room: it grows to the right up to
// the pixel column `right` of its parent (its own right edge: not at all), and
// where the text would still be cut off its font steps down a quarter point at
// a time, to no less than 6 points, until the text fits (a check box's or
// option button's caption by its width alone). Each call starts again
// from the font the control inherits, so a caption that gets shorter gets its
// full size back.
void FitToText(QWidget* control, int right);

} // namespace tintory
