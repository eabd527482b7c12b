#pragma once
// On Windows the editor is a window program, which starts without a console:
// run from a console, it would print --help, --version and a mistyped option
// nowhere. UseParentConsole() attaches to the console of the program that
// started it, if it has one, and points stdout and stderr there; an output
// already sent to a file or a pipe stays where it goes. Elsewhere it does
// nothing: the output already goes where the shell sends it.

namespace tintory {

void UseParentConsole();

} // namespace tintory
