#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolvarin {

struct NpcData;
struct TitleData;

// What the character screen shows for one person: raw numbers from the record, all others from
// its total at current health. Bars run from 0 to 1; a maximum of 0 or less gives 0, and no
// text carries a non-finite number.
struct CharacterSheet {
  static constexpr const char* NoTitle = "无称号";

  std::string Name;
  std::string Title;  // quality-coloured, or NoTitle
  std::string Description;
  std::string Level;
  std::string Exp;
  float ExpBar = 0;
  std::string Hp;
  float HpBar = 0;
  std::string Mp;
  float MpBar = 0;
  std::string Tp;
  std::string Good;
  std::string Fame;
  std::string YinYang;
  float YangBar = 0;
  float YinBar = 0;
  // (caption, value) in screen order: attack to dodge, then the proficiencies and attributes.
  std::vector<std::pair<std::string, std::string>> Numbers;

  static CharacterSheet Make(const NpcData& raw, const NpcData& total, const TitleData* title);

  // value / max clamped to 0..1; 0 for a maximum of 0 or less or anything non-finite.
  static float Fill(float value, float max);
  // Fixed decimals; a non-finite value reads as 0.
  static std::string Fixed(double value, int decimals);
  // value × 100 with one decimal and "%".
  static std::string Percent(double value);
};

}  // namespace tolvarin
