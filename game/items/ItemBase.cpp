/*
 * Turns item enums into display text, builds the description a player reads, looks up an item's
 * effects by key and lists the fields its record holds. The describing methods work from ItemType
 * and SubType: a book's text is composed from its first effect or its name, and other goods fall
 * back on the stored Description.
 */
#include "game/items/ItemBase.h"

#include "engine/base/Text.h"
#include "engine/json/Reflect.h"

namespace tolvarin {

std::string ItemTypeName(ItemType type) {
  return std::string(engine::EnumText(type));
}

std::string ItemSubTypeName(ItemSubType type) {
  return std::string(engine::EnumText(type));
}

std::string ItemBase::GetDescription() const {
  if (ItemType == tolvarin::ItemType::BOOK) {
    // The title comes from the first effect's value; without effects the book marks 《》 stay empty.
    const std::string firstValue = Effect.empty() ? std::string() : Effect.front().Value;
    // Recipe books are named with a three-character prefix before the dish or piece.
    const std::string subject = engine::Text::Substring(Name, 3);
    switch (SubType) {
      case ItemSubType::SkillBook:
        return "记载着武功《" + firstValue + "》的书籍";
      case ItemSubType::GongFaBook:
        return "记载着功法《" + firstValue + "》的书籍";
      case ItemSubType::CookBook:
        return "记载着『" + subject + "』做法的食谱";
      case ItemSubType::MedicineBook:
        return "记载着『" + subject + "』原料的配方";
      case ItemSubType::MakeBook:
        return "记载着『" + subject + "』工艺的图纸";
      // A book of another sub type leaves the switch and gets Description.
      default:
        break;
    }
  }
  return Description;
}

std::string ItemBase::ItemSubTypeStr() const {
  if (SubType == ItemSubType::Null) return ItemTypeStr();
  return ItemSubTypeName(SubType);
}

// The pointer leads into Effect, so changing that vector can invalidate it.
const StringToString* ItemBase::GetEffect(const std::string& name) const {
  for (const StringToString& e : Effect) {
    if (e.Key == name) return &e;
  }
  return nullptr;
}

void ItemBase::Describe(engine::RecordBuilder<ItemBase>& r) {
  r.Base<InventoryBase>();
  r.Field("CanUse", &ItemBase::CanUse);
  r.Field("CanBattleUse", &ItemBase::CanBattleUse);
  r.Field("ItemType", &ItemBase::ItemType);
  r.Field("SubType", &ItemBase::SubType);
  r.Field("Effect", &ItemBase::Effect);
  r.Field("Limit", &ItemBase::Limit);
}

}  // namespace tolvarin
