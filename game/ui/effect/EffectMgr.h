#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/ui/Widget.h"
#include "game/base/Singleton.h"

namespace engine {
class LuaState;
}

namespace tolvarin {

class RainView;

// The screen effects of the main scene, in three layers it adds to the window manager's canvas:
// the screen-effect layer above the fixed screens (the rain "Rain"), the story layer above the
// normal windows (one child per story picture and the cover "遮罩"; a story battle's window goes
// here, above the picture) and the hit-effect layer above that. Every operation is static and
// does nothing (logged) without an instance.
class EffectMgr : public Singleton<EffectMgr> {
 public:
  static constexpr const char* CoverName = "遮罩";
  static constexpr float EffectLifetime = 2.0f;

  EffectMgr();

  static engine::ui::Widget* uiEffectTrans();
  static engine::ui::Widget* effectTrans();
  static engine::ui::Widget* storyTrans();

  // Rain of the given intensity (0 = none, 1 = heavy), with or without wind; with actiontime
  // above 0 the intensity changes linearly over that many seconds.
  static void ControlRain(float intensity, bool windOn, float actiontime);
  // Shows the story layer with only the picture of that name (the cover when name is empty).
  // `girl` has no effect. A window in the layer (a story battle) is left as it is.
  static void ShowStory(const std::string& name, bool girl);
  static void CloseStory();
  // A hit effect by name ("技能拳掌通用" ...), drawn at a canvas point, mirrored when `flip`;
  // it removes itself after EffectLifetime seconds. Null without the layer.
  static engine::ui::Widget* CreateEffect(const std::string& name, float canvasX, float canvasY,
                                          bool flip);

  static RainView* Rain();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  engine::NodeRef uiEffect_;
  engine::NodeRef effect_;
  engine::NodeRef story_;
};

// Lua: EffectMgr.ControlRain, ShowStory, CloseStory. Adds to the table, so another binding file
// may add more functions to the same EffectMgr.
void RegisterEffectBindings(engine::LuaState& lua);

}  // namespace tolvarin
