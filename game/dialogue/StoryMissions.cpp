/*
 * Passes each mission call on to MissionManager with arguments and results unchanged, and keeps
 * nothing in between. A rule added here would miss code that calls MissionManager directly.
 */
#include "game/dialogue/StoryMissions.h"

#include "game/world/MissionManager.h"

namespace tolvarin {

// The story's operations are the mission manager's: one set of rules for every caller.

void StoryMissions::AcceptMission(const std::string& name, bool show) {
  MissionManager::AcceptMission(name, show);
}

void StoryMissions::UpdateMission(const std::string& name, int step) {
  MissionManager::UpdateMission(name, step);
}

void StoryMissions::CompleteMission(const std::string& name) {
  MissionManager::CompleteMission(name);
}

void StoryMissions::SetTrigger(const std::string& mission, const std::string& key, int value) {
  MissionManager::SetTrigger(mission, key, value);
}

int StoryMissions::CheckTrigger(const std::string& mission, const std::string& key) {
  return MissionManager::CheckTrigger(mission, key);
}

// SpecialEvents::CheckSpecial depends on these positions matching the order in which the keys were
// added.
std::string StoryMissions::GetTriggerKey(const std::string& mission, int index) {
  return MissionManager::GetTriggerKey(mission, index);
}

bool StoryMissions::IsCompleted(const std::string& name) {
  return MissionManager::IsCompleted(name);
}

}  // namespace tolvarin
