#pragma once
// The choosers of the frame a window shows of a picture of several: for a WAX
// sprite its action, view and frame, for an FME sprite or a texture of
// several frames the frame alone. Each is counted from 0 among those there
// are (not by slot), and each says how many there are ("Frame 3 of 8").
// Choosing another action or view shows its first view or frame. A picture of
// one frame that is no sprite needs no chooser: the row hides.

#include "document/formats/Sprite.h"
#include "tools/picture/PreviewPicture.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QSpinBox;

namespace tintory {

class FrameChoosers : public QWidget {
    Q_OBJECT
public:
    explicit FrameChoosers(QWidget* parent);

    using Frame = std::shared_ptr<const PreviewPicture>;

    // Takes the frames of a picture just opened, and its sprite when it is
    // one (its frames then those of its first view of its first action);
    // returns the first frame.
    Frame take(std::vector<PreviewPicture> frames, std::optional<Sprite> sprite);

    // The frame chosen now, as a picture; null before any picture is taken.
    Frame frame() const;
    // The frame chosen now in words for a file name: "frame2" for a texture
    // or FME sprite, "action1-view0-frame2" for a WAX sprite of several
    // actions or views, empty for a picture of one frame.
    QString chosenFrameName() const;

signals:
    // Another frame was chosen: the window shows it.
    void frameChosen(const Frame& frame);

private:
    struct Chooser {
        QWidget* row = nullptr;
        QSpinBox* box = nullptr;
        QLabel* count = nullptr;
    };
    Chooser addChooser(const char* name, const QString& caption, const QString& tip);
    static void setCount(const Chooser& chooser, int count);
    void chooseView();
    void showChoosers();

    std::shared_ptr<const Sprite> sprite_;
    std::vector<Frame> frames_; // of the view chosen, or of the texture
    Chooser action_;
    Chooser view_;
    Chooser frame_;
};

} // namespace tintory
