#pragma once
// The name a mistyped word was most likely meant to be, for "did you mean"
// in a usage error.

#include <QString>
#include <QStringList>

namespace tintory::cli {

// The name of `known` nearest to `typed` by edit distance (insertions,
// deletions, substitutions and two letters exchanged each counting one), when
// it is at most 2 and less than the word's length, and no other name is as
// near; empty otherwise.
QString ClosestName(const QString& typed, const QStringList& known);

// " (did you mean 'NAME'?)" for ClosestName, empty when there is none.
QString DidYouMean(const QString& typed, const QStringList& known);

} // namespace tintory::cli
