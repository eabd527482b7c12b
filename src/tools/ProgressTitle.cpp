/*
 * Formats a whole percentage as the title text of a progress report.
 */
#include "tools/ProgressTitle.h"

#include "tools/Numbers.h"

namespace tintory {

std::string ProgressTitle(int percent) {
    return ShortestNumberText(double(percent)) + "% complete";
}

} // namespace tintory
