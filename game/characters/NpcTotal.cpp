// The total record of a person: what screens and battles read instead of the raw record.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "game/base/ContentNames.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/NpcProperty.h"
#include "game/characters/PeopleState.h"
#include "game/characters/TitleData.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillManager.h"

namespace tolvarin {
namespace {

enum SpecialCode : int {
  kCharmForMen = 200,
  kCharm = 202,
  kDefence = 204,
  kSwift = 205,
};

// Current over maximum; a maximum of 0 or less counts as full, so no ratio is ever inf or NaN.
float FillRatio(float current, float maximum) {
  return maximum > 0 ? current / maximum : 1.0f;
}

float Saturated(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kMax, kMax));
}

void Scale(float& member, double factor) {
  member = Saturated(member * factor);
}

void AddTo(float& member, double amount) {
  member = Saturated(member + amount);
}

// A bonus multiplier from an attribute: one plus attribute / scale, the bonus within 0 ... 0.5.
double AttributeFactor(int attribute, double scale) {
  return 1.0 + std::clamp(attribute / scale, 0.0, 0.5);
}

// The bonus at the art's level; past either end the nearest value, as the art's text shows it.
float AtLevel(const std::vector<float>& values, int level) {
  if (values.empty()) return 0;
  const int last = static_cast<int>(values.size()) - 1;
  return values[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

bool IsPartyRecord(const NpcData& record) {
  const auto& companions = *PeopleState::Current().Party;
  return std::any_of(companions.begin(), companions.end(),
                     [&](const CompanionData& entry) { return &entry.Npc == &record; });
}

std::vector<EquipmentBase> WornFrom(const BackpackBase& backpack, int wearerId) {
  std::vector<EquipmentBase> worn;
  for (const EquipSlot& slot : backpack.EquipSlots) {
    if (slot.Equip.EquipNpcId == wearerId) worn.push_back(slot.Equip);
  }
  return worn;
}

void ApplySpecial(NpcData& total, int special) {
  switch (special) {
    case kCharmForMen:
      if (total.Sex == SexType::Male) AddProperty(total, PropertyId("魅力"), 3);
      break;
    case kCharm:
      AddProperty(total, PropertyId("魅力"), 10);
      break;
    case kDefence:
      Scale(total.Defend, 1.2);
      break;
    case kSwift:
      AddTo(total.Crit, 0.05);
      AddTo(total.Speed, 40);
      AddTo(total.Hit, 0.1);
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<EquipmentBase> NpcMgr::GetNpcEquipments(const NpcData& record, bool check) {
  if (check && !IsPartyRecord(record)) return {};
  return WornFrom(PeopleState::Current().Player().Backpack, record.Id);
}

NpcData NpcMgr::GetNpcTotal(const NpcData& record, bool isFullHealth) {
  // Every private member of a person is behind a property, so a plain copy equals a deep copy
  // through JSON, at a fraction of the cost (the player carries the whole party's equipment).
  NpcData total = record;
  const float hpRatio = FillRatio(total.GetHp(), total.MaxHp);
  const float mpRatio = FillRatio(total.GetMp(), total.MaxMp);

  const bool inParty = IsPartyRecord(record);
  const std::vector<EquipmentBase> worn =
      inParty ? GetNpcEquipments(record, true) : WornFrom(record.Backpack, record.Id);
  for (const EquipmentBase& equip : worn)
    CalEquip(total, equip);

  CalGF(total);

  // The attributes of the record as given, so bonuses to attributes do not feed the multipliers.
  Scale(total.MaxHp, AttributeFactor(record.Strength, 800));
  Scale(total.MaxMp, AttributeFactor(record.Charm, 600));
  Scale(total.Attack, AttributeFactor(record.Force, 1000));
  Scale(total.Speed, AttributeFactor(record.Agile, 1500));

  const TitleData* title = GetTitle(total.TitleId);
  if (title != nullptr && title->Name == names::kAgileDogTitle) {
    AddProperty(total, PropertyId("魅力"), -50);
    AddTo(total.Crit, 0.25);
    AddTo(total.CritDemage, 0.5);
  }

  // Only a party member's own record has specials; a person outside the party wears stats only.
  if (inParty) {
    for (const EquipmentBase& equip : worn)
      ApplySpecial(total, equip.Special);
  }

  if (isFullHealth) {
    total.SetHp(total.MaxHp);
    total.SetMp(total.MaxMp);
  } else {
    // Rising maxima keep the fill fraction instead of leaving the person wounded.
    total.SetHp(total.GetHp());
    total.SetMp(total.GetMp());
    if (FillRatio(total.GetHp(), total.MaxHp) < hpRatio) {
      total.SetHp(std::min(total.MaxHp, hpRatio * total.MaxHp));
    }
    if (FillRatio(total.GetMp(), total.MaxMp) < mpRatio) {
      total.SetMp(std::min(total.MaxMp, mpRatio * total.MaxMp));
    }
  }
  return total;
}

void NpcMgr::CalEquip(NpcData& npc, const EquipmentBase& equip) {
  for (const IntToFloat& pair : equip.Inherent)
    CalNum(npc, pair.Key, pair.Value);
  for (const IntToFloat& pair : equip.Addition)
    CalNum(npc, pair.Key, pair.Value);
}

void NpcMgr::CalGF(NpcData& npc) {
  for (const GFSimple& learned : npc.GongFas) {
    const GongFaData* data = SkillManager::GetGFById(learned.Id);
    if (data == nullptr) continue;
    for (const StringToFloatArray& add : data->Add) {
      CalNum(npc, GetProId(add.From), AtLevel(add.To, learned.Level));
    }
  }
}

void NpcMgr::CalNum(NpcData& npc, int id, float value) {
  AddProperty(npc, id, value);
}

int NpcMgr::GetProId(std::string_view name) {
  return PropertyId(name);
}

}  // namespace tolvarin
