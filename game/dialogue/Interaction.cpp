/*
 * Answers what the interaction with a person needs to know: whether they will talk, what a gift
 * does, and who stands on the enemy side. It keeps no state; lookup and randomness come in as
 * callbacks, and the caller acts on the answers.
 */
#include "game/dialogue/Interaction.h"

#include "engine/base/NumberText.h"
#include "engine/json/Reflect.h"
#include "game/base/Pairs.h"
#include "game/characters/NpcData.h"
#include "game/items/ItemBase.h"

namespace tolvarin {

bool Interaction::CanTalk(const NpcData& person) {
  return person.Feeling >= MinTalkFeeling;
}

std::optional<int> Interaction::GiftValue(const ItemBase& item) {
  const StringToString* effect = item.GetEffect("送礼");
  int value = 0;
  if (effect == nullptr || !engine::NumberText::ParseInt32(effect->Value, value))
    return std::nullopt;
  return value;
}

Interaction::GiftDecision Interaction::DecideGift(const NpcData& person, const ItemBase& item) {
  std::optional<int> value = GiftValue(item);
  // Tested before the favour, so an item without a usable value is reported as no gift even to a
  // person whose favour is full.
  if (!value) return {GiftOutcome::NotAGift, 0};
  // Exactly 0 is already "above 0" for a gift.
  if (person.Feeling >= 0) return {GiftOutcome::Full, 0};
  return {GiftOutcome::Given, *value};
}

std::string Interaction::FollowerOf(const std::string& leader) {
  if (leader == "野猪王") return "野猪";
  if (leader == "白狼王") return "白狼";
  if (leader == "商业街流氓") return "商业街小混混";
  return {};
}

std::vector<NpcData> Interaction::FightSide(
    const NpcData& person, const std::function<const NpcData*(const std::string&)>& find,
    const std::function<int(int, int)>& draw) {
  std::vector<NpcData> side;
  if (!person.IsEnemy) {
    side.push_back(engine::json::DeepCopy(person));
    return side;
  }
  const std::string follower = FollowerOf(person.Name);
  const bool leader = !follower.empty();
  // The bound is drawn again before every copy.
  while (static_cast<int>(side.size()) < (leader ? draw(1, 3) : draw(2, 5))) {
    // For an ordinary enemy, sizes 0 and 1 go on under any draw of 2 to 4; size 2 needs a 3 or 4,
    // size 3 needs a 4.
    side.push_back(engine::json::DeepCopy(person));
  }
  if (leader) {
    // An unknown follower leaves the side with the leader's copies alone.
    const NpcData* follow = find(follower);
    while (follow != nullptr && static_cast<int>(side.size()) < FightSideSize) {
      side.push_back(engine::json::DeepCopy(*follow));
    }
  }
  return side;
}

}  // namespace tolvarin
