/*
 * Draws a picture through a palette and colour map, once at the requested light and zoom and once
 * small for every light. RenderPreview first has MapPreviewPicture supply palette indices, reusing
 * what the request already knows, then applies any reordering and draws. The updated knowledge
 * goes back in the result, for the next request to start from. Both functions ask between steps
 * whether the work is still wanted and give up with nullopt if not.
 */
#include "windows/parts/PreviewRendering.h"

#include "document/formats/TexturePicture.h"
#include "tools/picture/LightPicture.h"
#include "tools/picture/PixelBuffer.h"

namespace tintory {

namespace {

constexpr int kCheckSide = 8; // the squares drawn under see-through pixels

// `indices` with every index i made order.to[i], as a swap saved into the
// picture's archive stores them.
IndexedPicture Reordered(IndexedPicture indices, const IndexOrder& order) {
    // The picture came by value, so the shared indices it was copied from stay as they were.
    for (uint8_t& index : indices.indices)
        index = order.to[index];
    return indices;
}

} // namespace

std::optional<PictureMappingState> MapPreviewPicture(PictureMappingState known,
                                                     const Palette& palette,
                                                     const PreviewProgress& progress) {
    const auto* colorPicture = std::get_if<ColorPicture>(known.source.get());
    if (!colorPicture) {
        // Stored indices do not depend on the palette, so they are copied once and kept through
        // every palette change.
        if (!known.indices)
            known.indices =
                std::make_shared<const IndexedPicture>(std::get<IndexedPicture>(*known.source));
        return known;
    }
    const EntryColors entries = WidenedEntryColors(palette);
    if (known.indices && known.answers && known.answers->colors == entries)
        return known;
    // Copied out now, because replacing known.source below may free the picture that colorPicture
    // points into.
    const int width = colorPicture->width, height = colorPicture->height;
    if (!known.colors) {
        known.colors = std::make_shared<const PictureColors>(FindPictureColors(*colorPicture));
        // The colours found say every pixel's colour: the picture's own are let go.
        known.source = std::make_shared<const PreviewPicture>(ColorPicture{width, height, {}, {}});
        progress.report(30);
        if (!progress.wanted())
            return std::nullopt;
    }
    // The earlier answers, null the first time, are passed along so that the search can reuse
    // them.
    known.answers = std::make_shared<const ColorAnswers>(
        NearestOfColors(*known.colors, entries, known.answers.get()));
    known.indices = std::make_shared<const IndexedPicture>(
        IndicesOfColors(*known.colors, *known.answers, width, height));
    progress.report(60);
    return known;
}

std::optional<PreviewResult> RenderPreview(const PreviewRequest& request,
                                           const PreviewProgress& progress) {
    if (!progress.wanted())
        return std::nullopt;
    std::optional<PictureMappingState> known =
        MapPreviewPicture(request.known, request.palette, progress);
    if (!known || !progress.wanted())
        return std::nullopt;
    const bool reordered = request.artOrder != IndexOrder();
    const IndexedPicture shownIndices =
        reordered ? Reordered(*known->indices, request.artOrder) : IndexedPicture();
    const IndexedPicture& indices = reordered ? shownIndices : *known->indices;

    // Carries the indices before reordering; with the reordered ones, the next rendering would
    // apply artOrder a second time.
    PreviewResult result{*known, {}, {}};
    const WholeScale scale{request.zoom, 1};
    result.picture = QImage(ScaledLength(indices.width, scale), ScaledLength(indices.height, scale),
                            QImage::Format_RGB32);
    if (!result.picture.isNull()) {
        DrawPictureAtLight(PixelsOf(result.picture), indices, request.palette, request.colorMap,
                           request.light, scale);
        // Drawn on the picture already scaled, so the squares keep their side at every zoom.
        ShowClearAsChecks(PixelsOf(result.picture), kCheckSide);
    }
    progress.report(80);

    // The tiles take their scale from the strip's box alone, so the zoom does not affect them.
    const WholeScale tileScale = FitWholeScale(indices.width, indices.height, request.stripBox);
    const QSize tileSize(ScaledLength(indices.width, tileScale),
                         ScaledLength(indices.height, tileScale));
    for (int light = 0; light < kLightCount; ++light) {
        if (!progress.wanted())
            return std::nullopt;
        QImage tile(tileSize, QImage::Format_RGB32);
        DrawPictureAtLight(PixelsOf(tile), indices, request.palette, request.colorMap, light,
                           tileScale);
        ShowClearAsChecks(PixelsOf(tile), kCheckSide);
        result.strip.push_back(tile);
    }
    progress.report(100);
    return result;
}

} // namespace tintory
