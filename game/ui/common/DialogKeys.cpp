/*
 * Lets the Enter key answer the dialog on top. UseDialogKeys installs the handler, and
 * AnswerTopDialog reports whether a dialog took the key.
 */
#include "game/ui/common/DialogKeys.h"

#include "engine/ui/Input.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/AlertWindow.h"
#include "game/ui/common/ConfirmWindow.h"
#include "game/ui/dialogue/NameEntryPanel.h"
#include "game/ui/dialogue/SayDialog.h"

namespace tolvarin {

namespace {

// Not owned. Passing null to UseDialogKeys takes the handler off it, so that call must come while
// the Input still exists.
engine::ui::Input* keysInput = nullptr;

}  // namespace

void UseDialogKeys(engine::ui::Input* input) {
  if (!input && keysInput) keysInput->SetEnterHandler({});
  keysInput = input;
  if (keysInput) keysInput->SetEnterHandler([] { return AnswerTopDialog(); });
}

bool AnswerTopDialog() {
  engine::ui::Widget* popup = UIMgr::PopupTrans();
  if (!popup) return false;
  // Later children lie on top, so the search runs backwards; with no children it ends at once.
  for (std::size_t i = popup->ChildCount(); i-- > 0;) {
    auto* window = dynamic_cast<BaseWindow*>(popup->ChildAt(i));
    if (!window || !window->isOpen() || window->IsClosing() || !window->ActiveInHierarchy() ||
        window->IsPendingDestroy()) {
      continue;
    }
    if (auto* confirm = dynamic_cast<ConfirmWindow*>(window); confirm && confirm->IsAsking()) {
      confirm->Confirm();
      return true;
    }
    if (auto* alert = dynamic_cast<AlertWindow*>(window); alert && alert->IsShowing()) {
      alert->Dismiss();
      return true;
    }
    if (auto* say = dynamic_cast<SayDialog*>(window); say && say->IsSaying()) {
      say->Advance();
      return true;
    }
    if (auto* name = dynamic_cast<NameEntryPanel*>(window); name && name->IsAsking()) {
      name->Confirm();
      return true;
    }
    // The topmost open window is of another kind, so Enter must not answer a dialog beneath it.
    return false;
  }
  return false;
}

}  // namespace tolvarin
