#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/base/InstalledPort.h"

namespace tolvarin {

struct ItemBase;
struct EquipmentBase;
struct SpecialEffectData;
enum class ItemType : int;
enum class ItemSubType : int;

// The goods of the loaded content and the running game's counter of made equipment, as the game
// session holds them, and the lookups every item rule shares. Installed by the session for its
// lifetime; a test may point one at vectors of its own.
class ItemCatalogue : public InstalledPort<ItemCatalogue> {
 public:
  static constexpr const char* PortName = "the item catalogue";

  virtual ~ItemCatalogue() = default;

  const std::vector<ItemBase>* Items = nullptr;
  const std::vector<EquipmentBase>* Equips = nullptr;
  const std::vector<SpecialEffectData>* SpecialEffects = nullptr;
  // Indexes built when the content is loaded (null until a game manager is attached).
  const engine::OrderedMap<std::string, ItemBase>* ItemNameDict = nullptr;
  const engine::OrderedMap<int, ItemBase>* ItemIdDict = nullptr;
  // The id the next made piece of equipment gets.
  int* EquipId = nullptr;

  // An item by id or name: the index first, then the first match in Items; null when none.
  const ItemBase* FindItem(int id) const;
  const ItemBase* FindItem(const std::string& name) const;
  // The first equipment template with that id or name, or null.
  const EquipmentBase* FindEquip(int id) const;
  const EquipmentBase* FindEquip(const std::string& name) const;
  // Names (or items) of that sub-type (or type), in catalogue order.
  std::vector<std::string> ItemNamesOf(ItemSubType type) const;
  std::vector<const ItemBase*> ItemsOf(ItemType type) const;

  // Game markup in a content text ("{name}") expanded for display. The session expands it
  // through the running game; this one leaves the text as written.
  virtual std::string ExpandText(const std::string& text) const { return text; }
};

}  // namespace tolvarin
