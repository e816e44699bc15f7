#pragma once

#include <string>
#include <vector>

namespace tolvarin {

struct XuanShangData;

// The bounties of the running game moving on: a record's progress at the time of the world
// clock, with the line the player sees when one completes, and the events of play that count
// for particular bounties. Needs the world of a game session (WorldState).
class XuanShangProgress {
 public:
  // XuanShangData::UpdateResult at the current time; "完成委托:" and the name when it completed.
  // Whether it completed now.
  static bool UpdateResult(XuanShangData& bounty, int index, int value);
  static bool UpdateResult(XuanShangData& bounty, const std::string& name, int value);
  // XuanShangData::CheckState at the current time, with the same line.
  static bool CheckState(XuanShangData& bounty);

  // Experience a person gained (whole points): the training bounty "习武之人" whose first target
  // is that person counts it.
  static void ExpGained(std::vector<XuanShangData>& board, const std::string& person, int points);
  // The game manager's tick, once a second of play: the bounty "游历世界" counts it.
  static void Tick(std::vector<XuanShangData>& board);
};

}  // namespace tolvarin
