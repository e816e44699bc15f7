#include "game/ui/GameScenes.h"

#include "engine/app/App.h"
#include "engine/app/Node.h"
#include "game/base/MessageHelper.h"
#include "game/base/Templates.h"
#include "game/session/MainScene.h"
#include "game/session/SceneInterface.h"
#include "game/session/ScriptBindings.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIMgr.h"
#include "game/ui/UiBindings.h"
#include "game/ui/activities/ActivityBindings.h"
#include "game/ui/common/CommonBindings.h"
#include "game/ui/dialogue/DialogueUi.h"
#include "game/ui/effect/EffectMgr.h"
#include "game/ui/log/LogWindow.h"
#include "game/ui/widgets/AudioMgr.h"

namespace tolvarin {
namespace {

class MainSceneInterface : public SceneInterface {
 public:
  void AddManagers(engine::Node& root) override {
    root.Add<UIMgr>().SetName("UIMgr");
    root.Add<AudioMgr>().SetName("AudioMgr");
    root.Add<DialogueUi>();
    root.Add<EffectMgr>();
  }
  // The main screen frame and the log are placed from the start, in the fixed layer under
  // every window.
  void AddBindings(engine::LuaState& lua) override {
    RegisterUiBindings(lua);
    RegisterCommonBindings(lua);
  }
  void AddScreens(engine::Node& /*root*/) override {
    if (engine::ui::Widget* fixed = UIMgr::FixedTrans()) {
      Templates::Create(UIMain::TemplatePath, *fixed);
      Templates::Create(std::string("Prefabs/") + LogWindow::WndName, *fixed);
    }
  }
};

// The title scene: the window manager (for the slot list and the dialogs) and the title
// screen in its fixed layer; no game runs in it.
void BuildTitleScene(engine::Node& root) {
  root.Add<MessageHelper>().SetName("MessageHelper");
  root.Add<UIMgr>().SetName("UIMgr");
  root.Add<AudioMgr>().SetName("AudioMgr");
  if (engine::ui::Widget* fixed = UIMgr::FixedTrans()) {
    Templates::Create("Prefabs/UIStartScene", *fixed);
  }
}

}  // namespace

void RegisterGameScenes(engine::App& app) {
  static MainSceneInterface ui;
  RegisterMainScene(app, &ui);
  app.RegisterScene(std::string(kTitleScene), [](engine::Node& root) { BuildTitleScene(root); });
}

void RegisterScriptBindings(engine::LuaState& lua) {
  RegisterSessionBindings(lua);
  RegisterUiBindings(lua);
  RegisterCommonBindings(lua);
  RegisterActivityUiBindings(lua);
}

}  // namespace tolvarin
