#pragma once

#include <string_view>

#include "engine/app/Node.h"

namespace tolvarin {

// The order of the main canvas's children, bottom to top:
//
//   fixed layer < normal layer < story layer < say/menu dialogs < popup layer
//   < effects and other canvas content (target picker, floating tile, image viewer)
//   < transient message panel < hover tips < loading overlay
//
// Messages stay readable over any window or effect, a tip is never hidden by a message under
// the pointer, and nothing shows through the loading overlay. Nodes are ranked by name (the
// template name of what is created on the canvas); unknown names count as other content.
int CanvasRank(std::string_view name);

// Moves the node to the top of the siblings of its rank: under those that rank above it.
void RaiseOnCanvas(engine::Node& node);
// Puts a node just added to the canvas (a layer made after the window manager's three) in
// its place; it stays above the siblings of its own rank.
void PlaceOnCanvas(engine::Node& node);

}  // namespace tolvarin
