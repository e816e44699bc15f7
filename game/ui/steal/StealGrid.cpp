/*
 * Draws one cell of the theft list and carries out the attempt made from it. UIInit binds the cell
 * to a slot index and a person's name, and later calls look the person up again by that name
 * instead of keeping a pointer. Steal rolls the chance that the cell also prints, applies the gain
 * or the penalties, then redraws the window or just itself. A slot index holds good only until a
 * slot is erased from the backpack.
 */
#include "game/ui/steal/StealGrid.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/base/MessageHelper.h"
#include "game/base/StringHelper.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/PeopleState.h"
#include "game/dialogue/DialogMgr.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/inventory/ItemViews.h"
#include "game/ui/steal/StealChance.h"
#include "game/ui/steal/StealWindow.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

// Places text against the parent's left edge on a single line; text too long for the width shrinks
// from the given size down to 14 instead of wrapping.
engine::ui::Label& AddText(engine::Node& parent, const char* name, float x, float y, float width,
                           float size) {
  auto& label = parent.Add<engine::ui::Label>(name);
  label.AnchorMinX = label.AnchorMaxX = 0.0f;
  label.PivotX = 0.0f;
  label.X = x;
  label.Y = y;
  label.Width = width;
  label.Height = 44.0f;
  label.FontSize = size;
  label.TextColor = Theme::Ink();
  label.Wrap = false;
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(size);
  label.MinFontSize = 14;
  label.Vertical = engine::ui::VAlign::Middle;
  return label;
}

}  // namespace

StealGrid::StealGrid() : Button("StealGrid", "") {
  Width = 900.0f;
  Height = 150.0f;
  // The cell's own label stays hidden, though UpdateUI still gives it the item's name as text.
  SetLabelShown(false);
  auto& icon = Add<IconView>("Icon");
  icon.AnchorMinX = icon.AnchorMaxX = 0.0f;
  icon.PivotX = 0.0f;
  icon.X = 20.0f;
  icon.Width = icon.Height = 112.0f;
  icon_ = icon.Ref();
  name_ = AddText(*this, "Name", 156.0f, 28.0f, 420.0f, Theme::BodySize).Ref();
  count_ = AddText(*this, "Count", 156.0f, -28.0f, 200.0f, Theme::CaptionSize).Ref();
  rate_ = AddText(*this, "Rate", 380.0f, -28.0f, 200.0f, Theme::CaptionSize).Ref();
  auto& steal = Add<engine::ui::Button>("Steal", StealText);
  steal.AnchorMinX = steal.AnchorMaxX = 1.0f;
  steal.PivotX = 1.0f;
  steal.X = -20.0f;
  steal.Width = 180.0f;
  steal.Height = 80.0f;
  if (engine::ui::Label* label = steal.GetLabel()) label->FontSize = Theme::BodySize;
  steal.AddListener([this] { Steal(); });
  steal_ = steal.Ref();
  AddListener([this] {
    // The id is looked up at the press, so a cell bound to another slot since then shows its
    // present item.
    if (const ItemBase* item = InventoryMgr::GetItem(ItemId())) ItemViews::ShowItem(*item);
  });
}

void StealGrid::UIInit(int slot, StealWindow* window, const NpcData& npc) {
  slot_ = slot;
  window_ = window;
  target_ = npc.Name;
  UpdateUI();
}

NpcData* StealGrid::Target() const {
  return NpcMgr::GetRtNpc(target_);
}

int StealGrid::ItemId() const {
  const NpcData* target = Target();
  // A missing person and an index outside the slots both give -1, so the callers need a single
  // check on the item they look up.
  if (!target || slot_ < 0 || slot_ >= static_cast<int>(target->Backpack.ItemSlots.size())) {
    return -1;
  }
  return target->Backpack.ItemSlots[static_cast<std::size_t>(slot_)].Id;
}

void StealGrid::UpdateUI() {
  const NpcData* target = Target();
  const ItemBase* item = InventoryMgr::GetItem(ItemId());
  // With nothing to show the cell keeps its earlier texts and picture.
  if (!target || !item) return;
  const ItemSlot& slot = target->Backpack.ItemSlots[static_cast<std::size_t>(slot_)];
  if (auto* icon = dynamic_cast<IconView*>(icon_.Get())) icon->SetItem(*item);
  SetText(item->Name);
  SetTextOf(name_, item->ColorName());
  SetTextOf(count_, "数量：" + std::to_string(slot.Num));
  SetTextOf(rate_, "成功率：" + StealChance::Text(GetSuccessRate()));
}

float StealGrid::GetSuccessRate() const {
  const NpcData* target = Target();
  const ItemBase* item = InventoryMgr::GetItem(ItemId());
  if (!target || !item) return 0.0f;
  return static_cast<float>(StealChance::RateFor(item->Quality, *target));
}

bool StealGrid::Steal() {
  NpcData* target = Target();
  const ItemBase* item = InventoryMgr::GetItem(ItemId());
  if (!target || !item) {
    engine::Log::Debug("StealGrid: nothing to take in slot " + std::to_string(slot_));
    return false;
  }
  // Name and id are copied here because a failed attempt can start a scene, after which the
  // pointer may no longer fit.
  const std::string who = target->Name;
  const int itemId = item->Id;
  // The chance is worked out anew at the press, not read back from the label.
  const bool taken = MyHelper::Rate(GetSuccessRate());
  if (taken) {
    InventoryMgr::AddItem(itemId, 1, true);
    --target->Backpack.ItemSlots[static_cast<std::size_t>(slot_)].Num;
  } else {
    MessageHelper::ShowInfo(StringHelper::Red(FailText), 1.5f);
    // A failure costs the person's feeling, then has a 0.4 chance of looking for a scene named by
    // the prefix and the person's name.
    MyHelper::AddFeeling(who, FeelingLoss, true);
    // The draw comes first, whether or not the person has a scene for it.
    if (MyHelper::Rate(SceneChance)) {
      const std::string scene = FailConversationPrefix + who;
      if (DialogMgr::Instance && DialogMgr::Instance->HaveConversation(scene)) {
        DialogMgr::Instance->StartConversation(scene);
      }
    }
  }
  // The player's own title spares the conscience.
  const PeopleState* people = PeopleState::TryCurrent();
  // Only the player is asked here. A companion with the title lifts the chance to 1 through
  // PartyWears, but the loss of good still applies.
  const bool hardened = people && people->Party && !people->Party->empty() &&
                        StealChance::Wears(people->Player(), StealChance::BadTitle);
  // The target may have been replaced by the scene; look it up again.
  target = NpcMgr::GetRtNpc(who);
  bool emptied = false;
  // The bounds are checked again because the person found now may hold fewer slots than before.
  // Taking the last unit brings Num from 1 to 0, and the slot is erased.
  if (target && slot_ >= 0 && slot_ < static_cast<int>(target->Backpack.ItemSlots.size()) &&
      target->Backpack.ItemSlots[static_cast<std::size_t>(slot_)].Num <= 0) {
    target->Backpack.ItemSlots.erase(target->Backpack.ItemSlots.begin() + slot_);
    emptied = true;
  }
  StealWindow* window = window_;
  // The loss does not depend on success: a failed attempt costs as much good as a theft.
  if (!hardened) MyHelper::AddGood(GoodLoss, true);
  // Erasing moves the later slots down by one: with slots 0, 1 and 2, removing 1 turns the old 2
  // into 1. The window must then bind its cells again; otherwise this cell's count and chance are
  // all that need redrawing.
  if (emptied && window) {
    window->UpdateUI();
  } else {
    UpdateUI();
  }
  return taken;
}

std::string StealGrid::NameText() const {
  return TextOf(name_);
}
std::string StealGrid::CountText() const {
  return TextOf(count_);
}
std::string StealGrid::RateText() const {
  return TextOf(rate_);
}
engine::ui::Button* StealGrid::StealButton() const {
  return dynamic_cast<engine::ui::Button*>(steal_.Get());
}

}  // namespace tolvarin
