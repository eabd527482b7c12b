#pragma once
// tintory-cli texture: BM textures made from pictures and exported as pictures.

#include "cli/CliCommand.h"

namespace tintory::cli {

int RunTextureMake(const QStringList& arguments, CliIo& io);
int RunTextureExport(const QStringList& arguments, CliIo& io);

} // namespace tintory::cli
