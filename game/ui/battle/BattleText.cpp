/*
 * Builds the strings the battle screen shows, from plain numbers and from a unit's current data.
 * Float text goes through one formatter, so infinity and not-a-number print as 0 in each of them.
 */
#include "game/ui/battle/BattleText.h"

#include <cmath>
#include <cstdio>

#include "game/battle/BattleUnit.h"

namespace tolvarin {
namespace {

std::string Fixed(float value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  // The largest float has 39 digits before the point; with a sign, the point and two decimals that
  // makes 43 characters, so 48 bytes hold it.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
  return buf;
}

std::string StatesLine(const std::vector<StringToInt>& states) {
  std::string line;
  for (const StringToInt& s : states) {
    if (s.Value < 1) continue;
    line += s.Key + "(" + std::to_string(s.Value) + "层)、";
  }
  if (line.empty()) return "无\n";
  // Drops the separator after the last entry. It takes several bytes in UTF-8, so its length is
  // measured; erasing one char would leave a broken character.
  line.erase(line.size() - std::string("、").size());
  return line + "\n";
}

}  // namespace

std::string BattleText::TwoDecimals(float value) {
  return Fixed(value, 2);
}

std::string BattleText::DemageText(float num) {
  if (IsLoss(num)) return "-" + TwoDecimals(std::fabs(num));
  return "+" + TwoDecimals(num);
}

std::string BattleText::Speed(float rate) {
  // A full-width colon, as the counter has always read.
  return "速率：x" + Fixed(rate, 0);
}

std::string BattleText::UnitDetail(const BattleUnit& unit) {
  const NpcData& n = unit.Unit;
  std::string text = n.Name + "\n";
  text += "生命：" + Fixed(n.GetHp(), 1) + "/" + Fixed(n.MaxHp, 1) + "\n";
  text += "内力：" + Fixed(n.GetMp(), 1) + "/" + Fixed(n.MaxMp, 1) + "\n";
  text += "增益：" + StatesLine(unit.GoodStates);
  text += "负面：" + StatesLine(unit.BadStates);
  return text;
}

std::string BattleText::BuffTip(const std::string& name, const std::string& description,
                                int layers) {
  return name + ":" + description + "\n层数:" + std::to_string(layers);
}

}  // namespace tolvarin
