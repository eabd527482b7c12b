#include "windows/parts/MainIcon.h"

#include <QPainter>
#include <QPixmap>

namespace tintory {

QIcon MainIcon() {
    // Four ramps of four shades, light at the top, as a palette shows them.
    static const QColor ramps[4] = {QColor(200, 40, 40), QColor(40, 170, 60), QColor(50, 80, 210),
                                    QColor(220, 190, 60)};
    QPixmap picture(32, 32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row)
            painter.fillRect(column * 8 + 1, row * 8 + 1, 6, 6,
                             ramps[column].darker(100 + 45 * row));
    }
    return QIcon(picture);
}

} // namespace tintory
