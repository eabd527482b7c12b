#pragma once
// The light preview's drawing work, done away from the window on plain values:
// the picture's indices (its own, or its colours mapped to the palette), the
// picture at one light and zoom, and the strip's tiles at every light. The
// window hands a request to a worker thread and shows the result; a request
// made for an older state of the document is cancelled and its result dropped.

#include "tools/ColorTables.h"
#include "tools/color/IndexOrder.h"
#include "tools/picture/PictureMapping.h"
#include "tools/picture/PictureScale.h"
#include "tools/picture/PreviewPicture.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tintory {

// What is known of the picture's indices from earlier work, carried from one
// rendering to the next so that only what changed is done again. A large
// picture is held once: once a colour picture's colours are found, `source`
// keeps only its size, its pixels' colours being those of `colors`.
struct PictureMappingState {
    std::shared_ptr<const PreviewPicture> source;
    std::shared_ptr<const PictureColors> colors;   // a colour picture's, once found
    std::shared_ptr<const ColorAnswers> answers;   // a colour picture's, for answers.colors
    std::shared_ptr<const IndexedPicture> indices; // what is drawn, once known
};

struct PreviewRequest {
    PictureMappingState known;
    Palette palette{};
    ColorMap colorMap{};
    int light = 0;
    int zoom = 1;
    int stripBox = 64; // the longest side of a strip tile
    // Where the stored indices of the picture go before it is drawn: for a
    // texture or sprite of the document's archive, the swaps waiting to be
    // saved into it, so that the preview shows what Save will write.
    IndexOrder artOrder{};
};

struct PreviewResult {
    PictureMappingState known; // with the indices drawn
    QImage picture;            // the picture at the light and zoom; null without memory
    std::vector<QImage> strip; // one tile per light
};

// Reports the share done, 0..100, and whether the work is still wanted.
struct PreviewProgress {
    std::function<void(int percent)> report = [](int) {};
    std::function<bool()> wanted = [] { return true; };
};

// The indices of `known.source` under `palette`, found again only where they
// depend on the palette and it differs from the one they were mapped with;
// then only the colours whose answers may have changed are searched again.
// Returns nullopt when the work stopped being wanted.
std::optional<PictureMappingState> MapPreviewPicture(PictureMappingState known,
                                                     const Palette& palette,
                                                     const PreviewProgress& progress = {});

// The whole rendering of `request`; nullopt when it stopped being wanted.
std::optional<PreviewResult> RenderPreview(const PreviewRequest& request,
                                           const PreviewProgress& progress = {});

} // namespace tintory
