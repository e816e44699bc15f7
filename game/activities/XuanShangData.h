#pragma once

#include <string>
#include <vector>

#include "engine/json/EnumTable.h"
#include "engine/json/Record.h"
#include "game/base/ObjectBase.h"
#include "game/base/Pairs.h"
#include "game/base/TimeData.h"
#include "game/battle/BattleRewardData.h"
#include "game/world/MissionState.h"

namespace tolvarin {

enum class XuanShangType : int {
  Battle = 0,
  Require = 1,
  Adventure = 2,
  Other = 3,
};

inline constexpr engine::EnumEntry<XuanShangType> kXuanShangTypes[] = {
    {XuanShangType::Battle, "Battle", "战斗"},
    {XuanShangType::Require, "Require", "委托"},
    {XuanShangType::Adventure, "Adventure", "历练"},
    {XuanShangType::Other, "Other", "特殊"},
};
constexpr engine::EnumTable<XuanShangType> EnumTableOf(XuanShangType) {
  return {"XuanShangType", "a bounty type", kXuanShangTypes};
}
static_assert(EnumTableOf(XuanShangType{}).Valid());

// One bounty of the board. Name and Quality come from its template; Id stays 0.
struct XuanShangData : ObjectBase {
  XuanShangType Type = XuanShangType::Battle;
  // Targets: what and how much.
  std::vector<StringToInt> Data;
  // What is still missing, entry by entry; counts down from a copy of Data.
  std::vector<StringToInt> Result;
  BattleRewardData Reward;
  // Time limit in game hours.
  int Time = 0;
  // Deadline, set on acceptance.
  TimeData EndTime;
  MissionState State = MissionState::UNACCEPTED;

  // "战斗", "委托", "历练", "特殊"; "其他" for any other value.
  std::string GetTypeStr() const;

  // Progress while accepted: the entry shrinks by value (not below 0), then CheckState(now).
  // An index outside Result changes nothing. Whether the bounty completed now; telling the
  // player is the caller's (XuanShangProgress does both against the world clock).
  bool UpdateResult(int index, int value, TimeData now);
  // The first entry with that key still above 0 (so a second target of the same name is worked
  // off after the first); CheckState(now) runs even when none matches.
  bool UpdateResult(const std::string& name, int value, TimeData now);
  // Completes the bounty when every target above 0 has nothing left before the deadline has
  // passed (EndTime < now; the deadline hour counts as passed). Whether it completed now (a
  // completed bounty never completes again).
  bool CheckState(TimeData now);

  static void Describe(engine::RecordBuilder<XuanShangData>& r);
};

}  // namespace tolvarin
