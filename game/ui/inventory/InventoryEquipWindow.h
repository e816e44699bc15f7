#pragma once

#include <vector>

#include "game/items/EquipmentBase.h"
#include "game/ui/character/CharacterModeBag.h"
#include "game/ui/inventory/InventoryListWindow.h"

namespace tolvarin {

struct NpcData;

// The equipment inventory: tabs 全部 and the five equipment types, the player's pieces in
// backpack order. In character mode (OpenWithSpecial) it shows one type for one character,
// without the tab bar, until it closes.
class InventoryEquipWindow : public InventoryListWindow, public CharacterModeBag {
 public:
  static constexpr const char* WndName = "InventoryEquipWindow";

  InventoryEquipWindow();

  // Opens it for changing npc's slot of that type.
  void OpenWithSpecial(EquipType type, int npcId);
  // The same for a person, as the character screen's slots ask.
  void OpenWithSpecial(EquipType type, NpcData& person) override;

  // The character of the character mode, -1 outside it.
  int currentNpc = -1;
  int saveOnIndex = 0;

  // Instance ids of the filtered pieces, in backpack order.
  const std::vector<int>& Equips() const { return equips_; }

 protected:
  int Filter(int index) override;
  std::unique_ptr<engine::Node> MakeCell() override;
  void BindCell(engine::Node& cell, int index) override;
  void OnClose() override;

 private:
  std::vector<int> equips_;
};

}  // namespace tolvarin
