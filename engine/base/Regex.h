#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::Regex {

// Each shortest run between a "{" and the next "}" (line breaks included), braces excluded, in
// order of appearance: "a{x}b{y\nz}" -> {"x", "y\nz"}. Works on bytes, so UTF-8 passes through.
std::vector<std::string> FindLazyBraces(std::string_view text);

// Every occurrence of `from` replaced by `to`, literally (no pattern). An empty `from` changes
// nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Splits at every match of the ECMAScript `pattern`; empty pieces are kept. An invalid pattern
// gives the whole text as one piece (and a developer-log line).
std::vector<std::string> Split(std::string_view text, const std::string& pattern);

// Whether some part of `text` matches `pattern` (false for an invalid pattern).
bool IsMatch(std::string_view text, const std::string& pattern);

}  // namespace engine::Regex
