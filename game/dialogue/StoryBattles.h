#pragma once

#include <string>
#include <vector>

namespace tolvarin {

// The enemies of a story battle, in order, and their strength factor.
struct StoryBattle {
  std::vector<std::string> Enemies;
  float Factor = 1.0f;
  // The mission whose talk starts it, when one does (the balance report fights it at that
  // mission's level).
  std::string Mission;
  // Without a mission: the player level it is meant for.
  int Level = 0;
};

// The story table; a story not in it has no enemies and factor 1.
StoryBattle StoryBattleOf(const std::string& story);

// The stories of the table, in its order.
std::vector<std::string> StoryBattleNames();

// Fights the story battle of that name (BattleStory set, a STORY battle against the table's
// enemies); the engine starts story + "成功" or + "失败" when it is quit. Without a battle
// engine the story goes on as won.
void StartStoryBattle(const std::string& story);

}  // namespace tolvarin
