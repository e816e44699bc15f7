#include "game/world/WorldMgr.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"
#include "game/base/ContentNames.h"
#include "game/base/ConversationStarter.h"
#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/base/TimeData.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/world/Mission.h"
#include "game/world/MissionConditionCheck.h"
#include "game/world/MissionManager.h"
#include "game/world/MissionSave.h"
#include "game/world/SceneData.h"
#include "game/world/SceneObjectData.h"
#include "game/world/WorldState.h"

namespace tolvarin {

// ---- Scenes ----

namespace {

WorldState& World() {
  return WorldState::Current();
}

}  // namespace

TimeData& WorldMgr::Time() {
  return *World().Time;
}

Notification& WorldMgr::OnTimeChanged() {
  return World().OnTimeChanged;
}

SceneData* WorldMgr::GetRtScene(const std::string& name) {
  for (SceneData& scene : *World().Scenes) {
    if (scene.Name == name) return &scene;
  }
  return nullptr;
}

const SceneObjectData* WorldMgr::GetInSceneObject(const std::string& name) {
  const WorldState* world = WorldState::TryCurrent();
  if (world == nullptr) return nullptr;
  for (const SceneObjectData& obj : *world->SceneGrids) {
    if (obj.Name == name) return &obj;
  }
  return nullptr;
}

SceneData* WorldMgr::CurrentScene() {
  const std::string& name = *World().SceneName;
  if (name.empty()) return nullptr;
  return GetRtScene(name);
}

SceneData* WorldMgr::CurrentSceneParent() {
  SceneData* current = CurrentScene();
  if (current == nullptr) return nullptr;
  SceneData* parent = nullptr;
  for (SceneData& scene : *World().Scenes) {
    for (const SceneGridData& entry : scene.Contents) {
      if (entry.Name == current->Name) parent = &scene;  // the last match wins
    }
  }
  return parent;
}

SceneGridData* WorldMgr::GetRtSceneParent(const SceneGridData& grid) {
  auto& scenes = *World().Scenes;
  for (SceneData& s : scenes) {
    for (const SceneGridData& e : s.Contents) {
      if (e.Name != grid.Name) continue;
      for (SceneData& t : scenes) {
        for (SceneGridData& f : t.Contents) {
          if (f.Name == s.Name) return &f;
        }
      }
    }
  }
  return nullptr;
}

void WorldMgr::SetSceneContent(const std::string& sceneName, const std::string& contentName,
                               bool isShow) {
  for (SceneData& scene : *World().Scenes) {
    if (scene.Name != sceneName) continue;
    for (SceneGridData& entry : scene.Contents) {
      if (entry.Name == contentName) {
        entry.Show = isShow;
        return;
      }
    }
  }
}

void WorldMgr::SwitchScene(const std::string& name, bool useTp, bool useTime) {
  SceneData* scene = GetRtScene(name);
  if (scene == nullptr) {
    engine::Log::Debug("SwitchScene: no running scene named " + name);
    return;
  }
  SwitchScene(scene, useTp, useTime);
}

void WorldMgr::SwitchScene(SceneData* scene, bool useTp, bool useTime) {
  if (scene == nullptr) return;
  if (!scene->Unlocked) {
    MessageHelper::ShowInfo("该场景还未解锁！", 1.5f);
    return;
  }
  // Copied: the walk below may run the auto-save, and nothing may hold into the scene list.
  const std::string name = scene->Name;
  const std::string description = scene->Description;
  *World().SceneName = name;
  if (!description.empty()) MessageHelper::ShowLog(name + ":" + description);
  EventManager::DispachEvent(EventCode::EVENT_SCENE);
  const bool started = CheckMissionOnSwitchScene();
  if (useTime) AddHour(1, !started);
  if (useTp && PeopleState::Current().Player().GetTp() > 0) MyHelper::AddTp(-1, false);
}

void WorldMgr::BackScene() {
  SceneData* current = CurrentScene();
  if (current == nullptr) return;
  // The search goes on after a walk, comparing with the new scene: a parent listed after its
  // child is walked to as well, once per such level.
  std::string currentName = current->Name;
  auto& scenes = *World().Scenes;
  for (SceneData& scene : scenes) {
    for (std::size_t j = 0; j < scene.Contents.size(); ++j) {
      if (scene.Contents[j].Name != currentName) continue;
      SwitchScene(&scene, true, true);
      if (const SceneData* now = CurrentScene()) currentName = now->Name;
    }
  }
}

// ---- Time ----

void WorldMgr::RefreshOnNewDay(bool save) {
  World().RefreshOnNewDay(save);
}

void WorldMgr::AddHour(int hours, bool canDialog) {
  if (hours <= 0) return;
  WorldState& world = World();
  // Ten years at most per call, and never past the last day of the clock.
  constexpr int kMaxHours = 10 * 365 * 24;
  const TimeData& now = Time();
  const int64_t left = (int64_t{TimeData::MaxDay} - now.Day) * 24 + (23 - int64_t{now.Hour});
  const int64_t allowed = std::clamp<int64_t>(left, 0, kMaxHours);
  if (hours > allowed) {
    engine::Log::Debug("AddHour: " + std::to_string(hours) + " hours cut to " +
                       std::to_string(allowed) + " (ten years per call, day " +
                       std::to_string(TimeData::MaxDay) + " at most)");
    hours = static_cast<int>(allowed);
    if (hours == 0) return;
  }

  std::vector<std::string> toFail;
  for (auto& [name, save] : *world.Missions) {
    if (save.MissionState == MissionState::COMPLETED) {
      if (save.CompleteTime <= 98999) save.CompleteTime += hours;
      for (StringToInt& t : save.Triggers) {
        if (t.Key == names::kRefreshTime && t.Value > 0) t.Value = std::max(0, t.Value - hours);
      }
    } else if (save.MissionState == MissionState::ACCEPTED) {
      for (StringToInt& t : save.Triggers) {
        if (t.Key != names::kTimeLimit || t.Value <= 0) continue;
        t.Value -= hours;
        if (t.Value <= 0) {
          t.Value = 0;
          toFail.push_back(name);
        }
      }
    }
  }
  for (const std::string& name : toFail) {
    // Failing removes the progress record, so the mission can be taken again.
    MissionManager::FailMission(name, true);
  }

  // Whole days carry over; every midnight passed gets its own refresh, and the last one alone
  // writes the auto-save.
  TimeData& time = Time();
  const int total = time.Hour + hours;
  time.Hour = total % 24;
  const int days = total / 24;
  for (int d = 0; d < days; ++d) {
    time.Day += 1;
    RefreshOnNewDay(d == days - 1);
  }

  CheckMissionOnTimePass(hours, canDialog);
  world.OnTimeChanged.Raise();
}

void WorldMgr::CheckMissionOnTimePass(int hours, bool canDialog) {
  for (auto& [name, save] : *World().Missions) {
    if (save.MissionState != MissionState::ACCEPTED) continue;
    const std::string key = "等待时间" + std::to_string(save.Step);
    for (StringToInt& t : save.Triggers) {
      if (t.Key != key || t.Value <= 0) continue;
      t.Value -= hours;
      if (t.Value > 0) continue;
      if (!canDialog) {
        t.Value = 1;  // held, so the next hour that allows a conversation starts it
        continue;
      }
      // At most one conversation per advance; the timers after it wait for the next one. A
      // conversation the dialogue manager cannot start keeps the timer held.
      t.Value = 0;
      const bool hasStarter = ConversationStarter::HasCurrent();
      if (!Converse(name + std::to_string(save.Step) + "-等待时间") && hasStarter) {
        t.Value = 1;
        continue;
      }
      return;
    }
  }
}

bool WorldMgr::CheckMissionOnSwitchScene() {
  const SceneData* current = CurrentScene();
  if (current == nullptr) return false;
  const std::string sceneName = current->Name;
  WorldState& world = World();
  // Copied: a conversation may change the definitions' container through a script.
  const std::vector<Mission> missions = *world.MissionTemplates;
  for (const Mission& mission : missions) {
    const MissionSave* save = world.Missions->Find(mission.Name);
    if (save == nullptr) {
      if (StartOfferOnSceneEntry(mission, sceneName)) return true;
      continue;
    }
    if (save->MissionState != MissionState::ACCEPTED) continue;
    const std::string step = std::to_string(save->Step);
    for (const MissionTalk& talk : mission.Talks) {
      if (talk.Step != save->Step) continue;
      // A conversation that cannot start leaves the trigger for the next visit.
      if (talk.Name == names::kSceneSwitch) {
        if (Converse(mission.Name + step + "-切换场景")) return true;
      } else if (talk.Name == names::kSceneEntry && talk.Str == sceneName) {
        if (Converse(mission.Name + step + "-场景" + talk.Str)) return true;
      }
      break;  // only the first talk of the step decides
    }
  }
  return false;
}

bool WorldMgr::StartOfferOnSceneEntry(const Mission& mission, const std::string& sceneName) {
  const std::string offer = MissionManager::SceneOffer(mission, sceneName);
  return !offer.empty() && Converse(offer);
}

bool WorldMgr::Converse(const std::string& name) {
  ConversationStarter* starter = ConversationStarter::TryCurrent();
  if (starter == nullptr) {
    engine::Log::Debug("no dialogue manager to start the conversation " + name);
    return false;
  }
  return starter->StartConversation(name);
}

}  // namespace tolvarin
