#pragma once
// The pixels of a QImage as the drawing operations of the tools take them.

#include "tools/PixelBuffer.h"

#include <QImage>

namespace tintory::cli {

// The rows from `top` of `image` (Format_RGB32), `height` high, as a picture of
// their own that the drawing operations draw into.
PixelBuffer PictureRows(QImage& image, int top, int height);

} // namespace tintory::cli
