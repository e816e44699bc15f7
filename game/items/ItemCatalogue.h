#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/base/InstalledPort.h"

namespace tolvarin {

struct ItemBase;
struct EquipmentBase;
struct SpecialEffectData;

// The goods of the loaded content and the running game's counter of made equipment, as the game
// session holds them. Installed by the session for its lifetime.
struct ItemCatalogue : InstalledPort<ItemCatalogue> {
  static constexpr const char* PortName = "the item catalogue";

  const std::vector<ItemBase>* Items = nullptr;
  const std::vector<EquipmentBase>* Equips = nullptr;
  const std::vector<SpecialEffectData>* SpecialEffects = nullptr;
  // Indexes built when the content is loaded (empty until then).
  const engine::OrderedMap<std::string, ItemBase>* ItemNameDict = nullptr;
  const engine::OrderedMap<int, ItemBase>* ItemIdDict = nullptr;
  // The id the next made piece of equipment gets.
  int* EquipId = nullptr;
};

}  // namespace tolvarin
