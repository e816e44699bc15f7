/*
 * Describes one daily activity of the catalogue and the kinds it is sorted into. ScheduleMgr
 * filters by Type, checks Limit against the player's level and turns Effect into coloured text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/EnumTable.h"
#include "engine/json/Record.h"
#include "game/base/ObjectQuality.h"
#include "game/base/Pairs.h"

namespace tolvarin {

// ScheduleMgr.h declares this enum ahead with the same underlying int; the two declarations must
// agree or files including both will not compile.
enum class ScheduleType : int {
  Work = 0,
  Study = 1,
  Sport = 2,
  Entertainment = 3,
};

inline constexpr engine::EnumEntry<ScheduleType> kScheduleTypes[] = {
    {ScheduleType::Work, "Work", ""},
    {ScheduleType::Study, "Study", ""},
    {ScheduleType::Sport, "Sport", ""},
    {ScheduleType::Entertainment, "Entertainment", ""},
};
constexpr engine::EnumTable<ScheduleType> EnumTableOf(ScheduleType) {
  return {"ScheduleType", "a schedule type", kScheduleTypes};
}
static_assert(EnumTableOf(ScheduleType{}).Valid());

// A daily activity of the schedule catalogue.
struct ScheduleData {
  std::string Name;
  ObjectQuality Quality = ObjectQuality::NORMAL;
  ScheduleType Type = ScheduleType::Work;
  float Value = 0.0f;
  // Requirements, e.g. ("等级", "10").
  std::vector<StringToString> Limit;
  std::string Description;
  // Attribute name -> change.
  std::vector<StringToInt> Effect;

  static void Describe(engine::RecordBuilder<ScheduleData>& r);
};

}  // namespace tolvarin
