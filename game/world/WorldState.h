#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/base/InstalledPort.h"
#include "game/base/Notification.h"

namespace tolvarin {

struct SceneData;
struct ScheduleData;
struct StringToInt;
struct SceneObjectData;
struct Mission;
struct MissionSave;
struct TimeData;
struct TradeData;

// The places, the clock and the mission progress of the running game, as the game session holds
// them, and what the world asks of the session in return. Installed by the session for its
// lifetime.
class WorldState : public InstalledPort<WorldState> {
 public:
  static constexpr const char* PortName = "the world of the game";

  virtual ~WorldState() = default;

  std::vector<SceneData>* Scenes = nullptr;
  std::string* SceneName = nullptr;
  TimeData* Time = nullptr;
  engine::OrderedMap<std::string, MissionSave>* Missions = nullptr;
  std::vector<TradeData>* Trades = nullptr;
  const std::vector<Mission>* MissionTemplates = nullptr;
  const std::vector<SceneObjectData>* SceneGrids = nullptr;
  // The scripts' persistent counters and story flags (stolen books, eggs, ...).
  std::vector<StringToInt>* SpecialTags = nullptr;
  // Eggs the hen still gives today, rumours still told today, and the redeemed codes.
  int* EggCount = nullptr;
  int* ChuanWenCount = nullptr;
  std::vector<std::string>* DuiHuanMa = nullptr;
  // The daily activities of the schedule catalogue.
  const std::vector<ScheduleData>* Schedules = nullptr;

  // Raised after every advance of the clock and once when a game has started.
  Notification OnTimeChanged;

  // The new-day refresh of everything the world does not hold (rumours, eggs, stamina), and the
  // auto-save when `save` is true and the settings allow it.
  virtual void RefreshOnNewDay(bool save) = 0;
  // The set-up of a special mission just accepted (random receivers, proofs to bring).
  virtual void StartSpecialMission(const std::string& /*name*/) {}
};

}  // namespace tolvarin
