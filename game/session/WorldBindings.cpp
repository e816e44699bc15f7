#include <cstdint>
#include <optional>
#include <string>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/world/SceneData.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {

void RegisterWorldBindings(engine::LuaState& lua) {
  lua.Table("WorldMgr")
      .Property("Time",
                [] {
                  return engine::LuaRef{"RtData", {"Time"}};
                })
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
      .Function("GetRtScene", [](const std::string& name) -> std::optional<engine::LuaRef> {
        SceneData* scene = WorldMgr::GetRtScene(name);
        if (!scene) return std::nullopt;
        auto index = int64_t(scene - GameMgr::RtData().Scenes.data());
        return engine::LuaRef{"RtData", {"Scenes", index}};
      });
}

}  // namespace tolvarin
