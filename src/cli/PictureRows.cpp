/*
 * Gives the drawing operations a view of some rows of a QImage, sharing its memory.
 */
#include "cli/PictureRows.h"

namespace tintory::cli {

PixelBuffer PictureRows(QImage& image, int top, int height) {
    // The stride counts pixels of four bytes: a line of 2560 bytes gives 640.
    const int stride = int(image.bytesPerLine() / 4);
    return {reinterpret_cast<uint32_t*>(image.bits()) + std::ptrdiff_t(top) * stride, image.width(),
            height, stride};
}

} // namespace tintory::cli
