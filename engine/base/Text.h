#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text measured in code points (a Chinese character counts as one). A byte that does not
// start a valid sequence counts as one code point of its own, so broken text never loops or
// splits mid-character further.
namespace engine::Text {

size_t Length(std::string_view s);
// Up to `count` code points from code point `start`; out-of-range parts are clamped.
std::string Substring(std::string_view s, size_t start, size_t count = SIZE_MAX);
// Consecutive pieces of `size` code points (the last may be shorter); none for empty text.
std::vector<std::string> Pages(std::string_view s, size_t size);
// The code points, decoded (an invalid byte gives U+FFFD).
std::vector<char32_t> CodePoints(std::string_view s);
std::string FromCodePoint(char32_t cp);

std::string ToLowerAscii(std::string_view s);
bool Contains(std::string_view s, std::string_view part);
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
// Without surrounding white space: ASCII white space, no-break space and the ideographic space.
std::string Trim(std::string_view s);

}  // namespace engine::Text
