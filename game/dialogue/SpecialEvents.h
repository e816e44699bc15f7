#pragma once

#include <string>

namespace tolvarin {

// The rules of no window that the dialogue scripts and the talk panel call, bound for scripts on
// the OtherMgr table next to its weighted picks: the rumour-monger's rumours, the set-up and
// hand-in of special missions, and raising a negative righteousness.
struct SpecialEvents {
  static constexpr const char* Gossiper = "包打听";
  static constexpr const char* NoRumourText = "现在没有什么传闻……";
  static constexpr const char* RumourTalk = "包打听传闻";
  static constexpr const char* Delivery = "使命必达";
  static constexpr const char* Hoodlums = "小混混的末日";
  static constexpr const char* HoodlumBoss = "孙不群";
  static constexpr const char* NotYetText = "你还未满足任务要求。";
  static constexpr const char* ThanksText = "感谢同学的帮忙。";
  static constexpr const char* GoodFullText = "当前善恶值大于0，无法提升";

  // One rumour: an item put into the bag of a person in the scenes, told by "包打听". False
  // when none is left today (or nothing could be the subject).
  static bool ChuanWen();
  // The set-up of a special mission right after it was accepted.
  static void StartSpecial(const std::string& specialMiss);
  // The hand-in of "小混混的末日"; whether it was accepted.
  static bool CheckSpecial(const std::string& specialMiss);
  static void AddGoodToPositive(int num);
  // The food hand-in of "民以食为天": takes `num` of the food and reports it to the bounties of
  // the person whose bounty was opened last (TalkEntries::MinYiShiNpcName). Whether it was
  // handed in.
  static bool XuanShangMin(const std::string& itemName, int num);
};

}  // namespace tolvarin
