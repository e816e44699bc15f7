/*
 * Carries out story events that change the game's records: rumours, special missions,
 * righteousness and food bounties. The special mission runs in two halves that share the mission's
 * triggers: StartSpecial writes the demanded proofs and amounts as trigger keys, and CheckSpecial
 * later reads them back by position. The food hand-in likewise depends on a name that the talk
 * entries stored earlier. Hand-ins check the bag before they take anything from it.
 */
#include "game/dialogue/SpecialEvents.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "game/activities/XuanShangData.h"
#include "game/base/ColorBuffer.h"
#include "game/base/MessageHelper.h"
#include "game/base/TimeData.h"
#include "game/base/UtilityHelper.h"
#include "game/battle/BattleRecords.h"
#include "game/battle/OtherMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/dialogue/DialogMgr.h"
#include "game/dialogue/StoryMissions.h"
#include "game/dialogue/TalkEntries.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"
#include "game/world/Mission.h"
#include "game/world/MissionSave.h"
#include "game/world/ScenePeople.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

// Without a dialogue manager the line goes to the debug log, so the rules still run to their end.
void Line(const std::string& who, const std::string& text) {
  if (DialogMgr::Instance != nullptr) {
    DialogMgr::Instance->CreateDialog(who, text, false);
  } else {
    engine::Log::Debug(who + "：" + text);
  }
}

// An item with one of the listed effects is ruled out whatever its type; after that the type
// decides, and a book passes only without a subtype.
bool Rumourable(const ItemBase& item) {
  for (const char* effect : {"无法传闻", "增加体质", "增加力量", "增加灵敏", "增加魅力"}) {
    if (item.GetEffect(effect) != nullptr) return false;
  }
  switch (item.ItemType) {
    case ItemType::CONSUME:
    case ItemType::MATERIAL:
    case ItemType::OTHER:
      return true;
    case ItemType::BOOK:
      return item.SubType == ItemSubType::Null;
    default:
      return false;
  }
}

int RumourCount(ObjectQuality quality) {
  switch (quality) {
    case ObjectQuality::NORMAL:
      return engine::Random::Value() <= 0.5f ? engine::Random::Range(2, 4) : 1;
    case ObjectQuality::GOOD:
      // In four cases of ten x is 3 or 4. An x of 3 leaves only 2 to draw, an x of 4 leaves 2 or
      // 3, so overall a count of 2 has a chance of about 0.3 and a count of 3 about 0.1.
      if (engine::Random::Value() <= 0.4f) {
        const int x = engine::Random::Range(3, 5);
        return engine::Random::Range(2, x);
      }
      return 1;
    case ObjectQuality::NICE:
      return engine::Random::Value() <= 0.2f ? 2 : 1;
    case ObjectQuality::RARE:
      return engine::Random::Value() <= 0.1f ? 2 : 1;
    default:
      return 1;
  }
}

// The result points into the world's templates and is not owned by the caller; null when there is
// no world or no mission of that name.
const Mission* Definition(const std::string& name) {
  const WorldState* world = WorldState::TryCurrent();
  if (world == nullptr || world->MissionTemplates == nullptr) return nullptr;
  for (const Mission& m : *world->MissionTemplates) {
    if (m.Name == name) return &m;
  }
  return nullptr;
}

}  // namespace

// Both refusals return before the counter is touched, so a rumour that could not be told costs
// nothing. Once the item is in the bag the counter drops, even when no dialogue manager is there
// to tell it.
bool SpecialEvents::ChuanWen() {
  WorldState* world = WorldState::TryCurrent();
  const ItemCatalogue* catalogue = ItemCatalogue::TryCurrent();
  if (world == nullptr || world->ChuanWenCount == nullptr || *world->ChuanWenCount <= 0 ||
      catalogue == nullptr || catalogue->Items == nullptr) {
    Line(Gossiper, NoRumourText);
    return false;
  }
  engine::OrderedMap<ObjectQuality, std::vector<const ItemBase*>> pool;
  for (ObjectQuality q :
       {ObjectQuality::NORMAL, ObjectQuality::GOOD, ObjectQuality::NICE, ObjectQuality::RARE,
        ObjectQuality::EPIC, ObjectQuality::LEGENDARY, ObjectQuality::PERFECT}) {
    // Every listed quality gets a list, even an empty one; an item of any other quality finds no
    // list below and is left out.
    pool.Set(q, {});
  }
  bool any = false;
  for (const ItemBase& item : *catalogue->Items) {
    if (!Rumourable(item)) continue;
    if (auto* list = pool.Find(item.Quality)) {
      list->push_back(&item);
      any = true;
    }
  }
  std::vector<NpcData*> people = ScenePeople::GetAllSceneNpc();
  if (!any || people.empty()) {
    // Nothing could be the subject: drawing "until one comes" would never end.
    engine::Log::Debug("ChuanWen: no item or no person for a rumour");
    Line(Gossiper, NoRumourText);
    return false;
  }
  OtherMgr::Weights weights;
  weights.Set(ObjectQuality::NORMAL, 0.42f);
  weights.Set(ObjectQuality::GOOD, 0.35f);
  weights.Set(ObjectQuality::NICE, 0.16f);
  weights.Set(ObjectQuality::RARE, 0.1f);
  weights.Set(ObjectQuality::EPIC, 0.05f);
  weights.Set(ObjectQuality::LEGENDARY, 0.02f);
  weights.Set(ObjectQuality::PERFECT, 0.007f);
  const ItemBase* item = nullptr;
  // A draw may come back with nothing and is then repeated. The loop relies on the check above
  // that the pool holds at least one item.
  while (item == nullptr) {
    const ItemBase* const* picked = OtherMgr::GetRandomName(pool, weights);
    if (picked != nullptr) item = *picked;
  }
  const int count = RumourCount(item->Quality);
  // The shuffled list is a temporary, but it holds pointers, so the reference is to the person in
  // the scene and outlives it.
  const NpcData& holder = *UtilityHelper::RandomList(people, 0).front();
  const std::string holderName = holder.Name;
  const ObjectQuality holderQuality = holder.Quality;
  const std::string itemName = item->Name;
  const ObjectQuality itemQuality = item->Quality;
  InventoryMgr::AddItem(itemName, count, false, holderName);
  if (DialogMgr* dialog = DialogMgr::Instance) {
    // The text is set before the talk starts, so that it is in place when the talk runs.
    dialog->SetChartStr("『{color=#" + ColorBuffer::GetQualityHexColor(holderQuality) + "}" +
                        holderName + "{/color}』最近获得了{color=#" +
                        ColorBuffer::GetQualityHexColor(itemQuality) + "}" + itemName +
                        "{/color}*" + std::to_string(count));
    dialog->StartConversation(RumourTalk, "");
  }
  *world->ChuanWenCount -= 1;
  return true;
}

void SpecialEvents::StartSpecial(const std::string& specialMiss) {
  if (specialMiss == Delivery) {
    std::vector<NpcData*> people = UtilityHelper::RandomList(ScenePeople::GetAllSceneNpc(), 0);
    // At most three people get a trigger, fewer when the list is shorter, with a starting value of
    // 0, 1 or 2.
    for (std::size_t i = 0; i < people.size() && i < 3; ++i)
      StoryMissions::SetTrigger(specialMiss, people[i]->Name, engine::Random::Range(0, 3));
  } else if (specialMiss == Hoodlums) {
    const std::vector<std::string> proofs =
        UtilityHelper::RandomList(std::vector<std::string>{"火车小混混证明", "商业街小混混证明",
                                                           "澡堂小混混证明", "图书馆小混混证明"},
                                  0);
    const int c1 = engine::Random::Range(6, 10);
    // Larger than c1 by 1 to 3, so 8 is followed by 9, 10 or 11. The two must differ: both become
    // trigger keys, and SetTrigger adds to an existing key instead of making a second one.
    const int c2 = c1 + engine::Random::Range(1, 4);
    // The order of these four calls is a format: proof, amount, proof, amount are what
    // CheckSpecial reads at positions 1 to 4. The amounts are stored as key text, not as trigger
    // values.
    StoryMissions::SetTrigger(specialMiss, proofs[0], 0);
    StoryMissions::SetTrigger(specialMiss, std::to_string(c1), 0);
    StoryMissions::SetTrigger(specialMiss, proofs[1], 0);
    StoryMissions::SetTrigger(specialMiss, std::to_string(c2), 0);
    Line(HoodlumBoss, "同学，这次的任务需要交付：" + proofs[0] + "*" + std::to_string(c1) + "、" +
                          proofs[1] + "*" + std::to_string(c2));
  }
  std::string text = "开始特殊任务:" + specialMiss;
  // Without a template, or without a time limit in it, the message names the mission alone.
  if (const Mission* mission = Definition(specialMiss)) {
    for (const StringToInt& special : mission->Conditions.NeedSpecials) {
      if (special.Key == "完成时限") {
        text += "\n完成时限：" + std::to_string(special.Value) + "小时";
        break;
      }
    }
  }
  MessageHelper::ShowConfirm(text, [] {});
}

bool SpecialEvents::CheckSpecial(const std::string& specialMiss) {
  if (specialMiss != Hoodlums) return false;
  const std::string first = StoryMissions::GetTriggerKey(specialMiss, 1);
  const std::string second = StoryMissions::GetTriggerKey(specialMiss, 3);
  int n1 = 0, n2 = 0;
  try {
    // A missing trigger gives an empty key, on which stoi throws; the catch turns that into the
    // ordinary "not yet" answer.
    n1 = std::stoi(StoryMissions::GetTriggerKey(specialMiss, 2));
    n2 = std::stoi(StoryMissions::GetTriggerKey(specialMiss, 4));
  } catch (const std::exception&) {
    engine::Log::Debug("CheckSpecial: the mission " + specialMiss + " has no proofs set up");
    Line(HoodlumBoss, NotYetText);
    return false;
  }
  // Both proofs are checked before either is taken, so a refused hand-in leaves the bag as it was.
  if (first.empty() || second.empty() || !InventoryMgr::ItemCheck(first, n1, true) ||
      !InventoryMgr::ItemCheck(second, n2, true)) {
    Line(HoodlumBoss, NotYetText);
    return false;
  }
  Line(HoodlumBoss, ThanksText);
  // The negative count takes the proofs away; the step −1 below then moves the mission on.
  InventoryMgr::AddItem(first, -n1, true);
  InventoryMgr::AddItem(second, -n2, true);
  StoryMissions::UpdateMission(specialMiss, -1);
  return true;
}

void SpecialEvents::AddGoodToPositive(int num) {
  const PeopleState* people = PeopleState::TryCurrent();
  // The player's record is read only once the party is known to have a member.
  if (people == nullptr || people->Party == nullptr || people->Party->empty()) return;
  // A value of exactly 0 already counts as full and gets the message.
  if (people->Player().Good < 0) {
    MyHelper::AddGood(num, true);
  } else {
    MessageHelper::ShowInfo(GoodFullText, 1.5f);
  }
}

bool SpecialEvents::XuanShangMin(const std::string& itemName, int num) {
  if (!InventoryMgr::ItemCheck(itemName, num, true)) return false;
  InventoryMgr::AddItem(itemName, -num, true);
  BattleRecords* records = BattleRecords::TryCurrent();
  const WorldState* world = WorldState::TryCurrent();
  if (records == nullptr || records->XuanShangs == nullptr || world == nullptr ||
      world->Time == nullptr) {
    // The food has left the bag by now, so the hand-in counts as accepted even when there is no
    // bounty record to update.
    return true;
  }
  const std::string giver = TalkEntries::MinYiShiNpcName();
  for (XuanShangData& bounty : *records->XuanShangs) {
    // The emptiness test must stay ahead of Data[0]. There is no stop at the first match: each
    // food bounty of this giver is credited with the full number.
    if (bounty.Name != "民以食为天" || bounty.Data.empty() || bounty.Data[0].Key != giver) continue;
    bounty.UpdateResult(1, num, *world->Time);
  }
  return true;
}

}  // namespace tolvarin
