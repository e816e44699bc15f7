#include "game/ui/widgets/PointerHooks.h"

#include <utility>

namespace tolvarin {

void ChainPointerHook(PointerHook& slot, engine::NodeRef owner, PointerHook hook) {
  slot = [before = std::move(slot), owner = std::move(owner),
          hook = std::move(hook)](const engine::ui::PointerEvent& e) {
    // Copies: either may replace the slot this closure lives in.
    if (before) {
      auto keep = before;
      keep(e);
    }
    if (owner && hook) {
      auto keep = hook;
      keep(e);
    }
  };
}

engine::ui::Widget* PointerTarget(engine::Node* element) {
  auto* widget = dynamic_cast<engine::ui::Widget*>(element);
  if (widget) widget->RaycastTarget = true;
  return widget;
}

}  // namespace tolvarin
