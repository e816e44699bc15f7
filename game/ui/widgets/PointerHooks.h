#pragma once

#include <functional>
#include <string_view>

#include "engine/app/NodeRef.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace tolvarin {

using PointerHook = std::function<void(const engine::ui::PointerEvent&)>;

// Adds `hook` after whatever the slot already does, so several behaviours can share one
// widget's events. The hook runs only while `owner` (the behaviour) exists.
void ChainPointerHook(PointerHook& slot, engine::NodeRef owner, PointerHook hook);

// The widget a behaviour listens to: its parent, made to take pointer hits (a button already
// does; a picture or a plain widget is made a hit target, which draws nothing extra). Null, with
// a developer line naming `who`, when the parent is not a widget.
engine::ui::Widget* PointerTarget(const engine::Node& behaviour, std::string_view who);

}  // namespace tolvarin
