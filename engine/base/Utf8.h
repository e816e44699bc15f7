#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Length in bytes of the valid UTF-8 sequence that starts at s[i], or 0 when none starts there
// (a bad lead byte, a truncated sequence, an overlong form, a surrogate, or above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);

// Decodes the code point at s[pos] and advances pos past it. A byte that starts no valid
// sequence yields U+FFFD and advances by one, so broken text always makes progress.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos);

bool IsValidUtf8(std::string_view text);

}  // namespace engine
