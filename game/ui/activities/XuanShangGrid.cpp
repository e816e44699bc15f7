/*
 * Draws one bounty and carries its buttons through to XuanShangBoard. The grid keeps only a place
 * on the board and looks the bounty up again through Bounty() at each draw and press, so it holds
 * no pointer that a changed board could leave stale. UpdateUI picks which of the overlapping parts
 * to show from the bounty's state, and a change is reported through onChanged_, with which the
 * owning window rebuilds its list.
 */
#include "game/ui/activities/XuanShangGrid.h"

#include "game/activities/ActivityState.h"
#include "game/activities/XuanShangBoard.h"
#include "game/activities/XuanShangData.h"
#include "game/base/MessageHelper.h"
#include "game/items/EquipmentBase.h"
#include "game/ui/activities/ActivityLook.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {

XuanShangGrid::XuanShangGrid(size_t index, std::function<void()> onChanged)
    : engine::ui::Panel("XuanShangGrid"), index_(index), onChanged_(std::move(onChanged)) {
  Width = GridWidth;
  Height = GridHeight;
  heading_ = ActivityLook::AddLabel(*this, "Heading", 24, 16, 700, 50, 38).Ref();
  description_ = ActivityLook::AddLabel(*this, "Description", 24, 72, 720, 160, 30).Ref();
  limit_ = ActivityLook::AddLabel(*this, "Limit", 760, 16, 260, 90, 30).Ref();
  // Shares its place with Limit, as State, Accept and Other share theirs; UpdateUI shows one of
  // each group.
  remain_ = ActivityLook::AddLabel(*this, "Remain", 760, 16, 260, 90, 30).Ref();
  state_ = ActivityLook::AddLabel(*this, "State", 800, 120, 220, 50, 32).Ref();
  accept_ = ActivityLook::AddButton(*this, "Accept" + std::to_string(index + 1), "接受", 780, 110,
                                    220, 64, [this] { OnAccept(); })
                .Ref();
  other_ = ActivityLook::AddButton(*this, "Other" + std::to_string(index + 1), "捐赠", 780, 110,
                                   220, 64, [this] { OnOther(); })
               .Ref();
  ActivityLook::AddButton(*this, "Detail" + std::to_string(index + 1), "详情", 780, 180, 220, 56,
                          [this] { OnDetail(); });
}

XuanShangData* XuanShangGrid::Bounty() const {
  ActivityState* state = ActivityState::TryCurrent();
  // The board may be absent or shorter than when this grid was made, so callers have to expect
  // null.
  if (state == nullptr || state->XuanShangs == nullptr || index_ >= state->XuanShangs->size())
    return nullptr;
  return &(*state->XuanShangs)[index_];
}

void XuanShangGrid::UpdateUI() {
  const XuanShangData* x = Bounty();
  if (x == nullptr) return;
  SetTextOf(heading_, x->GetTypeStr() + ":" + x->ColorName());
  SetTextOf(description_, XuanShangBoard::GetDescription(*x));
  const bool open = x->State == MissionState::UNACCEPTED;
  SetTextOf(limit_, XuanShangBoard::LimitText(*x));
  if (engine::Node* n = limit_.Get()) n->SetActive(open);
  if (engine::Node* n = accept_.Get()) n->SetActive(open);
  if (engine::Node* n = remain_.Get()) n->SetActive(!open);
  SetTextOf(remain_, "剩余时间:\n" + XuanShangBoard::RemainText(*x));
  // An unaccepted bounty shows the accept button; an accepted one shows the hand-in button if it
  // has a hand-in, else the state text.
  const bool handIn = XuanShangBoard::HasHandIn(*x);
  if (engine::Node* n = other_.Get()) n->SetActive(!open && handIn);
  if (engine::Node* n = state_.Get()) n->SetActive(!open && !handIn);
  SetTextOf(state_, x->State == MissionState::COMPLETED ? "<color=green>已完成</color>"
                                                        : "<color=cyan>进行中</color>");
}

void XuanShangGrid::OnAccept() {
  if (XuanShangData* x = Bounty()) XuanShangBoard::Accept(*x);
  // Runs even when the bounty is gone, so the board on show catches up.
  if (onChanged_) onChanged_();
}

void XuanShangGrid::OnDetail() {
  if (const XuanShangData* x = Bounty())
    MessageHelper::ShowConfirm(
        XuanShangBoard::DetailText(*x), [] {}, "奖励信息");
}

void XuanShangGrid::OnOther() {
  XuanShangData* x = Bounty();
  if (x == nullptr) return;
  const size_t index = index_;
  // The dialogs answer later, when a redraw may already have destroyed this grid. Their lambdas
  // therefore carry copies of the index and the callback instead of this.
  auto changed = onChanged_;
  // The same lookup as Bounty(), but free of the grid and done at the moment of the answer.
  auto current = [index]() -> XuanShangData* {
    ActivityState* state = ActivityState::TryCurrent();
    if (!state || !state->XuanShangs || index >= state->XuanShangs->size()) return nullptr;
    return &(*state->XuanShangs)[index];
  };
  if (x->Name == "慈善事业" && !x->Data.empty()) {
    MessageHelper::ShowConfirm("你确定要捐赠" + std::to_string(x->Data[0].Value) + "金钱吗？",
                               [current, changed] {
                                 if (XuanShangData* b = current()) XuanShangBoard::DonateMoney(*b);
                                 if (changed) changed();
                               });
  } else if (x->Name == "工欲善其事") {
    // Checked before the list opens, so an overdue bounty asks for no equipment.
    if (XuanShangBoard::IsOverdue(*x)) {
      MessageHelper::ShowInfo("委托已超时！");
      return;
    }
    std::vector<int> pieces;
    for (const EquipmentBase* piece : XuanShangBoard::DonatableEquips(*x))
      pieces.push_back(piece->Id);
    InteractUtility::CreateEquipList(
        pieces,
        [current, changed](const EquipmentBase* piece) {
          // Null means no piece to donate: nothing is handed in and nothing is redrawn.
          if (piece == nullptr) return;
          if (XuanShangData* b = current()) XuanShangBoard::DonateEquip(*b, piece->Quality);
          if (changed) changed();
        },
        false, true, "选择要捐赠的装备");
  }
}

}  // namespace tolvarin
