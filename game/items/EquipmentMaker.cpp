/*
 * Turns an equipment template into a finished piece. The id and name forms find the template and
 * hand it to the third form, which clones it, sets quality and maker and calls Roll. The order in
 * there matters: amounts and slot counts read the quality, the score reads the amounts, and the
 * price reads the score. The id counter is held by reference, so makers sharing one counter
 * continue the same sequence.
 */
#include "game/items/EquipmentMaker.h"

#include <array>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/base/UtilityHelper.h"
#include "game/items/EquipmentValue.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {

namespace {

constexpr int kQualityCount = 7;

// -1 for a value outside the scale, which callers must test before they index a table with it.
int QualityIndex(ObjectQuality q) {
  const int index = static_cast<int>(q);
  return index >= 0 && index < kQualityCount ? index : -1;
}

int TypeIndex(EquipType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index <= static_cast<int>(EquipType::Other) ? index : -1;
}

struct SlotCounts {
  int Sockets;
  int Extra;
};

// By quality (NORMAL..PERFECT), then by equipment type (Weapon, Body, Shoes, Ornament, Other).
constexpr std::array<std::array<SlotCounts, 5>, kQualityCount> kSlotCounts = {{
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{1, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0}}},
    {{{1, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0}}},
    {{{2, 2}, {1, 2}, {1, 2}, {0, 0}, {0, 0}}},
    {{{2, 2}, {2, 2}, {1, 2}, {1, 0}, {0, 0}}},
    {{{2, 3}, {2, 3}, {2, 2}, {1, 0}, {0, 0}}},
    {{{2, 3}, {2, 3}, {2, 3}, {1, 0}, {0, 0}}},
}};

// Quality 3 with Shoes (2) gives one socket and two extra slots. A quality or type outside the
// table gives none instead of reading past it.
SlotCounts SlotCountsOf(const EquipmentBase& eb) {
  const int q = QualityIndex(eb.Quality);
  const int t = TypeIndex(eb.EquipType);
  if (q < 0 || t < 0) return {0, 0};
  return kSlotCounts[q][t];
}

}  // namespace

std::optional<EquipmentBase> EquipmentMaker::Generate(int id, ObjectQuality quality,
                                                      const std::string& maker) const {
  const EquipmentBase* tpl = catalogue_.FindEquip(id);
  if (tpl == nullptr) {
    engine::Log::Debug("GenerateEquip: no template with id " + std::to_string(id));
    return std::nullopt;
  }
  return Generate(*tpl, quality, maker);
}

std::optional<EquipmentBase> EquipmentMaker::Generate(const std::string& name,
                                                      ObjectQuality quality,
                                                      const std::string& maker) const {
  const EquipmentBase* tpl = catalogue_.FindEquip(name);
  if (tpl == nullptr) {
    engine::Log::Debug("GenerateEquip: no template named " + name);
    return std::nullopt;
  }
  return Generate(*tpl, quality, maker);
}

EquipmentBase EquipmentMaker::Generate(const EquipmentBase& tpl, ObjectQuality quality,
                                       const std::string& maker) const {
  // The template is shared by all pieces made from it, so only the clone is changed.
  EquipmentBase eb = tpl.Clone();
  eb.Quality = quality;
  eb.Maker = maker;
  Roll(eb);
  return eb;
}

// Rolling the same piece again takes a new id, and the amounts of the first roll then count as
// template values: those above 3 are simply rolled anew, smaller ones multiply the new roll.
EquipmentBase& EquipmentMaker::Roll(EquipmentBase& eb) const {
  eb.Id = nextId_;
  ++nextId_;
  // Without template attributes the equipment type decides which ones the piece gets. Other gets
  // none, so its score is 0.
  if (eb.Inherent.empty()) {
    std::vector<int> ids;
    switch (eb.EquipType) {
      case EquipType::Weapon:
        ids = {10};
        break;
      case EquipType::Body:
        ids = {0, 1, 11};
        break;
      case EquipType::Shoes:
        ids = {11, 3};
        break;
      case EquipType::Ornament:
        ids = UtilityHelper::RandomList(std::vector<int>{4, 5, 6, 7}, 2);
        break;
      case EquipType::Other:
        break;
    }
    for (int id : ids) {
      IntToFloat pair;
      pair.Key = id;
      pair.Value = EquipInNum(id, eb);
      eb.Inherent.push_back(pair);
    }
  } else {
    for (IntToFloat& pair : eb.Inherent) {
      pair.Value = EquipInNum(pair.Key, eb, pair.Value);
    }
  }
  const SlotCounts counts = SlotCountsOf(eb);
  // assign replaces whatever sockets and additions the template carried. Sockets start at 0, extra
  // slots with key -1 and amount 0.
  eb.Set.assign(static_cast<size_t>(counts.Sockets), 0);
  IntToFloat placeholder;
  placeholder.Key = -1;
  placeholder.Value = 0;
  eb.Addition.assign(static_cast<size_t>(counts.Extra), placeholder);
  // Only Inherent enters the score; the placeholders in Addition add nothing.
  eb.Score = EquipmentValue::CalculateScore(eb.Inherent);
  // Replaces the sell price that Clone settled from the buy price.
  eb.SetSellPrice(EquipmentValue::SellPrice(eb));
  return eb;
}

// The equipment type picks the formula and the id only refines it. Body, id 0, level 10 gives 365;
// a quality factor of 1 then rolls it to between 365 and 386.9.
float EquipmentMaker::EquipInNum(int id, const EquipmentBase& eb) {
  const float level = static_cast<float>(eb.Level);
  float base = 0;
  switch (eb.EquipType) {
    case EquipType::Weapon: {
      float lo = 1.0f;
      float hi = 1.05f;
      if (eb.WeaponType == WeaponType::DaoJian) {
        lo = 0.95f;
        hi = 1.0f;
      } else if (eb.WeaponType == WeaponType::YuanCheng) {
        lo = 0.9f;
        hi = 1.1f;
      } else if (eb.WeaponType == WeaponType::AnQi) {
        lo = 1.05f;
        hi = 1.05f;
      }
      // Drawn even when the bounds are equal, so every weapon uses the same number of draws.
      const float w = engine::Random::Range(lo, hi);
      // The id is not looked at for a weapon. At level 10 the formula gives 175, which YuanCheng
      // spreads from 157.5 to 192.5 before the quality roll.
      base = w * (17 * level + 5);
      break;
    }
    case EquipType::Body:
      // Ids other than 0 and 1 share the last formula.
      base = id == 0 ? 35 * level + 15 : id == 1 ? 33 * level + 15 : 25 * level + 10;
      break;
    case EquipType::Shoes:
      base = id == 3 ? level / 3.5f + 2 : 14.5f * level + 5;
      break;
    case EquipType::Ornament:
      if (id == 4) {
        // level is a float, so nothing is truncated: level 7 counts as 1.4 steps of five. Level 10
        // gives 0.026 here.
        base = level / 5 * 0.008f + 0.01f;
      } else if (id == 5 || id == 6) {
        base = level / 5 * 0.005f + 0.01f;
      } else if (id == 7) {
        base = level / 5 * 0.01f + 0.02f;
      }
      break;
    case EquipType::Other:
      break;
  }
  return base * QualityRoll(eb.Quality);
}

// Here the id alone picks the formula, so results differ from the form by type: attribute 11 at
// level 10 is 230 for any piece, against 260 for Body and 150 for Shoes there. An id without a
// formula gives 0.
float EquipmentMaker::EquipInNum(int id, const EquipmentBase& eb, float value) {
  const float level = static_cast<float>(eb.Level);
  float base = 0;
  switch (id) {
    case 0:
      base = 35 * level + 15;
      break;
    case 1:
      base = 33 * level + 15;
      break;
    case 2:
      base = level / 5 + 1;
      break;
    case 3:
      base = level / 3.5f + 2;
      break;
    case 4:
      base = level / 5 * 0.008f + 0.01f;
      break;
    case 5:
    case 6:
      base = level / 5 * 0.005f + 0.01f;
      break;
    case 7:
      base = level / 5 * 0.01f + 0.02f;
      break;
    case 10:
      base = 17 * level + 5;
      break;
    case 11:
      base = 22 * level + 10;
      break;
    case 40:
    case 42:
      base = level / 10 + 1;
      break;
    case 41:
      base = level / 6 + 1;
      break;
    case 43:
    case 44:
      base = level + 1;
      break;
    default:
      break;
  }
  // At level 10 and factor 1, attribute 0 with a template value of 0.5 ends between 182.5 and
  // 193.45. A value of exactly 3 still multiplies.
  const float rolled = base * QualityRoll(eb.Quality);
  // A template value above 3 is an amount of its own, not a multiplier; it is not used.
  return value <= 3 ? rolled * value : rolled;
}

float EquipmentMaker::QualityFactor(ObjectQuality quality) {
  static constexpr std::array<float, kQualityCount> kFactors = {0.94f, 1.0f, 1.08f, 1.18f,
                                                                1.38f, 1.6f, 1.84f};
  const int q = QualityIndex(quality);
  return q < 0 ? 0.0f : kFactors[q];
}

// The bands of neighbouring qualities at most touch (0.94 to 1.0, then 1.0 to 1.06), so a higher
// quality does not roll below a lower one. A quality outside the scale rolls between 0 and 0.06,
// not exactly 0.
float EquipmentMaker::QualityRoll(ObjectQuality quality) {
  const float factor = QualityFactor(quality);
  return engine::Random::Range(factor, factor + 0.06f);
}

}  // namespace tolvarin
