/*
 * Opens files dragged onto the main window. A filter object catches the window's drag and drop
 * events and asks DroppedPair whether the dragged files make a pair to open. Entering, moving and
 * dropping share that test, so the cursor shown during the drag agrees with the drop's outcome.
 * The drop is answered first, and the files are opened later from the event loop.
 */
#include "windows/DocumentDrop.h"

#include "document/LinkedFilePath.h"
#include "windows/DocumentLoading.h"
#include "windows/Main.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace tintory {

namespace {

// Gives nothing while the window is disabled, so a drop cannot load a document under an open
// dialog. URLs that are not local files are left out before PairOfFiles judges the rest.
std::optional<FilePair> DroppedPair(const Main& main, const QMimeData* data) {
    if (!main.isEnabled() || !data || !data->hasUrls())
        return std::nullopt;
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return PairOfFiles(paths);
}

// Watches the main window's drag and drop events.
class DocumentDropTarget : public QObject {
public:
    DocumentDropTarget(Main& main, GlobalModule& state)
        : QObject(&main), main_(main), state_(state) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (DroppedPair(main_, drag->mimeData()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::optional<FilePair> pair = DroppedPair(main_, drop->mimeData());
            if (!pair) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // The questions and messages wait for the user; the drop itself
            // ends first, so the program the files came from is not held up.
            QTimer::singleShot(0, &main_, [this, pair] {
                OpenDocumentPair(main_, state_, &main_, pair->palette, pair->colorMap);
            });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    Main& main_;
    GlobalModule& state_;
};

} // namespace

void AcceptDocumentDrops(Main& main, GlobalModule& state) {
    main.setAcceptDrops(true);
    main.installEventFilter(new DocumentDropTarget(main, state));
}

} // namespace tintory
