/*
 * Picks the one known word within two edits of what was typed and phrases it as a hint for an
 * error message. DidYouMean wraps ClosestName, which scores each candidate with EditDistance and
 * remembers whether the best score is shared. Nothing is kept between calls, and an empty string
 * means there is no hint.
 */
#include "cli/ClosestName.h"

#include <algorithm>
#include <vector>

namespace tintory::cli {

namespace {

constexpr int kFarthest = 2;

// The optimal string alignment distance, case aside.
int EditDistance(const QString& a, const QString& b) {
    const QString x = a.toLower();
    const QString y = b.toLower();
    const int n = int(x.size());
    const int m = int(y.size());
    std::vector<std::vector<int>> d(size_t(n) + 1, std::vector<int>(size_t(m) + 1));
    for (int i = 0; i <= n; ++i)
        d[size_t(i)][0] = i;
    for (int j = 0; j <= m; ++j)
        d[0][size_t(j)] = j;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) {
            const int cost = x[i - 1] == y[j - 1] ? 0 : 1;
            int best = std::min({d[size_t(i) - 1][size_t(j)] + 1, d[size_t(i)][size_t(j) - 1] + 1,
                                 d[size_t(i) - 1][size_t(j) - 1] + cost});
            // Neighbouring letters exchanged count once: "tnoe" against "tone" takes d[1][1] + 1 =
            // 1 here, where two substitutions would give 2.
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                best = std::min(best, d[size_t(i) - 2][size_t(j) - 2] + 1);
            d[size_t(i)][size_t(j)] = best;
        }
    return d[size_t(n)][size_t(m)];
}

} // namespace

QString ClosestName(const QString& typed, const QStringList& known) {
    QString closest;
    // Starting one past the limit means a name three edits away can only set `tied`, which the
    // next nearer name clears.
    int nearest = kFarthest + 1;
    bool tied = false;
    for (const QString& name : known) {
        const int distance = EditDistance(typed, name);
        if (distance < nearest) {
            nearest = distance;
            closest = name;
            tied = false;
        } else if (distance == nearest) {
            tied = true;
        }
    }
    // The last test drops hints that share too little with a short word: "ab" gets none at
    // distance 2. A name listed twice in `known` ties with itself.
    if (closest.isEmpty() || tied || nearest >= typed.size())
        return {};
    return closest;
}

QString DidYouMean(const QString& typed, const QStringList& known) {
    const QString closest = ClosestName(typed, known);
    return closest.isEmpty() ? QString() : QString(" (did you mean '%1'?)").arg(closest);
}

} // namespace tintory::cli
