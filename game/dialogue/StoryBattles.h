#pragma once

#include <string>
#include <vector>

namespace tolvarin {

// The enemies of a story battle, in order, and their strength factor.
struct StoryBattle {
  std::vector<std::string> Enemies;
  float Factor = 1.0f;
};

// The story table; a story not in it has no enemies and factor 1.
StoryBattle StoryBattleOf(const std::string& story);

}  // namespace tolvarin
