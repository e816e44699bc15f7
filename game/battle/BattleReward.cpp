// The victory sequence of BattleData and the reward for one defeated person.
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "game/activities/XuanShangData.h"
#include "game/activities/XuanShangProgress.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleRecords.h"
#include "game/battle/OtherMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcMgr.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {
namespace {

// Pause before the reward of the next defeated person is worked out, so a large group is spread
// over several runs of Step.
constexpr float kRewardPause = 0.01f;
// Bounds the draws for one material roll, so the loop ends even when the pools give nothing.
constexpr int kMaxDraws = 100;

// Rates goes to InventoryMgr::RandomQuality for dropped equipment; Min and Factor bound the random
// part of the experience.
struct QualityRow {
  std::vector<float> Rates;
  int Min;
  float Factor;
};

// The quality is clamped to the seven rows, so a value outside them uses the nearest row.
const QualityRow& RowOf(ObjectQuality q) {
  static const std::array<QualityRow, 7> kRows = {{
      {{0.1f, 0.01f}, 0, 1.6f},
      {{0.2f, 0.03f, 0.01f}, 0, 2.8f},
      {{0.3f, 0.05f, 0.025f, 0.01f}, 1, 5.5f},
      {{0.4f, 0.1f, 0.04f, 0.025f}, 2, 7.5f},
      {{0.45f, 0.2f, 0.09f, 0.04f, 0.01f}, 4, 10.0f},
      {{0.4f, 0.3f, 0.13f, 0.065f, 0.025f}, 7, 15.0f},
      {{0.4f, 0.3f, 0.17f, 0.08f, 0.04f, 0.01f}, 9, 18.0f},
  }};
  const int i = std::clamp(static_cast<int>(q), 0, 6);
  return kRows[static_cast<std::size_t>(i)];
}

// The trophies some people leave, by name.
struct Trophy {
  const char* Person;
  float Chance;
  const char* Item;
};
constexpr Trophy kTrophies[] = {
    {"野猪", 0.2f, "野猪皮"},      {"野猪王", 0.4f, "野猪皮"},   {"白狼", 0.2f, "狼皮"},
    {"白狼王", 0.4f, "狼皮"},      {"小黄狗", 0.2f, "宠物饼干"}, {"小黑狗", 0.2f, "宠物饼干"},
    {"四号楼", 0.25f, "宠物饼干"},
};

bool Below(float chance) {
  return engine::Random::Value() < chance;
}

// The catalogue's idle cards, battle proofs and materials, in catalogue order.
struct ItemGroups {
  // The pointers lead into the catalogue's own list and are valid only while that list stays
  // unchanged.
  std::vector<const ItemBase*> Cards;
  std::vector<const ItemBase*> Proofs;
  std::vector<const ItemBase*> Materials;
};

// Scans the whole catalogue on each call. The tests form one chain, so an item lands in at most
// one group, and without a catalogue all three groups stay empty.
ItemGroups GroupsOf() {
  ItemGroups g;
  const ItemCatalogue* catalogue = ItemCatalogue::TryCurrent();
  if (!catalogue || !catalogue->Items) return g;
  for (const ItemBase& item : *catalogue->Items) {
    if (item.SubType == ItemSubType::GuaJiCard) {
      g.Cards.push_back(&item);
    } else if (item.SubType == ItemSubType::BattleCertificate) {
      g.Proofs.push_back(&item);
    } else if (item.GetEffect("战利品") != nullptr) {
      g.Materials.push_back(&item);
    }
  }
  return g;
}

// Looks for the first item whose effect value is exactly this person's name and rolls once for it.
// A failed roll also ends the search, so a person gets at most one item per call.
void FirstByEffect(const std::vector<const ItemBase*>& items, const char* effect,
                   const std::string& person, float chance, BattleRewardData& reward) {
  for (const ItemBase* item : items) {
    const StringToString* e = item->GetEffect(effect);
    if (e == nullptr || e->Value != person) continue;
    if (MyHelper::Rate(chance)) reward.RewardAdd(item->Id, 1);
    return;  // later entries are not looked at
  }
}

}  // namespace

// Adds to the bundle without clearing it, so one bundle can collect a whole group. The parts run
// in the order money, experience, named items, materials, exclusions, equipment; the exclusions
// therefore don't touch equipment.
void BattleData::GetEnemyReward(const NpcData& npc, BattleRewardData& reward,
                                const std::vector<std::string>* notContains) {
  const int L = npc.GetLevel();
  const int q = std::clamp(static_cast<int>(npc.Quality), 0, 6);
  const QualityRow& row = RowOf(npc.Quality);
  const float fl = static_cast<float>(L);

  // The upper bound of the integer Range is exclusive, as its use for picking an index below
  // shows. Level 10 gives 22 to 54 money.
  reward.money += engine::Random::Range(2 * (L + 1), 5 * (L + 1));
  // For quality index 3 at level 10 this draws from 2 to 74. With j from 0 to 4 the experience is
  // then 50 + k + j + 5, so 57 to 133.
  const int k = engine::Random::Range(row.Min, static_cast<int>(row.Factor * fl));
  const int j = engine::Random::Range(0, 5);
  reward.exp += 5 * L + k + j + 5;

  // The level's share stops growing at level 40: level 10 gives a chance of 0.02, level 40 and
  // above 0.05. A second draw picks which of the two items it is.
  if (Below(std::clamp(fl * 0.001f, 0.0f, 0.04f) + 0.01f)) {
    reward.RewardAdd(Below(0.6f) ? "钱包" : "小包裹", 1);
  }
  if (L <= 49 && MyHelper::Rate(0.02f)) reward.RewardAdd("快递", 1);
  for (const Trophy& t : kTrophies) {
    if (npc.Name == t.Person) {
      if (MyHelper::Rate(t.Chance)) reward.RewardAdd(t.Item, 1);
      break;
    }
  }

  const ItemGroups groups = GroupsOf();
  const float fq = static_cast<float>(q);
  // Both chances fall as quality rises: from 0.04 at index 0 to 0.004 at index 6 for cards, and
  // from 0.6 to 0.24 for proofs.
  FirstByEffect(groups.Cards, "挂机收益", npc.Name, 0.04f - 0.006f * fq, reward);
  FirstByEffect(groups.Proofs, "战斗证明", npc.Name, 0.6f - 0.06f * fq, reward);

  // Materials.
  const float f = fq * 0.01f;
  // One draw is compared with both limits, so the higher count must be tested first. At quality
  // index 2 and level 50 the limits are 0.12 and 0.27: three rolls in 12% of cases, two in 15%,
  // otherwise one.
  const float v = engine::Random::Value();
  int rolls = 1;
  if (v < f + 0.05f + fl / 1000.0f) {
    rolls = 3;
  } else if (v < f + 0.2f + fl / 1000.0f) {
    rolls = 2;
  }
  // Materials may be at most one quality step above the person, which keeps weak opponents from
  // dropping the best ones.
  engine::OrderedMap<ObjectQuality, std::vector<const ItemBase*>> pools;
  for (const ItemBase* item : groups.Materials) {
    if (static_cast<int>(item->Quality) <= q + 1) pools[item->Quality].push_back(item);
  }
  const float g = f + 0.03f + fl / 500.0f;
  // A larger g moves weight from the two lower qualities to the three higher ones. At quality
  // index 2 and level 50, g is 0.15, so NORMAL falls from 0.4 to 0.34 and EPIC rises from 0.05 to
  // 0.0725.
  engine::OrderedMap<ObjectQuality, float> weights;
  weights.Insert(ObjectQuality::NORMAL, 0.4f - 0.4f * g);
  weights.Insert(ObjectQuality::GOOD, 0.3f - 0.35f * g);
  weights.Insert(ObjectQuality::NICE, 0.15f + 0.3f * g);
  weights.Insert(ObjectQuality::RARE, 0.1f + 0.2f * g);
  weights.Insert(ObjectQuality::EPIC, 0.05f + 0.15f * g);
  for (int r = 0; r < rolls; ++r) {
    if (!MyHelper::Rate(0.4f + fq * 0.05f + fl / 400.0f)) continue;
    std::string name;
    // All five qualities have a weight even when their pool was left out above, so a draw without
    // an item is repeated.
    for (int draw = 0; draw < kMaxDraws && name.empty(); ++draw) {
      if (const ItemBase* const* item = OtherMgr::GetRandomName(pools, weights))
        name = (*item)->Name;
    }
    if (name.empty()) {
      engine::Log::Debug("GetEnemyReward: no material came up for " + npc.Name);
      continue;
    }
    reward.RewardAdd(name, 1);
  }

  // Removes the item's whole entry whatever its count, including what earlier persons added to the
  // same bundle. RewardAdd keeps one entry per id, so one search is enough.
  if (notContains != nullptr) {
    for (const std::string& name : *notContains) {
      const ItemBase* item = InventoryMgr::GetItem(name);
      if (item == nullptr) continue;
      auto it = std::find_if(reward.itemRewards.begin(), reward.itemRewards.end(),
                             [&](const IntToInt& e) { return e.Key == item->Id; });
      if (it != reward.itemRewards.end()) reward.itemRewards.erase(it);
    }
  }

  // Equipment near the person's level.
  const ItemCatalogue* catalogue = ItemCatalogue::TryCurrent();
  if (!catalogue || !catalogue->Equips || catalogue->Equips->empty()) return;
  const std::vector<EquipmentBase>& equips = *catalogue->Equips;
  std::vector<const EquipmentBase*> candidates;
  for (const EquipmentBase& e : equips)
    if (e.Level >= L - 5 && e.Level <= L + 5) candidates.push_back(&e);
  // With no piece within five levels, the top of the catalogue is used: if its highest level is
  // 60, pieces from level 55 up are candidates.
  if (candidates.empty()) {
    int top = equips.front().Level;
    for (const EquipmentBase& e : equips)
      top = std::max(top, e.Level);
    for (const EquipmentBase& e : equips)
      if (e.Level >= top - 5) candidates.push_back(&e);
  }
  if (Below(fl * 0.002f + 0.02f)) {
    const EquipmentBase* pick = candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // Only a description of the piece is stored; BattleRewardData::GetReward creates it later,
    // with the defeated person's name passed on as its Name.
    ObjectBase entry;
    entry.Id = pick->Id;
    entry.Quality = InventoryMgr::RandomQuality(row.Rates);
    entry.Name = npc.Name;
    reward.equips.push_back(entry);
  }
}

// Gathers copies of the defeated, so the timed steps that follow don't depend on Units or the NPC
// records. The names in Enemy_1 and Enemy_2 count only in a FUBEN battle. Bounties are updated
// here at once, before any reward is drawn.
void BattleData::GetReward() {
  std::vector<NpcData> defeated;
  for (const std::string& name : Enemy_1)
    if (const NpcData* n = NpcMgr::GetRtNpc(name); n && BattleType == BattleTypeEnum::FUBEN)
      defeated.push_back(*n);
  for (const std::string& name : Enemy_2)
    if (const NpcData* n = NpcMgr::GetRtNpc(name); n && BattleType == BattleTypeEnum::FUBEN)
      defeated.push_back(*n);
  for (const BattleUnit* u : GetEnemys(false))
    defeated.push_back(u->Unit);
  if (BattleRecords* records = BattleRecords::TryCurrent(); records && records->XuanShangs) {
    for (const NpcData& person : defeated) {
      for (XuanShangData& bounty : *records->XuanShangs)
        if (bounty.Type == XuanShangType::Battle)
          XuanShangProgress::UpdateResult(bounty, person.Name, 1);
    }
  }
  RewardStep(std::move(defeated), 0, std::make_shared<BattleRewardData>());
}

// Handles one person per timed step and queues itself for the next; an empty list goes straight to
// FinishReward. The bundle is shared because std::function needs a copyable callable, and every
// step must add to the same bundle.
void BattleData::RewardStep(std::vector<NpcData> defeated, std::size_t next,
                            std::shared_ptr<BattleRewardData> reward) {
  if (next >= defeated.size()) {
    FinishReward(*reward);
    return;
  }
  After(kRewardPause, [this, defeated = std::move(defeated), next, reward]() mutable {
    GetEnemyReward(defeated[next], *reward, nullptr);
    RewardStep(std::move(defeated), next + 1, std::move(reward));
  });
}

void BattleData::FinishReward(BattleRewardData& reward) {
  // The extra loot of equipment with special 203, worn by any member, fallen ones too.
  for (const BattleUnit* u : GetPlayers(false)) {
    for (const EquipmentBase& e : equips_[static_cast<std::size_t>(u->ListId)]) {
      if (e.Special != 203) continue;
      // The bound is drawn anew on each pass and is 1 in three cases out of four, otherwise 2. The
      // first pass therefore always runs, the second with a chance of 1/4, and a third never.
      for (int counter = 0;; ++counter) {
        const int bound = engine::Random::Range(1, engine::Random::Range(2, 4));
        if (counter >= bound) break;
        // Each check runs only after the one before failed, so a pass gives the three items with
        // chances of 30%, 21% and 4.9%.
        if (MyHelper::Rate(0.3f)) {
          reward.RewardAdd("钱包", 1);
        } else if (MyHelper::Rate(0.3f)) {
          reward.RewardAdd("小包裹", 1);
        } else if (MyHelper::Rate(0.1f)) {
          reward.RewardAdd("普通的包裹", 1);
        }
      }
    }
  }
  // Handed out silently because the confirm text below lists the same gains; paying leaves the
  // bundle unchanged, so the text is still complete.
  reward.GetReward(false);
  ShowBattleConfirm("战斗胜利！\n" + reward.GetRewardMeg() + "。");
}

}  // namespace tolvarin
