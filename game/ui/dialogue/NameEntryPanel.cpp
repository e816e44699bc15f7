/*
 * Asks for a name and keeps asking until the callback accepts one. Ask stores the callback and
 * resets the panel; Confirm passes it the typed text and either shows the refusal or closes. The
 * callback alone judges the name, so no length or content rule is checked here.
 */
#include "game/ui/dialogue/NameEntryPanel.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/MessageHelper.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/widgets/PointerInput.h"

namespace tolvarin {

NameEntryPanel::NameEntryPanel() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  backgroundColor = {0.0f, 0.0f, 0.0f, 0.45f};
  auto& card = DialogLook::AddCard(*this, 1000.0f, 560.0f);
  DialogLook::AddTitle(card, "Title").SetText(TitleText);
  DialogLook::AddText(card, "Prompt", 70.0f, 90.0f, false).SetText(PromptText);
  auto& field = card.Add<engine::ui::InputField>("Field");
  field.AnchorMinX = field.AnchorMaxX = 0.5f;
  field.AnchorMinY = field.AnchorMaxY = 0.5f;
  field.Width = 560.0f;
  field.Height = 84.0f;
  field.Y = -10.0f;
  field_ = &field;
  auto& refusal = DialogLook::AddText(card, "Refusal", 50.0f, -85.0f, false);
  refusal.TextColor = engine::ui::Theme::Vermilion();
  refusal_ = &refusal;
  auto& row = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(row, "Confirm", ConfirmText).AddListener([this] { Confirm(); });
}

void NameEntryPanel::Ask(std::function<std::string(const std::string&)> confirm) {
  confirm_ = std::move(confirm);
  // Clears what an earlier Ask left, both the typed name and the refusal.
  field_->SetTextWithoutNotify("");
  refusal_->SetText("");
  if (!isOpen() || IsClosing()) Open();
  // The player types at once, without clicking the field first.
  if (engine::ui::Input* input = PointerInput::Get()) input->SetFocus(field_);
}

void NameEntryPanel::Confirm() {
  // Ignores a press before any Ask, and a second press while the panel closes, so one name is not
  // taken twice.
  if (!confirm_ || IsClosing()) return;
  // A copy: taking the name starts the opening, which may ask again.
  auto confirm = confirm_;
  const std::string refusal = confirm(field_->Text());
  if (!refusal.empty()) {
    refusal_->SetText(refusal);
    MessageHelper::ShowInfo(refusal, 2.0f);
    // The callback is kept, so the player can correct the name and confirm again.
    return;
  }
  confirm_ = nullptr;
  Close();
}

std::string NameEntryPanel::Refusal() const {
  return refusal_->Text();
}

}  // namespace tolvarin
