#pragma once

namespace tolvarin {

struct ItemBase;

// Using an item from the bag, as the action window does: the item's effects through the item
// use rules, which take the unit used themselves.
class UseFromBag {
 public:
  enum class Result {
    CannotUse,  // nothing happened ("无法使用" was shown)
    Used,       // applied, or waiting for a choice that uses it up
  };
  static Result Use(const ItemBase& item);
  // Whether items can be used at all (the item use rules are in the game).
  static constexpr bool HasRules = true;
};

}  // namespace tolvarin
