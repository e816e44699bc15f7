#include "game/dialogue/StoryMissions.h"

#include <vector>

#include "engine/base/Log.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/base/Pairs.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/PeopleState.h"
#include "game/dialogue/SpecialEvents.h"
#include "game/items/InventoryMgr.h"
#include "game/world/Mission.h"
#include "game/world/MissionSave.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

WorldState* World() {
  WorldState* world = WorldState::TryCurrent();
  if (world == nullptr || world->Missions == nullptr) return nullptr;
  return world;
}

const Mission* Definition(const std::string& name) {
  const WorldState* world = World();
  if (world == nullptr || world->MissionTemplates == nullptr) return nullptr;
  for (const Mission& m : *world->MissionTemplates) {
    if (m.Name == name) return &m;
  }
  engine::Log::Debug("not find miss:" + name);
  return nullptr;
}

MissionSave* Record(const std::string& name) {
  WorldState* world = World();
  return world ? world->Missions->Find(name) : nullptr;
}

void GrantRewards(const MissionReward& reward) {
  if (reward.EXP != 0) {
    for (CompanionData* c : CompanionMgr::GetEquipedCompanion())
      MyHelper::AddExp(static_cast<float>(reward.EXP), c->Npc, true);
  }
  if (reward.Money != 0) MyHelper::AddMoney(static_cast<float>(reward.Money), true);
  MyHelper::AddFame(reward.Fame, true);
  MyHelper::AddGood(reward.Good, true);
  for (const StringToInt& item : reward.Items) {
    if (InventoryMgr::GetItem(item.Key) == nullptr) {
      engine::Log::Debug("任务奖励：no item " + item.Key);
      return;
    }
    InventoryMgr::AddItem(item.Key, item.Value, true);
  }
  for (const StringToInt& equip : reward.Equipments) {
    auto piece =
        InventoryMgr::GenerateEquip(equip.Key, static_cast<ObjectQuality>(equip.Value), "");
    if (!piece) {
      engine::Log::Debug("任务奖励：no equipment " + equip.Key);
      return;
    }
    InventoryMgr::AddEquip(std::move(*piece), true, -1);
  }
  for (const StringToInt& feeling : reward.Feelings)
    MyHelper::AddFeeling(feeling.Key, feeling.Value, true);
}

}  // namespace

void StoryMissions::AcceptMission(const std::string& name, bool show) {
  WorldState* world = World();
  const Mission* mission = Definition(name);
  if (world == nullptr || mission == nullptr) return;
  if (world->Missions->Find(name) != nullptr) {
    if (!mission->CanRepeated()) return;
    world->Missions->Remove(name);
  }
  MissionSave save;
  save.Id = mission->Id;
  save.Name = name;
  save.MissionState = MissionState::ACCEPTED;
  for (const StringToInt& special : mission->Conditions.NeedSpecials) {
    if (special.Key == names::kTimeLimit) save.Triggers.push_back(special);
  }
  world->Missions->Set(name, save);
  if (mission->MissionType == MissionType::SPECIAL) SpecialEvents::StartSpecial(name);
  if (show) MessageHelper::ShowInfo("接受任务:" + name, 1.5f);
}

void StoryMissions::UpdateMission(const std::string& name, int step) {
  MissionSave* save = Record(name);
  const Mission* mission = Definition(name);
  if (save == nullptr || mission == nullptr) return;
  save->Step = step == -1 ? save->Step + 1 : step;
  const int targets = static_cast<int>(mission->Targets.size());
  if (save->Step < targets) {
    MessageHelper::ShowInfo("任务:" + name + "已更新", 1.5f);
    return;
  }
  save->Step = targets > 0 ? targets - 1 : 0;
  CompleteMission(name);
}

void StoryMissions::CompleteMission(const std::string& name) {
  MissionSave* save = Record(name);
  const Mission* mission = Definition(name);
  if (save == nullptr || mission == nullptr) return;
  const int targets = static_cast<int>(mission->Targets.size());
  save->Step = targets > 0 ? targets - 1 : 0;
  const MissionReward reward = mission->Rewards;
  std::vector<StringToInt> refresh;
  for (const StringToInt& special : mission->Conditions.NeedSpecials) {
    if (special.Key == names::kRefreshTime) refresh.push_back(special);
  }
  GrantRewards(reward);
  MessageHelper::ShowInfo("完成任务:" + name, 1.5f);
  for (const StringToInt& r : refresh)
    SetTrigger(name, r.Key, r.Value);
  if (MissionSave* after = Record(name)) after->MissionState = MissionState::COMPLETED;
}

void StoryMissions::SetTrigger(const std::string& mission, const std::string& key, int value) {
  MissionSave* save = Record(mission);
  if (save == nullptr) return;
  for (StringToInt& t : save->Triggers) {
    if (t.Key == key) {
      t.Value += value;
      return;
    }
  }
  save->Triggers.push_back({key, value});
}

int StoryMissions::CheckTrigger(const std::string& mission, const std::string& key) {
  const MissionSave* save = Record(mission);
  if (save == nullptr) return -1;
  for (const StringToInt& t : save->Triggers) {
    if (t.Key == key) return t.Value;
  }
  return 0;
}

std::string StoryMissions::GetTriggerKey(const std::string& mission, int index) {
  const MissionSave* save = Record(mission);
  if (save == nullptr || index < 0 || index >= static_cast<int>(save->Triggers.size())) return "";
  return save->Triggers[static_cast<std::size_t>(index)].Key;
}

bool StoryMissions::IsCompleted(const std::string& name) {
  const MissionSave* save = Record(name);
  return save != nullptr && save->MissionState == MissionState::COMPLETED;
}

}  // namespace tolvarin
