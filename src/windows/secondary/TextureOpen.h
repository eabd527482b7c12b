#pragma once
// The texture chooser of the light preview: the textures (BM, and pictures
// of the formats the preview reads) inside a GOB archive, each with a small
// thumbnail drawn under the document's palette and colour map at full light,
// and a filter box (TextureFilter) that keeps only the names holding its text,
// without regard to case, to find one name among hundreds. "&Open" (Command1,
// Enter, or a double-click in the list) hands on "ARCHIVE:NAME" with chosen()
// and closes; "Cancel" (Command2, Escape) closes.

#include "document/archive/GobArchive.h"
#include "document/model/GlobalModule.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;

namespace tintory {

class TextureOpen : public QWidget {
    Q_OBJECT
public:
    // Lists the textures of `archive`, read from `archivePath`, over `owner`.
    TextureOpen(const QString& archivePath, const GobArchive& archive, const GlobalModule& state,
                QWidget* owner);

    // The thumbnails' edge in pixels.
    static constexpr int kThumbnailSize = 64;

signals:
    void chosen(const QString& entryPath);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyFilter(const QString& text);
    void open();

    QString archivePath_;
    QLineEdit* filter_ = nullptr;
    QListWidget* list_ = nullptr;
};

// Whether an entry of an archive is a texture the preview can show: a BM, an
// FME or WAX sprite, or a picture of a format it reads, by the name's extension.
bool IsTextureEntry(const QString& name);

// "Open texture": asks for a GOB archive (starting in `folder`), and shows its
// textures over `owner`; `open` receives the "ARCHIVE:NAME" chosen. An archive
// that cannot be read is shown under "Error" and nothing opens.
void ChooseTextureFromArchive(QWidget* owner, const QString& folder, const GlobalModule& state,
                              const std::function<void(const QString&)>& open);

} // namespace tintory
