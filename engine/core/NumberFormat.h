#pragma once
// The two number patterns the game writes, with '.' as the decimal separator.
//
// Rounding works on the exact decimal value of the double, halves going away from zero.
// So 0.125 (exactly a half) gives .13, while 1.005, whose double is 1.00499999999999989...,
// gives 1: a literal that looks like a tie is decided by the value actually stored.
#include <string>
#include <string_view>

namespace engine {

// "#.##": at most two decimals; trailing fraction zeros, a bare point and a lone 0 before
// the point are dropped (0.5 -> ".5", 2.50 -> "2.5", 3.0 -> "3"). A value that rounds to
// zero, negative or not, gives the empty text. Not-a-number gives "NaN", infinities
// "Infinity" and "-Infinity".
std::string FormatUpToTwoDecimals(double value);

// "00": rounded to a whole number with at least two digits (5 -> "05", 123 -> "123",
// -5 -> "-05"). A negative value that rounds to zero gives "00".
std::string FormatAtLeastTwoDigits(double value);

// Either pattern by its text, "#.##" or "00". Any other pattern is logged as an error and
// the value is written with "#.##".
std::string FormatPattern(double value, std::string_view pattern);

}  // namespace engine
