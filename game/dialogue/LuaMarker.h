#pragma once

#include <optional>
#include <string>

namespace tolvarin {

// The piece of a dialogue script a marker selects: the text between the marker's first and
// second occurrence, or to the end when it occurs once. The marker is plain text, never a
// pattern. Nothing when it does not occur. The piece keeps its line numbers (the lines before
// it become empty lines), so an error names the line of the file. An empty marker selects
// the whole text.
std::optional<std::string> SelectMarkedPiece(const std::string& text, const std::string& marker);

}  // namespace tolvarin
