#pragma once
// Ending the program at once: no question, nothing saved, and no window's
// closing steps run. The caller returns straight after asking; the program
// ends when control is back in the event loop (or immediately when no event
// loop runs yet).
//
// Tests replace the end with a handler (SetProgramEndHandler) that records the
// request instead; an empty handler brings back the real end.
// tests/windows/support/ScriptedToolkit.h wraps this for Qt Test programs.

#include <functional>

namespace tintory {

void EndProgram();

using ProgramEndHandler = std::function<void()>;
void SetProgramEndHandler(ProgramEndHandler handler);

} // namespace tintory
