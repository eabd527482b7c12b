#pragma once
// "Save as texture": the choices of tintory-cli texture make for the picture a
// window shows. "Candidates" from A to B (32 to 255 at first), "Transparent"
// (auto, yes, no), "Dither" (none, floyd-steinberg), "Compression" (smallest,
// none, rle, rle0) and "Save into": a BM file, or NAME.BM of a GOB archive
// written ARCHIVE:NAME.BM; "Browse..." chooses a file. "Save" (Enter) hands
// the choices on unless the candidates are the wrong way round or no target
// is given, which a message says; "Cancel" (Escape) closes.

#include "document/formats/BmTextureWriter.h"
#include "tools/picture/TextureMaking.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tintory {

struct TextureSaveChoices {
    int first = 32;
    int last = 255;
    Transparency transparency = Transparency::Auto;
    Dither dither = Dither::None;
    BmCompression compression = BmCompression::Smallest;
    QString target; // a file, or ARCHIVE:NAME.BM
};

class TextureSave : public QDialog {
    Q_OBJECT
public:
    // Proposes `target` to save into; "Browse..." starts there.
    TextureSave(QWidget* parent, const QString& target);

signals:
    void chosen(const TextureSaveChoices& choices);

private:
    void browse();
    void save();

    QSpinBox* first_ = nullptr;
    QSpinBox* last_ = nullptr;
    QComboBox* transparency_ = nullptr;
    QComboBox* dither_ = nullptr;
    QComboBox* compression_ = nullptr;
    QLineEdit* target_ = nullptr;
};

} // namespace tintory
