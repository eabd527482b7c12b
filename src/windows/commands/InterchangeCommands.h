#pragma once
// The File menu's entries for files of other programs, after "&Revert to saved
// version":
//
//   "&Import palette..."  a JASC-PAL, GIMP, Adobe colour table, PNG or game
//                         palette, told apart by the file's content, replaces
//                         the document's palette (undoable, "Import
//                         palette"); the names and the colour map stay, and
//                         nothing is written until Save
//   "E&xport palette..."  the palette written in one of those formats, chosen
//                         by the file's extension, else by the filter chosen;
//                         palette bytes above 63 are written as 255 and a
//                         message under "Export palette" says how many; a
//                         text palette over a game palette file is asked
//                         about first (Yes/No under "Export palette"), and
//                         No writes nothing
//   "Export &picture..."  the PNG picture of the palette and colour map that
//                         tintory-cli render makes
//
// Failures are shown under "Error" with the file and the reason.

#include "document/model/GlobalModule.h"

namespace tintory {

class EditorContext;

void AddInterchangeCommands(EditorContext& editor);

} // namespace tintory
