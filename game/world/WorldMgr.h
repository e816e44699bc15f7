#pragma once

#include <string>
#include <vector>

#include "game/base/Notification.h"
#include "game/base/Singleton.h"

namespace tolvarin {

struct Mission;
struct SceneObjectData;

struct TimeData;
struct SceneData;
struct SceneGridData;

// The world: which scene the player is in, walking between scenes, and the game clock with its
// daily refresh. Everything lives in the running state the session hands over (WorldState), so
// the operations are static and work for scripts and the game manager without an instance; the
// current scene is the running scene named by SceneName.
class WorldMgr : public Singleton<WorldMgr> {
 public:
  // The game clock, RtData().Time, changed in place.
  static TimeData& Time();
  // Raised after every advance of the clock and once when a game has started.
  static Notification& OnTimeChanged();

  // The scene the player is in, or null before the first scene was entered.
  static SceneData* CurrentScene();
  // The last scene whose contents list the current scene, or null.
  static SceneData* CurrentSceneParent();

  static SceneData* GetRtScene(const std::string& name);
  // The entry that stands for grid's own scene inside that scene's parent, or null.
  static SceneGridData* GetRtSceneParent(const SceneGridData& grid);
  // The first scene object of the content with that name; null (no game, or no such object).
  static const SceneObjectData* GetInSceneObject(const std::string& name);
  static void SetSceneContent(const std::string& sceneName, const std::string& contentName,
                              bool isShow);

  // A name with no running scene does nothing. A locked scene is refused with a message.
  static void SwitchScene(const std::string& name, bool useTp, bool useTime);
  static void SwitchScene(SceneData* scene, bool useTp, bool useTime);
  // Walks up to the parent of the current scene (once per parent listed after its child).
  static void BackScene();

  // Advances the clock by whole hours: mission countdowns, the day roll-over with its refresh
  // (once per midnight passed), the wait timers, then OnTimeChanged. Hours <= 0 do nothing.
  static void AddHour(int hours, bool canDialog = true);
  // The new-day refresh: rumours, eggs, stamina, and the auto-save when save is true.
  static void RefreshOnNewDay(bool save);

  // Starts the conversation through the installed ConversationStarter, or logs it while there is
  // none; whether a conversation was started.
  static bool Converse(const std::string& name);

  // Starts the first mission conversation the scene entry calls for, in the order of the
  // definitions: the offer of a mission never taken whose conditions hold ("-1-切换场景",
  // "-1-场景" + scene), or the step of an accepted mission waiting for this scene. A
  // conversation that cannot start is passed over; whether one started.
  static bool CheckMissionOnSwitchScene();

 private:
  static bool StartOfferOnSceneEntry(const Mission& mission, const std::string& sceneName);
  static void CheckMissionOnTimePass(int hours, bool canDialog);
};

}  // namespace tolvarin
