#pragma once
// What a file name with a colon means. "X:NAME" names the entry NAME of the
// archive X only when X is an existing GOB archive (an ordinary file that
// starts with the GOB signature). The colon that counts is the last one, and
// only when what follows it holds no folder separator: an entry name never
// holds a colon or a separator, so "A.GOB:d/TEXT.MSG" is the file TEXT.MSG of
// the folder "A.GOB:d" and every folder's file stays a file. When X does not
// exist and its name ends in ".GOB" (in any case), the text is refused: it
// was meant for an archive that is not there, and writing a loose file named
// like an entry would be a surprise; so is the text when X exists, ends in
// ".GOB" and is no GOB archive (an archive replaced by another file keeps
// its entries' names from becoming loose files). Any other text is a plain
// file name.
//
// Every reader and writer and every window asks this one function.

#include <QString>
#include <optional>

namespace tintory {

struct PathMeaning {
    enum class Kind {
        File,           // a plain file name
        ArchiveEntry,   // `entry` of the existing archive `archive`
        MissingArchive, // `archive` ends in .GOB and does not exist
        NotAnArchive,   // `archive` ends in .GOB, exists, and is no GOB archive
        BadEntryName,   // `archive` exists, `entry` is no name an entry can have
    };
    Kind kind = Kind::File;
    QString archive;
    QString entry;

    // Whether the text names an entry of an archive, there or not.
    bool namesEntry() const {
        return kind == Kind::ArchiveEntry || kind == Kind::MissingArchive ||
               kind == Kind::NotAnArchive;
    }
    // Why the text names nothing that can be read or written, for
    // MissingArchive, NotAnArchive and BadEntryName; empty otherwise.
    QString problem() const;
};

PathMeaning MeaningOfPath(const QString& text);

// "ARCHIVE:NAME" as MeaningOfPath reads it: an entry of an existing archive;
// nothing for any other text.
struct ArchiveEntryPath {
    QString archive;
    QString entry;
};
std::optional<ArchiveEntryPath> SplitArchiveEntryPath(const QString& text);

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

// The name a file is known by without its folder: the entry's name for an
// archive entry, else the file name.
QString NameWithoutFolder(const QString& text);

} // namespace tintory
