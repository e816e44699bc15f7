#pragma once

#include <string>

namespace tolvarin {

struct BattleUnit;

// The texts of the battle screen, kept apart from the widgets so they can be checked alone.
struct BattleText {
  // "12.34": two decimals; a value that is not a finite number reads 0.
  static std::string TwoDecimals(float value);
  // A floating number: "-" and the size for a loss (0 included, a dodged hit shows "-0.00"),
  // "+" for a gain.
  static std::string DemageText(float num);
  static bool IsLoss(float num) { return !(num > 0); }
  // The detail view of a unit: name, life and inner force with their maxima, the good and the
  // bad states with layers (or 无).
  static std::string UnitDetail(const BattleUnit& unit);
  // The hover tip of a state icon: name, description, layers.
  static std::string BuffTip(const std::string& name, const std::string& description, int layers);
  static std::string TurnAtSetUp(int turn) { return "回合数:" + std::to_string(turn); }
  static std::string TurnOnUpdate(int turn) { return "回合:" + std::to_string(turn); }
  static std::string Time(float seconds) { return "战斗时间:" + TwoDecimals(seconds) + "秒"; }
  static std::string Speed(float rate);
  static std::string NowAction(const std::string& name) {
    return "当前行动:" + (name.empty() ? std::string("无") : name);
  }
};

}  // namespace tolvarin
