/*
 * Turns the parent's pointer events into opacity changes on that parent. Enter and exit go through
 * FadeTo, press and release through SetNow, and both stop the fade held in fade_ first, so two
 * changes do not work against each other.
 */
#include "game/ui/widgets/SuperBtnAlpha.h"

#include "game/base/UtilityHelper.h"
#include "game/ui/widgets/PointerHooks.h"

namespace tolvarin {

void SuperBtnAlpha::OnCreated() {
  engine::ui::Widget* element = PointerTarget(*this, "SuperBtnAlpha");
  if (!element) return;
  const engine::NodeRef self = Ref();
  auto on = [self](float SuperBtnAlpha::*alpha, bool fade) {
    return [self, alpha, fade](const engine::ui::PointerEvent&) {
      auto* b = dynamic_cast<SuperBtnAlpha*>(self.Get());
      if (!b) return;
      // A null member pointer stands for full opacity, used by exit and release. Reading the field
      // at the event means later changes to it count.
      const float value = alpha ? b->*alpha : 1.0f;
      if (fade) {
        b->FadeTo(value);
      } else {
        b->SetNow(value);
      }
    };
  };
  auto& h = element->Handlers;
  ChainPointerHook(h.Enter, self, on(&SuperBtnAlpha::onHoverAlpha, true));
  ChainPointerHook(h.Exit, self, on(nullptr, true));
  ChainPointerHook(h.Down, self, on(&SuperBtnAlpha::onClickAlpha, false));
  ChainPointerHook(h.Up, self, on(nullptr, false));
}

void SuperBtnAlpha::OnDisabled() {
  SetNow(1.0f);
}

void SuperBtnAlpha::FadeTo(float alpha) {
  fade_.Stop();
  engine::Node* element = Parent();
  // No fade starts on an inactive node; OnDisabled has set the opacity directly.
  if (!element || !ActiveInHierarchy()) return;
  fade_ = StartRoutine(UtilityHelper::Fade(element->Ref(), alpha, fadeTime));
}

void SuperBtnAlpha::SetNow(float alpha) {
  fade_.Stop();
  if (engine::Node* element = Parent()) element->Opacity = alpha;
}

}  // namespace tolvarin
