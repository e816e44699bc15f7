#pragma once

#include <string>
#include <vector>

#include "game/activities/MixData.h"

namespace tolvarin {

struct ItemBase;

// The three crafts: cooking, medicine and making.
enum class MixKind { Cook, Medicine, Make };

// Learning recipes and looking them up, on the learned lists of the running game (MixState).
// Messages are lines of 1.5 s.
class MixManager {
 public:
  static constexpr const char* KnownText = "已经学会了！";
  static constexpr const char* LearnedText = "学会";
  static constexpr const char* ShortText = "数量不足！";

  // Learn the recipe named like the item. True when it was new; a recipe already known says
  // so and returns false, and the caller keeps the item.
  static bool AddCook(const ItemBase& item);
  static bool AddMedicine(const ItemBase& item);
  // A suit drawing ("图纸：<tier>套装") teaches the tier's clothes, shoes and ornament.
  static bool AddMake(const ItemBase& item, bool isSuit);
  // What using a recipe item does: the first of its effects "学习食谱", "学习配方" or
  // "学习图纸" (a value of "1" for a suit drawing). True when the item is used up.
  static bool LearnFromItem(const ItemBase& item);

  // The learned list of the craft, in the order learned.
  static std::vector<std::string>& Learned(MixKind kind);
  // The recipe table of the craft ("Data/Cook", "Data/Medicine", "Data/Make"); empty, logged,
  // when it cannot be read.
  static std::vector<MixData> LoadRecipes(MixKind kind);
  static const char* TablePath(MixKind kind);
  static const char* Prefix(MixKind kind);
  // The product: the recipe's name without its prefix (an item, or for making an equipment
  // template).
  static std::string ProductName(MixKind kind, const std::string& recipe);
  // Whether the player holds every material, checked in order; the first one missing shows
  // its coloured name + "数量不足！" when `show`.
  static bool HasMaterials(const MixData& recipe, bool show);
};

}  // namespace tolvarin
