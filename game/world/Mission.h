#pragma once

#include <string>
#include <vector>

#include "engine/json/EnumTable.h"
#include "engine/json/Record.h"
#include "game/base/Pairs.h"

namespace tolvarin {

enum class MissionType : int {
  MAIN = 0,
  SIDE = 1,
  DAILY = 2,
  SPECIAL = 3,
};

inline constexpr engine::EnumEntry<MissionType> kMissionTypes[] = {
    {MissionType::MAIN, "MAIN", "主线任务"},
    {MissionType::SIDE, "SIDE", "支线任务"},
    {MissionType::DAILY, "DAILY", "日常任务"},
    {MissionType::SPECIAL, "SPECIAL", "特殊任务"},
};
constexpr engine::EnumTable<MissionType> EnumTableOf(MissionType) {
  return {"MissionType", "a mission type", kMissionTypes};
}
static_assert(EnumTableOf(MissionType{}).Valid());

// Start conditions of a mission. An empty condition always holds.
struct MissionCondition {
  int NeedLevel = 0;
  std::vector<std::string> NeedMissions;
  // Keyed conditions and settings ("任务完成时间<id>", "完成时限", "场景<name>", ...).
  std::vector<StringToInt> NeedSpecials;
  // Carried from the data; not evaluated.
  std::vector<StringToInt> NeedFeelings;
  std::vector<StringToInt> NeedItems;
  std::vector<StringToInt> NeedEquips;

  static void Describe(engine::RecordBuilder<MissionCondition>& r);
};

// An entry point of a mission: a talk option (Name = character) or a scene-entry trigger
// (Name "切换场景" / "场景" with the scene in Str). Step -1 offers a mission not yet taken.
struct MissionTalk {
  int Step = 0;
  std::string Name;
  std::string Str;
  static void Describe(engine::RecordBuilder<MissionTalk>& r);
};

// The goal of one step.
struct MissionTarget {
  std::string Description;
  std::string Tip;
  static void Describe(engine::RecordBuilder<MissionTarget>& r);
};

struct MissionReward {
  std::vector<StringToInt> Items;
  std::vector<StringToInt> Equipments;
  std::vector<StringToInt> Feelings;
  std::vector<StringToInt> Specials;
  int EXP = 0;
  int Money = 0;
  int GodMoney = 0;
  int Fame = 0;
  int Good = 0;
  static void Describe(engine::RecordBuilder<MissionReward>& r);
};

// A mission definition from the content; one target per step.
struct Mission {
  int Id = 0;
  std::string Name;
  std::string Description;
  ::tolvarin::MissionType MissionType = ::tolvarin::MissionType::MAIN;
  MissionCondition Conditions;
  std::vector<MissionTalk> Talks;
  std::vector<MissionTarget> Targets;
  MissionReward Rewards;

  // Daily and special missions can be taken again.
  bool CanRepeated() const;
  // Display name and colour name of the type; "" for a value outside the enumeration.
  std::string GetMissionType() const;
  std::string GetMissionColor() const;

  static void Describe(engine::RecordBuilder<Mission>& r);
};

}  // namespace tolvarin
