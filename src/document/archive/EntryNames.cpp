/*
 * Judges whether a name can stand in an archive's directory, and prepares names and messages for
 * printing. EntryNameProblem returns the first objection it meets, so the order of its checks
 * decides which reason the user sees, and an empty string means there is none. UnstorableEntry
 * turns that reason into a full refusal.
 */
#include "document/archive/EntryNames.h"

#include <algorithm>

namespace tintory {

namespace {

bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

} // namespace

QString EntryNameProblem(const QString& name) {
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
    // Converting to Latin-1 and back changes a name with other characters, which would then be
    // stored as a different name.
    if (QString::fromLatin1(name.toLatin1()) != name)
        return "its name holds characters an entry name cannot";
    // The Latin-1 check came first, so one character is one byte here and 12 of them leave room
    // for the NUL.
    if (name.size() > kLongestGobName)
        return QString("its name is longer than the %1 characters an entry name can hold")
            .arg(kLongestGobName);
    return {};
}

QString UnstorableEntry(const QString& name) {
    const QString problem = EntryNameProblem(name);
    if (problem.isEmpty())
        return {};
    return QString("the entry \"%1\" cannot be stored: %2").arg(ShownEntryName(name), problem);
}

namespace {

// The text with each control character but those in `kept` written as \xNN.
QString Escaped(const QString& text, QChar kept) {
    QString shown;
    for (const QChar c : text) {
        // Two hexadecimal digits, padded with a zero: a tab (9) becomes \x09.
        if (IsControl(c) && c != kept)
            shown += QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace

QString ShownEntryName(const QString& name) {
    return Escaped(name, QChar());
}

QString ShownText(const QString& text) {
    return Escaped(text, '\n');
}

} // namespace tintory
