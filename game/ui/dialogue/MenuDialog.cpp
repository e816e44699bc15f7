/*
 * Builds a button per option and reports the index chosen through a callback that is used up by
 * the first answer. Choose and OnClose share that callback: whichever takes it first answers, and
 * the other then finds it empty.
 */
#include "game/ui/dialogue/MenuDialog.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "game/dialogue/DialogueDisplay.h"
#include "game/ui/common/DialogLook.h"

namespace tolvarin {
namespace {

constexpr float kWidth = 1100.0f;
constexpr float kOptionHeight = 92.0f;
constexpr float kSpacing = 22.0f;
constexpr float kPadding = 44.0f;

}  // namespace

MenuDialog::MenuDialog() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, kWidth, kPadding * 2);
  list_ = &card.Add<engine::ui::VerticalLayout>("Options");
  list_->AnchorMinX = list_->AnchorMinY = 0.0f;
  list_->AnchorMaxX = list_->AnchorMaxY = 1.0f;
  list_->Pad = {kPadding, kPadding, kPadding, kPadding};
  list_->Spacing = kSpacing;
  list_->ChildAlignment = engine::ui::Align::UpperCenter;
}

void MenuDialog::ShowOptions(const std::vector<std::string>& options,
                             std::function<void(std::size_t)> chosen) {
  chosen_ = std::move(chosen);
  options_ = options;
  // The click that asks for a new menu may come from an old option: hide now, remove later.
  for (std::size_t i = 0; i < list_->ChildCount(); ++i) {
    engine::Node* old = list_->ChildAt(i);
    old->SetActive(false);
    old->Destroy();
  }
  for (std::size_t i = 0; i < options.size(); ++i) {
    auto& button = list_->Add<engine::ui::Button>("Option" + std::to_string(i));
    button.SetText(options[i]);
    button.Width = kWidth - kPadding * 2;
    button.Height = kOptionHeight;
    button.AddListener([this, i] { Choose(i); });
  }
  const auto count = static_cast<float>(options.size());
  // Three options give 88 + 3 * 92 + 2 * 22 = 408; none gives just the padding, 88.
  Height = kPadding * 2 + count * kOptionHeight + (count > 0 ? (count - 1) * kSpacing : 0.0f);
  list_->MarkLayoutDirty();
  if (!isOpen() || IsClosing()) Open();
}

void MenuDialog::Choose(std::size_t index) {
  if (!chosen_ || index >= options_.size()) return;
  // Taken out before Close, because OnClose would otherwise answer kNoChoice ahead of the real
  // choice. Calling it last, from a local, lets the callback open the next menu through
  // ShowOptions.
  auto chosen = std::move(chosen_);
  chosen_ = nullptr;
  Close();
  chosen(index);
}

void MenuDialog::OnClose() {
  BaseWindow::OnClose();
  // Still set means that no option was chosen. It is cleared before the call, so a new callback
  // set from inside is not lost.
  if (chosen_) {
    auto chosen = std::move(chosen_);
    chosen_ = nullptr;
    chosen(DialogueDisplay::kNoChoice);
  }
}

std::vector<std::string> MenuDialog::OptionTexts() const {
  return options_;
}

}  // namespace tolvarin
