#pragma once
// The main window's icon: a small grid of palette-like colour cells.

#include <QIcon>

namespace tintory {

QIcon MainIcon();

} // namespace tintory
