#include "engine/base/Regex.h"

// libstdc++'s regex compiler trips a false maybe-uninitialized warning when optimised with
// sanitizers on; the warning fires where templates are instantiated, so it is off for this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <regex>

#include "engine/base/Log.h"

namespace engine::Regex {

// Scanned by hand: the equivalent lazy pattern recurses per character in std::regex and can
// overflow the stack on long texts.
std::vector<std::string> FindLazyBraces(std::string_view text) {
  std::vector<std::string> runs;
  size_t pos = 0;
  while (true) {
    const size_t open = text.find('{', pos);
    if (open == std::string_view::npos) break;
    const size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    runs.emplace_back(text.substr(open + 1, close - open - 1));
    pos = close + 1;
  }
  return runs;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (true) {
    const size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::vector<std::string> Split(std::string_view text, const std::string& pattern) {
  std::vector<std::string> pieces;
  try {
    const std::regex re(pattern, std::regex::ECMAScript);
    const std::string subject(text);
    size_t last = 0;
    for (auto it = std::sregex_iterator(subject.begin(), subject.end(), re);
         it != std::sregex_iterator(); ++it) {
      const size_t at = static_cast<size_t>(it->position(0));
      const size_t length = static_cast<size_t>(it->length(0));
      // An empty match at the very start or end would only add empty pieces that mean nothing.
      if (length == 0 && (at == 0 || at == subject.size())) continue;
      pieces.push_back(subject.substr(last, at - last));
      last = at + length;
    }
    pieces.push_back(subject.substr(last));
  } catch (const std::regex_error& e) {
    Log::Debug("Regex::Split: bad pattern \"" + pattern + "\": " + e.what());
    pieces.assign(1, std::string(text));
  }
  return pieces;
}

bool IsMatch(std::string_view text, const std::string& pattern) {
  try {
    const std::regex re(pattern, std::regex::ECMAScript);
    const std::string subject(text);
    return std::regex_search(subject, re);
  } catch (const std::regex_error& e) {
    Log::Debug("Regex::IsMatch: bad pattern \"" + pattern + "\": " + e.what());
    return false;
  }
}

}  // namespace engine::Regex
