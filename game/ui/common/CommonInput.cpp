/*
 * Asks the player for one line of text and hands it to the caller's callbacks. UIInit stores both
 * callbacks and fills the labels and the field; edits then run onChange_ and the confirm button
 * runs onConfirm_. Cancel and OnClose both end in DestroyBox, so a box serves a single use.
 */
#include "game/ui/common/CommonInput.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

CommonInput::CommonInput() : BaseWindow(TemplateName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, 1100.0f, 620.0f);
  panelTitle_ = DialogLook::AddTitle(card, "PanelTitle").Ref();

  title_ = DialogLook::AddText(card, "Title", 150.0f, 90.0f, true).Ref();

  auto& field = card.Add<engine::ui::InputField>("Field");
  field.AnchorMinX = field.AnchorMaxX = 0.5f;
  field.AnchorMinY = field.AnchorMaxY = 0.5f;
  field.Width = 640.0f;
  field.Height = 84.0f;
  field.Y = -60.0f;
  field_ = field.Ref();

  auto& row = DialogLook::AddButtonRow(card);
  DialogLook::AddButton(row, "Cancel", CancelText).AddListener([this] { Cancel(); });
  DialogLook::AddButton(row, "Confirm", ConfirmText).AddListener([this] { Confirm(); });
  DialogLook::AddCloseButton(*this, [this] { Cancel(); });
}

void CommonInput::UIInit(std::string panelTitle, std::string initNum, std::string title,
                         ChangeAction oninputchange, ConfirmAction onconfirm) {
  onChange_ = std::move(oninputchange);
  onConfirm_ = std::move(onconfirm);
  SetTextOf(panelTitle_, std::move(panelTitle));
  SetTextOf(title_, std::move(title));
  if (engine::ui::InputField* field = Field()) {
    // The start text is set without notifying, so the change callback first runs on a real edit
    // and the prompt keeps the given title until then.
    field->SetTextWithoutNotify(initNum);
    const engine::NodeRef self = Ref();
    field->OnValueChanged = [self](const std::string& text) {
      auto* box = dynamic_cast<CommonInput*>(self.Get());
      if (!box || !box->onChange_) return;
      if (engine::ui::Label* label = box->TitleText()) box->onChange_(*label, text);
    };
  }
}

void CommonInput::Confirm() {
  // A box on its way out ignores further presses, so a double click cannot run the action again
  // once the first has closed it.
  if (IsPendingDestroy() || IsClosing()) return;
  engine::ui::InputField* field = Field();
  const std::string text = field ? field->Text() : std::string();
  // A copy: the callback may close the box or open another.
  const ConfirmAction action = onConfirm_;
  // Without an action nothing happens and the box stays open.
  if (action) action(*this, text);
}

void CommonInput::Cancel() {
  DestroyBox();
}

void CommonInput::OnClose() {
  BaseWindow::OnClose();
  DestroyBox();
}

void CommonInput::OnDestroyed() {
  // The background does not go away with the box by itself. Removing it here too covers a box
  // destroyed without passing through DestroyBox.
  if (engine::ui::Panel* background = Background()) background->Destroy();
  BaseWindow::OnDestroyed();
}

void CommonInput::DestroyBox() {
  // Cancel and OnClose can both arrive for the same box; only the first one acts.
  if (IsPendingDestroy()) return;
  if (engine::ui::Panel* background = Background()) background->Destroy();
  Destroy();
}

engine::ui::InputField* CommonInput::Field() const {
  return dynamic_cast<engine::ui::InputField*>(field_.Get());
}

engine::ui::Label* CommonInput::TitleText() const {
  return LabelOf(title_);
}

std::string CommonInput::PanelTitle() const {
  return TextOf(panelTitle_);
}

}  // namespace tolvarin
