/*
 * Lists the player's equipment by type and adds a character mode on top of the shared list window.
 * Filter collects the matching ids, and BindCell later resolves them by position. While currentNpc
 * is 0 or more the mode is on: each cell gets that character, and OnClose restores the earlier tab
 * and the tab bar.
 */
#include "game/ui/inventory/InventoryEquipWindow.h"

#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/items/InventoryMgr.h"
#include "game/ui/inventory/InventoryEquipGrid.h"

namespace tolvarin {

// Tab 0 is everything and a type's tab is its enum value plus one, a rule that OpenWithSpecial and
// Filter both compute with. The order here must therefore follow EquipType.
InventoryEquipWindow::InventoryEquipWindow()
    : InventoryListWindow(WndName, "装备",
                          {"全部", EquipTypeName(EquipType::Weapon), EquipTypeName(EquipType::Body),
                           EquipTypeName(EquipType::Shoes), EquipTypeName(EquipType::Ornament),
                           EquipTypeName(EquipType::Other)},
                          EventCode::EVENT_INVENTORY_EQUIP) {}

void InventoryEquipWindow::OpenWithSpecial(EquipType type, int npcId) {
  // The tab is saved just when entering the mode. A second call while it is on would otherwise
  // overwrite the player's tab with the mode's own.
  if (currentNpc < 0) saveOnIndex = onIndex;
  currentNpc = npcId;
  // Opening first lets the first showing hook up the tabs; the type's tab is chosen after.
  Open();
  OnToggle(static_cast<int>(type) + 1);
  SetTabBarShown(false);
}

void InventoryEquipWindow::OpenWithSpecial(EquipType type, NpcData& person) {
  OpenWithSpecial(type, person.Id);
}

void InventoryEquipWindow::OnClose() {
  InventoryListWindow::OnClose();
  if (currentNpc < 0) return;
  currentNpc = -1;
  // Setting the index is enough: the next opening selects that tab and filters again.
  onIndex = saveOnIndex;
  SetTabBarShown(true);
}

int InventoryEquipWindow::Filter(int index) {
  // Cleared before the early return, so the list is empty whenever 0 is reported.
  equips_.clear();
  const PeopleState* people = PeopleState::TryCurrent();
  if (!people || !people->Party || people->Party->empty()) return 0;
  for (const EquipSlot& slot : people->Player().Backpack.EquipSlots) {
    // Tab 3, for example, keeps the pieces whose type value is 2; tab 0 skips the test.
    if (index != 0 && static_cast<int>(slot.Equip.EquipType) != index - 1) continue;
    equips_.push_back(slot.Equip.Id);
  }
  return static_cast<int>(equips_.size());
}

std::unique_ptr<engine::Node> InventoryEquipWindow::MakeCell() {
  return std::make_unique<InventoryEquipGrid>();
}

void InventoryEquipWindow::BindCell(engine::Node& node, int index) {
  auto* cell = dynamic_cast<InventoryEquipGrid*>(&node);
  if (!cell || index < 0 || index >= static_cast<int>(equips_.size())) return;
  if (const EquipmentBase* piece = InventoryMgr::GetEquip(equips_[static_cast<std::size_t>(index)]))
    cell->UIInit(*piece, currentNpc);
}

}  // namespace tolvarin
