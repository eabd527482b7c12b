#pragma once
// An archive rewritten with some entries put in: each put entry replaces the
// entry of its name (without regard to case) in its place, keeping the old
// entry's name, or is appended; entries may be taken out or renamed too. The
// name field of every entry whose name did not change keeps its bytes. The new archive is written
// straight to a file: every entry kept is copied from the old archive in bounded pieces, so what is
// held is the directory and the entries put in, whatever the size of the archive.

#include "document/archive/GobDirectory.h"
#include "document/storage/PreparedFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace tintory {

class GobRewrite {
public:
    // The entries of `source` (null for a new archive, which then holds only
    // the entries put), with `put` put into them in order; `source` must
    // outlive the rewrite.
    GobRewrite(const OpenGobArchive* source, const QList<std::pair<QString, QByteArray>>& put);

    // Puts `bytes` in as the entry `name`, as the constructor does; returns
    // whether it replaced an entry. `bytes` must outlive the rewrite.
    bool put(const QString& name, const QByteArray& bytes);
    // The entry named `name`, compared without regard to case; -1 when none.
    int find(const QString& name) const { return FindGobEntry(entries_, name); }
    const QString& name(int entry) const { return entries_[entry].name; }
    void remove(int entry) { entries_.removeAt(entry); }
    void rename(int entry, const QString& name) { entries_[entry].name = name; }

    // What keeps the new archive from being written (GobLayoutProblem); empty
    // when nothing does.
    QString problem() const;
    // Writes the whole new archive at the position of `descriptor`.
    FileReason writeTo(int descriptor) const;

private:
    struct Entry {
        QString name;
        qint64 length = 0;
        qint64 sourceOffset = -1;  // where a kept entry lies in the source
        const QByteArray* bytes{}; // a put entry's bytes
        QByteArray nameField{};    // a kept entry's name field as read
    };
    QList<std::pair<QString, qint64>> layout() const;

    const OpenGobArchive* source_;
    QList<Entry> entries_;
};

} // namespace tintory
