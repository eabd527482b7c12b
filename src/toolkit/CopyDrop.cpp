/*
 * Answers a drag or drop event with Copy, or ignores it when its source offers none.
 */
#include "toolkit/CopyDrop.h"

#include <QDropEvent>

namespace tintory {

bool AcceptAsCopy(QDropEvent& event) {
    if (!(event.possibleActions() & Qt::CopyAction)) {
        event.ignore();
        return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

} // namespace tintory
