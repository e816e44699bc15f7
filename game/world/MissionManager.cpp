/*
 * Carries missions from offer through acceptance and steps to completion or failure, and pays
 * their rewards. Definitions come from the world's MissionTemplates, while progress lives in
 * MissionSave records keyed by mission name. AcceptMission creates the record, UpdateMission moves
 * its step and hands over to CompleteMission past the last target, and that pays through
 * GetReward. Records also hold triggers, keyed numbers such as the time limit and the refresh
 * wait. The current world is looked up on each call, so without one there is no record to find or
 * change.
 */
#include "game/world/MissionManager.h"

#include "engine/base/Log.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/base/Saturate.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/PeopleState.h"
#include "game/items/InventoryMgr.h"
#include "game/world/Mission.h"
#include "game/world/MissionConditionCheck.h"
#include "game/world/MissionSave.h"
#include "game/world/MissionState.h"
#include "game/world/WorldState.h"

namespace tolvarin {

namespace {

// Null covers both a missing world and a world without a mission map, so callers need a single
// test.
engine::OrderedMap<std::string, MissionSave>* Records() {
  WorldState* world = WorldState::TryCurrent();
  return world == nullptr ? nullptr : world->Missions;
}

}  // namespace

const Mission* MissionManager::GetOriMission(const std::string& name) {
  const WorldState* world = WorldState::TryCurrent();
  if (world != nullptr && world->MissionTemplates != nullptr) {
    for (const Mission& m : *world->MissionTemplates) {
      // This points into the world's template list and is not a copy, so it must not be kept once
      // that list changes.
      if (m.Name == name) return &m;
    }
  }
  engine::Log::Debug("not find miss:" + name);
  return nullptr;
}

const Mission* MissionManager::GetOriMission(int id) {
  const WorldState* world = WorldState::TryCurrent();
  if (world == nullptr || world->MissionTemplates == nullptr) return nullptr;
  for (const Mission& m : *world->MissionTemplates) {
    if (m.Id == id) return &m;
  }
  return nullptr;
}

// Returns the live record: writes through the pointer change the mission's progress. Do not use it
// after AcceptMission or FailMission has removed the record.
MissionSave* MissionManager::GetMissonSave(const std::string& name) {
  auto* records = Records();
  return records == nullptr ? nullptr : records->Find(name);
}

bool MissionManager::IsCompleted(const std::string& name) {
  const MissionSave* save = GetMissonSave(name);
  return save != nullptr && save->MissionState == MissionState::COMPLETED;
}

// No condition at all counts as fulfilled. The call in the body needs its namespace, since this
// member hides the free function of the same name.
bool MissionManager::CheckMissionCondition(const MissionCondition* con) {
  // One judge of conditions for the offers, the scene entry and the scripts.
  return con == nullptr || tolvarin::CheckMissionCondition(*con);
}

// A mission without a record only has to meet its conditions. One with a record must also be
// repeatable, be completed or failed, and have no refresh wait left.
bool MissionManager::IsAvailable(const Mission& mission) {
  const MissionSave* save = GetMissonSave(mission.Name);
  if (save != nullptr) {
    if (!mission.CanRepeated()) return false;
    if (save->MissionState != MissionState::COMPLETED &&
        save->MissionState != MissionState::FAILD) {
      return false;
    }
    // A wait of 3 blocks the mission. A record without this key gives 0 from CheckTrigger and does
    // not block.
    if (CheckTrigger(mission.Name, std::string(names::kRefreshTime)) > 0) return false;
  }
  return CheckMissionCondition(&mission.Conditions);
}

// Tests only that the mission exists and may be taken again; the start conditions and the refresh
// wait are judged by IsAvailable.
bool MissionManager::AcceptMission(const std::string& name, bool show) {
  const Mission* mission = GetOriMission(name);
  auto* records = Records();
  if (mission == nullptr || records == nullptr) return false;
  if (records->Contains(name)) {
    if (!mission->CanRepeated()) return false;
    // The old record goes with its step and triggers, so a leftover refresh wait does not carry
    // over into the new run.
    records->Remove(name);
  }
  MissionSave save;
  save.Id = mission->Id;
  save.Name = mission->Name;
  save.Step = 0;
  save.MissionState = MissionState::ACCEPTED;
  save.CompleteTime = 0;
  for (const StringToInt& special : mission->Conditions.NeedSpecials) {
    // The time limit is copied into the record, which gives this run its own value apart from the
    // shared definition.
    if (special.Key == names::kTimeLimit) save.Triggers.push_back(special);
  }
  records->Set(name, std::move(save));
  if (mission->MissionType == MissionType::SPECIAL) {
    // The record is already stored here, so it can be found by name when the world starts the
    // special mission.
    if (WorldState* world = WorldState::TryCurrent()) world->StartSpecialMission(name);
  }
  if (show) MessageHelper::ShowInfo("接受任务:" + name, 1.5f);
  return true;
}

void MissionManager::UpdateMission(const std::string& name, int step) {
  MissionSave* save = GetMissonSave(name);
  if (save == nullptr) return;
  if (save->MissionState == MissionState::COMPLETED) return;
  const Mission* mission = GetOriMission(name);
  if (mission == nullptr) return;
  // A step of -1 means the one after the current. The saturating addition keeps a step at the top
  // of the int range from overflowing.
  const int next = step == -1 ? SaturatingAdd(save->Step, 1) : step;
  const int count = static_cast<int>(mission->Targets.size());
  // With three targets, going on from step 1 gives 2 and shows the update; going on from step 2
  // gives 3, which completes the mission.
  if (next < count) {
    save->Step = next;
    MessageHelper::ShowInfo("任务:" + name + "已更新");
    return;
  }
  save->Step = count > 0 ? count - 1 : 0;
  CompleteMission(name);
}

void MissionManager::CompleteMission(const std::string& name) {
  MissionSave* save = GetMissonSave(name);
  if (save == nullptr) return;
  // A second completion would pay the rewards twice.
  if (save->MissionState == MissionState::COMPLETED) return;
  const Mission* mission = GetOriMission(name);
  if (mission == nullptr) return;
  const int count = static_cast<int>(mission->Targets.size());
  // Set here as well because a mission can be completed directly, without passing through
  // UpdateMission. Without targets the step is 0.
  save->Step = count > 0 ? count - 1 : 0;
  // The state is set first so that a script run by a reward's message cannot complete it again.
  save->MissionState = MissionState::COMPLETED;
  GetReward(mission->Rewards);
  MessageHelper::ShowInfo("完成任务:" + name);
  for (const StringToInt& special : mission->Conditions.NeedSpecials) {
    if (special.Key == names::kRefreshTime) {
      // The wait is stored on the completed record, where IsAvailable reads it before the mission
      // can be taken again.
      SetTrigger(name, std::string(names::kRefreshTime), special.Value);
    }
  }
}

// Failing removes the record instead of marking it, so IsAvailable afterwards treats the mission
// as never taken. Without a record there is no message either.
void MissionManager::FailMission(const std::string& name, bool show) {
  auto* records = Records();
  if (records == nullptr || !records->Remove(name)) return;
  if (show) MessageHelper::ShowInfo("任务:" + name + "已失败！");
}

// Adds to a trigger that is already there instead of replacing it: 5 followed by a value of -2
// leaves 3. A new key starts at the given value.
void MissionManager::SetTrigger(const std::string& mission, const std::string& key, int value) {
  MissionSave* save = GetMissonSave(mission);
  if (save == nullptr) return;
  for (StringToInt& trigger : save->Triggers) {
    if (trigger.Key == key) {
      trigger.Value = SaturatingAdd(trigger.Value, value);
      return;
    }
  }
  StringToInt added;
  added.Key = key;
  added.Value = value;
  save->Triggers.push_back(std::move(added));
}

// Returns -1 without a record and 0 without the key, so a missing key and a stored 0 look the same
// to the caller.
int MissionManager::CheckTrigger(const std::string& mission, const std::string& key) {
  const MissionSave* save = GetMissonSave(mission);
  if (save == nullptr) return -1;
  for (const StringToInt& trigger : save->Triggers) {
    if (trigger.Key == key) return trigger.Value;
  }
  return 0;
}

std::string MissionManager::GetTriggerKey(const std::string& mission, int index) {
  const MissionSave* save = GetMissonSave(mission);
  // A negative index has to be refused before the cast below, which would turn it into a huge
  // position.
  if (save == nullptr || index < 0 || index >= static_cast<int>(save->Triggers.size())) return "";
  return save->Triggers[static_cast<std::size_t>(index)].Key;
}

// Gives direct access to the record's own list, which lasts only as long as the record does.
std::vector<StringToInt>* MissionManager::GetAllTriggers(const std::string& mission) {
  MissionSave* save = GetMissonSave(mission);
  return save == nullptr ? nullptr : &save->Triggers;
}

// Any record rules out an offer, even a completed one. Otherwise the first matching key in the
// list decides, and the result joins the mission name, "-1-" and that key.
std::string MissionManager::SceneOffer(const Mission& mission, const std::string& scene) {
  if (GetMissonSave(mission.Name) != nullptr) return "";
  if (!CheckMissionCondition(&mission.Conditions)) return "";
  const std::string entry(names::kSceneEntry);
  for (const StringToInt& special : mission.Conditions.NeedSpecials) {
    if (special.Key == names::kSceneSwitch) return mission.Name + "-1-" + special.Key;
    // The key must be longer than the prefix, so the bare prefix names no scene, and the rest must
    // equal the scene name exactly.
    if (special.Key.size() > entry.size() && special.Key.compare(0, entry.size(), entry) == 0 &&
        special.Key.substr(entry.size()) == scene) {
      return mission.Name + "-1-" + special.Key;
    }
  }
  return "";
}

std::string MissionManager::StepGoal(const Mission& mission, int step) {
  if (step < 0 || step >= static_cast<int>(mission.Targets.size())) return "";
  return mission.Targets[static_cast<std::size_t>(step)].Description;
}

// Pays in a fixed order, numbers first and named entries after them. The first entry that cannot
// be resolved ends the run with false; what was granted before it stays granted.
bool MissionManager::GetReward(const MissionReward& reward) {
  if (reward.EXP != 0) {
    for (CompanionData* companion : CompanionMgr::GetEquipedCompanion()) {
      // The amount is not divided: with a reward of 100 and three equipped companions, each call
      // passes 100.
      MyHelper::AddExp(static_cast<float>(reward.EXP), companion->Npc, true);
    }
  }
  if (reward.Money != 0) MyHelper::AddMoney(static_cast<float>(reward.Money), true);
  if (reward.Fame != 0) MyHelper::AddFame(reward.Fame, true);
  if (reward.Good != 0) MyHelper::AddGood(reward.Good, true);
  // Logs the reason and returns false, so the checks below can report and leave in one statement.
  const auto fail = [](const std::string& what) {
    engine::Log::Debug("任务奖励：" + what);
    return false;
  };
  for (const StringToInt& item : reward.Items) {
    if (InventoryMgr::GetItem(item.Key) == nullptr) return fail("no item named " + item.Key);
    InventoryMgr::AddItem(item.Key, item.Value, true, "");
  }
  for (const StringToInt& equip : reward.Equipments) {
    // The value is a quality here, and it must lie between 0 and PERFECT before it is cast to the
    // enumeration. Each entry gives one piece.
    if (equip.Value < 0 || equip.Value > static_cast<int>(ObjectQuality::PERFECT)) {
      return fail("no quality " + std::to_string(equip.Value) + " for " + equip.Key);
    }
    auto piece =
        InventoryMgr::GenerateEquip(equip.Key, static_cast<ObjectQuality>(equip.Value), "");
    if (!piece) return fail("no equipment named " + equip.Key);
    InventoryMgr::AddEquip(std::move(*piece), true, -1);
  }
  for (const StringToInt& feeling : reward.Feelings) {
    // The person is looked up first, so an unknown name is logged and never reaches AddFeeling.
    if (NpcMgr::GetRtNpc(feeling.Key) == nullptr) return fail("no person named " + feeling.Key);
    MyHelper::AddFeeling(feeling.Key, feeling.Value, true);
  }
  return true;
}

}  // namespace tolvarin
