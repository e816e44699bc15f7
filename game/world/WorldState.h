#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/base/InstalledPort.h"

namespace tolvarin {

struct SceneData;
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

  // The auto-save the clock asks for when the settings allow it.
  virtual void AutoSave() {}
  // Whether the settings want auto-saves.
  virtual bool IsAutoSave() const { return false; }
};

}  // namespace tolvarin
