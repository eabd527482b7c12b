/*
 * Turns the bytes of an FME or WAX file into a Sprite, and picks single frames and their pictures
 * out of it. Parsing follows the file's pointers from action to view to frame to cell; an FME file
 * enters that walk at the frame. Each step checks its byte range before reading, and the first
 * refusal stores its reason and ends the whole parse. Decoded cells gather in one list that frames
 * refer to by index, so mirroring waits until a picture is asked for.
 */
#include "document/formats/Sprite.h"

#include "document/formats/PixelLimit.h"

#include <QStringList>
#include <algorithm>
#include <map>

namespace tintory {

namespace {

constexpr qint64 kFrameSize = 32;
constexpr qint64 kCellSize = 24;
// With 32 slots, the header, action and view take 160, 156 and 144 bytes; the 32, 28 and 16 are
// where their pointer tables start.
constexpr qint64 kWaxHeaderSize = 32 + 4 * kSpriteSlots;
constexpr qint64 kActionSize = 28 + 4 * kSpriteSlots;
constexpr qint64 kViewSize = 16 + 4 * kSpriteSlots;
constexpr quint32 kWaxVersions[] = {0x00011000, 0x00010000};

// The cast to uint8_t matters where char is signed: a byte of 0xFF would otherwise spread its sign
// over the higher bits. The caller must already know that the four bytes from `at` lie in the
// file.
quint32 Word(const QByteArray& bytes, qint64 at) {
    const auto byte = [&](qint64 i) { return quint32(uint8_t(bytes[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// Reads the frames and cells the pointers reach, each cell once however many
// frames share it, counting the pixels of all cells against the limit.
class Reader {
public:
    // Both arguments are kept by reference and must outlive the reader, which serves one parse:
    // the finished sprite is moved out of it.
    Reader(const QByteArray& bytes, QString& reason) : bytes_(bytes), reason_(reason) {}

    std::optional<Sprite> fme() {
        const std::optional<SpriteFrame> frame = readFrame(0, "the frame");
        if (!frame)
            return std::nullopt;
        // Slot 0 for both action and view gives an FME sprite the shape of a WAX one, so
        // ChooseSpriteFrame can look up both the same way.
        sprite_.actions.push_back({0, 0, {{0, {*frame}}}});
        return std::move(sprite_);
    }

    std::optional<Sprite> wax() {
        if (!fits(0, kWaxHeaderSize, "the header"))
            return std::nullopt;
        for (int slot = 0; slot < kSpriteSlots; ++slot) {
            // Widened from 32 unsigned bits to 64 signed ones, a pointer cannot turn negative, nor
            // overflow when a size is added.
            const qint64 at = Word(bytes_, 32 + 4 * slot);
            if (at == 0)
                continue;
            std::optional<SpriteAction> action = readAction(slot, at);
            if (!action)
                return std::nullopt;
            // An action without a filled view is dropped, because ChooseSpriteFrame takes the
            // first view of an action without testing for one.
            if (!action->views.empty())
                sprite_.actions.push_back(std::move(*action));
        }
        if (sprite_.actions.empty())
            return refuse("it holds no frame: every action or view slot is empty");
        sprite_.wax = true;
        return std::move(sprite_);
    }

private:
    // Returning nullopt_t lets one `return refuse(...)` serve functions whose optionals hold
    // different types.
    std::nullopt_t refuse(const QString& reason) {
        reason_ = reason;
        return std::nullopt;
    }

    // Whether `size` bytes from `at` lie in the file; `what` says what they are.
    bool fits(qint64 at, qint64 size, const QString& what) {
        if (at + size <= bytes_.size())
            return true;
        if (at > bytes_.size())
            refuse(QString("%1 lies at byte %2, outside the %3 bytes of the file")
                       .arg(what)
                       .arg(at)
                       .arg(bytes_.size()));
        else
            refuse(QString("it is cut short: %1 needs %2 bytes from byte %3, the file has %4")
                       .arg(what)
                       .arg(size)
                       .arg(at)
                       .arg(bytes_.size()));
        return false;
    }

    std::optional<SpriteAction> readAction(int slot, qint64 at) {
        const QString what = QString("action %1").arg(slot);
        if (!fits(at, kActionSize, what))
            return std::nullopt;
        SpriteAction action;
        action.slot = slot;
        action.framesPerSecond = int(Word(bytes_, at + 8));
        for (int viewSlot = 0; viewSlot < kSpriteSlots; ++viewSlot) {
            const qint64 viewAt = Word(bytes_, at + 28 + 4 * viewSlot);
            if (viewAt == 0)
                continue;
            std::optional<SpriteView> view =
                readView(viewSlot, viewAt, QString("view %1 of %2").arg(viewSlot).arg(what));
            if (!view)
                return std::nullopt;
            if (!view->frames.empty())
                action.views.push_back(std::move(*view));
        }
        return action;
    }

    std::optional<SpriteView> readView(int slot, qint64 at, const QString& what) {
        if (!fits(at, kViewSize, what))
            return std::nullopt;
        SpriteView view;
        view.slot = slot;
        for (int frame = 0; frame < kSpriteSlots; ++frame) {
            const qint64 frameAt = Word(bytes_, at + 16 + 4 * frame);
            // Stopping here, where the action and view loops skip, leaves no gaps: a frame's
            // position in `frames` is its slot in the file.
            if (frameAt == 0)
                break;
            const std::optional<SpriteFrame> read =
                readFrame(frameAt, QString("frame %1 of %2").arg(frame).arg(what));
            if (!read)
                return std::nullopt;
            view.frames.push_back(*read);
        }
        return view;
    }

    std::optional<SpriteFrame> readFrame(qint64 at, const QString& what) {
        if (!fits(at, kFrameSize, what))
            return std::nullopt;
        SpriteFrame frame;
        // The cast to qint32 brings the sign back: 0xFFFFFFFE becomes -2.
        frame.insertX = int(qint32(Word(bytes_, at)));
        frame.insertY = int(qint32(Word(bytes_, at + 4)));
        frame.mirrored = Word(bytes_, at + 8) != 0;
        const std::optional<int> cell = readCell(Word(bytes_, at + 12), what);
        if (!cell)
            return std::nullopt;
        frame.cell = *cell;
        return frame;
    }

    // The index in sprite_.cells of the cell at `at`, decoded the first time.
    std::optional<int> readCell(qint64 at, const QString& frame) {
        // Keyed by the cell's byte offset. A hit skips the decoding and the pixel count, so a
        // shared cell counts once towards the limit.
        if (const auto known = cellAt_.find(at); known != cellAt_.end())
            return known->second;
        const QString what = QString("the cell of %1").arg(frame);
        if (!fits(at, kCellSize, what))
            return std::nullopt;
        const qint64 width = qint32(Word(bytes_, at));
        const qint64 height = qint32(Word(bytes_, at + 4));
        if (width <= 0 || height <= 0)
            return refuse(QString("%1 is %2 x %3 pixels").arg(what).arg(width).arg(height));
        // Both sides are below 2^31 and earlier cells add at most kLargestSpritePixels, so the sum
        // fits a qint64. It is tested before the picture's memory is taken, since a compressed
        // cell can claim a huge size in a few bytes.
        pixels_ += width * height;
        const QString tooMany =
            PixelLimitProblem(what, width, height, pixels_, kLargestSpritePixels, "sprite");
        if (!tooMany.isEmpty())
            return refuse(tooMany);
        IndexedPicture picture;
        picture.width = int(width);
        picture.height = int(height);
        picture.zeroIsClear = true;
        const bool compressed = Word(bytes_, at + 8) != 0;
        if (!(compressed ? columns(picture, at, what) : plain(picture, at, what)))
            return std::nullopt;
        const int index = int(sprite_.cells.size());
        sprite_.cells.push_back(std::move(picture));
        // Recorded only after the cell was decoded and stored, so the map holds no index without a
        // picture.
        cellAt_[at] = index;
        return index;
    }

    // Stored pixels run up each column, while the picture runs along rows from the top. In a cell
    // 2 wide and 3 high, x = 1 and up = 0 read byte 3 of the pixels and land on row 2, at index 2
    // * 2 + 1 = 5.
    bool plain(IndexedPicture& picture, qint64 at, const QString& what) {
        const qint64 start = at + kCellSize;
        const qint64 size = qint64(picture.width) * picture.height;
        if (!fits(start, size, "the pixels of " + what))
            return false;
        picture.indices.resize(std::size_t(size));
        for (int x = 0; x < picture.width; ++x)
            for (int up = 0; up < picture.height; ++up)
                set(picture, x, up, uint8_t(bytes_[start + qint64(x) * picture.height + up]));
        sprite_.pixelBytes.push_back({start, size});
        return true;
    }

    bool columns(IndexedPicture& picture, qint64 at, const QString& what) {
        const qint64 table = at + kCellSize;
        if (!fits(table, qint64(picture.width) * 4, "the column table of " + what))
            return false;
        // The zeros must be there first: a run of left-out pixels writes nothing and relies on
        // them.
        picture.indices.assign(std::size_t(picture.width) * std::size_t(picture.height), 0);
        // `at` is the cell's start, not the table's, because the offsets count from there. Where
        // they lead is tested in column(), before each read.
        for (int x = 0; x < picture.width; ++x)
            if (!column(picture, x, at + Word(bytes_, table + 4 * qint64(x)), what))
                return false;
        return true;
    }

    // Decodes codes until the column is full. With a height of 5, the bytes 2, 7, 9, 131 set the
    // two lowest pixels to 7 and 9, then 131 leaves out 3, which brings `up` to 5 and ends the
    // loop.
    bool column(IndexedPicture& picture, int x, qint64 at, const QString& what) {
        const auto outside = [&] {
            refuse(QString("column %1 of %2 reaches past the end of the file").arg(x).arg(what));
            return false;
        };
        int up = 0;
        while (up < picture.height) {
            if (at >= bytes_.size())
                return outside();
            const int code = uint8_t(bytes_[at++]);
            const int count = code < 128 ? code : code - 128;
            // Tested for both kinds of run before anything is written, as set() would otherwise
            // compute a row above the picture.
            if (up + count > picture.height) {
                refuse(QString("a run of column %1 of %2 goes past its %3 pixels")
                           .arg(x)
                           .arg(what)
                           .arg(picture.height));
                return false;
            }
            if (code >= 128) {
                up += count; // left out: the 0 already there
                continue;
            }
            if (at + count > bytes_.size())
                return outside();
            // A code of 0 is a run without pixels and gets no span. It still uses up its own byte,
            // so a series of such codes ends at the end of the file at the latest.
            if (count > 0)
                sprite_.pixelBytes.push_back({at, count});
            for (int i = 0; i < count; ++i)
                set(picture, x, up++, uint8_t(bytes_[at++]));
        }
        return true;
    }

    // Pixel `up` from the bottom of column x.
    static void set(IndexedPicture& picture, int x, int up, uint8_t index) {
        const int y = picture.height - 1 - up;
        picture.indices[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)] = index;
    }

    const QByteArray& bytes_;
    QString& reason_;
    Sprite sprite_;
    std::map<qint64, int> cellAt_;
    qint64 pixels_ = 0;
};

} // namespace

IndexedPicture Sprite::picture(const SpriteFrame& frame) const {
    // Works on a copy, since other frames may show the same cell unmirrored. `frame` must belong
    // to this sprite, for its cell index is used as it stands.
    IndexedPicture shown = cells[std::size_t(frame.cell)];
    if (frame.mirrored)
        for (int y = 0; y < shown.height; ++y) {
            const auto row = shown.indices.begin() + std::ptrdiff_t(y) * shown.width;
            std::reverse(row, row + shown.width);
        }
    return shown;
}

// Matches the slot, not the position: with only slots 0 and 5 filled, slot 5 is the second
// element. The pointer holds while `actions` stays unchanged.
const SpriteAction* Sprite::action(int slot) const {
    for (const SpriteAction& candidate : actions)
        if (candidate.slot == slot)
            return &candidate;
    return nullptr;
}

namespace {

template <typename Item> QString SlotList(const std::vector<Item>& items) {
    QStringList numbers;
    for (const Item& item : items)
        numbers << QString::number(item.slot);
    return numbers.join(", ");
}

} // namespace

// Needs a sprite with at least one action that has a view, as both parsers deliver; a default-made
// Sprite has none.
std::optional<SpriteFrame> ChooseSpriteFrame(const Sprite& sprite, std::optional<int> action,
                                             std::optional<int> view, int frame, QString& error) {
    if (!sprite.wax) {
        if (action || view) {
            error = QString("an FME sprite has one frame and no %1 to choose")
                        .arg(action ? "actions" : "views");
            return std::nullopt;
        }
        if (frame != 0) {
            error = QString("an FME sprite has one frame: there is no frame %1").arg(frame);
            return std::nullopt;
        }
    }
    // An FME sprite that gets here has no action or view given and frame 0, so the defaults lead
    // to its single frame.
    const SpriteAction* chosenAction = action ? sprite.action(*action) : &sprite.actions.front();
    if (!chosenAction) {
        error = QString("the sprite has no action %1 (its actions: %2)")
                    .arg(*action)
                    .arg(SlotList(sprite.actions));
        return std::nullopt;
    }
    const SpriteView* chosenView = &chosenAction->views.front();
    if (view) {
        const auto found =
            std::find_if(chosenAction->views.begin(), chosenAction->views.end(),
                         [&](const SpriteView& candidate) { return candidate.slot == *view; });
        if (found == chosenAction->views.end()) {
            error = QString("action %1 has no view %2 (its views: %3)")
                        .arg(chosenAction->slot)
                        .arg(*view)
                        .arg(SlotList(chosenAction->views));
            return std::nullopt;
        }
        chosenView = &*found;
    }
    const int count = int(chosenView->frames.size());
    if (frame < 0 || frame >= count) {
        error = QString("view %1 of action %2 has %3 %4: choose a frame from 0 to %5")
                    .arg(chosenView->slot)
                    .arg(chosenAction->slot)
                    .arg(count)
                    .arg(count == 1 ? "frame" : "frames")
                    .arg(count - 1);
        return std::nullopt;
    }
    return chosenView->frames[std::size_t(frame)];
}

bool IsWaxSprite(const QByteArray& bytes) {
    if (bytes.size() < 4)
        return false;
    const quint32 version = Word(bytes, 0);
    return std::find(std::begin(kWaxVersions), std::end(kWaxVersions), version) !=
           std::end(kWaxVersions);
}

bool IsFmeName(const QString& name) {
    return name.endsWith(".FME", Qt::CaseInsensitive);
}

// With no signature to test, the bytes are read as a frame at once; only a range, size or run that
// does not fit refuses them.
std::optional<Sprite> ParseFmeSprite(const QByteArray& bytes, QString& reason) {
    return Reader(bytes, reason).fme();
}

// The version is tested here because wax() does not look at it.
std::optional<Sprite> ParseWaxSprite(const QByteArray& bytes, QString& reason) {
    if (!IsWaxSprite(bytes)) {
        reason = "it is not a WAX sprite (its version is neither 0x00011000 nor 0x00010000)";
        return std::nullopt;
    }
    return Reader(bytes, reason).wax();
}

} // namespace tintory
