#include "game/session/MainScene.h"

#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "game/base/MessageHelper.h"
#include "game/characters/NpcMgr.h"
#include "game/session/GameMgr.h"
#include "game/skills/SkillManager.h"
#include "game/ui/Templates.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIMgr.h"
#include "game/ui/log/LogWindow.h"
#include "game/ui/widgets/AudioMgr.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {
namespace {

engine::App* registeredApp = nullptr;

}  // namespace

void RegisterGameScenes(engine::App& app) {
  registeredApp = &app;
  app.RegisterScene(std::string(kMainScene), [](engine::Node& root) { BuildMainScene(root); });
}

void BuildMainScene(engine::Node& root) {
  // The message helper first: it resets its queues when created, and the game manager's
  // loading already reports through it. The window manager next, so the loading overlay has a
  // canvas from the first frame.
  root.Add<MessageHelper>().SetName("MessageHelper");
  root.Add<UIMgr>().SetName("UIMgr");
  root.Add<AudioMgr>().SetName("AudioMgr");
  root.Add<GameMgr>().SetName("GameMgr");
  root.Add<WorldMgr>().SetName("WorldMgr");
  root.Add<NpcMgr>().SetName("NpcMgr");
  root.Add<SkillManager>().SetName("SkillManager");
  // The main screen frame and the log are placed from the start, in the fixed layer under
  // every window.
  if (engine::ui::Widget* fixed = UIMgr::FixedTrans()) {
    Templates::Create(UIMain::TemplatePath, *fixed);
    Templates::Create(std::string("Prefabs/") + LogWindow::WndName, *fixed);
  }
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
