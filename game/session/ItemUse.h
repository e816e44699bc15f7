#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace tolvarin {

struct ItemBase;
struct NpcData;

// What an item does when the player uses it from the backpack: healing, attribute gains on a
// chosen person, teaching, recipes, money, boxes, parcels, wallets, lotteries and titles. Every
// value is checked before anything is applied. An item whose effect needs a choice of person is
// used up when the choice is made; one without is used up at once (a book of no sub type, which
// is read, never).
class ItemUse {
 public:
  enum class Outcome {
    CannotUse,  // "无法使用" was shown; nothing applied, nothing used up
    Used,       // applied; one unit was taken
    Kept,       // applied, or refused with its own message, without using the item up
    Choosing,   // a person picker is open; the item goes when a person is chosen
  };

  // The player's backpack must hold the item.
  static Outcome UseItem(const ItemBase& item);

  // The attribute gains of an elixir on a person, in order; an amount of exactly 0 ends it.
  // "生命"/"内力" below 1 are a fraction of the person's maximum.
  static void OnAddProSelect(NpcData& npc, const engine::OrderedMap<std::string, float>& table);

  // The random rewards of wallets, lotteries and parcels, granted with their messages.
  static int RandomMoney(int tier);
  static void RandomItem(int tier);

  // Learns the recipe, formula or drawing named like the item; false (and "已经学会了！") when
  // it is already known.
  static bool LearnRecipe(const ItemBase& item, const std::string& key, bool isSuit);

  // Whether the book reader has a text for this book.
  static bool HaveBook(const std::string& name);

  // How many draws a parcel makes before it gives up on pools that yield nothing.
  static constexpr int MaxDraws = 64;
};

}  // namespace tolvarin
