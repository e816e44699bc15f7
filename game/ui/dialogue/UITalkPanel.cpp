/*
 * Lists what can be done with one person or object and runs the entry that is chosen. UIInit gets
 * the entries from TalkEntries, puts them on buttons made once in the constructor, sizes the
 * window and opens it. A button passes its own index to Press, so entries_ and slots_ must keep
 * the same order. Closing clears the entries, and Press then returns false until the next UIInit.
 */
#include "game/ui/dialogue/UITalkPanel.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/GamePresenter.h"
#include "game/characters/NpcData.h"
#include "game/dialogue/DialogMgr.h"
#include "game/session/GameMgr.h"
#include "game/ui/common/CommonInput.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {
namespace {

constexpr float kWidth = 1500.0f;
constexpr float kSide = 380.0f;
constexpr float kOptionHeight = 88.0f;
constexpr float kSpacing = 18.0f;
constexpr float kPad = 44.0f;

}  // namespace

UITalkPanel::UITalkPanel() : BaseWindow(WndName) {
  windowType = WindowType::Normal;
  _clickBackClose = true;
  auto& card = DialogLook::AddCard(*this, kWidth, 600.0f);
  auto& portrait = card.Add<IconView>("Portrait");
  portrait.AnchorMinX = portrait.AnchorMaxX = 0.0f;
  portrait.AnchorMinY = portrait.AnchorMaxY = 1.0f;
  portrait.PivotX = 0.0f;
  portrait.PivotY = 1.0f;
  portrait.X = kPad;
  portrait.Y = -kPad;
  portrait.Width = portrait.Height = kSide - kPad * 2;
  portrait_ = &portrait;
  name_ = &DialogLook::AddLine(card, "Name", engine::ui::Theme::TitleSize, kSide, 80.0f, 0.0f);
  name_->AnchorMinX = name_->AnchorMaxX = 0.0f;
  name_->AnchorMinY = name_->AnchorMaxY = 1.0f;
  name_->PivotX = 0.0f;
  name_->PivotY = 1.0f;
  name_->X = 0.0f;
  // -(380 - 44) = -336, exactly the portrait's lower edge: 44 down plus its height of 292.
  name_->Y = -(kSide - kPad);

  list_ = &card.Add<engine::ui::VerticalLayout>("Entries");
  list_->AnchorMinX = list_->AnchorMinY = 0.0f;
  list_->AnchorMaxX = list_->AnchorMaxY = 1.0f;
  // Narrower by kSide and moved right by half of it, the list leaves 380 free on the left and
  // keeps its right edge on the card's.
  list_->X = kSide / 2.0f;
  list_->Width = -kSide;
  list_->Pad = {kPad, kPad, kPad, kPad};
  list_->Spacing = kSpacing;
  list_->ChildAlignment = engine::ui::Align::UpperCenter;
  for (std::size_t i = 0; i < TalkEntries::SlotCount; ++i) {
    auto& slot = list_->Add<engine::ui::Button>("Slot" + std::to_string(i));
    slot.Width = kWidth - kSide - kPad * 2;
    slot.Height = kOptionHeight;
    // The index is captured by value; the entry is looked up at the click, so the same listener
    // serves each new list.
    slot.AddListener([this, i] { Press(i); });
    slot.SetActive(false);
    slots_.push_back(&slot);
  }
  DialogLook::AddCloseButton(*this, [this] { Close(); });
}

void UITalkPanel::UIInit(const NpcData& person, bool isObject) {
  DialogMgr* dialog = DialogMgr::Instance;
  // Cleared before the check: without a dialog manager the panel still opens, with the name and
  // portrait but no entries.
  entries_.clear();
  if (dialog != nullptr) {
    TalkHost host;
    host.Open = [](const std::string& window) {
      if (!GamePresenter::Current().OpenWindow(window)) {
        GamePresenter::Current().ShowInfo("该功能尚未开放", 2.0f);
      }
    };
    host.AskCode = [](std::function<void(const std::string&)> typed) {
      InteractUtility::CreateInput(RedeemCodes::Title, "", RedeemCodes::Hint, nullptr,
                                   [typed](CommonInput& box, const std::string& text) {
                                     // The input box is dismissed first, so whatever the code sets
                                     // off comes after it.
                                     box.Cancel();
                                     typed(text);
                                   });
    };
    if (GameMgr::Instance != nullptr) host.DeveloperCode = GameMgr::sysData().DeveloperCode;
    host.Thief = &thief_;
    entries_ = TalkEntries::Slots(TalkEntries::Build(person, *dialog, host));
  }
  if (isObject) {
    portrait_->Set(IconKind::Object, person.Name, -1, "Icons/Objects/" + person.Name);
  } else {
    portrait_->SetNpc(person.Name, false, 0);
  }
  name_->SetText(person.Name);
  // The buttons are reused, so those beyond the new list are hidden again.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const bool used = i < entries_.size();
    slots_[i]->SetActive(used);
    if (used) slots_[i]->SetText(entries_[i].Text);
  }
  const auto count = static_cast<float>(entries_.size());
  // Two pads, the rows and the gaps between them. Three entries need 88 + 264 + 36 = 388 and get
  // the minimum of 460, which holds the portrait and the name; four need 494 and stretch the
  // window. The minimum also covers an empty list.
  const float listHeight = kPad * 2 + count * kOptionHeight + (count - 1) * kSpacing;
  Height = listHeight > kSide + 80.0f ? listHeight : kSide + 80.0f;
  list_->MarkLayoutDirty();
  if (!isOpen() || IsClosing()) Open();
}

bool UITalkPanel::Press(std::size_t index) {
  if (index >= entries_.size()) return false;
  // A copy, because OnClose clears entries_ and the action may fill the panel anew; a reference
  // into the vector would not survive either.
  TalkEntry entry = entries_[index];
  // Closing comes before the action, so a window the action opens, even this one, is not closed by
  // it.
  if (!entry.KeepOpen) Close();
  if (entry.Action) entry.Action();
  return true;
}

void UITalkPanel::OnClose() {
  BaseWindow::OnClose();
  for (engine::ui::Button* slot : slots_)
    slot->SetActive(false);
  entries_.clear();
}

std::vector<std::string> UITalkPanel::EntryTexts() const {
  std::vector<std::string> texts;
  for (const TalkEntry& e : entries_)
    texts.push_back(e.Text);
  return texts;
}

}  // namespace tolvarin
