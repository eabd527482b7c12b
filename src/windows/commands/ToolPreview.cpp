#include "windows/commands/ToolPreview.h"

#include "document/Document.h"
#include "windows/context/EditorContext.h"
#include "windows/dialogs/ToolDialog.h"

#include <QEvent>
#include <QUndoStack>

namespace tintory {

ToolPreview::ToolPreview(EditorContext& editor, ToolDialog& dialog, const QString& stepName)
    : QObject(&dialog), dialog_(dialog), document_(&editor.document()), stepName_(stepName) {
    wait_.setSingleShot(true);
    wait_.setInterval(0);
    connect(&wait_, &QTimer::timeout, this, &ToolPreview::showWaiting);
    // A step drops the preview: the latest settings are previewed again over it.
    connect(&editor.document().history(), &QUndoStack::indexChanged, this,
            &ToolPreview::followHistory);
    dialog.installEventFilter(this);
}

ToolPreview::~ToolPreview() {
    end();
}

void ToolPreview::follow(Run run) {
    if (ended_)
        return;
    latest_ = std::move(run);
    waiting_ = true;
    wait_.start();
}

void ToolPreview::followHistory() {
    if (latest_)
        follow(latest_);
}

void ToolPreview::showWaiting() {
    if (!waiting_ || ended_ || !document_)
        return;
    waiting_ = false;
    document_->preview([this](GlobalModule& document) { latest_(document, {}); });
}

void ToolPreview::accept(const Run& run) {
    if (ended_ || !document_)
        return;
    wait_.stop();
    // Settings still waiting, or none previewed yet: the preview the step is
    // made of is the one of the settings accepted.
    if (waiting_ || !document_->previewing()) {
        document_->preview([&](GlobalModule& document) {
            run(document, [this](int percent) { dialog_.showProgress(percent); });
        });
    }
    ended_ = true; // the step recorded next is this one
    dialog_.keepSettings();
    document_->commitPreview(stepName_);
    dialog_.close(); // which gives the focus back where it was
}

bool ToolPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &dialog_ && event->type() == QEvent::Close)
        end();
    return QObject::eventFilter(watched, event);
}

void ToolPreview::end() {
    if (ended_)
        return;
    ended_ = true;
    wait_.stop();
    if (document_)
        document_->endPreview();
}

} // namespace tintory
