#pragma once
// tintory-cli swap --textures: the pair and every texture and sprite given,
// their indices A and B exchanged, written all or none.

#include "cli/CliCommand.h"

#include <QStringList>

namespace tintory::cli {

// Loads the pair paths[0], paths[1], swaps entries a and b in it and in every
// texture and sprite of `textures` (files, or archives for all of theirs), and
// writes the pair as paths[2], paths[3] and each texture in its place: every
// file and archive is prepared whole first, each archive once with all of
// its changed entries (the pair's too when it goes there), and only then is
// anything put in place. The pair's outputs are checked by CheckPairOutputs.
// Returns the exit status.
int SwapWithTextures(const QString& command, const QStringList& paths, int a, int b,
                     const QStringList& textures, bool force, CliIo& io);

} // namespace tintory::cli
