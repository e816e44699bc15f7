#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tolvarin {

class ContentSet;
struct InternalData;

// One fight the shipped content starts, with the party it meets: the level the mission asks
// for (0, a new character, when no mission names it), the companions whose invitation comes from a
// mission that asks for less.
struct BalanceCase {
  std::string Story;  // the story battle's name
  std::string Mission;
  std::vector<std::string> Enemies;
  float Factor = 1.0f;
  int Level = 0;
  std::vector<std::string> Companions;
  // Where the content starts it (a conversation name); empty when nothing does.
  std::string StartedBy;
  // A story battle (no escape, its conversation after it) or an ordinary fight.
  bool IsStory = true;
  // A fight begun from the interaction window against Enemies[0]: each fight draws the side as the
  // window does (copies of the person, a leader's followers).
  bool IsGroup = false;
};

struct BalanceResult {
  BalanceCase Case;
  int Fights = 0;
  int Wins = 0;
  double MeanTurns = 0;
  double MeanEnemies = 0;  // the mean size of the opposing side
  double WinRate() const { return Fights > 0 ? static_cast<double>(Wins) / Fights : 0.0; }
};

// The story battles the content's conversations start (StoryBattle("…") in its Lua files and
// flowcharts), the rest of the story table, and the neighbour who comes to fight at night (the
// mission 邻居的噪音), each with its mission's level and the companions invitable by then.
std::vector<BalanceCase> ShippedBattleCases(const ContentSet& content,
                                            const std::filesystem::path& folder);

// The enemy people the missions name (in a target's text or as the person a step is told to), each
// fought as the interaction window fights them, at the level the mission can first be played; a
// companion counts when `inviteLevel` (companion -> the level of their invitation) is lower. A
// person the mission's own story battle fights is met there and not again.
std::vector<BalanceCase> MissionEnemyCases(const InternalData& data,
                                           const std::map<std::string, int>& inviteLevel);

// Fights every case `fights` times in automatic mode, rules only, each from a fresh party
// built from the content's templates; seeded, so a run repeats exactly.
std::vector<BalanceResult> RunBattleBalance(const ContentSet& content,
                                            const std::vector<BalanceCase>& cases, int fights,
                                            unsigned seed = 1);

// The table printed by tolvarin-check --battles.
std::string BalanceTable(const std::vector<BalanceResult>& results);

}  // namespace tolvarin
