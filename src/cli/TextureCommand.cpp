// tintory-cli texture: picks the subcommand.

#include "cli/Commands.h"
#include "cli/Subcommands.h"
#include "cli/TextureCommands.h"

namespace tintory::cli {

// Routes the arguments that follow "texture" to make or export through a table of name, summary
// and function; RunSubcommand does the choosing, and its result is returned as the exit status.
int RunTexture(const QStringList& arguments, CliIo& io) {
    const CommandGroup group{
        "texture",
        "BM textures, the game's walls, floors and signs, made from pictures and exported as "
        "pictures.",
        {
            {"make", "Make a BM texture of pictures, each pixel the nearest palette entry",
             RunTextureMake},
            {"export", "Write a frame of a BM texture as an indexed PNG of the palette",
             RunTextureExport},
        }};
    return RunSubcommand(group, arguments, io);
}

} // namespace tintory::cli
