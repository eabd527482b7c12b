/*
 * Rounds numbers and converts them to and from the text of fields and labels. Reading takes two
 * steps: the longest prefix shaped like a number is measured first, then only that part is given
 * to std::from_chars. Writing goes through one template, so a float is formatted as a float and
 * not as a double.
 */
#include "tools/Numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tintory {

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; the program never does.
    return std::nearbyint(value);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the longest prefix of text that has the shape of a decimal number.
size_t NumberPrefixLength(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        size_t fraction = 0;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // A point needs a digit on at least one side: "5." and ".5" are taken whole, a lone "." is
        // not a number.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        size_t exponent = 0;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
            ++exponent;
        }
        // An exponent without digits is left out of the prefix, so "2e" and "2e+" both read as 2.
        if (exponent > 0)
            i = j;
    }
    return i;
}

template <typename T> std::string ToShortestText(T value) {
    if (value == 0)
        return "0"; // also for -0: a field never shows "-0"
    // The shortest form of a double takes at most 24 characters, so the buffer is large enough and
    // the result needs no error check.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

double NumberAtStart(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    text.remove_prefix(start);
    size_t length = NumberPrefixLength(text);
    // Words such as "inf" and "nan", which from_chars would accept, have no number prefix and also
    // end here as 0.
    if (length == 0)
        return 0.0;
    std::string_view number = text.substr(0, length);
    bool negative = false;
    // from_chars does not accept a leading plus, so either sign is removed here and a minus is
    // applied at the end: "-.5" is parsed as ".5" and returned as -0.5.
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0.0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves `value` unchanged on this error, so it is set here: "1e999" gives
    // infinity, "1e-999" gives 0.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity (outside every allowed range), too small as 0.
        bool tiny = number.find("e-") != std::string_view::npos ||
                    number.find("E-") != std::string_view::npos;
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

std::string ShortestNumberText(double value) {
    return ToShortestText(value);
}
std::string ShortestNumberText(float value) {
    return ToShortestText(value);
}

// The cast picks the double overload; a plain int would be ambiguous between double and float.
std::string ProgressTitle(int percent) {
    return ShortestNumberText(double(percent)) + "% complete";
}

} // namespace tintory
