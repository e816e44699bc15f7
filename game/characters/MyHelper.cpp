/*
 * Applies changes to the player's numbers, or to those of a person found by name, and then sends
 * the matching event or message. The Add methods do not ask whether the player can afford a
 * change; the Check methods answer that and change nothing. Experience takes the longest path: it
 * is scaled, turned into levels with the growth table from CompanionMgr, then into reward tiers
 * and a report to the session.
 */
#include "game/characters/MyHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "game/base/EventManager.h"
#include "game/base/MessageHelper.h"
#include "game/base/Pairs.h"
#include "game/base/Saturate.h"
#include "game/base/StringHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/PeopleState.h"

namespace tolvarin {

std::string MyHelper::NumText(float value) {
  return engine::NumberText::FloatText(value);
}

void MyHelper::AddExp(float num, NpcData& n, bool show) {
  if (num == 0) return;
  // Genius 50 gives a factor of 1; the upper limit is reached at 104 and the lower one at -13.
  const float factor = std::clamp(static_cast<float>(n.Genius + 40) / 90.0f, 0.3f, 1.6f);
  const float gain = num * factor;
  // A negative num can push Exp below 0, but Upgrade only raises levels, so a loss takes no level
  // back.
  n.Exp += gain;
  n.Upgrade(CompanionMgr::GetGrowth(n));

  PeopleState& people = PeopleState::Current();
  // Compared by address, so only the party's own player record opens tiers, not a copy of it.
  if (!people.Party->empty() && &n == &people.Player()) {
    std::vector<IntToInt>& rewards = *people.LevelReward;
    // Level 17 gives 3 tiers, keys 0 to 2; from level 60 on it is 12.
    const int tiers = std::clamp(n.GetLevel() / 5, 0, 12);
    for (int i = 0; i < tiers; ++i) {
      // A key already present is left alone whatever its value, so later gains do not reset a
      // tier. The scan starts at 0 each time, which fills in tiers passed by a jump of several
      // levels.
      const bool have = std::any_of(rewards.begin(), rewards.end(),
                                    [i](const IntToInt& e) { return e.Key == i; });
      if (!have) rewards.push_back(IntToInt{i, 1});
    }
  }

  if (gain > 0) {
    people.ExpGained(n, ClampToInt(gain));  // truncated toward zero, held at the ends of int
  }

  if (show) {
    const std::string amount = StringHelper::WholeNumber(gain);
    MessageHelper::ShowInfo("[" + n.Name + "]经验" + (gain > 0 ? "+" : "") + amount);
  }
}

void MyHelper::AddMoney(float num, bool show) {
  NpcData& player = PeopleState::Current().Player();
  player.SetMoney(player.GetMoney() + num);  // the setter keeps it at 0 or above
  // Sent after the balance is stored, so a listener that reads it gets the new amount.
  EventManager::DispachEvent(EventCode::EVENT_MONEY);
  if (show) {
    MessageHelper::ShowInfo(num >= 0 ? "金钱增加了" + NumText(num)
                                     : "金钱减少了" + NumText(std::fabs(num)));
  }
}

void MyHelper::AddFame(int num, bool show) {
  if (num == 0) return;
  NpcData& player = PeopleState::Current().Player();
  player.Fame = SaturatingAdd(player.Fame, num);
  // Only gains need a written sign, as the number text of a loss brings its own minus.
  if (show) MessageHelper::ShowInfo((num > 0 ? "声望+" : "声望") + std::to_string(num));
}

void MyHelper::AddGood(int num, bool show) {
  if (num == 0) return;
  NpcData& player = PeopleState::Current().Player();
  player.Good = SaturatingAdd(player.Good, num);
  if (show) MessageHelper::ShowInfo(num > 0 ? "你变得更正义凌然了……" : "你变得更邪气逼人了……");
}

void MyHelper::AddTp(int num, bool show) {
  if (num == 0) return;
  NpcData& player = PeopleState::Current().Player();
  // With MaxTp 100 and 95 left, adding 10 stores 100.
  player.SetTp(std::min(player.MaxTp, player.GetTp() + static_cast<float>(num)));
  EventManager::DispachEvent(EventCode::EVENT_TP);
  if (show) MessageHelper::ShowInfo((num > 0 ? "体力+" : "体力") + std::to_string(num));
}

void MyHelper::AddFeeling(const std::string& name, int num, bool show) {
  if (num == 0) return;
  NpcData* npc = NpcMgr::GetRtNpc(name);
  if (npc == nullptr) {
    engine::Log::Debug("AddFeeling: no running person named " + name);
    return;
  }
  npc->Feeling = SaturatingAdd(npc->Feeling, num);
  if (show) {
    MessageHelper::ShowInfo(npc->ColorName() + (num > 0 ? "好感度+" : "好感度") +
                            std::to_string(num));
  }
}

bool MyHelper::CheckMoney(float num, bool show) {
  // Having exactly the amount is enough.
  const bool ok = num <= PeopleState::Current().Player().GetMoney();
  if (!ok && show) MessageHelper::ShowInfo("金钱不足！");
  return ok;
}

bool MyHelper::CheckFame(float num, bool show) {
  const bool ok = num <= static_cast<float>(PeopleState::Current().Player().Fame);
  if (!ok && show) MessageHelper::ShowInfo("声望不足！");
  return ok;
}

bool MyHelper::CheckTp(float num, bool show) {
  const bool ok = num <= PeopleState::Current().Player().GetTp();
  if (!ok && show) MessageHelper::ShowInfo("体力不足！");
  return ok;
}

bool MyHelper::CheckFeeling(const std::string& name, int num, bool show) {
  NpcData* npc = NpcMgr::GetRtNpc(name);
  if (npc == nullptr) {
    engine::Log::Debug("CheckFeeling: no running person named " + name);
    // An unknown person fails the check even for a num of 0 or less, and no message is shown.
    return false;
  }
  const bool ok = npc->Feeling >= num;
  if (!ok && show) MessageHelper::ShowInfo(npc->ColorName() + "好感度不足！");
  return ok;
}

bool MyHelper::Rate(float a) {
  // A chance of 0.25 succeeds about one time in four; 1 or more always succeeds, and 0 only on a
  // draw of exactly 0.
  return a >= engine::Random::Value();
}

}  // namespace tolvarin
