/*
 * Lets several behaviours share one widget's pointer events by wrapping each handler in the next.
 * PointerTarget finds the widget, and ChainPointerHook then extends its slots.
 */
#include "game/ui/widgets/PointerHooks.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace tolvarin {

void ChainPointerHook(PointerHook& slot, engine::NodeRef owner, PointerHook hook) {
  // The old handler moves into the new closure, so adding A and then B runs A first. A vanished
  // owner silences its own hook, not the earlier ones.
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

engine::ui::Widget* PointerTarget(const engine::Node& behaviour, std::string_view who) {
  auto* widget = dynamic_cast<engine::ui::Widget*>(behaviour.Parent());
  if (!widget) {
    engine::Log::Debug(std::string(who) + ": not under a widget");
    return nullptr;
  }
  widget->RaycastTarget = true;
  return widget;
}

}  // namespace tolvarin
