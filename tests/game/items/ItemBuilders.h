/*
 * Builds item, equipment and party member records for the tests from a few arguments, leaving the
 * remaining fields at their defaults. Records are returned by value, so each caller owns its copy
 * and may change it freely.
 */
#pragma once

#include <string>

#include "game/characters/CompanionData.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"

namespace tolvarin::test {

// The few fields the item tests set on their records.
inline ItemBase Item(int id, const std::string& name) {
  ItemBase item;
  item.Id = id;
  item.Name = name;
  return item;
}

inline EquipmentBase Piece(int id, const std::string& name, EquipType type, int level = 0) {
  EquipmentBase e;
  e.Id = id;
  e.Name = name;
  e.EquipType = type;
  e.Level = level;
  return e;
}

inline CompanionData Member(int id, const std::string& name, int level) {
  CompanionData c;
  c.Npc.Id = id;
  c.Npc.Name = name;
  c.Npc.SetLevel(level);
  return c;
}

}  // namespace tolvarin::test
