#pragma once

#include <map>
#include <string>

#include "engine/ui/Widget.h"

namespace tolvarin {

struct BattleUnit;

// The state icons of one unit: one small painted badge per state name (named after it, good
// states in jade, bad ones in vermilion, the first character and the layers), shown while the
// state has layers, each with a hover tip of its description and layers.
class UIBattleBuff : public engine::ui::Widget {
 public:
  static constexpr float IconWidth = 78.0f;
  static constexpr float IconHeight = 46.0f;
  static constexpr float Spacing = 6.0f;

  UIBattleBuff();

  void Init(int listId) { ListId = listId; }
  // Shows the badges of the states the unit holds, in the engine's order, with their layers.
  void Refresh(const BattleUnit& unit);
  // The tip text of a badge; empty for a name that is no state.
  std::string TipOf(const std::string& state) const;
  bool Shows(const std::string& state) const;

  int ListId = -1;

 private:
  struct Badge {
    engine::ui::Widget* Icon = nullptr;
    engine::Node* Tip = nullptr;
    engine::Node* Text = nullptr;
  };
  void AddBadge(const std::string& name, bool good);

  std::map<std::string, Badge> buffDict;
};

}  // namespace tolvarin
