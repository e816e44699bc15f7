/*
 * Turns one person's record and computed total into the text and bar fractions the character
 * screen shows. Make fills the sheet in a single pass, and its numbers go through the three
 * formatting helpers or std::to_string. Nothing here keeps state, so a sheet is a snapshot that
 * has to be made again when the person changes.
 */
#include "game/ui/character/CharacterSheet.h"

#include <cmath>
#include <cstdio>

#include "game/characters/NpcData.h"
#include "game/characters/TitleData.h"

namespace tolvarin {

float CharacterSheet::Fill(float value, float max) {
  if (!std::isfinite(value) || !std::isfinite(max) || max <= 0.0f) return 0.0f;
  const float f = value / max;
  // A tiny maximum can push the quotient to infinity, which reads as an empty bar, not a full one.
  if (!std::isfinite(f) || f <= 0.0f) return 0.0f;
  return f >= 1.0f ? 1.0f : f;
}

std::string CharacterSheet::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) value = 0.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // "-0.0" is not a number anyone has.
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return text;
}

// A ratio of 1.5 gives "150.0%", as nothing caps it at 100; NaN passes through the rounding and
// Fixed turns it into "0.0%".
std::string CharacterSheet::Percent(double value) {
  // The hundredths are taken from the value rounded to its float, so 0.955f reads 95.5.
  return Fixed(std::round(static_cast<double>(static_cast<float>(value)) * 1000.0) / 10.0, 1) + "%";
}

CharacterSheet CharacterSheet::Make(const NpcData& raw, const NpcData& total,
                                    const TitleData* title) {
  CharacterSheet s;
  s.Name = raw.Name;
  s.Title = title ? title->ColorName() : NoTitle;
  s.Description = raw.Description;
  s.Level = std::to_string(raw.GetLevel()) + "级";
  const int need = raw.NeedExp(raw.GetLevel());
  s.Exp = Fixed(raw.Exp, 2) + "/" + std::to_string(need);
  // At a need of 0 the bar stays empty while the text still ends in "/0".
  s.ExpBar = Fill(raw.Exp, static_cast<float>(need));
  s.Hp = Fixed(total.GetHp(), 1) + "/" + Fixed(total.MaxHp, 1);
  s.HpBar = Fill(total.GetHp(), total.MaxHp);
  s.Mp = Fixed(total.GetMp(), 1) + "/" + Fixed(total.MaxMp, 1);
  s.MpBar = Fill(total.GetMp(), total.MaxMp);
  s.Tp = Fixed(total.GetTp(), 0) + "/" + Fixed(total.MaxTp, 0);
  s.Good = std::to_string(raw.Good);
  s.Fame = std::to_string(raw.Fame);
  s.YinYang = std::to_string(raw.YinYang);
  const auto scale = static_cast<float>(NpcData::MaxYinYang);
  // The sign picks the bar, so at most one is filled: -30 leaves yang at 0 and gives yin 30 /
  // scale.
  s.YangBar = total.YinYang >= 0 ? Fill(static_cast<float>(total.YinYang), scale) : 0.0f;
  s.YinBar = total.YinYang < 0 ? Fill(-static_cast<float>(total.YinYang), scale) : 0.0f;
  // The captions double as keys: CharacterWindow finds its label by the same string, so a caption
  // changed here must change there too.
  s.Numbers = {
      {"攻击", Fixed(total.Attack, 1)},        {"防御", Fixed(total.Defend, 1)},
      {"速度", Fixed(total.Speed, 1)},         {"命中", Percent(total.Hit)},
      {"暴伤", Percent(total.CritDemage)},     {"暴击", Percent(total.Crit)},
      {"闪避", Percent(total.Dodge)},          {"拳掌", std::to_string(total.QuanZhang)},
      {"刀剑", std::to_string(total.DaoJian)}, {"远程", std::to_string(total.YuanCheng)},
      {"棍棒", std::to_string(total.GunBang)}, {"暗器", std::to_string(total.AnQi)},
      {"内功", std::to_string(total.NeiGong)}, {"医术", std::to_string(total.YiShu)},
      {"毒术", std::to_string(total.DuShu)},   {"体质", std::to_string(total.Strength)},
      {"力量", std::to_string(total.Force)},   {"灵敏", std::to_string(total.Agile)},
      {"魅力", std::to_string(total.Charm)},   {"悟性", std::to_string(total.Genius)},
  };
  return s;
}

}  // namespace tolvarin
