#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvarin {

struct ItemBase;
struct NpcData;

// The rules of the interaction window: who will talk, what a gift does, who a fight is against.
struct Interaction {
  static constexpr int MinTalkFeeling = -25;
  static constexpr const char* TooLowText = "好感过低，无法对话";
  static constexpr const char* GiftFullText = "该角色的好感度大于0，无法再增长。";
  static constexpr const char* GiftTitle = "选择礼物";
  static constexpr int FightSideSize = 4;

  static bool CanTalk(const NpcData& person);

  enum class GiftOutcome { Given, Full, NotAGift };
  struct GiftDecision {
    GiftOutcome Outcome = GiftOutcome::NotAGift;
    int Feeling = 0;  // what the gift adds when given
  };
  // Decided before the gift leaves the bag: only a gift that is given is taken. The "送礼"
  // value must be a whole number; the person's favour must be below 0.
  static GiftDecision DecideGift(const NpcData& person, const ItemBase& item);
  // The "送礼" value as a whole number.
  static std::optional<int> GiftValue(const ItemBase& item);

  // The followers that fill a leader's side ("野猪王" → "野猪"); "" for anyone else.
  static std::string FollowerOf(const std::string& leader);
  // The enemy side of a fight with `person`: a copy of a non-enemy; copies of an enemy, their
  // number drawn anew before each copy ([1, 3) for a leader, [2, 5) for others), then a leader's
  // followers (from `find`) up to four. `draw(a, b)` is uniform in [a, b).
  static std::vector<NpcData> FightSide(
      const NpcData& person, const std::function<const NpcData*(const std::string&)>& find,
      const std::function<int(int, int)>& draw);
};

}  // namespace tolvarin
