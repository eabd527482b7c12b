#pragma once
// Where file names lead, for names whose files may not exist yet: two output
// names can meet through a linked folder or a link that points at a file still
// to be written, and a write to one would then replace the other.

#include <QString>

namespace tintory {

// The place a name leads to: its folder resolved through links, then the name,
// followed through links (dangling ones too) to the name they finally give.
QString WhereNameLeads(const QString& path);

// Whether two plain names lead to one file: the same place, one place where
// its folder does not tell case apart, or, where both exist, the same file on
// disk (hard links included). A name with a colon is taken as it stands
// (NamesMeet, ArchivePaths.h, reads ARCHIVE:NAME).
bool FilesMeet(const QString& first, const QString& second);

} // namespace tintory
