#include "windows/commands/DocumentDrop.h"

#include "document/formats/GobArchive.h"
#include "document/formats/LinkedFilePath.h"
#include "toolkit/CopyDrop.h"
#include "windows/ArchiveOpen.h"
#include "windows/Main.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/DocumentSaving.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace tintory {

namespace {

// What a drop opens: the first GOB archive among the files, or else their pair.
struct DroppedFiles {
    QString archive;
    FilePair pair;
};

std::optional<DroppedFiles> WhatDropOpens(const Main& main, const QMimeData* data) {
    if (!main.isEnabled() || !data || !data->hasUrls())
        return std::nullopt;
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    for (const QString& path : paths)
        if (IsGobArchive(path))
            return DroppedFiles{path, {}};
    if (const std::optional<FilePair> pair = PairOfFiles(paths))
        return DroppedFiles{{}, *pair};
    return std::nullopt;
}

// Watches the drag and drop events of the main window and of its controls that
// take drops themselves.
class DocumentDropTarget : public QObject {
public:
    DocumentDropTarget(Main& main, GlobalModule& state)
        : QObject(&main), main_(main), state_(state) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return QObject::eventFilter(watched, event);
        auto* drag = static_cast<QDropEvent*>(event);
        const std::optional<DroppedFiles> dropped = WhatDropOpens(main_, drag->mimeData());
        if (!dropped) {
            if (watched != &main_)
                return false; // the control's own drop, such as text into a field
            drag->ignore();
            return true;
        }
        if (!AcceptAsCopy(*drag))
            return true; // a source that would only move the files away
        if (type == QEvent::Drop) {
            // The questions and messages wait for the user; the drop itself
            // ends first, so the program the files came from is not held up.
            // Unsaved changes are asked about before the files replace them.
            QTimer::singleShot(0, &main_, [this, dropped] {
                ProceedPastUnsavedChanges(main_, state_, [this, dropped] {
                    if (!dropped->archive.isEmpty())
                        OpenArchiveDialog(main_, state_, dropped->archive);
                    else
                        OpenDocumentPair(main_, &main_, dropped->pair.palette,
                                         dropped->pair.colorMap);
                });
            });
        }
        return true;
    }

private:
    Main& main_;
    GlobalModule& state_;
};

} // namespace

void AcceptDocumentDrops(Main& main, GlobalModule& state) {
    main.setAcceptDrops(true);
    auto* target = new DocumentDropTarget(main, state);
    main.installEventFilter(target);
    // The window system sends a drag to the control under the pointer when that
    // control takes drops itself (the Replace fields take text), so the pairs
    // are watched for there too; other drags go on to the control itself.
    for (QWidget* control : main.findChildren<QWidget*>())
        if (control->acceptDrops())
            control->installEventFilter(target);
}

} // namespace tintory
