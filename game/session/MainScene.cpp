#include "game/session/MainScene.h"

#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleData.h"
#include "game/characters/NpcMgr.h"
#include "game/dialogue/DialogMgr.h"
#include "game/session/GameMgr.h"
#include "game/session/GameSession.h"
#include "game/session/SceneInterface.h"
#include "game/session/ScriptBindings.h"
#include "game/skills/SkillManager.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {
namespace {

engine::App* registeredApp = nullptr;

}  // namespace

void RegisterMainScene(engine::App& app, SceneInterface* ui) {
  registeredApp = &app;
  app.RegisterScene(std::string(kMainScene),
                    [ui](engine::Node& root) { BuildMainScene(root, ui); });
}

void BuildMainScene(engine::Node& root, SceneInterface* ui) {
  // The session first: every manager reaches the records through it. The message helper next:
  // it resets its queues when created, and the game manager's loading already reports through
  // it. The interface's managers before the game manager, so the loading overlay has a canvas
  // from the first frame.
  root.Add<GameSession>();
  root.Add<MessageHelper>().SetName("MessageHelper");
  if (ui) ui->AddManagers(root);
  root.Add<GameMgr>().SetName("GameMgr");
  root.Add<WorldMgr>().SetName("WorldMgr");
  root.Add<NpcMgr>().SetName("NpcMgr");
  root.Add<SkillManager>().SetName("SkillManager");
  // After the managers its rules call; before the screens, which follow its events.
  root.Add<BattleData>();
  // Dialogue scripts run on the manager's own state, with every binding a test script has.
  auto& dialog = root.Add<DialogMgr>();
  dialog.SetName("DialogMgr");
  RegisterSessionBindings(dialog.Lua());
  if (ui) ui->AddBindings(dialog.Lua());
  if (ui) ui->AddScreens(root);
}

bool RequestSceneLoad(std::string_view name) {
  if (registeredApp == nullptr) {
    engine::Log::Debug("scene load of " + std::string(name) + " refused: no app registered");
    return false;
  }
  if (auto status = registeredApp->LoadScene(name); !status) {
    engine::Log::Debug("scene load of " + std::string(name) + " refused: " + status.Error());
    return false;
  }
  return true;
}

}  // namespace tolvarin
