#pragma once
// What every tool command with a dialog shares: while the dialog is open the
// document previews what its settings would do, so that both views of the main
// window and the light preview show the result as if the run button had been
// pressed. The run button records the previewed document as one step, byte for
// byte what was shown; every other way out (Cancel, Escape, the dialog going
// away) brings back the committed document exactly. A step recorded meanwhile
// from elsewhere (the light preview's ramp editor) is previewed over in turn.

#include "document/model/GlobalModule.h"
#include "tools/ColorTables.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace tintory {

class Document;
class EditorContext;
class ToolDialog;

class ToolPreview : public QObject {
    Q_OBJECT
public:
    // The tool run on the document for the settings of one moment; `progress`
    // is empty for a preview, which leaves the dialog's title alone.
    using Run = std::function<void(GlobalModule& document, const ProgressCallback& progress)>;

    // Follows `dialog`, which owns it, until the dialog closes.
    ToolPreview(EditorContext& editor, ToolDialog& dialog, const QString& stepName);
    ~ToolPreview() override;

    // New settings: previewed, in place of the last preview, once the event
    // that changed them is handled, so that a burst of changes (a preset
    // filling two fields, one option button giving way to another) makes one
    // preview. Every tool previewed runs in a few milliseconds.
    void follow(Run run);
    // The run button: the settings not yet previewed are run at once, with
    // the progress in the dialog's title; the preview becomes the step, the
    // dialog keeps its settings for the next opening, and it closes.
    void accept(const Run& run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWaiting();
    void followHistory();
    void end();

    ToolDialog& dialog_;
    QPointer<Document> document_;
    QString stepName_;
    QTimer wait_;
    Run latest_;           // the latest settings, previewed or waiting
    bool waiting_ = false; // whether latest_ is not previewed yet
    bool ended_ = false;
};

// Opens previews for `dialog` (a ToolDialog with the signals changed and
// accepted carrying `Parameters`) and runs `tool` on its settings: in each
// preview, and on the run button as the step `stepName`.
template <typename Parameters, typename Dialog, typename Tool>
void PreviewWhileOpen(EditorContext& editor, Dialog* dialog, const QString& stepName, Tool tool) {
    auto* preview = new ToolPreview(editor, *dialog, stepName);
    auto runFor = [tool](const Parameters& parameters) -> ToolPreview::Run {
        return [tool, parameters](GlobalModule& document, const ProgressCallback& progress) {
            tool(document, parameters, progress);
        };
    };
    QObject::connect(dialog, &Dialog::changed, preview,
                     [preview, runFor](const Parameters& p) { preview->follow(runFor(p)); });
    QObject::connect(dialog, &Dialog::accepted, preview,
                     [preview, runFor](const Parameters& p) { preview->accept(runFor(p)); });
    dialog->startAnnouncing();
}

} // namespace tintory
