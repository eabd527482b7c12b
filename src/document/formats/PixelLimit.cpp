/*
 * Words the refusal for a texture or sprite part that pushes a pixel count past its limit.
 */
#include "document/formats/PixelLimit.h"

namespace tintory {

QString PixelLimitProblem(const QString& what, qint64 width, qint64 height, qint64 total,
                          qint64 limit, const QString& whole) {
    if (total <= limit)
        return {};
    const QString limitText =
        QString("more than the %1 pixels a %2 may hold").arg(limit).arg(whole);
    // This part alone makes up the whole count, so the message needs no separate total.
    if (total == width * height)
        return QString("%1 is %2 x %3 pixels, %4").arg(what).arg(width).arg(height).arg(limitText);
    return QString("%1 (%2 x %3 pixels) would bring the %4 to %5 pixels, %6")
        .arg(what)
        .arg(width)
        .arg(height)
        .arg(whole)
        .arg(total)
        .arg(limitText);
}

} // namespace tintory
