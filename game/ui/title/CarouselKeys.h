#pragma once

namespace engine::ui {
class Input;
struct KeyEvent;
}  // namespace engine::ui

namespace tolvarin {

// The arrow keys move the portrait carousel of character creation while it is open and no
// dialog stands over it. Null detaches.
void UseCarouselKeys(engine::ui::Input* input);

// What Left or Right does; false when the key is not for the carousel.
bool StepCarouselByKey(const engine::ui::KeyEvent& key);

}  // namespace tolvarin
