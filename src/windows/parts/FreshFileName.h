#pragma once
// A name to propose for a new file: one that no file or folder has yet, so
// that accepting the proposal never writes over anything.

#include <QString>

namespace tintory {

// `folder`/`stem`.`extension` (joined by JoinPath) when nothing there has
// that name, not even a link to nothing, else the
// first of `stem`-2.`extension`, `stem`-3.`extension`, ... that is free.
QString FreshFileName(const QString& folder, const QString& stem, const QString& extension);

} // namespace tintory
