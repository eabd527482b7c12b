/*
 * Gathers the choices for turning a picture into a texture and emits them as one structure; making
 * and writing the texture is left to the receiver. The combo boxes carry no data besides their
 * texts, so saving turns their positions into enumerators, and the lists here must keep step with
 * that. A refused save shows a message and leaves the window open, whereas an accepted one emits
 * first and then closes, which also deletes the dialog.
 */
#include "windows/dialogs/TextureSave.h"

#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "tools/ReservedColors.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tintory {

namespace {

const QString kTitle = "Save as texture";

// Makes a spin box that cannot hold an index outside the palette, so saving has only the order of
// the two ends left to check.
QSpinBox* EntryBox(const char* name, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range has to be set before the value: a new QSpinBox stops at 99 and would cut 255 down
    // to that.
    box->setRange(0, kPaletteSize - 1);
    box->setValue(value);
    return box;
}

// The first of the choices is the one selected at the start, since a combo box that gets its first
// items selects index 0.
QComboBox* ChoiceBox(const char* name, const QStringList& choices, const QString& tip,
                     QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(choices);
    box->setToolTip(tip);
    return box;
}

} // namespace

TextureSave::TextureSave(QWidget* parent, const QString& target) : QDialog(parent) {
    setObjectName("TextureSave");
    setWindowTitle(kTitle);
    // Closing by either button deletes the dialog, so it must be created with new and not be used
    // by its owner afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* form = new QFormLayout(this);

    auto* range = new QWidget(this);
    auto* rangeLayout = new QHBoxLayout(range);
    // Without its own margins the nested row lines up with the other fields of the form.
    rangeLayout->setContentsMargins(0, 0, 0, 0);
    first_ = EntryBox("FirstCandidate", kFirstOrdinaryColor, range);
    last_ = EntryBox("LastCandidate", kPaletteSize - 1, range);
    rangeLayout->addWidget(first_);
    rangeLayout->addWidget(new QLabel("to", range));
    rangeLayout->addWidget(last_);
    rangeLayout->addStretch(1);
    // The last bright entry is one below the first ordinary one: with 32 the tip reads "0..31".
    range->setToolTip(QString("The entries a pixel may become; entries 0..%1 stay bright at "
                              "every light, so a pixel there would glow in a dark sector.")
                          .arg(kFirstOrdinaryColor - 1));
    form->addRow("&Candidates:", range);
    // The order of these items must be that of the Transparency enumerators, because save() casts
    // the index; the same holds for Dither below.
    transparency_ = ChoiceBox("Transparency", {"auto", "yes", "no"},
                              "yes: pixels of alpha below 128 are see-through (index 0); no: "
                              "an opaque texture; auto: transparent when any pixel is see-through.",
                              this);
    form->addRow("&Transparent:", transparency_);
    dither_ = ChoiceBox("Dither", {"none", "floyd-steinberg"},
                        "floyd-steinberg passes each pixel's error on to its neighbours.", this);
    form->addRow("&Dither:", dither_);
    // These items pair up by position with the compressions table in save(); change both together.
    compression_ = ChoiceBox("Compression", {"smallest", "none", "rle", "rle0"},
                             "smallest: the smallest of those the texture allows; rle0 only for "
                             "a transparent texture.",
                             this);
    form->addRow("C&ompression:", compression_);

    auto* into = new QWidget(this);
    auto* intoLayout = new QHBoxLayout(into);
    intoLayout->setContentsMargins(0, 0, 0, 0);
    target_ = new QLineEdit(target, into);
    target_->setObjectName("Target");
    target_->setMinimumWidth(280);
    target_->setToolTip("A BM file, or ARCHIVE.GOB:NAME.BM for an entry of a GOB archive.");
    auto* browse = new QPushButton("&Browse...", into);
    browse->setObjectName("Browse");
    connect(browse, &QPushButton::clicked, this, &TextureSave::browse);
    intoLayout->addWidget(target_, 1);
    intoLayout->addWidget(browse);
    form->addRow("Save &into:", into);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    auto* save = buttons->addButton("&Save", QDialogButtonBox::AcceptRole);
    save->setObjectName("Save");
    save->setDefault(true);
    // Goes to save() rather than straight to accept(), so that a refusal can keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &TextureSave::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void TextureSave::browse() {
    const auto choice = ChooseFile(this, {FileChooserMode::Write,
                                          kTitle,
                                          target_->text(),
                                          {"BM textures (*.bm *.BM)", "All files (*)"}});
    // Without a choice the typed target stays as it is.
    if (choice)
        target_->setText(choice->path);
}

void TextureSave::save() {
    // Equal ends are allowed: 40 to 40 leaves one candidate, 41 to 40 is refused. A target of
    // blanks counts as none. Only the first problem found is reported, the candidates before the
    // target.
    const QString refusal = first_->value() > last_->value()
                                ? "The first candidate must not come after the last."
                            : target_->text().trimmed().isEmpty() ? "Say where to save the texture."
                                                                  : QString();
    if (!refusal.isEmpty()) {
        ShowMessage(this, {refusal, kTitle, MessageButtons::Ok, MessageIcon::Error});
        return;
    }
    // Indexed by the combo box position, so index 2, "rle", gives Rle. The table spares the list
    // from following the order of the enumerators.
    const BmCompression compressions[] = {BmCompression::Smallest, BmCompression::None,
                                          BmCompression::Rle, BmCompression::Rle0};
    // Emitted before accept(), while the dialog is still there for directly connected receivers.
    // The members are filled by position, and the target goes out without the blanks around it.
    emit chosen({first_->value(), last_->value(), Transparency(transparency_->currentIndex()),
                 Dither(dither_->currentIndex()), compressions[compression_->currentIndex()],
                 target_->text().trimmed()});
    // Closes whatever the receiver made of the choices; a failed write does not bring the dialog
    // back.
    accept();
}

} // namespace tintory
