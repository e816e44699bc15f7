/*
 * Runs a hover tip through entering, waiting, showing and hiding. The enter hook starts a routine
 * that waits and then creates the tip on the main canvas; leaving, deactivation and destruction
 * all end in Hide. The handles waiting_ and tip_ carry the state between these steps.
 */
#include "game/ui/widgets/UIShowSmallTips.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "game/base/Templates.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/CanvasOrder.h"
#include "game/ui/widgets/PointerHooks.h"
#include "game/ui/widgets/SmallTip.h"

namespace tolvarin {

void UIShowSmallTips::OnCreated() {
  engine::ui::Widget* element = PointerTarget(*this, "UIShowSmallTips");
  if (!element) return;
  const engine::NodeRef self = Ref();
  ChainPointerHook(element->Handlers.Enter, self, [self](const engine::ui::PointerEvent&) {
    if (auto* tips = dynamic_cast<UIShowSmallTips*>(self.Get())) tips->Entered();
  });
  ChainPointerHook(element->Handlers.Exit, self, [self](const engine::ui::PointerEvent&) {
    if (auto* tips = dynamic_cast<UIShowSmallTips*>(self.Get())) tips->Hide();
  });
}

void UIShowSmallTips::OnDisabled() {
  Hide();
}

void UIShowSmallTips::OnDestroyed() {
  Hide();
}

void UIShowSmallTips::Entered() {
  // Entering again during the wait or while the tip is up must not start a second routine, which
  // would create another tip.
  if (tip_ || waiting_.IsRunning() || !ActiveInHierarchy()) return;
  waiting_ = StartRoutine(ShowLater());
}

engine::Routine UIShowSmallTips::ShowLater() {
  if (isInstant) {
    co_await engine::NextFrame();
  } else {
    co_await engine::Seconds(waitTime);
  }
  Show();
}

void UIShowSmallTips::Show() {
  engine::ui::Widget* canvas = UIMgr::Canvas();
  if (!canvas) {
    engine::Log::Debug("UIShowSmallTips: no main canvas for the tip");
    return;
  }
  engine::Node* tip = Templates::Create(SmallTipTemplate, *canvas);
  if (!tip) return;
  // The template may also be another kind of node; its text then goes to a label named "Text", if
  // there is one.
  if (auto* small = dynamic_cast<SmallTip*>(tip)) {
    small->SetText(tipStr);
  } else if (auto* label = dynamic_cast<engine::ui::Label*>(tip->FindDeep("Text"))) {
    label->SetText(tipStr);
  }
  RaiseOnCanvas(*tip);
  tip_ = tip->Ref();
}

void UIShowSmallTips::Hide() {
  // The wait has to stop too, or the routine would still show a tip after the pointer has left.
  waiting_.Stop();
  if (engine::Node* tip = tip_.Get()) tip->Destroy();
  tip_ = engine::NodeRef();
}

}  // namespace tolvarin
