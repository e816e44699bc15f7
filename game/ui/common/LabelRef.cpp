/*
 * Resolves a node reference to a label on each call, so callers hold no raw pointer and a vanished
 * label turns reads into "" and writes into nothing.
 */
#include "game/ui/common/LabelRef.h"

#include <utility>

#include "engine/ui/Label.h"

namespace tolvarin {

engine::ui::Label* LabelOf(const engine::NodeRef& ref) {
  return dynamic_cast<engine::ui::Label*>(ref.Get());
}

std::string TextOf(const engine::NodeRef& ref) {
  const engine::ui::Label* label = LabelOf(ref);
  return label ? label->Text() : std::string();
}

void SetTextOf(const engine::NodeRef& ref, std::string text) {
  if (engine::ui::Label* label = LabelOf(ref)) label->SetText(std::move(text));
}

}  // namespace tolvarin
