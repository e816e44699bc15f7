/*
 * Fills the player's backpack from supply boxes. The box type selects quality weights, the
 * player's level narrows the templates to a pool, and DrawSupply then makes pieces from that pool
 * and adds them. The starter kit skips weights and pool and hands out fixed pieces. Templates are
 * only pointed to; what enters the backpack is a newly generated piece.
 */
#include "game/items/SupplyBox.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/base/ContentNames.h"
#include "game/characters/NpcData.h"
#include "game/items/BackpackEdit.h"
#include "game/items/EquipQualityDatabase.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemNames.h"

namespace tolvarin {

namespace {

using QualityWeights = EquipQualityDatabase::Weights;

// The qualities a supply box of that type gives, and their weights; empty for an unknown type.
QualityWeights SupplyWeights(int type) {
  // Each row sums to 1. The empty row for other types is what both callers test to stop before
  // drawing.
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

const std::vector<EquipmentBase>& Templates(const EquipmentMaker& maker) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<EquipmentBase> kNone;
  const auto* equips = maker.Catalogue().Equips;
  return equips != nullptr ? *equips : kNone;
}

// Draws count pieces of the candidates (every candidate sits in the pool of each quality the
// box gives) and adds each to the player's backpack with its message.
void DrawSupply(const EquipmentMaker& maker, PeopleState& people,
                const std::vector<const EquipmentBase*>& pool, const QualityWeights& weights,
                int count, const char* what) {
  for (int made = 0; made < count; ++made) {
    const EquipmentBase* pick = nullptr;
    ObjectQuality quality = ObjectQuality::NORMAL;
    // With templates in the pool the first pass already picks one; an empty pool uses up MaxDraws
    // passes and leaves pick null.
    for (int draw = 0; draw < EquipQualityDatabase::MaxDraws && pick == nullptr; ++draw) {
      quality = EquipQualityDatabase::PickWeighted(weights);
      if (pool.empty()) continue;
      pick = pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
    }
    // Ends the whole box, as the pool does not change between pieces.
    if (pick == nullptr) {
      engine::Log::Debug(std::string(what) + ": no template fits the player's level");
      return;
    }
    EquipmentBase piece = maker.Generate(*pick, quality, "补给箱");
    BackpackEdit::AddEquipToSlot(std::move(piece), true, people.Player().Backpack);
  }
}

bool IsExcludedWeapon(const std::string& name) {
  return names::Contains(names::kBoxedOutWeapons, name);
}

}  // namespace

void SupplyBox::RandomEquip(int type) const {
  const auto& equips = Templates(maker_);
  // Handled ahead of SupplyWeights, which has no row for -1. RandomWeapon has no such branch, so
  // -1 is an unknown type there.
  if (type == -1) {
    const std::string maker(names::kStarterMaker);
    for (const EquipmentBase& tpl : equips) {
      // The prefix may stand anywhere in the name; every matching template yields two NORMAL
      // pieces.
      if (tpl.Name.find(names::kSuitTiers[0].Prefix) == std::string::npos) continue;
      for (int i = 0; i < 2; ++i) {
        EquipmentBase piece = maker_.Generate(tpl, ObjectQuality::NORMAL, maker);
        BackpackEdit::AddEquipToSlot(std::move(piece), true, people_.Player().Backpack);
      }
    }
    // Generating by name gives nothing when the catalogue lacks the weapon, and the kit then goes
    // without it.
    if (auto sword =
            maker_.Generate(std::string(names::kStarterWeapon), ObjectQuality::NORMAL, maker)) {
      BackpackEdit::AddEquipToSlot(std::move(*sword), true, people_.Player().Backpack);
    }
    return;
  }
  const QualityWeights weights = SupplyWeights(type);
  if (weights.empty()) {
    engine::Log::Debug("RandomEquip: unknown box type " + std::to_string(type));
    return;
  }
  const int level = people_.Player().GetLevel();
  auto isSuitPiece = [](const EquipmentBase& e) {
    return e.EquipType != EquipType::Weapon && ItemNames::IsEquipSuit(e.Name);
  };
  std::vector<const EquipmentBase*> pool;
  for (const EquipmentBase& e : equips) {
    // The window includes both ends: a level 50 player draws from pieces of level 40 to 50.
    if (isSuitPiece(e) && e.Level <= level && e.Level >= level - 10) pool.push_back(&e);
  }
  // With no piece in the window, up to three suit pieces at or below the player's level are taken
  // from the end of the catalogue, however low their level. If there are none either, DrawSupply
  // logs and adds nothing.
  if (pool.empty()) {
    for (auto it = equips.rbegin(); it != equips.rend() && pool.size() < 3; ++it) {
      if (isSuitPiece(*it) && it->Level <= level) pool.push_back(&*it);
    }
  }
  DrawSupply(maker_, people_, pool, weights, type == 2 ? 4 : 3, "RandomEquip");
}

void SupplyBox::RandomWeapon(int type) const {
  const QualityWeights weights = SupplyWeights(type);
  if (weights.empty()) {
    engine::Log::Debug("RandomWeapon: unknown box type " + std::to_string(type));
    return;
  }
  const int level = people_.Player().GetLevel();
  std::vector<const EquipmentBase*> candidates;
  std::vector<const EquipmentBase*> weapons;
  for (const EquipmentBase& e : Templates(maker_)) {
    if (e.EquipType != EquipType::Weapon || IsExcludedWeapon(e.Name)) continue;
    weapons.push_back(&e);
    if (e.Level <= level && e.Level >= level - 5) candidates.push_back(&e);
  }
  // The narrow window of 5 levels is preferred, and all permitted weapons stand in when it is
  // empty. The filter below then cuts them to 10 levels: at level 30, weapons of 25 to 30 are used
  // if there are any, otherwise those of 20 to 24. Unlike RandomEquip, nothing widens the search
  // further.
  if (candidates.empty()) candidates = weapons;
  std::vector<const EquipmentBase*> pool;
  for (const EquipmentBase* e : candidates) {
    if (e->Level <= level && e->Level >= level - 10) pool.push_back(e);
  }
  DrawSupply(maker_, people_, pool, weights, type == 2 ? 3 : 2, "RandomWeapon");
}

}  // namespace tolvarin
