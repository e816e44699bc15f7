/*
 * Registers the main scene with the app, fills its root with the managers when the scene is built,
 * and passes later load requests to that same app. RegisterGameScenes must run first, because
 * RequestSceneLoad refuses everything until it has stored the app.
 */
#include "game/core/MainScene.h"

#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "game/characters/NpcMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/MessageHelper.h"
#include "game/skills/SkillManager.h"
#include "game/ui/UIMgr.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {
namespace {

// Not owned: the app must outlive every call to RequestSceneLoad.
engine::App* registeredApp = nullptr;

}  // namespace

void RegisterGameScenes(engine::App& app) {
  registeredApp = &app;
  app.RegisterScene(std::string(kMainScene), [](engine::Node& root) { BuildMainScene(root); });
}

void BuildMainScene(engine::Node& root) {
  // The message helper first: it resets its queues when created, and the game manager's
  // loading already reports through it.
  root.Add<MessageHelper>().SetName("MessageHelper");
  root.Add<GameMgr>().SetName("GameMgr");
  root.Add<WorldMgr>().SetName("WorldMgr");
  root.Add<NpcMgr>().SetName("NpcMgr");
  root.Add<SkillManager>().SetName("SkillManager");
  root.Add<UIMgr>().SetName("UIMgr");
}

bool RequestSceneLoad(std::string_view name) {
  if (registeredApp == nullptr) {
    engine::Log::Debug("scene load of " + std::string(name) + " refused: no app registered");
    return false;
  }
  // A refusal by the app is logged and returned as false, just like a missing app, so callers
  // can't tell the two apart.
  if (auto status = registeredApp->LoadScene(name); !status) {
    engine::Log::Debug("scene load of " + std::string(name) + " refused: " + status.Error());
    return false;
  }
  return true;
}

}  // namespace tolvarin
