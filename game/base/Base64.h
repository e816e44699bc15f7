#pragma once

#include <string>
#include <string_view>

namespace tolvarin {

// Standard Base64 (RFC 4648 alphabet, "=" padding) of a byte string.
std::string Base64Encode(std::string_view bytes);
// Decodes standard Base64; white space between groups is ignored. False, with `out` untouched,
// on a character outside the alphabet, a wrong length, misplaced padding or padding bits that
// are not zero (only the canonical form of each byte string is accepted).
bool Base64Decode(std::string_view text, std::string& out);

}  // namespace tolvarin
