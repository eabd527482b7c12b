/*
 * Makes the bytes of a BM texture from source pictures, and turns an indexed picture back into
 * such a source. MakeTexture settles transparency first, then lets the format and the candidate
 * entries refuse, and only then maps and writes the frames.
 */
#include "document/formats/TextureMaker.h"

namespace tintory {

namespace {

uint32_t Argb(const RgbColor& color, bool clear) {
    // Red 255, green 128, blue 0 gives 0xFFFF8000, or 0x00FF8000 when clear.
    return (clear ? 0u : 0xFF000000u) | uint32_t(color.red) << 16 | uint32_t(color.green) << 8 |
           uint32_t(color.blue);
}

} // namespace

MadeTexture MakeTexture(const std::vector<SourcePicture>& pictures, const TextureMaking& making,
                        BmWriting writing) {
    MadeTexture made;
    std::vector<QSize> sizes;
    for (const SourcePicture& picture : pictures)
        sizes.emplace_back(picture.width, picture.height);
    // Settled before anything else, because the format check, the candidates and the mapping all
    // depend on it.
    writing.transparent = MakesTransparentTexture(pictures, making.transparency);
    made.problem = BmWritingProblem(sizes, writing);
    if (!made.problem.isEmpty())
        return made;
    if (!AnyCandidate(OpaqueCandidates(making.candidates, writing.transparent))) {
        made.noCandidate = true;
        made.problem = "no entry is left to map pixels to";
        return made;
    }
    std::vector<IndexedPicture> frames;
    for (const SourcePicture& picture : pictures)
        frames.push_back(MakeTextureIndices(picture, making, writing.transparent));
    made.bytes = BmTextureBytes(frames, writing);
    return made;
}

SourcePicture SourceOfIndices(const IndexedPicture& picture, const EntryColors& colors) {
    SourcePicture source{picture.width, picture.height, {}, picture.indices, {}};
    for (int index = 0; index < int(colors.size()); ++index)
        source.table.push_back(Argb(colors[std::size_t(index)], false));
    source.argb.reserve(picture.indices.size());
    // See-through is marked in the pixel's alpha alone; the table above keeps entry 0 opaque.
    for (const uint8_t index : picture.indices)
        source.argb.push_back(Argb(colors[index], picture.zeroIsClear && index == 0));
    return source;
}

} // namespace tintory
