#pragma once

#include <string>
#include <vector>

#include "engine/json/EnumTable.h"
#include "engine/json/Record.h"
#include "game/base/Pairs.h"
#include "game/items/InventoryBase.h"

namespace tolvarin {

enum class ItemType : int {
  CONSUME = 0,
  MATERIAL = 1,
  BOOK = 2,
  OTHER = 3,
};

enum class ItemSubType : int {
  Null = 0,
  Food = 1,
  Wine = 2,
  Supply = 3,
  Medicine = 4,
  Function = 8,
  GuaJiCard = 10,
  Gift = 20,
  SkillBook = 30,
  GongFaBook = 31,
  CookBook = 32,
  MedicineBook = 33,
  MakeBook = 34,
  PetEgg = 40,
  Gem = 50,
  Piece = 70,
  BattleCertificate = 80,
  Title = 90,
  Mission = 100,
};

inline constexpr engine::EnumEntry<ItemType> kItemTypes[] = {
    {ItemType::CONSUME, "CONSUME", "消耗品"},
    {ItemType::MATERIAL, "MATERIAL", "材料"},
    {ItemType::BOOK, "BOOK", "书籍"},
    {ItemType::OTHER, "OTHER", "杂项"},
};
constexpr engine::EnumTable<ItemType> EnumTableOf(ItemType) {
  return {"ItemType", "an item type", kItemTypes};
}
static_assert(EnumTableOf(ItemType{}).Valid());

// Pet eggs, gems and pieces have no name of their own yet.
inline constexpr engine::EnumEntry<ItemSubType> kItemSubTypes[] = {
    {ItemSubType::Null, "Null", "无"},
    {ItemSubType::Food, "Food", "食物"},
    {ItemSubType::Wine, "Wine", "酒"},
    {ItemSubType::Supply, "Supply", "补给"},
    {ItemSubType::Medicine, "Medicine", "丹药"},
    {ItemSubType::Function, "Function", "功能性"},
    {ItemSubType::GuaJiCard, "GuaJiCard", "挂机卡"},
    {ItemSubType::Gift, "Gift", "礼物"},
    {ItemSubType::SkillBook, "SkillBook", "武功"},
    {ItemSubType::GongFaBook, "GongFaBook", "功法"},
    {ItemSubType::CookBook, "CookBook", "食谱"},
    {ItemSubType::MedicineBook, "MedicineBook", "配方"},
    {ItemSubType::MakeBook, "MakeBook", "图纸"},
    {ItemSubType::PetEgg, "PetEgg", ""},
    {ItemSubType::Gem, "Gem", ""},
    {ItemSubType::Piece, "Piece", ""},
    {ItemSubType::BattleCertificate, "BattleCertificate", "战斗证明"},
    {ItemSubType::Title, "Title", "称号"},
    {ItemSubType::Mission, "Mission", "任务物品"},
};
constexpr engine::EnumTable<ItemSubType> EnumTableOf(ItemSubType) {
  return {"ItemSubType", "an item sub type", kItemSubTypes};
}
static_assert(EnumTableOf(ItemSubType{}).Valid());

// Display names; empty text for a value without one.
std::string ItemTypeName(ItemType type);
std::string ItemSubTypeName(ItemSubType type);

// A catalogue item; backpacks hold only its id and a count.
struct ItemBase : InventoryBase {
  bool CanUse = true;
  bool CanBattleUse = false;
  tolvarin::ItemType ItemType = tolvarin::ItemType::CONSUME;
  ItemSubType SubType = ItemSubType::Null;
  std::vector<StringToString> Effect;
  std::vector<StringToFloat> Limit;

  static constexpr int MaxNum = 9999;  // stack limit

  // Books describe what they teach; every other item gives Description.
  std::string GetDescription() const;
  std::string ItemTypeStr() const { return ItemTypeName(ItemType); }
  static std::string ItemSubTypeStr(ItemSubType sub) { return ItemSubTypeName(sub); }
  // The sub type's name, or the type's name for an item without a sub type.
  std::string ItemSubTypeStr() const;
  // The first effect with that key, or null when the item has none.
  const StringToString* GetEffect(const std::string& name) const;
  int GetMaxNum() const { return MaxNum; }

  static void Describe(engine::RecordBuilder<ItemBase>& r);
};

}  // namespace tolvarin
