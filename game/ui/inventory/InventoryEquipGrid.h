#pragma once

#include <string>

#include "game/ui/inventory/InventoryCell.h"

namespace tolvarin {

struct EquipmentBase;

// A cell of the equipment inventory: the piece's picture and coloured name, and who wears it
// ("玩家", a companion's name, or nothing). Pressing it opens the action window on the piece,
// for the inventory's character when it has one.
class InventoryEquipGrid : public InventoryCell {
 public:
  static constexpr const char* PlayerText = "玩家";

  InventoryEquipGrid();

  // npcId: the character the inventory was opened for, -1 for none.
  void UIInit(const EquipmentBase& piece, int npcId);
  int PieceId() const { return pieceId_; }

  // The count line for a piece: its wearer.
  static std::string WearerText(const EquipmentBase& piece);

 private:
  int pieceId_ = -1;
  int npcId_ = -1;
};

}  // namespace tolvarin
