#pragma once

#include <string>
#include <vector>

namespace tolvarin {

struct Mission;
struct MissionCondition;
struct MissionReward;
struct MissionSave;
struct StringToInt;

// Accepts, advances, completes and fails the player's missions, judges start conditions and
// keeps each mission's named counters. It has no state of its own: the definitions and the
// records are the running world's (WorldState), so every operation is static and scripts reach
// it without an instance.
class MissionManager {
 public:
  // A new record at step 0 with the definition's time limit; a repeatable mission already on
  // record starts over (its record goes to the end of the list), any other is left alone.
  // Returns whether a record was made.
  static bool AcceptMission(const std::string& name, bool show);
  // step -1 is the next step; going past the last target completes the mission.
  static void UpdateMission(const std::string& name, int step);
  // Grants the rewards once: a record already completed is left as it is.
  static void CompleteMission(const std::string& name);
  static void FailMission(const std::string& name, bool show);

  // The first trigger of that key grows by value, or a new one is appended; nothing without a
  // record.
  static void SetTrigger(const std::string& mission, const std::string& key, int value);
  // -1 without a record, 0 without that trigger.
  static int CheckTrigger(const std::string& mission, const std::string& key);
  static std::string GetTriggerKey(const std::string& mission, int index);
  static std::vector<StringToInt>* GetAllTriggers(const std::string& mission);

  static bool IsCompleted(const std::string& name);
  static MissionSave* GetMissonSave(const std::string& name);
  // The first definition of that name (logging "not find miss:" when there is none) or id.
  static const Mission* GetOriMission(const std::string& name);
  static const Mission* GetOriMission(int id);

  static bool CheckMissionCondition(const MissionCondition* con);
  static bool CheckStepTalk(const MissionCondition* /*con*/) { return true; }
  // Whether a mission not on record, or a repeatable one done and refreshed, may be offered now.
  static bool IsAvailable(const Mission& mission);

  // The conversation a mission never taken starts on entering `scene` ("-1-切换场景" or
  // "-1-场景" + scene), or "" when its conditions do not hold or name no such entry.
  static std::string SceneOffer(const Mission& mission, const std::string& scene);

  // The step's goal with nothing expanded; "" when the step has no target.
  static std::string StepGoal(const Mission& mission, int step);

  // Grants a reward with its messages; a grant that cannot be made (an unknown item, piece or
  // person) stops the rest and is logged for developers. Returns false then.
  static bool GetReward(const MissionReward& reward);
};

}  // namespace tolvarin
