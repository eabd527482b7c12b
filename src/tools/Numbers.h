#pragma once
// The number rules shared by every field and label of the program.

#include <string>
#include <string_view>

namespace tintory {

// Nearest whole number, an exact half going to the even neighbour
// (12.5 -> 12, 13.5 -> 14, -0.5 -> -0). Never half away from zero.
double RoundHalfEven(double value);

// The number at the start of a text, as every text field is read: leading
// blanks skipped, then an optional sign, digits, an optional fraction and an
// optional exponent. A text that does not begin with a number reads as 0.
// "  12abc" -> 12, "1.5e1" -> 15, "-.5" -> -0.5, "abc" -> 0, "" -> 0.
double NumberAtStart(std::string_view text);

// A number as labels and fields write it: whole numbers without a decimal
// point, others in their shortest exact form (63, 63.75, 0.5, -2).
std::string ShortestNumberText(double value);
// The same for a single-precision value: the shortest text that reads back
// as that float (255 / 4.0f -> "63.75", 0.1f -> "0.1").
std::string ShortestNumberText(float value);

// The title the calculation and haze dialogs show after each progress
// report: "42% complete".
std::string ProgressTitle(int percent);

} // namespace tintory
