#pragma once

#include <string>

namespace tolvarin {

// The mission operations the dialogue scripts call (accept, advance, complete, counters), on the
// running game's mission records. They follow the mission rules: a repeatable mission taken
// again starts afresh, "完成时限" becomes a trigger, a special mission is set up, advancing past
// the last target completes, completing grants the rewards and starts "刷新时间".
struct StoryMissions {
  static void AcceptMission(const std::string& name, bool show);
  // step −1: the next step.
  static void UpdateMission(const std::string& name, int step);
  static void CompleteMission(const std::string& name);
  // Adds value to the trigger (created when missing); nothing without a record.
  static void SetTrigger(const std::string& mission, const std::string& key, int value);
  // −1 without a record; 0 when the record has no such trigger.
  static int CheckTrigger(const std::string& mission, const std::string& key);
  // The key at that position of the record's triggers, or "".
  static std::string GetTriggerKey(const std::string& mission, int index);
  static bool IsCompleted(const std::string& name);
};

}  // namespace tolvarin
