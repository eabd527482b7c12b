#include "windows/commands/DocumentDrop.h"

#include "document/archive/GobArchive.h"
#include "document/archive/NamedFiles.h"
#include "document/formats/LinkedFilePath.h"
#include "document/storage/FileBytes.h"
#include "toolkit/CopyDrop.h"
#include "toolkit/MessageBox.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/DocumentSaving.h"
#include "windows/commands/FileForms.h"
#include "windows/context/EditorContext.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace tintory {

namespace {

// What a set of files opens: the first GOB archive among them, or else their pair.
struct FilesToOpen {
    QString archive;
    FilePair pair;
};

std::optional<FilesToOpen> WhatFilesOpen(const QStringList& paths) {
    for (const QString& path : paths)
        if (IsGobArchive(path))
            return FilesToOpen{path, {}};
    if (const std::optional<FilePair> pair = PairOfFiles(paths))
        return FilesToOpen{{}, *pair};
    return std::nullopt;
}

// The local files that a drag carries, when the window takes them: while no
// dialog is open, and when they hold an archive or a pair.
std::optional<QStringList> DroppedFiles(const QWidget& window, const QMimeData* data) {
    if (!window.isEnabled() || !data || !data->hasUrls())
        return std::nullopt;
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (!WhatFilesOpen(paths))
        return std::nullopt;
    return paths;
}

// The reason the first of `paths` that cannot be read gives, opened as a load
// opens it but with nothing read; nothing when every one can be read.
FileError FirstUnreadableFile(const QStringList& paths) {
    for (const QString& path : paths) {
        QString error;
        if (!ReadFilePrefix(path, 0, 0, error))
            return error;
    }
    return std::nullopt;
}

QString NothingToOpen(const QStringList& paths) {
    QStringList quoted;
    for (const QString& path : paths)
        quoted << "\"" + path + "\"";
    return QString("Cannot open %1: %2 a palette (.PAL), a colour map (.CMP) or a GOB archive.")
        .arg(quoted.join(", "), paths.size() == 1 ? "it is not" : "none of them is");
}

// Watches the drag and drop events of the main window and of its controls that
// take drops themselves.
class DocumentDropTarget : public QObject {
public:
    explicit DocumentDropTarget(EditorContext& editor)
        : QObject(&editor.window()), editor_(editor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return QObject::eventFilter(watched, event);
        auto* drag = static_cast<QDropEvent*>(event);
        const std::optional<QStringList> dropped = DroppedFiles(editor_.window(), drag->mimeData());
        if (!dropped) {
            if (watched != &editor_.window())
                return false; // the control's own drop, such as text into a field
            drag->ignore();
            return true;
        }
        if (!AcceptAsCopy(*drag))
            return true; // a source that would only move the files away
        if (type == QEvent::Drop) {
            // The questions and messages wait for the user; the drop itself
            // ends first, so the program the files came from is not held up.
            QTimer::singleShot(0, &editor_.window(),
                               [this, paths = *dropped] { OpenDocumentFiles(editor_, paths); });
        }
        return true;
    }

private:
    EditorContext& editor_;
};

} // namespace

void OpenDocumentFiles(EditorContext& editor, const QStringList& paths) {
    if (const FileError unreadable = FirstUnreadableFile(paths)) {
        ReportFileError(&editor.window(), *unreadable);
        return;
    }
    const std::optional<FilesToOpen> files = WhatFilesOpen(paths);
    if (!files) {
        ReportFileError(&editor.window(), NothingToOpen(paths));
        return;
    }
    // Unsaved changes are asked about before the files replace them.
    ProceedPastUnsavedChanges(editor, [&editor, files] {
        if (!files->archive.isEmpty())
            OpenArchiveForm(editor, files->archive);
        else
            OpenDocumentPair(editor, &editor.window(), files->pair.palette, files->pair.colorMap);
    });
}

void AcceptDocumentDrops(EditorContext& editor) {
    editor.watchDrops(new DocumentDropTarget(editor));
}

} // namespace tintory
