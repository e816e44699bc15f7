/*
 * Decides whether a mission may start, judged against the running game's people and world state.
 * The check is a chain of refusals: the first condition that fails returns false, and true is
 * reached only at the end. For keyed conditions, NumberAfter takes a mission id out of the key and
 * RecordById finds the saved record for it.
 */
#include "game/world/MissionConditionCheck.h"

#include <string>

#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/world/Mission.h"
#include "game/world/MissionSave.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

const MissionSave* RecordById(const WorldState& world, int id) {
  for (const auto& [name, save] : *world.Missions) {
    if (save.Id == id) return &save;
  }
  // Records made before the id was kept: found through the definition's name.
  if (world.MissionTemplates != nullptr) {
    for (const Mission& m : *world.MissionTemplates) {
      // A definition without a saved record gives null, which the callers count as a failed
      // condition.
      if (m.Id == id) return world.Missions->Find(m.Name);
    }
  }
  return nullptr;
}

// The number after `prefix` in `key`; false when the key does not carry one.
bool NumberAfter(const std::string& key, const std::string& prefix, int& out) {
  const std::size_t at = key.find(prefix);
  if (at == std::string::npos) return false;
  // The prefix is cut out and the text on both sides is joined, so "任务完成时间12" leaves "12".
  const std::string rest = key.substr(0, at) + key.substr(at + prefix.size());
  try {
    std::size_t used = 0;
    out = std::stoi(rest, &used);
    // std::stoi stops at the first character that is not part of the number: "12a" uses two of
    // three characters and is refused. Empty or too large numbers throw and end in the handler
    // below.
    return used == rest.size();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool CheckMissionCondition(const MissionCondition& con) {
  const PeopleState* people = PeopleState::TryCurrent();
  const WorldState* world = WorldState::TryCurrent();
  if (people == nullptr || world == nullptr || world->Missions == nullptr ||
      people->Party == nullptr || people->Party->empty()) {
    return false;
  }
  if (people->Player().GetLevel() < con.NeedLevel) return false;
  for (const std::string& name : con.NeedMissions) {
    const MissionSave* save = world->Missions->Find(name);
    if (save == nullptr || save->MissionState != MissionState::COMPLETED) return false;
  }
  for (const StringToInt& special : con.NeedSpecials) {
    int id = 0;
    if (special.Key.find("任务完成时间") != std::string::npos) {
      if (!NumberAfter(special.Key, "任务完成时间", id)) return false;
      const MissionSave* save = RecordById(*world, id);
      if (save == nullptr || save->CompleteTime < special.Value) return false;
    }
  }
  for (const StringToInt& special : con.NeedSpecials) {
    int id = 0;
    if (special.Key.find("任务完成阶段") != std::string::npos) {
      if (!NumberAfter(special.Key, "任务完成阶段", id)) return false;
      const MissionSave* save = RecordById(*world, id);
      if (save == nullptr) return false;
      // A completed mission passes at any step, because completion leaves Step at the last
      // target's index: with three targets it stays at 2, even if 3 is asked for.
      if (save->Step < special.Value && save->MissionState != MissionState::COMPLETED) return false;
    }
  }
  return true;
}

}  // namespace tolvarin
