#pragma once
// The headlight ramp of a colour map file, read to be copied into another
// colour map: by the editor's ramp editor and by tintory-cli tail --from.

#include "document/model/GlobalModule.h"

#include <QString>
#include <optional>

namespace tintory {

struct HeadlightRampRead {
    std::optional<ColorMapTail> ramp;
    QString error; // names the file; set when ramp is empty
};
// The tail of the colour map file at `path` when it is a ramp the game can use
// (RampFault, the rule the ramp editor and a text of values keep). A file
// that cannot be read, holds no tail or a ramp above 31 or falling gives the
// reason instead.
HeadlightRampRead ReadHeadlightRampFile(const QString& path);

} // namespace tintory
