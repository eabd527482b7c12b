#pragma once
// The pieces the colour captions of the windows are made of: the line break
// that a label shows as a new line, a stored channel on the palette file's
// scale, and the line of the three channels.

#include <string>

namespace tintory {

// The line break of the captions: a carriage return (character 13).
constexpr char kCaptionBreak = '\r';

// A stored channel divided by 4 in single precision, in its shortest form:
// 252, 255 and 2 give 63, 63.75 and 0.5.
std::string QuarterChannelText(int channel);

// "R:" red, separator, "G:" green, separator, "B:" blue.
std::string ChannelsCaption(const std::string& red, const std::string& green,
                            const std::string& blue, const std::string& separator);

} // namespace tintory
