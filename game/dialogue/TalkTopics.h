#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tolvarin {

class DialogMgr;

// The bookshelf's book stealing. Its counters last while the game runs (they are not saved):
// the first success always stands; after it, a success needs two failures since the last one.
class BookThief {
 public:
  static constexpr const char* Success = "书店偷书成功";
  static constexpr const char* Failure = "书店偷书失败";
  static constexpr const char* FoundText = "你翻到了什么东西……";
  static constexpr const char* TagPrefix = "偷书";

  struct Outcome {
    std::string Find;          // what the conversation reads from the chart string; "" = nothing
    std::string Conversation;  // Success or Failure
    bool Found = false;        // a book was counted (and "你翻到了什么东西……" is shown)
  };

  // One attempt; `draw` is uniform in [0, 1). Counts the book in the special tags on success.
  Outcome Steal(const std::function<float()>& draw);
  // The attempt with the game's random numbers, told to the player and the conversations.
  void StealBook(DialogMgr& dialog);

  int stealFailCount = 0;
  bool firstStealBook = true;

 private:
  // The book found by one search (the searches of step 1 to 4), or "".
  static std::string Search(const std::function<float()>& draw);
};

// The other name topics of the talk panel.
struct TalkTopics {
  static constexpr const char* NoEggText = "今天已经拿过鸡蛋了……";
  static constexpr const char* Hen = "母鸡";
  static constexpr const char* Gossiper = "包打听";

  // The hen: one egg a day; the fifth egg of a game starts "偷蛋特殊". The conversation started,
  // or "" when the hen refused.
  static std::string TakeEgg(DialogMgr& dialog);
  // One of the gossip lines about the school, chosen uniformly.
  static const std::vector<std::string>& GossipLines();
  static void Gossip(DialogMgr& dialog);
  // Whether some level gift is due (a LevelReward entry with value 1).
  static bool HasLevelGift();
  // Collects every due gift: "升级礼包" each, and "中级装备补给箱" for the tiers 8, 10 and 12.
  static int GetLevelReward();
};

// Redeem codes of the old laptop: a small table of codes and rewards, and the developer code
// (a setting, never logged or shown), compared after trimming and ASCII lower-casing.
struct RedeemCodes {
  static constexpr const char* Title = "兑换码";
  static constexpr const char* Hint = "兑换码可从官方Q群获得";
  static constexpr const char* UsedText = "该兑换码已使用过！";
  static constexpr const char* InvalidText = "无效的兑换码！";
  static constexpr const char* DefaultDeveloperCode = "morvekt318";
  static constexpr std::size_t MaxLength = 64;  // characters

  struct Reward {
    std::string Code;
    int Money = 0;
    std::vector<std::pair<std::string, int>> Items;
  };
  static const std::vector<Reward>& DefaultRewards();

  enum class Result { Developer, Granted, Used, Invalid };
  // Trimmed (spaces, tabs, line breaks, ideographic spaces), ASCII lower case; "" when longer
  // than MaxLength characters.
  static std::string Normalize(const std::string& typed);
  // Judges the code and, when granted, gives the reward and records the code. The refusals
  // show their line; a developer code records nothing (the caller opens the cheat window).
  static Result Redeem(const std::string& typed, const std::string& developerCode,
                       const std::vector<Reward>& rewards = DefaultRewards());
};

}  // namespace tolvarin
