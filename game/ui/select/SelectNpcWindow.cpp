/*
 * Asks the player to pick one person from a list of names and answers through exactly one of two
 * callbacks. UIInit stores the callbacks and builds a button per name, Choose answers with the
 * index, and closing any other way reaches OnClose, which answers that nobody was chosen. A
 * non-empty onCancel_ marks a question still waiting, so each path clears both callbacks before it
 * calls one.
 */
#include "game/ui/select/SelectNpcWindow.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/PeopleState.h"
#include "game/characters/TitleData.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {
namespace {

constexpr float kWidth = 1100.0f;
constexpr float kRowHeight = 92.0f;
constexpr float kSpacing = 18.0f;
constexpr float kTop = 150.0f;
constexpr float kPadding = 44.0f;

// "陈秋风  Lv.12  【称号】" from the party record, or the name alone.
std::string RowText(const std::string& name) {
  const PeopleState* people = PeopleState::TryCurrent();
  if (people == nullptr || people->Party == nullptr) return name;
  // The first party member with this name is used; the title is added only when TitleId is known
  // to NpcMgr.
  for (const CompanionData& c : *people->Party) {
    if (c.Npc.Name != name) continue;
    std::string text = c.Npc.ColorName() + "  Lv." + std::to_string(c.Npc.GetLevel());
    if (const TitleData* title = NpcMgr::GetTitle(c.Npc.TitleId)) {
      text += "  【" + title->ColorName() + "】";
    }
    return text;
  }
  return name;
}

}  // namespace

SelectNpcWindow::SelectNpcWindow() : BaseWindow(WndName) {
  windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(*this, kWidth, kTop + kPadding);
  title_ = DialogLook::AddTitle(card, "Title").Ref();
  list_ = &card.Add<engine::ui::VerticalLayout>("People");
  list_->AnchorMinX = list_->AnchorMinY = 0.0f;
  list_->AnchorMaxX = list_->AnchorMaxY = 1.0f;
  list_->Pad = {kPadding, kPadding, kTop, kPadding};
  list_->Spacing = kSpacing;
  list_->ChildAlignment = engine::ui::Align::UpperCenter;
  DialogLook::AddCloseButton(*this, [this] { Cancel(); });
}

void SelectNpcWindow::UIInit(const std::string& title, const std::vector<std::string>& names,
                             std::function<void(std::size_t)> onPick,
                             std::function<void()> onCancel) {
  // A picker still asking is answered first: nobody was chosen there.
  if (onCancel_) {
    // The callback is moved to a local and both members are cleared first, so that it runs with no
    // question pending and cannot be called twice.
    auto cancel = std::move(onCancel_);
    onPick_ = nullptr;
    onCancel_ = nullptr;
    cancel();
  }
  onPick_ = std::move(onPick);
  // An empty onCancel becomes a function that does nothing, because OnClose and UIInit take a set
  // onCancel_ as the sign of an open question.
  onCancel_ = onCancel ? std::move(onCancel) : [] {};
  names_ = names;
  SetTextOf(title_, title);
  for (std::size_t i = 0; i < list_->ChildCount(); ++i) {
    engine::Node* old = list_->ChildAt(i);
    old->SetActive(false);
    old->Destroy();
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto& button = list_->Add<engine::ui::Button>("Person" + std::to_string(i));
    button.SetText(RowText(names[i]));
    button.Width = kWidth - kPadding * 2;
    button.Height = kRowHeight;
    // The index is captured, not the name, so two people with the same name still give different
    // answers.
    button.AddListener([this, i] { Choose(i); });
  }
  // Gaps lie only between rows: three names give 150 + 44 + 3 * 92 + 2 * 18 = 506, and no names
  // give 194.
  const auto count = static_cast<float>(names.size());
  Height = kTop + kPadding + count * kRowHeight + (count > 0 ? (count - 1) * kSpacing : 0.0f);
  list_->MarkLayoutDirty();
  if (!isOpen() || IsClosing()) Open();
}

// Both callbacks are cleared before Close, or OnClose would also report a cancel. The pick runs
// last, from a local, so it may start a new question through UIInit.
void SelectNpcWindow::Choose(std::size_t index) {
  if (!onPick_ || index >= names_.size()) return;
  auto pick = std::move(onPick_);
  onPick_ = nullptr;
  onCancel_ = nullptr;
  Close();
  pick(index);
}

// Only closes; the answer is left to OnClose, which the other ways of closing share.
void SelectNpcWindow::Cancel() {
  Close();
}

void SelectNpcWindow::OnClose() {
  BaseWindow::OnClose();
  if (onCancel_) {
    auto cancel = std::move(onCancel_);
    onPick_ = nullptr;
    onCancel_ = nullptr;
    cancel();
  }
}

std::string SelectNpcWindow::TitleText() const {
  return TextOf(title_);
}

}  // namespace tolvarin
