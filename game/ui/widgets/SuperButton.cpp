#include "game/ui/widgets/SuperButton.h"

#include <utility>

#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/ui/widgets/AudioMgr.h"
#include "game/ui/widgets/PointerHooks.h"

namespace tolvarin {
namespace {

// Frame times are sums of binary fractions; the slack only absorbs float rounding.
constexpr double kTimeSlack = 1e-9;

bool SoundsOn(const AudioChannel* player, const std::string& pressed, ButtonSoundType type) {
  return player && !pressed.empty() && type != ButtonSoundType::None;
}

}  // namespace

engine::ui::Widget* SuperButton::Element() const {
  return dynamic_cast<engine::ui::Widget*>(Parent());
}

void SuperButton::OnCreated() {
  engine::ui::Widget* element = PointerTarget(*this, "SuperButton");
  if (!element) return;
  const engine::NodeRef self = Ref();
  auto call = [self](void (SuperButton::*method)()) {
    return [self, method](const engine::ui::PointerEvent&) {
      if (auto* b = dynamic_cast<SuperButton*>(self.Get())) (b->*method)();
    };
  };
  auto& h = element->Handlers;
  ChainPointerHook(h.Enter, self, call(&SuperButton::Entered));
  ChainPointerHook(h.Exit, self, call(&SuperButton::Exited));
  ChainPointerHook(h.Down, self, call(&SuperButton::Pressed));
  ChainPointerHook(h.Up, self, call(&SuperButton::Released));
  ChainPointerHook(h.Click, self, call(&SuperButton::Clicked));
}

void SuperButton::OnStarted() {
  // The behaviour's own sounds (or its silence) replace the click every button makes.
  if (auto* button = dynamic_cast<engine::ui::Button*>(Element())) button->PlaysClickClip = false;
  if (soundType == ButtonSoundType::None) return;
  player_ = AudioMgr::AudioSource();
  pressedClip_ = AudioMgr::PressedSound();
  switch (soundType) {
    case ButtonSoundType::Close1:
      rolloverClip_ = AudioMgr::CloseRolloverSound();
      break;
    case ButtonSoundType::Normal:
      rolloverClip_ = AudioMgr::RolloverSound();
      break;
    default:
      rolloverClip_.clear();
      break;
  }
}

void SuperButton::Entered() {
  SetHoverScale(true);
  // The enter that follows a release on the button (the tree moved under a still pointer, a
  // touch lifting) is not a new hover.
  if (std::exchange(justReleased_, false)) return;
  if (SoundsOn(player_, pressedClip_, soundType) && !rolloverClip_.empty()) {
    player_->PlayOneShot(rolloverClip_);
  }
}

void SuperButton::Exited() {
  justReleased_ = false;
  CancelHold();
  SetHoverScale(false);
}

void SuperButton::Pressed() {
  if (!ActiveInHierarchy()) return;
  holding_ = true;
  fired_ = false;
  holdStart_ = GetApp() ? GetApp()->Time() : 0.0;
}

void SuperButton::Released() {
  if (const engine::ui::Widget* element = Element(); element && element->Hovered()) {
    justReleased_ = true;
  }
  CancelHold();
}

void SuperButton::Clicked() {
  if (SoundsOn(player_, pressedClip_, soundType)) player_->PlayOneShot(pressedClip_);
}

void SuperButton::OnUpdate(float /*dt*/) {
  if (!holding_ || fired_) return;
  const engine::ui::Widget* element = Element();
  // A drag that took the press over, or a press cancelled by the input, ends the hold too.
  if (!element || !element->Pressed()) {
    CancelHold();
    return;
  }
  if (GetApp()->Time() - holdStart_ + kTimeSlack < timeLongPress) return;
  fired_ = true;
  FireLongPress();
}

void SuperButton::FireLongPress() {
  const std::vector<std::function<void()>> listeners = OnLongPress;
  const engine::NodeRef self = Ref();
  for (const auto& listener : listeners) {
    if (listener) listener();
    if (!self) return;
  }
}

void SuperButton::OnDisabled() {
  CancelHold();
  SetHoverScale(false);
}

void SuperButton::CancelHold() {
  holding_ = false;
  fired_ = false;
}

void SuperButton::SetHoverScale(bool hovered) {
  if (AnimType != 1) return;
  engine::Node* element = Parent();
  if (!element) return;
  const float scale = hovered ? AnimScale : 1.0f;
  element->ScaleX = scale;
  element->ScaleY = scale;
}

}  // namespace tolvarin
