#pragma once

#include <functional>
#include <string>

namespace tolvarin {

struct EquipmentBase;
struct ItemBase;

// The texts the item and equipment panels show, built from the records alone so every window
// (inventories, shops, making) words them the same.
class ItemTexts {
 public:
  // A number as texts show it by default: up to 7 significant digits, no trailing zeros;
  // "0" for a non-finite value.
  static std::string Number(double value);
  // Two decimals ("-0.00" never shows).
  static std::string Fixed2(double value);

  // One attribute pair: the name, "+" for a value of 0 or more, then the value (ids 0-3, 10,
  // 11 with two decimals; 4-7 as a percentage with two decimals; 40-44 whole; others none).
  static std::string AttributeText(int id, float value);
  // Every Inherent pair joined by the separator; "无" without any.
  static std::string EquipEffect(const EquipmentBase& piece, const std::string& separator);

  // What resolves names in effect lines to their coloured forms; empty for none (the plain
  // name is shown then).
  struct Names {
    std::function<std::string(const std::string&)> Skill;
    std::function<std::string(const std::string&)> GongFa;
    std::function<std::string(const std::string&)> Item;
    std::function<std::string(const std::string&)> Title;
  };
  // The detail line of one effect pair of the item; "" for a pair that shows nothing.
  static std::string EffectLine(const ItemBase& item, const std::string& key,
                                const std::string& value, const Names& names);
  // Every line that shows, each followed by the separator and the last separator removed;
  // "无效果" without any. readable: a plain book the reader has a text for ("可阅读：" after
  // each line).
  static std::string ItemEffects(const ItemBase& item, const std::string& separator,
                                 const Names& names, bool readable);
  // Names from the running game's catalogues.
  static Names GameNames();
};

}  // namespace tolvarin
