/*
 * Backs the equipment record with display names, the upgrade cap, the text of its special effect,
 * copying and field registration. Both text forms share one lookup and differ in whether the
 * catalogue expands the description.
 */
#include "game/items/EquipmentBase.h"

#include <algorithm>

#include "engine/json/Reflect.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {

std::string EquipTypeName(EquipType type) {
  return std::string(engine::EnumText(type, "无"));
}

std::string WeaponTypeName(WeaponType type) {
  return std::string(engine::EnumText(type, "无"));
}

void EquipmentBase::SetUpgrade(int value) {
  m_upgrade = std::min(value, MaxUpgrade);
}

// The result points into the given table, so it must be used before that table changes; both
// callers read it at once.
const SpecialEffectData* EquipmentBase::FindSpecial(
    const std::vector<SpecialEffectData>& table) const {
  // -1 means no special, so the table is not searched even if it held a record with that id.
  if (Special == -1) return nullptr;
  const SpecialEffectData* found = nullptr;
  for (const SpecialEffectData& effect : table) {
    if (effect.Id == Special) found = &effect;  // the last record with the id wins
  }
  return found;
}

std::string EquipmentBase::GetSpecialStr(const ItemCatalogue& catalogue) const {
  if (catalogue.SpecialEffects == nullptr) return "";
  const SpecialEffectData* found = FindSpecial(*catalogue.SpecialEffects);
  if (found == nullptr) return "";
  return found->ColorName() + ":" + catalogue.ExpandText(found->Description);
}

std::string EquipmentBase::GetSpecialStr(const std::vector<SpecialEffectData>& table) const {
  const SpecialEffectData* found = FindSpecial(table);
  if (found == nullptr) return "";
  return found->ColorName() + ":" + found->Description;
}

// Const, yet it can write to the source: GetSellPrice stores a settled price in a mutable member.
// A template with buy price 250 and no sell price leaves here with 50 in both pieces.
EquipmentBase EquipmentBase::Clone() const {
  // Every private member is behind a property, so a plain copy equals a deep copy through JSON;
  // reading the sell price first settles an unset one in both, as writing it would.
  (void)GetSellPrice();
  return *this;
}

void EquipmentBase::Describe(engine::RecordBuilder<EquipmentBase>& r) {
  r.Base<InventoryBase>();
  r.Field("EquipType", &EquipmentBase::EquipType);
  r.Field("WeaponType", &EquipmentBase::WeaponType);
  r.Field("Level", &EquipmentBase::Level);
  r.Field("Inherent", &EquipmentBase::Inherent);
  r.Field("Special", &EquipmentBase::Special);
  r.List("Addition", &EquipmentBase::Addition);
  r.Field("Set", &EquipmentBase::Set);
  r.Field("Limit", &EquipmentBase::Limit);
  r.Field("Maker", &EquipmentBase::Maker);
  r.Field("EquipNpcId", &EquipmentBase::EquipNpcId);
  r.Field("Score", &EquipmentBase::Score);
  // Registered by its accessors, not as a plain field, so that a value set this way passes the
  // MaxUpgrade cap.
  r.Property("Upgrade", &EquipmentBase::GetUpgrade, &EquipmentBase::SetUpgrade);
}

}  // namespace tolvarin
