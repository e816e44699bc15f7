/*
 * Keeps one shared pointer to the input, which it does not own. Position leaves x and y untouched
 * when it returns false.
 */
#include "game/ui/widgets/PointerInput.h"

#include "engine/ui/Input.h"

namespace tolvarin {
namespace {

engine::ui::Input* current = nullptr;

}  // namespace

void PointerInput::Use(engine::ui::Input* input) {
  current = input;
}

engine::ui::Input* PointerInput::Get() {
  return current;
}

bool PointerInput::Position(float& x, float& y) {
  if (!current || !current->PointerKnown()) return false;
  x = current->PointerX();
  y = current->PointerY();
  return true;
}

}  // namespace tolvarin
