/*
 * Reads a colour map file and hands out its tail only when the file can be read, has a tail, and
 * RampFault finds nothing wrong with it.
 */
#include "document/formats/HeadlightRampFile.h"

#include "document/formats/DocumentFiles.h"
#include "tools/picture/HeadlightRampEdit.h"

namespace tintory {

HeadlightRampRead ReadHeadlightRampFile(const QString& path) {
    const ColorMapRead read = ReadColorMapFile(path);
    // This error is passed on as it is.
    if (!read.colorMap)
        return {std::nullopt, read.error};
    if (!read.tail)
        return {std::nullopt, path + ": the file holds no headlight ramp (" +
                                  QString::number(kColorMapFileSize) + " bytes needed)"};
    if (const auto fault = RampFault(*read.tail))
        return {std::nullopt, path + ": " + QString::fromStdString(*fault)};
    return {read.tail, ""};
}

} // namespace tintory
