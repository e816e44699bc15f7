/*
 * Maps property ids and names to members of NpcData through one table of member pointers.
 * PropertyId searches it by name and AddProperty by id, so a new property needs just a new row.
 * Sums are formed in double and clamped before being stored in the narrower member.
 */
#include "game/characters/NpcProperty.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/characters/NpcData.h"

namespace tolvarin {
namespace {

// AddProperty tests intMember first and otherwise uses floatMember, so a row must set one of them.
struct PropertyRow {
  int id;
  std::string_view name;
  float NpcData::*floatMember;  // one of the two members is set
  int NpcData::*intMember;
  bool truncate;  // float members that still take whole numbers
};

constexpr PropertyRow Float(int id, std::string_view name, float NpcData::*m,
                            bool truncate = false) {
  return {id, name, m, nullptr, truncate};
}

constexpr PropertyRow Int(int id, std::string_view name, int NpcData::*m) {
  return {id, name, nullptr, m, true};
}

// Ids have gaps, so rows are found by search and not by index. Id 0 is also what PropertyId
// returns for an unknown name.
constexpr PropertyRow kProperties[] = {
    Float(0, "生命", &NpcData::MaxHp),       Float(1, "内力", &NpcData::MaxMp),
    Float(2, "体力", &NpcData::MaxTp, true), Float(3, "速度", &NpcData::Speed),
    Float(4, "命中", &NpcData::Hit),         Float(5, "闪避", &NpcData::Dodge),
    Float(6, "暴击", &NpcData::Crit),        Float(7, "暴伤", &NpcData::CritDemage),
    Float(10, "攻击", &NpcData::Attack),     Float(11, "防御", &NpcData::Defend),
    Int(12, "体质", &NpcData::Strength),     Int(13, "力量", &NpcData::Force),
    Int(14, "敏捷", &NpcData::Agile),        Int(15, "阴阳", &NpcData::YinYang),
    Int(40, "悟性", &NpcData::Genius),       Int(41, "魅力", &NpcData::Charm),
    Int(42, "幸运", &NpcData::Luck),         Int(43, "正邪", &NpcData::Good),
    Int(44, "声望", &NpcData::Fame),         Int(50, "拳掌", &NpcData::QuanZhang),
    Int(51, "刀剑", &NpcData::DaoJian),      Int(52, "远程", &NpcData::YuanCheng),
    Int(53, "棍棒", &NpcData::GunBang),      Int(54, "暗器", &NpcData::AnQi),
    Int(55, "内功", &NpcData::NeiGong),      Int(56, "医术", &NpcData::YiShu),
    Int(57, "毒术", &NpcData::DuShu),
};

float SaturatedFloat(double value) {
  // The clamp comes before the cast, because converting a double beyond float's range is
  // undefined.
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kMax, kMax));
}

int SaturatedInt(double value) {
  // Both int limits are exact in double, so the clamped value converts without overflow.
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, kMin, kMax));
}

}  // namespace

int PropertyId(std::string_view name) {
  for (const PropertyRow& row : kProperties) {
    if (row.name == name) return row.id;
  }
  return 0;
}

void AddProperty(NpcData& npc, int id, float value) {
  // Needed ahead of the clamps: std::clamp passes NaN through, and casting NaN to int is
  // undefined.
  if (!std::isfinite(value)) return;
  for (const PropertyRow& row : kProperties) {
    if (row.id != id) continue;
    // The amount is truncated, not the sum: 3.9 adds 3, -3.9 adds -3, and a MaxTp of 10.5 plus 3.9
    // becomes 13.5.
    const double amount = row.truncate ? std::trunc(static_cast<double>(value)) : value;
    if (row.intMember != nullptr) {
      int& member = npc.*row.intMember;
      // The addition runs in double, so a member at 2147483647 plus 5 stays there instead of
      // wrapping.
      member = SaturatedInt(member + amount);
    } else {
      float& member = npc.*row.floatMember;
      member = SaturatedFloat(member + amount);
    }
    return;
  }
}

}  // namespace tolvarin
