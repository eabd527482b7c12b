#pragma once
// Files dropped onto the editor's windows are read, never taken away: a drag is
// answered with the Copy action whatever the source proposes, so that a file
// manager offering a move does not delete the file after the drop.

class QDropEvent;

namespace tintory {

// Accepts a drag enter, drag move or drop event with the Copy action; a
// source that cannot copy is refused. True when the event was accepted.
bool AcceptAsCopy(QDropEvent& event);

} // namespace tintory
