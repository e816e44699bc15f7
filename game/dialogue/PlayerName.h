#pragma once

#include <string>

namespace tolvarin {

// The rules of a typed player name.
struct PlayerName {
  static constexpr int MaxCharacters = 7;
  static constexpr const char* EmptyText = "请输入名字！";
  static constexpr const char* TooLongText = "名字不能超过7个字！";

  // Control characters, line breaks and the markup characters < > { } removed, then trimmed,
  // so a name cannot inject markup into messages or flowchart text.
  static std::string Clean(const std::string& typed);
  // The refusal for a cleaned name, "" when it is a good name. Counted by character.
  static std::string Check(const std::string& cleaned);
  static int CountCharacters(const std::string& text);
};

}  // namespace tolvarin
