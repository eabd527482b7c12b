#pragma once
// The title the calculation and haze dialogs show after each progress report.

#include <string>

namespace tintory {

// "42% complete".
std::string ProgressTitle(int percent);

} // namespace tintory
