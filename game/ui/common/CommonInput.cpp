#include "game/ui/common/CommonInput.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/ui/common/DialogLook.h"

namespace tolvarin {

using engine::ui::Theme;

CommonInput::CommonInput() : BaseWindow(TemplateName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, 1100.0f, 620.0f);
  panelTitle_ = DialogLook::AddTitle(card, "PanelTitle").Ref();

  auto& title = card.Add<engine::ui::Label>("Title");
  title.AnchorMinX = 0.0f;
  title.AnchorMaxX = 1.0f;
  title.AnchorMinY = title.AnchorMaxY = 0.5f;
  title.Width = -2.0f * DialogLook::SidePadding;
  title.Height = 150.0f;
  title.Y = 90.0f;
  title.FontSize = Theme::BodySize;
  title.TextColor = Theme::Ink();
  title.Horizontal = engine::ui::HAlign::Center;
  title.Vertical = engine::ui::VAlign::Middle;
  title.BestFit = true;
  title.MaxFontSize = static_cast<int>(Theme::BodySize);
  title.MinFontSize = static_cast<int>(Theme::CaptionSize);
  title_ = title.Ref();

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
  engine::ui::Button& close = AddCloseButton();
  close.RemoveAllListeners();
  close.AddListener([this] { Cancel(); });
}

void CommonInput::UIInit(std::string panelTitle, std::string initNum, std::string title,
                         ChangeAction oninputchange, ConfirmAction onconfirm) {
  onChange_ = std::move(oninputchange);
  onConfirm_ = std::move(onconfirm);
  if (auto* label = dynamic_cast<engine::ui::Label*>(panelTitle_.Get())) {
    label->SetText(std::move(panelTitle));
  }
  if (engine::ui::Label* label = TitleText()) label->SetText(std::move(title));
  if (engine::ui::InputField* field = Field()) {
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
  if (IsPendingDestroy() || IsClosing()) return;
  engine::ui::InputField* field = Field();
  const std::string text = field ? field->Text() : std::string();
  // A copy: the callback may close the box or open another.
  const ConfirmAction action = onConfirm_;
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
  if (engine::ui::Panel* background = Background()) background->Destroy();
  BaseWindow::OnDestroyed();
}

void CommonInput::DestroyBox() {
  if (IsPendingDestroy()) return;
  if (engine::ui::Panel* background = Background()) background->Destroy();
  Destroy();
}

engine::ui::InputField* CommonInput::Field() const {
  return dynamic_cast<engine::ui::InputField*>(field_.Get());
}

engine::ui::Label* CommonInput::TitleText() const {
  return dynamic_cast<engine::ui::Label*>(title_.Get());
}

std::string CommonInput::PanelTitle() const {
  const auto* label = dynamic_cast<const engine::ui::Label*>(panelTitle_.Get());
  return label ? label->Text() : std::string();
}

}  // namespace tolvarin
