#pragma once
// The names of GOB archive entries. An archive is outside input, and an entry
// name becomes a file name when it is extracted, so the archive writer stores
// only plain names: none that names a folder, reaches into another one, holds
// a drive letter's colon or a control character, or does not fit the 13-byte
// field.

#include <QString>

namespace tintory {

// The longest entry name: 12 characters and the NUL in the 13-byte field.
constexpr int kLongestGobName = 12;

// Why `name` cannot be an entry name of its own (empty, "." or "..", a folder
// separator, a colon, a control character, a character outside Latin-1, more
// than 12 characters); empty when it is a plain name that fits.
QString EntryNameProblem(const QString& name);

// EntryNameProblem as the refusal of a write: "the entry "NAME" cannot be
// stored: ..."; empty when `name` can be stored.
QString UnstorableEntry(const QString& name);

// An entry name as printed: each control character written as \xNN, so that
// a name cannot move the cursor or change the terminal it is shown on.
QString ShownEntryName(const QString& name);
// A message as printed: the same escaping for every name in it, its line
// breaks kept. Every line the programs print on a terminal goes through it.
QString ShownText(const QString& text);

} // namespace tintory
