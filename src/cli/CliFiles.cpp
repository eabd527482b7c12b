#include "cli/CliFiles.h"

#include "document/formats/DocumentFiles.h"

namespace tintory::cli {

int FileFailure(const QString& command, const QString& message, CliIo& io) {
    io.err << "tintory-cli " << command << ": " << message << "\n";
    io.err.flush();
    return kExitFileError;
}

std::optional<Palette> ReadPaletteInput(const QString& command, const QString& path, CliIo& io) {
    PaletteRead read = ReadPaletteFile(path);
    if (!read.palette)
        FileFailure(command, read.error, io);
    return read.palette;
}

std::optional<ColorMap> ReadColorMapInput(const QString& command, const QString& path, CliIo& io) {
    ColorMapRead read = ReadColorMapFile(path);
    if (!read.colorMap)
        FileFailure(command, read.error, io);
    return read.colorMap;
}

int TransformPaletteFile(const QString& command, const QString& input, const QString& output,
                         const std::function<void(Palette&)>& change, CliIo& io) {
    std::optional<Palette> palette = ReadPaletteInput(command, input, io);
    if (!palette)
        return kExitFileError;
    change(*palette);
    if (FileError error = WritePaletteFile(output, *palette))
        return FileFailure(command, *error, io);
    return kExitOk;
}

int TransformColorMapFile(const QString& command, const QString& palettePath,
                          const QString& colorMapPath, const QString& output,
                          const std::function<int(const Palette&, ColorMap&)>& change, CliIo& io) {
    std::optional<Palette> palette = ReadPaletteInput(command, palettePath, io);
    if (!palette)
        return kExitFileError;
    ColorMapRead colorMap{ColorMap{}, std::nullopt, QString()};
    if (!colorMapPath.isEmpty()) {
        colorMap = ReadColorMapFile(colorMapPath);
        if (!colorMap.colorMap)
            return FileFailure(command, colorMap.error, io);
    }
    if (const int status = change(*palette, *colorMap.colorMap); status != kExitOk)
        return status;
    if (FileError error = WriteColorMapFile(output, *colorMap.colorMap, colorMap.tail))
        return FileFailure(command, *error, io);
    return kExitOk;
}

} // namespace tintory::cli
