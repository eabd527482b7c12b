#pragma once
// Where file names lead, for names whose files may not exist yet: two output
// names can meet through a linked folder or a link that points at a file still
// to be written, and a write to one would then replace the other.

#include <QString>

namespace tintory {

// The place a name leads to: its folder resolved through links, then the name,
// followed through links (dangling ones too) to the name they finally give.
QString WhereNameLeads(const QString& path);

// Whether two names lead to one file: the same place, or, where both exist,
// the same file on disk (hard links included). Two entries "ARCHIVE:NAME" (as
// MeaningOfPath reads them, of archives still to be made too) of
// archives that are one file meet when their names are the same without regard
// to case; an entry and its archive's own name meet too (writing the one
// replaces the other).
bool NamesMeet(const QString& first, const QString& second);

// Whether two names are entries of one and the same archive (which must then
// be written in one rewrite), an archive still to be made included.
bool InOneArchive(const QString& first, const QString& second);

} // namespace tintory
