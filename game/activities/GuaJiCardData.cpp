/*
 * Works out what an idle card pays and which of its fields are serialized. GetReward looks the
 * card's item up by Id, reads its effects, and passes fish and herb cards to the matching game's
 * MultiGet, while a battle card rolls one enemy's reward many times. The payout is returned rather
 * than granted, but a herb card reports its bounties during the call, so calling twice reports
 * twice.
 */
#include "game/activities/GuaJiCardData.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/json/Reflect.h"
#include "game/activities/FishGame.h"
#include "game/activities/HerbGame.h"
#include "game/battle/BattleData.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemCatalogue.h"

namespace tolvarin {
namespace {

int IntOf(const std::string& text) {
  return static_cast<int>(std::strtod(text.c_str(), nullptr));
}

}  // namespace

int GuaJiCardData::BattleRolls(const std::string& kindValue) {
  return std::strtod(kindValue.c_str(), nullptr) != 0.0 ? 60 : 30;
}

std::optional<GuaJiCardData::Payout> GuaJiCardData::GetReward() const {
  const ItemBase* card = ItemCatalogue::Current().FindItem(Id);
  if (card == nullptr) {
    engine::Log::Debug("idle card " + std::to_string(Id) + " is not in the item catalogue");
    return std::nullopt;
  }
  // The source is read as a spot number for fish and herb cards, and as an enemy key for battle
  // cards.
  const StringToString* source = card->GetEffect("挂机收益");
  const std::string from = source ? source->Value : std::string();
  Payout out;
  // The kinds are tried in this order, so a card carrying several kind keys pays by the first
  // match.
  if (const StringToString* fish = card->GetEffect("钓鱼卡")) {
    out.Reward = FishGame::MultiGet(IntOf(from), IntOf(fish->Value));
    out.Notice = "挂机奖励：\n" + out.Reward.GetOnlyItemRewardMeg();
  } else if (const StringToString* herb = card->GetEffect("采集卡")) {
    out.Reward = HerbGame::MultiGet(IntOf(from), IntOf(herb->Value));
    out.Notice = "挂机奖励：\n" + out.Reward.GetOnlyItemRewardMeg();
  } else if (const StringToString* battle = card->GetEffect("战斗卡")) {
    const NpcData* enemy = NpcMgr::GetRtNpc(from);
    if (enemy == nullptr) {
      engine::Log::Debug("idle card " + card->Name + ": no running person " + from);
      return std::nullopt;
    }
    const std::vector<std::string> excluded = {card->Name};
    const int rolls = BattleRolls(battle->Value);
    // Every roll adds to the same reward, so the notice is built once, after the last roll.
    for (int i = 0; i < rolls; ++i)
      BattleData::GetEnemyReward(*enemy, out.Reward, &excluded);
    out.Notice = "挂机奖励：\n" + out.Reward.GetRewardMeg();
  } else {
    engine::Log::Debug("idle card " + card->Name + " has no kind key");
    return std::nullopt;
  }
  return out;
}

void GuaJiCardData::Describe(engine::RecordBuilder<GuaJiCardData>& r) {
  r.Field("Id", &GuaJiCardData::Id);
  r.Field("StartTime", &GuaJiCardData::StartTime);
}

}  // namespace tolvarin
