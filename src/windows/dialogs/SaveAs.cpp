/*
 * Shows the document's two folders and two file names in text boxes and hands them on as edited.
 * The texts are taken from the shared state once, at construction, and nothing is written back to
 * it here. Saving tidies the folder boxes, then emits all four texts; it does not close the
 * window, so whoever receives the signal decides whether it stays open.
 */
#include "windows/dialogs/SaveAs.h"

#include "toolkit/ControlLooks.h"
#include "windows/parts/DialogControls.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tintory {

namespace {

// The text boxes and the Save button end at x = 469 (120 + 349 and 356 + 113), 5 pixels short of
// this width.
constexpr int kWidth = 474;
constexpr int kHeight = 150;

// One trailing folder separator goes; a second one stays.
void DropTrailingSeparator(QLineEdit* folder) {
    // The separator is the platform's own. "maps//" becomes "maps/" where that is a slash; an
    // empty text or one without a trailing separator is left alone.
    QString text = folder->text();
    if (text.endsWith(QDir::separator())) {
        text.chop(1);
        folder->setText(text);
    }
}

} // namespace

SaveAs::SaveAs(QWidget& owner, const GlobalModule& state) : DialogWindow(owner, state) {
    setObjectName("SaveAs");
    setWindowTitle("Save as...");
    setFont(TahomaFont(8.25));
    removeCloseBox();
    setFixedClientSizeCentred(kWidth, kHeight);

    QLabel* paletteFolderCaption =
        AddLabel(this, "Label1", QRect(8, 12, 110, 13), "Palette target folder");
    paletteFolder_ = AddTextBox(this, "Text1", QRect(120, 8, 349, 21), "");
    QLabel* paletteNameCaption =
        AddLabel(this, "Label2", QRect(8, 36, 110, 13), "Palette output file");
    paletteName_ = AddTextBox(this, "Text2", QRect(120, 32, 349, 21), "");
    QLabel* colorMapFolderCaption =
        AddLabel(this, "Label3", QRect(8, 60, 110, 13), "Colormap target folder");
    colorMapFolder_ = AddTextBox(this, "Text3", QRect(120, 56, 349, 21), "");
    QLabel* colorMapNameCaption =
        AddLabel(this, "Label4", QRect(8, 84, 110, 13), "Colormat output file");
    colorMapName_ = AddTextBox(this, "Text4", QRect(120, 80, 349, 21), "");
    FitCaptionBefore(paletteFolderCaption, paletteFolder_);
    FitCaptionBefore(paletteNameCaption, paletteName_);
    FitCaptionBefore(colorMapFolderCaption, colorMapFolder_);
    FitCaptionBefore(colorMapNameCaption, colorMapName_);
    auto* cancel = AddButton(this, "Command2", QRect(236, 108, 113, 33), "Cancel");
    auto* saveButton = AddButton(this, "Command1", QRect(356, 108, 113, 33), "&Save");
    setDefaultButton(saveButton);
    setCancelButton(cancel);
    connect(saveButton, &QPushButton::clicked, this, &SaveAs::save);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    // The boxes hold their own texts, so edits leave the document's names as they were and Cancel
    // needs only to close.
    paletteFolder_->setText(state_.PaletteFolder);
    paletteName_->setText(state_.PaletteFileName);
    colorMapFolder_->setText(state_.ColorMapFolder);
    colorMapName_->setText(state_.ColorMapFileName);
}

void SaveAs::save() {
    // The boxes themselves are changed, so what the user sees if the dialog stays open is what was
    // sent.
    DropTrailingSeparator(paletteFolder_);
    DropTrailingSeparator(colorMapFolder_);
    // SaveAsNames is filled by position and its members are all strings: a changed order would
    // still compile and mix up the files.
    emit saveChosen({paletteFolder_->text(), paletteName_->text(), colorMapFolder_->text(),
                     colorMapName_->text()});
}

} // namespace tintory
