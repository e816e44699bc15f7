#pragma once

#include <string>

#include "engine/app/NodeRef.h"

namespace engine::ui {
class Label;
}

namespace tolvarin {

// Windows keep their texts by reference, so a label destroyed under them reads as missing
// rather than dangling.

// The label referred to; null once it is gone (or when the node is no label).
engine::ui::Label* LabelOf(const engine::NodeRef& ref);
// Its text; "" without a label.
std::string TextOf(const engine::NodeRef& ref);
// Sets its text; nothing without a label.
void SetTextOf(const engine::NodeRef& ref, std::string text);

}  // namespace tolvarin
