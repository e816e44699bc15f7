/*
 * Decides what the bookshelf, hen, gossip, level gift and redeem code topics do when the player
 * picks them. A book theft runs from a random search, through the failure counters, to the tag,
 * notice and conversation the player sees. Progress lives outside these classes, in the world's
 * special tags, egg count and used codes and in the level reward list. Those are reached through
 * pointers that may be null, so they are tested before use, and a missing one mostly reads as
 * nothing to give.
 */
#include "game/dialogue/TalkTopics.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/base/MessageHelper.h"
#include "game/base/Pairs.h"
#include "game/characters/MyHelper.h"
#include "game/characters/PeopleState.h"
#include "game/dialogue/DialogMgr.h"
#include "game/items/InventoryMgr.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

// The key is the prefix plus the title, the same one Steal adds to, so the limits in Search see
// earlier finds.
int Tag(const std::string& book) {
  return DialogMgr::CheckSpeciaTag(BookThief::TagPrefix + book);
}

// Counts tag entries, not their values: a book stolen three times under one tag adds one. No
// running world or tag list counts as zero.
int BooksFound() {
  const WorldState* world = WorldState::TryCurrent();
  if (world == nullptr || world->SpecialTags == nullptr) return 0;
  int n = 0;
  for (const StringToInt& tag : *world->SpecialTags) {
    if (tag.Key.find(BookThief::TagPrefix) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace

std::string BookThief::Search(const std::function<float()>& draw) {
  // A search that finds nothing starts over one time in ten; the loop stands for that
  // recursion.
  for (;;) {
    // Seven searches in ten end here, before any book is considered.
    if (!(draw() < 0.3f)) return "";
    const int n = BooksFound();
    // Three books can be found three times and five once, which makes eight tags; from then on
    // there is no new book to give and one of the "全部" results is drawn instead, at 25, 40 and 35
    // percent.
    if (n >= 8 && Tag("鲁宾逊漂流记") >= 3 && Tag("水浒传") >= 3 && Tag("少年阿冰") >= 3) {
      const float v = draw();
      if (v < 0.25f) return "全部2";
      if (v < 0.65f) return "全部0";
      return "全部1";
    }
    // One draw serves all rows and the upper bounds are cumulative, so a used-up book passes its
    // share to the next row that holds. With v = 0.10 and "鲁宾逊漂流记" already at 3, the second row
    // matches because 0.10 < 0.34. Only the last row has a lower bound.
    const float v = draw();
    struct Row {
      const char* Book;
      bool Holds;
    };
    // The minimum of n sets the order of the rare books. The first three and "金瓶梅" need no count
    // and can bring n to 4, which opens "韦陀掌"; 5 opens "参合指", 6 "破烂的心经" and 7 "百兽决残卷". The order
    // of the rows matters, since the first that holds wins.
    const Row rows[] = {
        {"鲁宾逊漂流记", v < 0.17f && Tag("鲁宾逊漂流记") < 3},
        {"水浒传", v < 0.34f && Tag("水浒传") < 3},
        {"少年阿冰", v < 0.48f && Tag("少年阿冰") < 3},
        {"百兽决残卷", v < 0.55f && n >= 7 && Tag("百兽决残卷") <= 0},
        {"金瓶梅", v < 0.7f && Tag("金瓶梅") <= 0},
        {"韦陀掌", v < 0.82f && n >= 4 && Tag("韦陀掌") <= 0},
        {"参合指", v < 0.92f && n >= 5 && Tag("参合指") <= 0},
        {"破烂的心经", v >= 0.92f && n >= 6 && Tag("破烂的心经") <= 0},
    };
    for (const Row& row : rows) {
      if (row.Holds) return row.Book;
    }
    // Reached when no row holds, for example v = 0.95 with n = 2. A restart has to pass the 0.3
    // draw again.
    if (!(draw() < 0.1f)) return "";
  }
}

// Empty searches and held-back finds both raise the count. From a count of 0 after the first
// success, two finds in a row are held back and the third stands, setting the count to 0 again.
// The first success leaves the count alone, so failures before it also count towards the next one.
BookThief::Outcome BookThief::Steal(const std::function<float()>& draw) {
  Outcome out;
  const std::string find = Search(draw);
  if (find.empty()) {
    ++stealFailCount;
    out.Conversation = Failure;
    return out;
  }
  out.Find = find;
  if (firstStealBook) {
    firstStealBook = false;
  } else if (stealFailCount < 2) {
    // Turned into a failure; the conversation still reads what was almost found.
    ++stealFailCount;
    out.Conversation = Failure;
    return out;
  } else {
    stealFailCount = 0;
  }
  // A "全部" result names no single book, so it adds no tag and shows no notice, yet it still plays
  // the success conversation.
  if (find.find("全部") == std::string::npos) {
    out.Found = true;
    DialogMgr::AddSpecialTag(TagPrefix + find, 1);
  }
  out.Conversation = Success;
  return out;
}

void BookThief::StealBook(DialogMgr& dialog) {
  const Outcome out = Steal([] { return engine::Random::Value(); });
  // Set before the conversation starts, because the conversation reads it. An empty find also
  // overwrites the title of the previous attempt.
  dialog.SetChartStr(out.Find);
  if (out.Found) MessageHelper::ShowInfo(FoundText, 2.0f);
  dialog.StartConversation(out.Conversation, "");
}

std::string TalkTopics::TakeEgg(DialogMgr& dialog) {
  WorldState* world = WorldState::TryCurrent();
  if (world == nullptr || world->EggCount == nullptr || *world->EggCount <= 0) {
    dialog.CreateDialog(Hen, NoEggText, true);
    return "";
  }
  *world->EggCount -= 1;
  // The tag goes up before it is read, so a value of 5 means this very egg is the fifth. The sixth
  // gives 6 and the plain conversation returns.
  DialogMgr::AddSpecialTag("偷蛋", 1);
  const std::string talk = DialogMgr::CheckSpeciaTag("偷蛋") == 5 ? "偷蛋特殊" : "偷蛋";
  dialog.StartConversation(talk, "");
  return talk;
}

const std::vector<std::string>& TalkTopics::GossipLines() {
  static const std::vector<std::string> lines = {
      "他们都说篮球场那边有个很奇怪的人，不知道你有没有遇到过……",
      "最近有很多学生痴迷购买水卡，这背后到底隐藏着什么呢……",
      "听说最近樱园进小偷了，好几个宿舍都被偷了。",
      "松园的阿靖真的很喜欢喂猫。",
      "据说陈秋风的真实身份并不像看起来那么简单。",
      "很多人都说岳梦希是个完美的女人，可有时候她实在过于完美了……",
      "逍遥的酒量就和他的袜子一样，深不见底",
      "刘玉琳课余时间经常做兼职补贴家用。",
      "崔雪儿据说有很多副业，是个小富婆。",
      "据说沈佳敏很喜欢去酒吧。",
  };
  return lines;
}

void TalkTopics::Gossip(DialogMgr& dialog) {
  const auto& lines = GossipLines();
  // The access below has no bounds check and relies on Range leaving out its upper end: ten lines
  // give 0 to 9. Taking the size from the list lets lines be added freely.
  const int i = engine::Random::Range(0, static_cast<int>(lines.size()));
  dialog.CreateDialog(Gossiper, lines[static_cast<std::size_t>(i)], false);
}

// Uses the same test as GetLevelReward, value 1, so the two agree on what is due.
bool TalkTopics::HasLevelGift() {
  const PeopleState* people = PeopleState::TryCurrent();
  if (people == nullptr || people->LevelReward == nullptr) return false;
  return std::any_of(people->LevelReward->begin(), people->LevelReward->end(),
                     [](const IntToInt& e) { return e.Value == 1; });
}

int TalkTopics::GetLevelReward() {
  PeopleState* people = PeopleState::TryCurrent();
  if (people == nullptr || people->LevelReward == nullptr) return 0;
  int collected = 0;
  // Copied keys: the gains below may run rules that touch the list.
  std::vector<int> due;
  for (IntToInt& e : *people->LevelReward) {
    if (e.Value != 1) continue;
    // Cleared before any gift is given, so a nested call made while items are added finds nothing
    // due twice.
    e.Value = 0;
    due.push_back(e.Key);
  }
  for (int key : due) {
    InventoryMgr::AddItem("升级礼包", 1, true);
    if (key == 8 || key == 10 || key == 12) InventoryMgr::AddItem("中级装备补给箱", 1, true);
    // Counts tiers, not items: due keys 5 and 8 give three items and return 2.
    ++collected;
  }
  return collected;
}

const std::vector<RedeemCodes::Reward>& RedeemCodes::DefaultRewards() {
  static const std::vector<Reward> rewards = {
      {"lupeton", 50000, {}},
      {"selko483",
       0,
       {{"能量饮料-大", 20}, {"刮刮乐", 20}, {"中级装备补给箱", 5}, {"战斗卡:火车小混混", 2}}},
  };
  return rewards;
}

std::string RedeemCodes::Normalize(const std::string& typed) {
  std::string s = typed;
  auto trimmed = [&s] {
    static const std::string kIdeographicSpace = "\xe3\x80\x80";
    // Each pass removes at most one character from each end, until a pass changes nothing. `back`
    // is read before the front is erased and still holds afterwards unless the string became
    // empty, hence the check in between.
    bool changed = true;
    while (changed && !s.empty()) {
      changed = false;
      const unsigned char front = static_cast<unsigned char>(s.front());
      const unsigned char back = static_cast<unsigned char>(s.back());
      if (front == ' ' || front == '\t' || front == '\r' || front == '\n') {
        s.erase(0, 1);
        changed = true;
      } else if (s.rfind(kIdeographicSpace, 0) == 0) {
        s.erase(0, kIdeographicSpace.size());
        changed = true;
      }
      if (s.empty()) break;
      if (back == ' ' || back == '\t' || back == '\r' || back == '\n') {
        s.pop_back();
        changed = true;
      } else if (s.size() >= kIdeographicSpace.size() &&
                 s.compare(s.size() - kIdeographicSpace.size(), kIdeographicSpace.size(),
                           kIdeographicSpace) == 0) {
        s.erase(s.size() - kIdeographicSpace.size());
        changed = true;
      }
    }
  };
  trimmed();
  std::size_t characters = 0;
  for (unsigned char c : s) {
    // Counts every byte that is not a UTF-8 continuation byte, so "码", three bytes long, is one
    // character and the limit does not depend on the script.
    if ((c & 0xC0) != 0x80) ++characters;
  }
  if (characters > MaxLength) return "";
  for (char& c : s) {
    // Bytes of multi-byte characters lie outside A to Z and stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

RedeemCodes::Result RedeemCodes::Redeem(const std::string& typed, const std::string& developerCode,
                                        const std::vector<Reward>& rewards) {
  const std::string code = Normalize(typed);
  if (code.empty()) {
    MessageHelper::ShowInfo(InvalidText, 2.0f);
    return Result::Invalid;
  }
  // Comes before the used list and the table, so the developer code can be entered repeatedly. An
  // empty setting matches nothing.
  if (!developerCode.empty() && code == Normalize(developerCode)) return Result::Developer;
  WorldState* world = WorldState::TryCurrent();
  std::vector<std::string>* used = world ? world->DuiHuanMa : nullptr;
  if (used != nullptr) {
    for (const std::string& old : *used) {
      // Stored codes are normalized again, so an entry kept with capitals or outer spaces still
      // matches.
      if (Normalize(old) == code) {
        MessageHelper::ShowInfo(UsedText, 2.0f);
        return Result::Used;
      }
    }
  }
  const auto found = std::find_if(rewards.begin(), rewards.end(),
                                  [&code](const Reward& r) { return Normalize(r.Code) == code; });
  if (found == rewards.end()) {
    MessageHelper::ShowInfo(InvalidText, 2.0f);
    return Result::Invalid;
  }
  if (found->Money != 0) MyHelper::AddMoney(static_cast<float>(found->Money), true);
  for (const auto& [item, num] : found->Items)
    InventoryMgr::AddItem(item, num, true);
  if (used != nullptr) used->push_back(code);
  return Result::Granted;
}

}  // namespace tolvarin
