#pragma once

#include <string>
#include <vector>

#include "game/base/Singleton.h"

namespace tolvarin {

struct ScheduleData;
enum class ScheduleType : int;

// The schedule catalogue: which daily activities the player's level allows, and how their
// effects read. No state of its own: the activities are the content's (WorldState::Schedules),
// the level the player's.
class ScheduleMgr : public Singleton<ScheduleMgr> {
 public:
  // The first activity of that name, or null.
  static const ScheduleData* GetSchedule(const std::string& name);
  // In data order: those of `type` (every type when `all`) that are available.
  static std::vector<const ScheduleData*> GetAvailableSchedules(ScheduleType type, bool all);
  static bool IsScheduleAvailable(const ScheduleData& data);

  // The same on a list and a level of the caller's.
  static std::vector<const ScheduleData*> GetAvailableSchedules(
      const std::vector<ScheduleData>& schedules, int level, ScheduleType type, bool all);
  // Only "等级" is a requirement: its value, read as a number, must not exceed the level. A
  // value that is not a number hides the activity (logged).
  static bool IsScheduleAvailable(const ScheduleData& data, int level);
  // Each effect as "<color=green>体质</color>+3 " (red, without the plus, when negative).
  static std::string EffectText(const ScheduleData& data);
};

}  // namespace tolvarin
