/*
 * Does the arithmetic of a person's record: the experience curve, level-up gains, one combined
 * strength figure and the binding of members to stored keys. Upgrade ties most of it together: it
 * pays for levels out of Exp, raises the maxima and stats from fixed amounts, the quality table
 * and a growth table, then refills through the setters. Those setters limit a value by the maximum
 * in force at the call, so a maximum has to be set before the value it bounds.
 */
#include "game/characters/NpcData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/json/Reflect.h"
#include "game/characters/CompanionData.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {

namespace {

struct QualityGain {
  float life;  // MaxHp and MaxMp each
  float speed;
  float attack;  // Attack and Defend each
};

// Indexed by the integer value of Quality, so the rows must keep the order of that enum. Upgrade
// gives no extra for a value outside the table.
constexpr std::array<QualityGain, 7> kQualityGains = {{
    {5, 0, 1},
    {6, 0.5f, 2},
    {10, 0.5f, 3},
    {12, 1, 5},
    {15, 1.5f, 8},
    {20, 2, 12},
    {30, 3, 16},
}};

// Toward zero, saturating, so absurd data cannot overflow an int.
int Truncate(float value) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // As a float this constant rounds up to 2 to the power 31, so the test must be >= to keep that
  // value out of the cast.
  if (value >= 2147483647.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(value);
}

// Int members get the value truncated on each call: 1.9 adds 1, and 0.5 adds nothing however often
// it is applied. An unknown key changes nothing.
void AddGrowth(NpcData& npc, const std::string& key, float value) {
  if (key == "生命") {
    npc.MaxHp += value;
  } else if (key == "内力") {
    npc.MaxMp += value;
  } else if (key == "速度") {
    npc.Speed += value;
  } else if (key == "命中") {
    npc.Hit += value;
  } else if (key == "闪避") {
    npc.Dodge += value;
  } else if (key == "暴击") {
    npc.Crit += value;
  } else if (key == "暴伤") {
    npc.CritDemage += value;
  } else if (key == "体质") {
    npc.Strength += Truncate(value);
  } else if (key == "力量") {
    npc.Force += Truncate(value);
  } else if (key == "灵敏") {
    npc.Agile += Truncate(value);
  } else if (key == "魅力") {
    npc.Charm += Truncate(value);
  }
}

}  // namespace

std::string SexTypeName(SexType sex) {
  return std::string(engine::EnumText(sex));
}

void NpcData::SetLevel(int value) {
  m_level = std::min(value, MaxLevel());
}
// A maximum below 0 caps at 0: the value a record without it starts from, so a record reads
// back the same however often it is written and read.
void NpcData::SetHp(float value) {
  // Only the top is limited; a negative value is stored as given. Lowering MaxHp later does not
  // pull the stored value down until the next call.
  m_hp = std::min(value, std::max(MaxHp, 0.0f));
}
void NpcData::SetMp(float value) {
  m_mp = std::min(value, std::max(MaxMp, 0.0f));
}
void NpcData::SetTp(float value) {
  m_tp = std::min(value, std::max(MaxTp, 0.0f));
}
void NpcData::SetMoney(float value) {
  // Written as value > 0 so that NaN, which fails the comparison, also ends up as 0.
  m_money = value > 0 ? value : 0;
}

// The price of leaving the given level. Level 0: 180 / 6.0027 + 30 is 59.99, rounded to 60, plus
// 500 makes 560. Level 1 costs 678.
int NpcData::NeedExp(int level) const {
  // 32-bit float in exactly this order, so every platform gives the same curve.
  const float l = static_cast<float>(level);
  float a = std::pow(l + 1, 0.98f);
  a = a * 30;
  a = a * (l + 2);
  a = a * (l + 3);
  float d = (l + 2) * (l + 2);
  d = d / 50;
  d = d / 30;
  d = d + 6;
  const float x = a / d + 30 * (l + 1);
  return Truncate(std::nearbyint(x) + 500);
}

void NpcData::Upgrade(const std::vector<GrowData>* growth) {
  // One large gain can buy several levels. Below the level cap, level 0 with 1300 Exp pays 560 and
  // then 678, and stops at level 2 with 62 left.
  while (Exp >= static_cast<float>(NeedExp(m_level))) {
    const float before = Exp;
    // Paid before SetLevel, as the price depends on the level being left.
    Exp -= static_cast<float>(NeedExp(m_level));
    SetLevel(m_level + 1);
    const int level = m_level;

    MaxHp += 50;
    MaxMp += 50;
    // The level here is the new one, so reaching 19 adds the last point.
    if (level < 20) MaxTp += 1;
    Speed += 1.5f;
    Attack += 10;
    Defend += 10;

    const int q = static_cast<int>(Quality);
    if (q >= 0 && q < static_cast<int>(kQualityGains.size())) {
      const QualityGain& gain = kQualityGains[static_cast<std::size_t>(q)];
      MaxHp += gain.life;
      MaxMp += gain.life;
      Speed += gain.speed;
      Attack += gain.attack;
      Defend += gain.attack;
    }

    if (growth != nullptr) {
      for (const GrowData& g : *growth) {
        // The zero test must come first, since a remainder by 0 is undefined. A LevelCount of 3
        // applies on reaching 3, 6, 9 and so on.
        if (g.LevelCount != 0 && level % g.LevelCount == 0) AddGrowth(*this, g.Key, g.Value);
      }
    }

    // Refilled only after all gains are in, since the setters cap at the current maxima. Tp is not
    // refilled.
    SetHp(MaxHp);
    SetMp(MaxMp);
    SkillPoint += 150;
    // Experience too large for a float step to change would never run out.
    if (Exp == before) break;
  }
}

float NpcData::GetBattleNum() const {
  float n = static_cast<float>(5 * m_level + 1);
  n += MaxHp / 50;
  n += MaxMp / 50;
  n += Speed * 5;
  // Hit counts only above 0.9: 0.95 adds about 100, and 0.9 or less adds nothing.
  n += std::clamp((Hit - 0.9f) * 2000, 0.0f, 9999.0f);
  n += Dodge * 2000;
  n += Crit * 2000;
  // The floor of 0.01 means that a CritDemage of 1.5 or less still adds 20; 2.0 adds 1000.
  n += std::clamp(CritDemage - 1.5f, 0.01f, 99.0f) * 2000;
  n += static_cast<float>(Strength) * 4.01f;
  n += static_cast<float>(Force) * 3.98f;
  n += static_cast<float>(Agile) * 3.99f;
  n += Attack * 1.04f;
  n += Defend * 1.01f;
  return n;
}

void NpcData::RefreshNumOnInit() {
  // Assigned directly, without the setters' limit, so a negative maximum is copied as it is.
  m_hp = MaxHp;
  m_mp = MaxMp;
  m_tp = MaxTp;
}

// Follows the order of the bar and repeats an id that is there twice. Ids without a learned skill
// are left out, so positions in the result can differ from bar slots.
std::vector<SkillSimple> NpcData::GetEquipedSkillList() const {
  std::vector<SkillSimple> list;
  for (int id : SkillEquiped) {
    auto it = std::find_if(Skills.begin(), Skills.end(),
                           [id](const SkillSimple& s) { return s.Id == id; });
    if (it != Skills.end()) list.push_back(*it);
  }
  return list;
}

void NpcData::Describe(engine::RecordBuilder<NpcData>& r) {
  r.Base<ObjectBase>();
  r.Field("Sex", &NpcData::Sex);
  r.Field("SkillType", &NpcData::SkillType);
  r.Field("SchoolType", &NpcData::SchoolType);
  r.Field("IsEnemy", &NpcData::IsEnemy);
  r.Field("Description", &NpcData::Description);
  r.Field("Exp", &NpcData::Exp);
  r.Field("TitleId", &NpcData::TitleId);
  r.Field("MaxHp", &NpcData::MaxHp);
  r.Field("MaxMp", &NpcData::MaxMp);
  r.Field("MaxTp", &NpcData::MaxTp);
  r.Field("Feeling", &NpcData::Feeling);
  r.Field("Good", &NpcData::Good);
  r.Field("Fame", &NpcData::Fame);
  r.Field("Speed", &NpcData::Speed);
  r.Field("Hit", &NpcData::Hit);
  r.Field("Dodge", &NpcData::Dodge);
  r.Field("Crit", &NpcData::Crit);
  r.Field("CritDemage", &NpcData::CritDemage);
  r.Field("Strength", &NpcData::Strength);
  r.Field("Force", &NpcData::Force);
  r.Field("Agile", &NpcData::Agile);
  r.Field("Charm", &NpcData::Charm);
  r.Field("Genius", &NpcData::Genius);
  r.Field("Luck", &NpcData::Luck);
  r.Field("YinYang", &NpcData::YinYang);
  r.Field("Attack", &NpcData::Attack);
  r.Field("Defend", &NpcData::Defend);
  r.Field("Backpack", &NpcData::Backpack);
  r.List("Skills", &NpcData::Skills);
  r.List("GongFas", &NpcData::GongFas);
  r.Field("GongFaEquiped", &NpcData::GongFaEquiped);
  r.List("SkillEquiped", &NpcData::SkillEquiped);
  r.Field("QuanZhang", &NpcData::QuanZhang);
  r.Field("DaoJian", &NpcData::DaoJian);
  r.Field("YuanCheng", &NpcData::YuanCheng);
  r.Field("GunBang", &NpcData::GunBang);
  r.Field("AnQi", &NpcData::AnQi);
  r.Field("NeiGong", &NpcData::NeiGong);
  r.Field("YiShu", &NpcData::YiShu);
  r.Field("DuShu", &NpcData::DuShu);
  r.Field("SkillPoint", &NpcData::SkillPoint);
  // Properties after the fields: the maxima are in place when Hp, Mp and Tp are read.
  r.Property("Level", &NpcData::GetLevel, &NpcData::SetLevel);
  r.Property("Hp", &NpcData::GetHp, &NpcData::SetHp);
  r.Property("Mp", &NpcData::GetMp, &NpcData::SetMp);
  r.Property("Tp", &NpcData::GetTp, &NpcData::SetTp);
  r.Property("Money", &NpcData::GetMoney, &NpcData::SetMoney);
}

int NpcData::GetGongFaLevel(const std::string& name) const {
  for (const GFSimple& gf : GongFas) {
    const GongFaData* data = SkillManager::GetGFById(gf.Id);
    // Entries whose id has no definition are passed over. A match stored at level 0 looks the same
    // to the caller as no match.
    if (data != nullptr && data->Name == name) return gf.Level;
  }
  return 0;
}

}  // namespace tolvarin
