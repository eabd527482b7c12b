#include "windows/commands/LightPreviewCommand.h"

#include "windows/context/EditorContext.h"
#include "windows/secondary/LightPreview.h"

#include <QAction>
#include <memory>

namespace tintory {

namespace {

// The one light preview of a main window, deleted with it.
class LightPreviewHolder : public QObject {
public:
    explicit LightPreviewHolder(EditorContext& editor)
        : QObject(&editor.window()), editor_(editor) {
        setObjectName("LightPreviewHolder");
    }
    void show() {
        if (!preview_) {
            preview_ = std::make_unique<LightPreview>(editor_.window(), editor_.document());
            connect(preview_.get(), &LightPreview::rampEdited, this,
                    [this](const HeadlightRamp& ramp) {
                        editor_.document().apply("Headlight ramp", [&](GlobalModule& document) {
                            document.ColorMapTail = ramp;
                        });
                    });
            // Undo and Redo of the document's history, whose keys the ramp
            // editor's user presses in this window.
            preview_->addActions({editor_.actions().undo, editor_.actions().redo});
        }
        preview_->showBesideMain(editor_.inspectorColumn());
    }

private:
    EditorContext& editor_;
    std::unique_ptr<LightPreview> preview_;
};

} // namespace

void ConnectLightPreviewCommand(EditorContext& editor) {
    auto* holder = new LightPreviewHolder(editor);
    QObject::connect(editor.actions().colorMapLightPreview, &QAction::triggered, holder,
                     [holder] { holder->show(); });
}

} // namespace tintory
