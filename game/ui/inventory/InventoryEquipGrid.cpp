/*
 * Binds a piece of equipment to an inventory cell and opens the action window when the cell is
 * pressed. UIInit stores ids, not the piece, and the press handler looks the piece up at that
 * moment, so a cell whose piece has gone does nothing.
 */
#include "game/ui/inventory/InventoryEquipGrid.h"

#include "engine/base/Log.h"
#include "game/characters/CompanionData.h"
#include "game/characters/PeopleState.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/inventory/InteractItemWindow.h"

namespace tolvarin {

InventoryEquipGrid::InventoryEquipGrid() : InventoryCell("InventoryEquipGrid") {
  AddListener([this] {
    if (EquipmentBase* piece = InventoryMgr::GetEquip(pieceId_)) {
      InteractItemWindow::ShowEquip(*piece, npcId_);
    }
  });
}

std::string InventoryEquipGrid::WearerText(const EquipmentBase& piece) {
  if (piece.EquipNpcId < 0) return "";
  const PeopleState* people = PeopleState::TryCurrent();
  if (!people || !people->Party || people->Party->empty()) return "";
  // The player is tested before the party loop, so PlayerText wins over the player's own name. A
  // wearer found in neither place is logged and leaves the line empty.
  if (people->Player().Id == piece.EquipNpcId) return PlayerText;
  for (const CompanionData& member : *people->Party)
    if (member.Npc.Id == piece.EquipNpcId) return member.Npc.Name;
  engine::Log::Debug("InventoryEquipGrid: no wearer with id " + std::to_string(piece.EquipNpcId) +
                     " for " + piece.Name);
  return "";
}

void InventoryEquipGrid::UIInit(const EquipmentBase& piece, int npcId) {
  pieceId_ = piece.Id;
  npcId_ = npcId;
  SetText(piece.Name);
  SetTexts(piece.ColorName(), WearerText(piece));
  if (IconView* icon = Icon()) icon->SetEquip(piece);
  // Set on each binding, on or off, because a reused cell may still shine for its previous piece.
  SetShine(Shines(piece.Quality));
}

}  // namespace tolvarin
