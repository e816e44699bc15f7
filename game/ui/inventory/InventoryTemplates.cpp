/*
 * Registers one factory for each inventory window and detail panel under "Prefabs/" plus its
 * WndName. Nothing is built here; a factory makes a new instance when it is called.
 */
#include "game/ui/inventory/InventoryTemplates.h"

#include <memory>
#include <string>

#include "game/base/Templates.h"
#include "game/ui/inventory/InteractEquip.h"
#include "game/ui/inventory/InteractItem.h"
#include "game/ui/inventory/InteractItemWindow.h"
#include "game/ui/inventory/InventoryEquipWindow.h"
#include "game/ui/inventory/InventoryWindow.h"

namespace tolvarin {
namespace {

template <class T>
void RegisterOnce(const std::string& name) {
  // The lambda captures nothing, so it does not depend on name after this call. T needs a default
  // constructor.
  Templates::Keep("Prefabs/" + name, [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterInventoryTemplates() {
  RegisterOnce<InteractItem>(InteractItem::WndName);
  RegisterOnce<InteractEquip>(InteractEquip::WndName);
  RegisterOnce<InventoryWindow>(InventoryWindow::WndName);
  RegisterOnce<InventoryEquipWindow>(InventoryEquipWindow::WndName);
  RegisterOnce<InteractItemWindow>(InteractItemWindow::WndName);
}

}  // namespace tolvarin
