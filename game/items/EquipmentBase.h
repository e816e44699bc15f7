#pragma once

#include <string>
#include <vector>

#include "engine/json/EnumTable.h"
#include "engine/json/Record.h"
#include "game/base/Pairs.h"
#include "game/items/InventoryBase.h"
#include "game/items/SpecialEffectData.h"

namespace tolvarin {

class ItemCatalogue;

enum class EquipType : int {
  Weapon = 0,
  Body = 1,
  Shoes = 2,
  Ornament = 3,
  Other = 4,
};

enum class WeaponType : int {
  Null = 0,
  DaoJian = 1,
  YuanCheng = 2,
  GunBang = 3,
  AnQi = 4,
};

inline constexpr engine::EnumEntry<EquipType> kEquipTypes[] = {
    {EquipType::Weapon, "Weapon", "武器"}, {EquipType::Body, "Body", "衣服"},
    {EquipType::Shoes, "Shoes", "鞋"},     {EquipType::Ornament, "Ornament", "饰品"},
    {EquipType::Other, "Other", "其他"},
};
constexpr engine::EnumTable<EquipType> EnumTableOf(EquipType) {
  return {"EquipType", "an equipment type", kEquipTypes};
}
static_assert(EnumTableOf(EquipType{}).Valid());

inline constexpr engine::EnumEntry<WeaponType> kWeaponTypes[] = {
    {WeaponType::Null, "Null", "其他"},           {WeaponType::DaoJian, "DaoJian", "刀剑"},
    {WeaponType::YuanCheng, "YuanCheng", "远程"}, {WeaponType::GunBang, "GunBang", "棍棒"},
    {WeaponType::AnQi, "AnQi", "暗器"},
};
constexpr engine::EnumTable<WeaponType> EnumTableOf(WeaponType) {
  return {"WeaponType", "a weapon type", kWeaponTypes};
}
static_assert(EnumTableOf(WeaponType{}).Valid());

// Display names; "无" for a value without one.
std::string EquipTypeName(EquipType type);
std::string WeaponTypeName(WeaponType type);

// An equipment template, or one rolled piece of equipment owned by a backpack slot.
struct EquipmentBase : InventoryBase {
  static constexpr int MaxUpgrade = 9;

  tolvarin::EquipType EquipType = tolvarin::EquipType::Weapon;
  tolvarin::WeaponType WeaponType = tolvarin::WeaponType::Null;
  int Level = 0;                     // the level needed to wear it
  std::vector<IntToFloat> Inherent;  // Key = attribute id, Value = amount
  int Special = -1;                  // SpecialEffectData id, -1 for none
  std::vector<IntToFloat> Addition;
  std::vector<int> Set;
  std::vector<StringToFloat> Limit;
  std::string Maker;
  int EquipNpcId = -1;  // the wearer, -1 when nobody wears it
  float Score = 0;

  int GetUpgrade() const { return m_upgrade; }
  // At most MaxUpgrade; lower values, negative ones too, are kept as given.
  void SetUpgrade(int value);

  std::string EquipTypeStr() const { return EquipTypeName(EquipType); }
  std::string WeaponTypeStr() const { return WeaponTypeName(WeaponType); }
  // The special's coloured name and its description, expanded by the catalogue; "" for none or
  // an id without a record (the last record with the id wins).
  std::string GetSpecialStr(const ItemCatalogue& catalogue) const;
  // The same from a table of specials, with the description as written: the caller expands it.
  std::string GetSpecialStr(const std::vector<SpecialEffectData>& table) const;

  // A deep copy through the record's JSON form.
  EquipmentBase Clone() const;

  static void Describe(engine::RecordBuilder<EquipmentBase>& r);

 private:
  const SpecialEffectData* FindSpecial(const std::vector<SpecialEffectData>& table) const;

  int m_upgrade = 0;
};

}  // namespace tolvarin
