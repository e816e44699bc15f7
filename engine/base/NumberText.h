#pragma once

#include <string>
#include <string_view>

// Numbers as the player reads them, the same on every platform (built on std::to_chars).
namespace engine::NumberText {

// The shortest plain decimal that reads back as the same float: 3000, 12.5, 0.11, -5,
// 0.0000001 (never an exponent, never "3000.0"). -0 and non-finite values give "0".
std::string FloatText(float value);
// Exactly `decimals` decimals, rounded from the float's exact binary value (to_chars rounds
// half to even there). A result that is all zeros has no minus sign; non-finite reads as 0.
std::string Fixed(float value, int decimals);
// At most 7 significant digits, no trailing zeros, no exponent: 0.1f + 0.2f -> "0.3".
std::string General(float value);
// At least two digits: 5 -> "05", -5 -> "-05", 123 -> "123".
std::string D2(int value);

// A 32-bit integer parse: surrounding white space allowed, an optional sign, decimal digits
// only, in range. Anything else is false with `out` untouched.
bool ParseInt32(std::string_view text, int& out);

}  // namespace engine::NumberText
