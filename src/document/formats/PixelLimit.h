#pragma once
// The one refusal of a texture or a sprite that would hold more pixels than
// it may, naming the size of the part that goes past the limit.

#include <QString>

namespace tintory {

// Empty while `total` (the pixels so far, `what`'s width x height among them)
// is at most `limit`; else why `what` cannot be read, e.g. "the texture is
// 65535 x 65535 pixels, more than the 16777216 pixels a texture may hold".
// `whole` names the kind: "texture", "sprite".
QString PixelLimitProblem(const QString& what, qint64 width, qint64 height, qint64 total,
                          qint64 limit, const QString& whole);

} // namespace tintory
