#pragma once

namespace engine::ui {
class Input;
}

namespace tolvarin {

// Enter answers the dialog on top of the popup layer: it confirms a confirmation and
// dismisses an alert. Call with the input the window manager uses (UIMgr::UseInput); null
// removes the hook again, before the input dies.
void UseDialogKeys(engine::ui::Input* input);

// What Enter does; false when the topmost popup is not such a dialog.
bool AnswerTopDialog();

}  // namespace tolvarin
