/*
 * Fills the script table WorldMgr, through which scripts read and change the time and the scenes.
 * Scene and object lookups return paths into RtData or InData, keyed by name where the list may
 * change, and an empty optional when nothing is found. The other calls forward their arguments to
 * the C++ WorldMgr.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/base/TimeData.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/world/SceneData.h"
#include "game/world/SceneObjectData.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {
namespace {

// Scenes are reached by name, so a reference follows its scene however the list changes.
std::optional<engine::LuaRef> SceneRef(const SceneData* scene) {
  if (!scene) return std::nullopt;
  // The scene must be an element of RtData().Scenes, since the position comes from pointer
  // subtraction; it travels in the key beside the name.
  auto index = std::size_t(scene - GameMgr::RtData().Scenes.data());
  return engine::LuaRef{"RtData", {"Scenes", engine::LuaKey{"Name", scene->Name, index}}};
}

}  // namespace

void RegisterWorldBindings(engine::LuaState& lua) {
  lua.Table("WorldMgr")
      .Property(
          "Time",
          [] {
            // Reading gives a path to the running time rather than a copy, while assigning goes
            // through the setter below, which overwrites the whole TimeData.
            return engine::LuaRef{"RtData", {"Time"}};
          },
          [](const TimeData& time) { WorldMgr::Time() = time; })
      .Function("CurrentScene", [] { return SceneRef(WorldMgr::CurrentScene()); })
      .Function("CurrentSceneParent", [] { return SceneRef(WorldMgr::CurrentSceneParent()); })
      .Function("GetRtSceneParent",
                [](const SceneGridData& grid) -> std::optional<engine::LuaRef> {
                  // The lookup returns only the entry, not the scene that owns it, so the loops
                  // below search for the owner to build the path.
                  SceneGridData* entry = WorldMgr::GetRtSceneParent(grid);
                  if (!entry) return std::nullopt;
                  for (const SceneData& scene : GameMgr::RtData().Scenes) {
                    for (std::size_t i = 0; i < scene.Contents.size(); ++i) {
                      // Compares addresses, not contents, so another entry with equal values is
                      // not taken for this one. Both loops must therefore go by reference; a
                      // copied scene would never match.
                      if (&scene.Contents[i] != entry) continue;
                      // The scene is keyed by name but the entry by position: the third content of
                      // a scene gives "Contents", 2. Reordering the contents would make a kept
                      // path point at another entry.
                      return engine::LuaRef{
                          "RtData",
                          {"Scenes", engine::LuaKey{"Name", scene.Name}, "Contents", int64_t(i)}};
                    }
                  }
                  // An entry that lies in no running scene's Contents is reported like one not
                  // found.
                  return std::nullopt;
                })
      .Function("GetInSceneObject",
                [](const std::string& name) -> std::optional<engine::LuaRef> {
                  const SceneObjectData* object = WorldMgr::GetInSceneObject(name);
                  if (!object) return std::nullopt;
                  // Objects come from the content list InData().SceneGrids, not from the running
                  // scenes, and the pointer must lie in that vector.
                  auto index = std::size_t(object - GameMgr::InData().SceneGrids.data());
                  return engine::LuaRef{
                      "InData", {"SceneGrids", engine::LuaKey{"Name", object->Name, index}}};
                })
      .Function("CheckMissionOnSwitchScene", [] { return WorldMgr::CheckMissionOnSwitchScene(); })
      .Function("AddHour", [](int hours) { WorldMgr::AddHour(hours); })
      .Function("AddHour", [](int hours, bool canDialog) { WorldMgr::AddHour(hours, canDialog); })
      .Function("RefreshOnNewDay", [](bool save) { WorldMgr::RefreshOnNewDay(save); })
      .Function("SwitchScene", [](const std::string& name, bool useTp,
                                  bool useTime) { WorldMgr::SwitchScene(name, useTp, useTime); })
      .Function("BackScene", [] { WorldMgr::BackScene(); })
      .Function("SetSceneContent",
                [](const std::string& scene, const std::string& content, bool isShow) {
                  WorldMgr::SetSceneContent(scene, content, isShow);
                })
      .Function("GetRtScene",
                [](const std::string& name) { return SceneRef(WorldMgr::GetRtScene(name)); });
}

}  // namespace tolvarin
