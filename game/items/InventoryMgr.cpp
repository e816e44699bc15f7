#include "game/items/InventoryMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/base/UtilityHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/items/BackpackBase.h"
#include "game/items/EquipmentBase.h"
#include "game/items/EventInventoryDto.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"
#include "game/session/GameMgr.h"

namespace tolvarin {

namespace {

// Counts are 32-bit; the sum is taken wide so no request can wrap it.
int SaturatedAdd(int count, int num) {
  const int64_t sum = static_cast<int64_t>(count) + num;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, InventoryMgr::MaxNum));
}

std::string AbsText(int num) {
  return std::to_string(std::llabs(static_cast<long long>(num)));
}

void RaiseItemEvent(const ItemSlot& slot) {
  EventInventoryDto dto;
  dto.itemSlot = slot;
  EventManager::DispachEvent(EventCode::EVENT_INVENTORY_ITEM, &dto);
}

// A "draw again" loop that finds nothing this often gives up: content that leaves every pool
// empty must not hang the game.
constexpr int kMaxDraws = 100;

constexpr int kQualityCount = 7;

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

SlotCounts SlotCountsOf(const EquipmentBase& eb) {
  const int q = QualityIndex(eb.Quality);
  const int t = TypeIndex(eb.EquipType);
  if (q < 0 || t < 0) return {0, 0};
  return kSlotCounts[q][t];
}

float PriceFactor(EquipType type) {
  switch (type) {
    case EquipType::Weapon:
      return 1.5f;
    case EquipType::Body:
      return 1.0f;
    case EquipType::Shoes:
      return 1.2f;
    case EquipType::Ornament:
      return 1.3f;
    case EquipType::Other:
      return 1.5f;
  }
  return 1.0f;
}

// A price never leaves the 32-bit range, whatever the data holds.
int TruncatePrice(float price) {
  if (!std::isfinite(price)) return 0;
  const double truncated = std::trunc(static_cast<double>(price));
  return static_cast<int>(
      std::clamp(truncated, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

using QualityWeights = std::vector<std::pair<ObjectQuality, float>>;

// Walks the weights in order from a uniform draw scaled by their sum.
ObjectQuality PickWeighted(const QualityWeights& weights) {
  float sum = 0;
  for (const auto& entry : weights)
    sum += entry.second;
  float r = engine::Random::Value() * sum;
  for (const auto& [quality, weight] : weights) {
    r -= weight;
    if (r <= 0) return quality;
  }
  return weights.empty() ? ObjectQuality::NORMAL : weights.back().first;
}

// The qualities a supply box of that type gives, and their weights; empty for an unknown type.
QualityWeights SupplyWeights(int type) {
  switch (type) {
    case 0:
      return {{ObjectQuality::NORMAL, 0.6f}, {ObjectQuality::GOOD, 0.4f}};
    case 1:
      return {
          {ObjectQuality::GOOD, 0.45f}, {ObjectQuality::NICE, 0.35f}, {ObjectQuality::RARE, 0.2f}};
    case 2:
      return {
          {ObjectQuality::NICE, 0.45f}, {ObjectQuality::RARE, 0.45f}, {ObjectQuality::EPIC, 0.1f}};
    default:
      return {};
  }
}

EquipmentBase GenerateFrom(const EquipmentBase& tpl, ObjectQuality quality,
                           const std::string& maker) {
  EquipmentBase eb = tpl.Clone();
  eb.Quality = quality;
  eb.Maker = maker;
  InventoryMgr::GenerateEquip(eb);
  return eb;
}

// Draws count pieces of the candidates (every candidate sits in the pool of each quality the
// box gives) and adds each to the player's backpack with its message.
void DrawSupply(const std::vector<const EquipmentBase*>& pool, const QualityWeights& weights,
                int count, const char* what) {
  for (int made = 0; made < count; ++made) {
    const EquipmentBase* pick = nullptr;
    ObjectQuality quality = ObjectQuality::NORMAL;
    for (int draw = 0; draw < kMaxDraws && pick == nullptr; ++draw) {
      quality = PickWeighted(weights);
      if (pool.empty()) continue;
      pick = pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
    }
    if (pick == nullptr) {
      engine::Log::Debug(std::string(what) + ": no template fits the player's level");
      return;
    }
    InventoryMgr::AddEquip(GenerateFrom(*pick, quality, "补给箱"), true);
  }
}

bool IsExcludedWeapon(const std::string& name) {
  return name == "虾米剑" || name == "匣里青龙";
}

}  // namespace

const ItemBase* InventoryMgr::GetItem(int id) {
  return ItemCatalogue::Current().FindItem(id);
}

const ItemBase* InventoryMgr::GetItem(const std::string& name) {
  return ItemCatalogue::Current().FindItem(name);
}

const EquipmentBase* InventoryMgr::GetOriEquip(int id) {
  return ItemCatalogue::Current().FindEquip(id);
}

const EquipmentBase* InventoryMgr::GetOriEquip(const std::string& name) {
  return ItemCatalogue::Current().FindEquip(name);
}

std::vector<std::string> InventoryMgr::GetItemsBySubType(ItemSubType type) {
  return ItemCatalogue::Current().ItemNamesOf(type);
}

std::vector<const ItemBase*> InventoryMgr::GetItemsByType(ItemType type) {
  return ItemCatalogue::Current().ItemsOf(type);
}

EquipmentBase* InventoryMgr::GetEquip(int id) {
  for (EquipSlot& slot : GameMgr::Player().Backpack.EquipSlots) {
    if (slot.Equip.Id == id) return &slot.Equip;
  }
  return nullptr;
}

int InventoryMgr::GetItemNum(int id) {
  return GameMgr::Player().Backpack.GetItemNum(id);
}

int InventoryMgr::GetItemNum(const std::string& name) {
  return GameMgr::Player().Backpack.GetItemNum(name, ItemCatalogue::Current());
}

bool InventoryMgr::ItemCheck(int id, int num, bool show) {
  for (const ItemSlot& slot : GameMgr::Player().Backpack.ItemSlots) {
    if (slot.Id == id && slot.Num >= num) return true;
  }
  if (show) {
    const ItemBase* item = GetItem(id);
    MessageHelper::ShowAlert((item != nullptr ? item->ColorName() : std::to_string(id)) +
                             "数量不足！");
  }
  return false;
}

bool InventoryMgr::ItemCheck(const std::string& name, int num, bool show) {
  for (const ItemSlot& slot : GameMgr::Player().Backpack.ItemSlots) {
    const ItemBase* item = GetItem(slot.Id);
    if (item != nullptr && item->Name == name && slot.Num >= num) return true;
  }
  if (show) {
    const ItemBase* item = GetItem(name);
    MessageHelper::ShowInfo((item != nullptr ? item->ColorName() : name) + "数量不足！");
  }
  return false;
}

BackpackBase* InventoryMgr::BackpackOf(const std::string& npcId) {
  if (npcId.empty()) return &GameMgr::Player().Backpack;
  NpcData* npc = NpcMgr::GetRtNpc(npcId);
  if (npc == nullptr) {
    engine::Log::Debug("AddItem: no running person named " + npcId);
    return nullptr;
  }
  return &npc->Backpack;
}

void InventoryMgr::AddItem(const std::string& name, bool show, const std::string& npcId) {
  AddItem(name, 1, show, npcId);
}

void InventoryMgr::AddItem(const std::string& name, int num, bool show, const std::string& npcId) {
  const ItemBase* item = GetItem(name);
  if (item == nullptr) {
    engine::Log::Debug("AddItem: no item named " + name);
    return;
  }
  if (BackpackBase* backpack = BackpackOf(npcId)) AddItemToSlot(*item, num, show, *backpack);
}

void InventoryMgr::AddItem(int id, bool show, const std::string& npcId) {
  AddItem(id, 1, show, npcId);
}

void InventoryMgr::AddItem(int id, int num, bool show, const std::string& npcId) {
  const ItemBase* item = GetItem(id);
  if (item == nullptr) {
    engine::Log::Debug("AddItem: no item with id " + std::to_string(id));
    return;
  }
  if (BackpackBase* backpack = BackpackOf(npcId)) AddItemToSlot(*item, num, show, *backpack);
}

void InventoryMgr::AddItemToSlot(const ItemBase& item, int num, bool show, BackpackBase& backpack) {
  if (num == 0) return;
  auto& slots = backpack.ItemSlots;
  auto it = std::find_if(slots.begin(), slots.end(),
                         [&item](const ItemSlot& s) { return s.Id == item.Id; });
  if (num > 0) {
    // The message names the requested amount, even when the stack was capped.
    const std::string message = "获得物品：" + item.ColorName() + "*" + std::to_string(num);
    if (it != slots.end()) {
      it->Num = SaturatedAdd(it->Num, num);
      if (show) MessageHelper::ShowInfo(message);
      RaiseItemEvent(*it);
    } else {
      ItemSlot slot;
      slot.Id = item.Id;
      slot.Num = std::min(num, MaxNum);
      slots.push_back(slot);
      RaiseItemEvent(slot);
      if (show) MessageHelper::ShowInfo(message);
    }
    return;
  }
  if (it == slots.end()) return;  // nothing to remove: no message, no event
  it->Num = SaturatedAdd(it->Num, num);
  ItemSlot changed = *it;
  if (it->Num < 1) slots.erase(it);
  if (show) MessageHelper::ShowInfo("减少物品：" + item.ColorName() + "*" + AbsText(num));
  RaiseItemEvent(changed);
}

BackpackBase* InventoryMgr::BackpackOf(int npcId) {
  if (npcId == -1) return &GameMgr::Player().Backpack;
  NpcData* npc = NpcMgr::GetRtNpc(npcId);
  if (npc == nullptr) {
    engine::Log::Debug("Equipment: no running person with id " + std::to_string(npcId));
    return nullptr;
  }
  return &npc->Backpack;
}

std::optional<EquipmentBase> InventoryMgr::GenerateEquip(int id, ObjectQuality quality,
                                                         const std::string& maker) {
  const EquipmentBase* tpl = GetOriEquip(id);
  if (tpl == nullptr) {
    engine::Log::Debug("GenerateEquip: no template with id " + std::to_string(id));
    return std::nullopt;
  }
  return GenerateFrom(*tpl, quality, maker);
}

std::optional<EquipmentBase> InventoryMgr::GenerateEquip(const std::string& name,
                                                         ObjectQuality quality,
                                                         const std::string& maker) {
  const EquipmentBase* tpl = GetOriEquip(name);
  if (tpl == nullptr) {
    engine::Log::Debug("GenerateEquip: no template named " + name);
    return std::nullopt;
  }
  return GenerateFrom(*tpl, quality, maker);
}

EquipmentBase& InventoryMgr::GenerateEquip(EquipmentBase& eb) {
  GameData& rt = GameMgr::RtData();
  eb.Id = rt.EquipId;
  ++rt.EquipId;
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
  eb.Set.assign(static_cast<size_t>(counts.Sockets), 0);
  IntToFloat placeholder;
  placeholder.Key = -1;
  placeholder.Value = 0;
  eb.Addition.assign(static_cast<size_t>(counts.Extra), placeholder);
  eb.Score = CalculateScore(eb.Inherent);
  eb.SetSellPrice(TruncatePrice(CalculatePrice(eb)));
  return eb;
}

float InventoryMgr::EquipInNum(int id, const EquipmentBase& eb) {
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
      base = w * (17 * level + 5);
      break;
    }
    case EquipType::Body:
      base = id == 0 ? 35 * level + 15 : id == 1 ? 33 * level + 15 : 25 * level + 10;
      break;
    case EquipType::Shoes:
      base = id == 3 ? level / 3.5f + 2 : 14.5f * level + 5;
      break;
    case EquipType::Ornament:
      if (id == 4) {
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

float InventoryMgr::EquipInNum(int id, const EquipmentBase& eb, float value) {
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
  const float rolled = base * QualityRoll(eb.Quality);
  // A template value above 3 is an amount of its own, not a multiplier; it is not used.
  return value <= 3 ? rolled * value : rolled;
}

float InventoryMgr::QualityFactor(ObjectQuality quality) {
  static constexpr std::array<float, kQualityCount> kFactors = {0.94f, 1.0f, 1.08f, 1.18f,
                                                                1.38f, 1.6f, 1.84f};
  const int q = QualityIndex(quality);
  return q < 0 ? 0.0f : kFactors[q];
}

float InventoryMgr::QualityRoll(ObjectQuality quality) {
  const float factor = QualityFactor(quality);
  return engine::Random::Range(factor, factor + 0.06f);
}

float InventoryMgr::ScoreWeight(int attributeId) {
  switch (attributeId) {
    case 0:
    case 1:
      return 0.11f;
    case 2:
      return 0.1f;
    case 3:
    case 12:
    case 13:
    case 14:
    case 41:
      return 10;
    case 4:
      return 5000;
    case 5:
      return 5200;
    case 6:
      return 5500;
    case 7:
      return 3000;
    case 10:
      return 0.38f;
    case 11:
      return 0.35f;
    case 15:
      return 1;
    case 40:
      return 50;
    case 42:
      return 100;
    case 43:
      return 20;
    case 44:
      return 5;
    default:
      return attributeId >= 50 && attributeId <= 57 ? 10.0f : 0.0f;
  }
}

float InventoryMgr::CalculateScore(const std::vector<IntToFloat>& nums) {
  float score = 0;
  for (const IntToFloat& pair : nums)
    score += pair.Value * ScoreWeight(pair.Key);
  return score;
}

float InventoryMgr::CalculatePrice(const EquipmentBase& e) {
  return PriceFactor(e.EquipType) * (20 * static_cast<float>(e.Level) + 10) *
             (e.Score / 10000 + 1) +
         10 * static_cast<float>(static_cast<int>(e.Quality));
}

void InventoryMgr::AddEquip(EquipmentBase eb, bool show, int npcId) {
  BackpackBase* backpack = BackpackOf(npcId);
  if (backpack == nullptr) return;
  const std::string message = "获得装备：" + eb.ColorName();
  EquipSlot slot;
  slot.Equip = std::move(eb);
  backpack->EquipSlots.push_back(std::move(slot));
  EventInventoryDto dto;
  dto.equipSlot = backpack->EquipSlots.back();
  EventManager::DispachEvent(EventCode::EVENT_INVENTORY_EQUIP, &dto);
  if (show) MessageHelper::ShowInfo(message);
}

void InventoryMgr::RemoveEquip(const EquipmentBase& eb, bool show, int npcId) {
  // eb may live in the slot being removed: take its name first.
  const std::string message = "失去装备：" + eb.ColorName();
  if (BackpackBase* backpack = BackpackOf(npcId)) {
    auto& slots = backpack->EquipSlots;
    auto it = std::find_if(slots.begin(), slots.end(),
                           [&eb](const EquipSlot& s) { return &s.Equip == &eb; });
    if (it != slots.end()) slots.erase(it);
  }
  EventManager::DispachEvent(EventCode::EVENT_INVENTORY_EQUIP, nullptr);
  if (show) MessageHelper::ShowInfo(message);
}

void InventoryMgr::RemoveEquip(int id, bool show, int npcId) {
  BackpackBase* backpack = BackpackOf(npcId);
  if (backpack == nullptr) return;
  auto& slots = backpack->EquipSlots;
  auto it = std::find_if(slots.begin(), slots.end(),
                         [id](const EquipSlot& s) { return s.Equip.Id == id; });
  if (it == slots.end()) {
    engine::Log::Debug("RemoveEquip: no piece with id " + std::to_string(id));
    return;
  }
  const std::string message = "失去装备：" + it->Equip.ColorName();
  slots.erase(it);
  EventManager::DispachEvent(EventCode::EVENT_INVENTORY_EQUIP, nullptr);
  if (show) MessageHelper::ShowInfo(message);
}

void InventoryMgr::ActionEquip(EquipmentBase& eb, const NpcData& npc) {
  if (npc.GetLevel() < eb.Level) {
    MessageHelper::ShowAlert(npc.Name + "等级不足，无法装备！");
    return;
  }
  for (EquipSlot& slot : GameMgr::Player().Backpack.EquipSlots) {
    if (slot.Equip.EquipNpcId == npc.Id && slot.Equip.EquipType == eb.EquipType) {
      ActionUnEquip(slot.Equip);
      break;
    }
  }
  eb.EquipNpcId = npc.Id;
  MessageHelper::ShowInfo(npc.Name + "装备:" + eb.ColorName());
}

void InventoryMgr::ActionUnEquip(EquipmentBase& eb) {
  std::string wearer;
  if (const CompanionData* companion = CompanionMgr::GetCompanion(eb.EquipNpcId)) {
    wearer = companion->Npc.Name;
  } else {
    engine::Log::Debug("ActionUnEquip: no companion with id " + std::to_string(eb.EquipNpcId));
  }
  MessageHelper::ShowInfo(wearer + "卸下:" + eb.ColorName());
  eb.EquipNpcId = -1;
}

std::string InventoryMgr::QualityName(ObjectQuality q) {
  ObjectBase named;
  named.Quality = q;
  return named.QualityName();
}

std::string InventoryMgr::QualityColorName(ObjectQuality q) {
  ObjectBase named;
  named.Quality = q;
  return named.QualityColorName();
}

std::string InventoryMgr::GetEquipAttributeName(int id) {
  switch (id) {
    case 0:
      return "生命";
    case 1:
      return "内力";
    case 2:
      return "体力";
    case 3:
      return "速度";
    case 4:
      return "命中";
    case 5:
      return "闪避";
    case 6:
      return "暴击";
    case 7:
      return "暴伤";
    case 10:
      return "攻击";
    case 11:
      return "防御";
    case 40:
      return "悟性";
    case 41:
      return "魅力";
    case 42:
      return "幸运";
    case 43:
      return "正邪";
    case 44:
      return "声望";
    default:
      return "";
  }
}

bool InventoryMgr::IsEquipSuit(const std::string& name) {
  static constexpr std::array<const char*, 6> kPrefixes = {"新手", "江湖", "纵横",
                                                           "风云", "伏虎", "降龙"};
  static constexpr std::array<const char*, 3> kPieces = {"衣", "鞋", "饰品"};
  for (const char* prefix : kPrefixes) {
    for (const char* piece : kPieces) {
      if (name == std::string(prefix) + piece) return true;
    }
  }
  return false;
}

std::string InventoryMgr::GetUpgradeColor(int a) {
  if (a < 4) return "white";
  if (a <= 6) return "#00C319";
  if (a <= 8) return "#0067DD";
  if (a <= 10) return "#8A28F1";
  if (a <= 12) return "#E51F17";
  if (a <= 14) return "#F68F0B";
  if (a <= 16) return "#FF47AC";
  return "white";
}

ObjectQuality InventoryMgr::RandomQuality() {
  return RandomQuality({0.45f, 0.255f, 0.155f, 0.07f, 0.04f, 0.025f, 0.005f});
}

ObjectQuality InventoryMgr::RandomQuality(const std::vector<float>& rates) {
  for (int pass = 0; pass < kMaxDraws; ++pass) {
    for (int q = static_cast<int>(rates.size()) - 1; q >= 0; --q) {
      if (engine::Random::Value() < rates[static_cast<size_t>(q)]) {
        return static_cast<ObjectQuality>(q);
      }
    }
  }
  engine::Log::Debug("RandomQuality: no quality came up; NORMAL");
  return ObjectQuality::NORMAL;
}

void InventoryMgr::RandomEquip(int type) {
  if (type == -1) {
    for (const EquipmentBase& tpl : GameMgr::InData().Equips) {
      if (tpl.Name.find("新手") == std::string::npos) continue;
      for (int i = 0; i < 2; ++i)
        AddEquip(GenerateFrom(tpl, ObjectQuality::NORMAL, "祝福"), true);
    }
    if (auto sword = GenerateEquip("木剑", ObjectQuality::NORMAL, "祝福")) {
      AddEquip(std::move(*sword), true);
    }
    return;
  }
  const QualityWeights weights = SupplyWeights(type);
  if (weights.empty()) {
    engine::Log::Debug("RandomEquip: unknown box type " + std::to_string(type));
    return;
  }
  const int level = GameMgr::Player().GetLevel();
  const auto& equips = GameMgr::InData().Equips;
  auto isSuitPiece = [](const EquipmentBase& e) {
    return e.EquipType != EquipType::Weapon && IsEquipSuit(e.Name);
  };
  std::vector<const EquipmentBase*> pool;
  for (const EquipmentBase& e : equips) {
    if (isSuitPiece(e) && e.Level <= level && e.Level >= level - 10) pool.push_back(&e);
  }
  if (pool.empty()) {
    for (auto it = equips.rbegin(); it != equips.rend() && pool.size() < 3; ++it) {
      if (isSuitPiece(*it) && it->Level <= level) pool.push_back(&*it);
    }
  }
  DrawSupply(pool, weights, type == 2 ? 4 : 3, "RandomEquip");
}

void InventoryMgr::RandomWeapon(int type) {
  const QualityWeights weights = SupplyWeights(type);
  if (weights.empty()) {
    engine::Log::Debug("RandomWeapon: unknown box type " + std::to_string(type));
    return;
  }
  const int level = GameMgr::Player().GetLevel();
  std::vector<const EquipmentBase*> candidates;
  std::vector<const EquipmentBase*> weapons;
  for (const EquipmentBase& e : GameMgr::InData().Equips) {
    if (e.EquipType != EquipType::Weapon || IsExcludedWeapon(e.Name)) continue;
    weapons.push_back(&e);
    if (e.Level <= level && e.Level >= level - 5) candidates.push_back(&e);
  }
  if (candidates.empty()) candidates = weapons;
  std::vector<const EquipmentBase*> pool;
  for (const EquipmentBase* e : candidates) {
    if (e->Level <= level && e->Level >= level - 10) pool.push_back(e);
  }
  DrawSupply(pool, weights, type == 2 ? 3 : 2, "RandomWeapon");
}

}  // namespace tolvarin
