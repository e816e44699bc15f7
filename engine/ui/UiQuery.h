#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Node.h"
#include "engine/ui/Button.h"

// What a player could read and press right now; the headless test runner is built on these.
namespace engine::ui {

// The plain text (style tags removed) of every visible label, and of every visible input
// field's shown text (or its placeholder when empty), in draw order. Empty texts are left out.
std::vector<std::string> VisibleTexts(Node& root);

struct ClickableButton {
  Button* Target = nullptr;
  std::string Label;  // the button's text without style tags
};
// Visible, interactable buttons that a press at their centre would reach, in draw order.
std::vector<ClickableButton> ClickableButtons(Node& root);

// Visible buttons whose plain text equals `text`, topmost first (interactable or not).
std::vector<Button*> FindButtonsByText(Node& root, std::string_view text);
// The topmost visible, interactable button with that text; failing that the topmost visible
// one; null when none is visible.
Button* FindButtonByText(Node& root, std::string_view text);
// The topmost visible node of that name, or null.
Node* FindVisibleNode(Node& root, std::string_view name);

// The topmost raycast target at the node's centre when a press there would not reach the
// node (or the widget that takes pointer events above it); null when it would.
Node* CoveringNode(Node& root, Node& node);
// The centre of the node's rectangle in canvas units (where the runner presses).
void CentreOf(const Node& node, float& x, float& y);

}  // namespace engine::ui
