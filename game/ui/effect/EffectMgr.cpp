/*
 * Adds three effect layers to the window canvas and reaches them later through static calls. Their
 * place among the canvas's children decides what covers what: screen effects, normal windows,
 * story, then hit effects. The layers are held as node references, so each lookup can give null
 * and the callers stop there. Story pictures are made on first request and afterwards only shown
 * or hidden, while each hit effect is a new node that removes itself. The Lua functions forward to
 * the same static calls.
 */
#include "game/ui/effect/EffectMgr.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effect/HitEffect.h"
#include "game/ui/effect/RainView.h"

namespace tolvarin {
namespace {

// Anchors on all four sides with zero offsets make the node follow its parent's size.
void Stretch(engine::Node& node) {
  node.AnchorMinX = node.AnchorMinY = 0.0f;
  node.AnchorMaxX = node.AnchorMaxY = 1.0f;
  node.X = node.Y = node.Width = node.Height = 0.0f;
}

EffectMgr* Mgr(const char* what) {
  if (!EffectMgr::Instance) engine::Log::Debug(std::string("EffectMgr.") + what + ": no manager");
  return EffectMgr::Instance;
}

engine::ui::Widget* AsWidget(const engine::NodeRef& ref) {
  // A null from Get() stays null through the cast, so callers need a single check.
  return dynamic_cast<engine::ui::Widget*>(ref.Get());
}

// A window parked in the story layer (a story battle) is not a story picture.
bool IsPicture(const engine::Node& child) {
  return dynamic_cast<const BaseWindow*>(&child) == nullptr;
}

}  // namespace

EffectMgr::EffectMgr() {
  SetName("EffectMgr");
}

void EffectMgr::OnCreated() {
  Singleton::OnCreated();
  engine::ui::Widget* canvas = UIMgr::Canvas();
  engine::ui::Widget* normal = UIMgr::NormalTrans();
  if (!canvas || !normal) {
    engine::Log::Debug("EffectMgr: no window canvas; the effect layers are missing");
    return;
  }
  auto addLayer = [canvas](const char* name, int index) -> engine::ui::Widget& {
    auto& layer = canvas->Add<engine::ui::Widget>(name);
    Stretch(layer);
    layer.SetSiblingIndex(index);
    return layer;
  };
  // Taking the normal layer's index puts the new layer beneath it and moves the normal layer up by
  // one, say from 2 to 3. That is why the index is read again for the story layer instead of
  // reusing this value.
  const int normalIndex = normal->SiblingIndex();
  // Under the windows, over the fixed screens.
  engine::ui::Widget& ui = addLayer("UiEffectLayer", normalIndex);
  ui.Add<RainView>();
  uiEffect_ = ui.Ref();
  // Just above the normal windows, below the dialogs.
  engine::ui::Widget& story = addLayer("StoryLayer", normal->SiblingIndex() + 1);
  // Added first, the cover has index 0 in the layer; ShowStory counts on that when it inserts
  // pictures at index 1, above the cover and below a parked window.
  auto& cover = story.Add<engine::ui::Panel>(CoverName);
  Stretch(cover);
  cover.Fill = engine::Color{0.05f, 0.05f, 0.07f, 0.92f};
  cover.Radius = 0;
  cover.Border = false;
  cover.Shadow = false;
  // Cover and layer both start hidden; ShowStory turns the layer on.
  cover.SetActive(false);
  story.SetActive(false);
  story_ = story.Ref();
  engine::ui::Widget& effects = addLayer("EffectLayer", story.SiblingIndex() + 1);
  effect_ = effects.Ref();
}

void EffectMgr::OnDestroyed() {
  // The layers belong to the canvas and die with it.
  Singleton::OnDestroyed();
}

engine::ui::Widget* EffectMgr::uiEffectTrans() {
  return Instance ? AsWidget(Instance->uiEffect_) : nullptr;
}
engine::ui::Widget* EffectMgr::effectTrans() {
  return Instance ? AsWidget(Instance->effect_) : nullptr;
}
engine::ui::Widget* EffectMgr::storyTrans() {
  return Instance ? AsWidget(Instance->story_) : nullptr;
}

RainView* EffectMgr::Rain() {
  engine::ui::Widget* layer = uiEffectTrans();
  // Found by the name RainView gives itself in its constructor, so the two must agree.
  return layer ? dynamic_cast<RainView*>(layer->Find("Rain")) : nullptr;
}

void EffectMgr::ControlRain(float intensity, bool windOn, float actiontime) {
  if (!Mgr("ControlRain")) return;
  RainView* rain = Rain();
  if (!rain) return;
  // Clamping does not catch a NaN, and an endless duration would never finish, so values that are
  // not finite become 0 first. An infinite intensity therefore means no rain, not heavy rain, and
  // an infinite time means a change at once.
  if (!std::isfinite(intensity)) intensity = 0;
  if (!std::isfinite(actiontime)) actiontime = 0;
  rain->SetWind(windOn);
  rain->ChangeTo(std::clamp(intensity, 0.0f, 1.0f), actiontime);
}

void EffectMgr::ShowStory(const std::string& name, bool /*girl*/) {
  if (!Mgr("ShowStory")) return;
  engine::ui::Widget* layer = storyTrans();
  if (!layer) return;
  // Every picture, cover included, is hidden before one is shown. An unknown name thus leaves the
  // layer active with no picture in it.
  layer->SetActive(true);
  for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
    engine::Node* child = layer->ChildAt(i);
    if (IsPicture(*child)) child->SetActive(false);
  }
  if (name.empty()) {
    if (engine::Node* cover = layer->Find(CoverName)) cover->SetActive(true);
    return;
  }
  engine::Node* picture = layer->Find(name);
  // A story picture of the content is made the first time it is asked for.
  if (!picture) {
    const std::string path = "Stories/" + name;
    if (engine::Resources::PictureExists(path)) {
      // The node gets the story's name, so the next request finds it instead of adding a second
      // one.
      auto& image = layer->Add<engine::ui::Image>(name, path);
      Stretch(image);
      // Pictures stay below a window parked in the layer.
      image.SetSiblingIndex(1);
      picture = &image;
    } else {
      engine::Log::Debug("EffectMgr.ShowStory: no story picture " + name);
    }
  }
  if (picture) picture->SetActive(true);
}

void EffectMgr::CloseStory() {
  if (!Mgr("CloseStory")) return;
  engine::ui::Widget* layer = storyTrans();
  if (!layer) return;
  // The pictures are hidden one by one and the layer itself stays active, since hiding it would
  // take a parked window along.
  for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
    engine::Node* child = layer->ChildAt(i);
    if (IsPicture(*child)) child->SetActive(false);
  }
}

engine::ui::Widget* EffectMgr::CreateEffect(const std::string& name, float canvasX, float canvasY,
                                            bool flip) {
  engine::ui::Widget* layer = effectTrans();
  if (!layer) return nullptr;
  // The layer owns the effect, which destroys itself after EffectLifetime; the returned pointer
  // must not be kept beyond that.
  auto& effect = layer->Add<HitEffect>(name, flip, EffectLifetime);
  // The layer covers the canvas with its origin at the centre, so canvas points are local.
  effect.X = canvasX;
  effect.Y = canvasY;
  return &effect;
}

void RegisterEffectBindings(engine::LuaState& lua) {
  // ShowStory is registered with one and with two arguments; the second makes no difference to the
  // result.
  lua.Table("EffectMgr")
      .Function("ControlRain",
                [](float intensity, bool windOn, float actiontime) {
                  EffectMgr::ControlRain(intensity, windOn, actiontime);
                })
      .Function("ShowStory", [](const std::string& name) { EffectMgr::ShowStory(name, false); })
      .Function("ShowStory",
                [](const std::string& name, bool girl) { EffectMgr::ShowStory(name, girl); })
      .Function("CloseStory", [] { EffectMgr::CloseStory(); });
}

}  // namespace tolvarin
