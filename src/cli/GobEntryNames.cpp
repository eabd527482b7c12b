/*
 * Makes entry names fit to print and judges whether a name can serve as a plain file name. Both
 * functions take the same Unicode category as control characters: one writes them as escapes, the
 * other refuses a name that holds one.
 */
#include "cli/GobCommands.h"

#include <algorithm>

namespace tintory::cli {

namespace {

bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

} // namespace

QString ShownEntryName(const QString& name) {
    QString shown;
    for (const QChar c : name) {
        // A name holding U+001B shows it as the four characters \x1b, so printing the name cannot
        // steer the terminal.
        if (IsControl(c))
            shown += QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else
            shown += c;
    }
    return shown;
}

QString FileNameProblem(const QString& name) {
    if (name.isEmpty())
        return "it has no name";
    if (std::any_of(name.begin(), name.end(), IsControl))
        return "its name holds a control character";
    if (name.contains('/') || name.contains('\\'))
        return "its name holds a folder separator";
    if (name.contains(':'))
        return "its name holds a colon, as a drive letter does";
    if (name == "." || name == "..")
        return "its name is that of a folder";
    // Empty means that the name passed every check above.
    return {};
}

} // namespace tintory::cli
