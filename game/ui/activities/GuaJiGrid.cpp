/*
 * Shows one slot of the idle-card board: an add button for an index without a card, otherwise the
 * card's name, description, remaining time and buttons. The grid stores its index, not the card,
 * and looks the card up afresh through CardAt; changes go through GuaJiBoard, after which
 * onChanged tells the owner. The constructor fixes which of the two layouts is built, so going
 * from one to the other takes a new grid.
 */
#include "game/ui/activities/GuaJiGrid.h"

#include "game/activities/ActivityState.h"
#include "game/activities/GuaJiBoard.h"
#include "game/activities/GuaJiCardData.h"
#include "game/base/MessageHelper.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/ui/activities/ActivityLook.h"
#include "game/ui/common/InteractUtility.h"
#include "game/ui/common/LabelRef.h"

namespace tolvarin {
namespace {

// Gives null when there is no activity state, no card list or an index outside the list, so one
// check covers them all. The pointer leads into the list itself and should not be kept across a
// change to it.
const GuaJiCardData* CardAt(int index) {
  ActivityState* state = ActivityState::TryCurrent();
  if (!state || !state->GuaJiCards || index < 0 ||
      index >= static_cast<int>(state->GuaJiCards->size()))
    return nullptr;
  return &(*state->GuaJiCards)[static_cast<size_t>(index)];
}

}  // namespace

GuaJiGrid::GuaJiGrid(int index, std::function<void()> onChanged)
    : engine::ui::Panel("GuaJiGrid"), index_(index), onChanged_(std::move(onChanged)) {
  Width = GridWidth;
  Height = GridHeight;
  const GuaJiCardData* card = CardAt(index);
  if (card == nullptr) {
    ActivityLook::AddButton(*this, "Add", "添加挂机卡", 300, 70, 400, 100, [this] { OnAdd(); });
    return;
  }
  const ItemBase* item = InventoryMgr::GetItem(card->Id);
  ActivityLook::AddLabel(*this, "Name", 24, 16, 640, 56, 38)
      .SetText(item ? item->ColorName() : std::to_string(card->Id));
  ActivityLook::AddLabel(*this, "Description", 24, 80, 640, 140, 28)
      .SetText(item ? item->GetDescription() : std::string());
  time_ = ActivityLook::AddLabel(*this, "Time", 700, 16, 280, 60, 40).Ref();
  remove_ = ActivityLook::AddButton(*this, "Remove", "取消", 700, 90, 130, 64, [this] {
              OnRemove();
            }).Ref();
  speed_ =
      ActivityLook::AddButton(*this, "Speed", "加速", 850, 90, 130, 64, [this] { OnTime(); }).Ref();
  // Shares the place of the two buttons before it: 700 + 280 ends at 980, as does 850 + 130.
  // UpdateTime shows either that pair or this one.
  get_ = ActivityLook::AddButton(*this, "Get", "领取", 700, 90, 280, 64, [this] { OnGet(); }).Ref();
  UpdateTime();
}

void GuaJiGrid::UpdateTime() {
  const GuaJiCardData* card = CardAt(index_);
  if (card == nullptr) return;
  const int64_t now = GuaJiBoard::NowTicks();
  const bool due = GuaJiBoard::IsDue(*card, now);
  SetTextOf(time_, GuaJiBoard::RemainText(*card, now));
  if (engine::Node* n = remove_.Get()) n->SetActive(!due);
  if (engine::Node* n = speed_.Get()) n->SetActive(!due);
  if (engine::Node* n = get_.Get()) n->SetActive(due);
}

void GuaJiGrid::OnAdd() {
  // Copied so that the later choice needs nothing from this grid, which the owner may have
  // replaced by then.
  auto changed = onChanged_;
  std::vector<std::string> owned;
  for (const std::string& name : InventoryMgr::GetItemsBySubType(ItemSubType::GuaJiCard))
    if (InventoryMgr::GetItemNum(name) > 0) owned.push_back(name);
  InteractUtility::CreateItemList(
      owned,
      [changed](int id) {
        if (id < 0) return;
        GuaJiBoard::Place(id);
        if (changed) changed();
      },
      false, true, "选择挂机卡");
}

void GuaJiGrid::OnRemove() {
  const GuaJiCardData* card = CardAt(index_);
  if (card == nullptr) return;
  const ItemBase* item = InventoryMgr::GetItem(card->Id);
  const int index = index_;
  auto changed = onChanged_;
  MessageHelper::ShowConfirm("你确定要取消[" + (item ? item->ColorName() : std::string()) +
                                 "]吗？此挂机卡会退回到你的背包里，但你不会获得挂机收获。",
                             [index, changed] {
                               GuaJiBoard::Cancel(static_cast<size_t>(index));
                               if (changed) changed();
                             });
}

void GuaJiGrid::OnTime() {
  const int index = index_;
  auto changed = onChanged_;
  std::vector<std::string> tools;
  // The item list takes names while the tools are known by id, so each id is resolved through its
  // item first.
  for (int id : {GuaJiBoard::SpeedUpId, GuaJiBoard::FinishId})
    if (const ItemBase* item = InventoryMgr::GetItem(id); item && InventoryMgr::GetItemNum(id) > 0)
      tools.push_back(item->Name);
  InteractUtility::CreateItemList(
      tools,
      [index, changed](int id) {
        GuaJiBoard::SpeedUp(static_cast<size_t>(index), id);
        if (changed) changed();
      },
      false, true, "选择要使用的加速道具");
}

void GuaJiGrid::OnGet() {
  const auto notice = GuaJiBoard::Collect(static_cast<size_t>(index_));
  // From here on only the local notice is used, since onChanged_ may lead the owner to rebuild its
  // grids, this one included.
  if (onChanged_) onChanged_();
  if (notice) MessageHelper::ShowConfirm(*notice, [] {});
}

}  // namespace tolvarin
