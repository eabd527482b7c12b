/*
 * Turns the choice of action, view and frame into one picture to show. take stores the sprite and
 * the pictures of its first view, resets the three boxes and returns the first frame without a
 * signal. Later a change of action resets the view, a change of view rebuilds frames_ from
 * sprite_, and each ends in a single frameChosen; a change of frame alone only looks up frames_.
 * Signals are blocked wherever code sets the boxes, so that no half-updated state is reported.
 */
#include "windows/parts/FrameChoosers.h"

#include "document/formats/PictureFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace tintory {

FrameChoosers::FrameChoosers(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    action_ = addChooser("Action", "&Action:", "The action of the sprite shown, from 0.");
    view_ = addChooser("View", "&View:", "The view of the action shown, from 0.");
    frame_ = addChooser("Frame", "F&rame:", "The frame shown, from 0.");
    connect(action_.box, &QSpinBox::valueChanged, this, [this] {
        {
            // Resetting the view would otherwise run chooseView through the view box's own signal,
            // and the call below would rebuild the frames a second time.
            const QSignalBlocker quiet(view_.box);
            const int action = action_.box->value();
            setCount(view_, int(sprite_->actions[std::size_t(action)].views.size()));
            view_.box->setValue(0);
        }
        // Called directly because a view box already at 0 would report no change, though the
        // action is another one.
        chooseView();
    });
    connect(view_.box, &QSpinBox::valueChanged, this, &FrameChoosers::chooseView);
    connect(frame_.box, &QSpinBox::valueChanged, this, [this] { emit frameChosen(frame()); });
    hide();
}

FrameChoosers::Chooser FrameChoosers::addChooser(const char* name, const QString& caption,
                                                 const QString& tip) {
    Chooser chooser;
    chooser.row = new QWidget(this);
    auto* layout = new QHBoxLayout(chooser.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* label = new QLabel(caption, chooser.row);
    label->setObjectName(QString(name) + "Caption");
    chooser.box = new QSpinBox(chooser.row);
    chooser.box->setObjectName(QString(name) + "Chooser");
    chooser.box->setToolTip(tip);
    label->setBuddy(chooser.box);
    chooser.count = new QLabel(chooser.row);
    chooser.count->setObjectName(QString(name) + "Count");
    layout->addWidget(label);
    layout->addWidget(chooser.box);
    layout->addWidget(chooser.count);
    this->layout()->addWidget(chooser.row);
    return chooser;
}

void FrameChoosers::setCount(const Chooser& chooser, int count) {
    // The boxes count from 0, so 8 frames give the range 0..7 beside "of 8". A count of 0 gives
    // 0..0, which frame() answers with null.
    chooser.box->setRange(0, std::max(count - 1, 0));
    chooser.count->setText(QString("of %1").arg(count));
}

FrameChoosers::Frame FrameChoosers::take(std::vector<PreviewPicture> frames,
                                         std::optional<Sprite> sprite) {
    sprite_ = sprite ? std::make_shared<const Sprite>(std::move(*sprite)) : nullptr;
    frames_.clear();
    for (PreviewPicture& frame : frames)
        frames_.push_back(std::make_shared<const PreviewPicture>(std::move(frame)));
    {
        // Narrowing a range can change a box's value by itself. Unblocked, that would reach
        // chooseView, which dereferences sprite_, null for a texture.
        const QSignalBlocker quietActions(action_.box);
        const QSignalBlocker quietViews(view_.box);
        const QSignalBlocker quietFrames(frame_.box);
        if (sprite_) {
            setCount(action_, int(sprite_->actions.size()));
            // Needs a sprite with at least one action, as front() of an empty list is undefined.
            setCount(view_, int(sprite_->actions.front().views.size()));
        }
        setCount(frame_, int(frames_.size()));
        action_.box->setValue(0);
        view_.box->setValue(0);
        frame_.box->setValue(0);
    }
    showChoosers();
    return frame();
}

FrameChoosers::Frame FrameChoosers::frame() const {
    const int chosen = frame_.box->value();
    // With no frames the box still stands at 0, and 0 < 0 fails, so null comes back.
    return chosen < int(frames_.size()) ? frames_[std::size_t(chosen)] : nullptr;
}

QString FrameChoosers::chosenFrameName() const {
    if (isHidden())
        return {};
    QStringList parts;
    const std::pair<const Chooser*, const char*> choosers[] = {
        {&action_, "action"}, {&view_, "view"}, {&frame_, "frame"}};
    for (const auto& [chooser, word] : choosers)
        if (!chooser->row->isHidden())
            parts << word + QString::number(chooser->box->value());
    return parts.join('-');
}

void FrameChoosers::chooseView() {
    std::vector<PreviewPicture> frames =
        SpriteViewFrames(*sprite_, action_.box->value(), view_.box->value());
    // Frames handed out earlier stay valid, since whoever holds one shares its ownership.
    frames_.clear();
    for (PreviewPicture& frame : frames)
        frames_.push_back(std::make_shared<const PreviewPicture>(std::move(frame)));
    {
        const QSignalBlocker quiet(frame_.box);
        setCount(frame_, int(frames_.size()));
        frame_.box->setValue(0);
    }
    emit frameChosen(frame());
}

void FrameChoosers::showChoosers() {
    // A sprite of one action shows no action chooser, nor one of a single view;
    // its frame chooser stays, saying how many there are.
    const bool wax =
        sprite_ && (sprite_->actions.size() > 1 || sprite_->actions.front().views.size() > 1);
    // Both rows show or hide together: one action with 4 views still shows the action chooser, "of
    // 1".
    action_.row->setVisible(wax);
    view_.row->setVisible(wax);
    setVisible(sprite_ || frames_.size() > 1);
}

} // namespace tintory
