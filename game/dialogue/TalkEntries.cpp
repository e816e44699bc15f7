/*
 * Builds the list of things a person can be talked to about and gives each entry the action that
 * runs when it is chosen. Build gathers them in a fixed order: accepted missions, missions to
 * start, special topics, small talk, then numbered extra talks; Slots fits the list to the panel.
 * The actions run after Build has returned, so they hold copies of names and host callbacks, but
 * they refer to the dialogue manager itself, which must outlive the entries.
 */
#include "game/dialogue/TalkEntries.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"
#include "game/activities/XuanShangBoard.h"
#include "game/activities/XuanShangData.h"
#include "game/base/GamePresenter.h"
#include "game/battle/BattleRecords.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/dialogue/DialogMgr.h"
#include "game/dialogue/SpecialEvents.h"
#include "game/dialogue/StoryMissions.h"
#include "game/dialogue/TalkTopics.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/TradeData.h"
#include "game/world/Mission.h"
#include "game/world/MissionConditionCheck.h"
#include "game/world/MissionManager.h"
#include "game/world/MissionSave.h"
#include "game/world/MissionState.h"
#include "game/world/WorldState.h"

namespace tolvarin {
namespace {

std::string Colored(const std::string& color, const std::string& text) {
  return "<color=" + color + ">" + text + "</color>";
}

// A talk's person may be written with placeholders.
std::string Expanded(const std::string& name) {
  // Without a brace there is nothing to expand and the catalogue is not asked; without a catalogue
  // the name stays as written.
  if (name.find('{') == std::string::npos) return name;
  const ItemCatalogue* catalogue = ItemCatalogue::TryCurrent();
  return catalogue ? catalogue->ExpandText(name) : name;
}

const Mission* FindMission(const WorldState& world, const std::string& name) {
  if (world.MissionTemplates == nullptr) return nullptr;
  for (const Mission& m : *world.MissionTemplates) {
    if (m.Name == name) return &m;
  }
  return nullptr;
}

// Whether a mission's start talk is offered: never taken, or repeatable, done and refreshed,
// and its conditions hold.
bool OffersStart(const Mission& mission) {
  return MissionManager::IsAvailable(mission);
}

// Works in two passes: first the talks of accepted missions at their current step, then the start
// talks of missions on offer. Without mission records neither pass runs.
void AddMissionTalk(std::vector<TalkEntry>& out, const std::string& name, DialogMgr& dialog) {
  const WorldState* world = WorldState::TryCurrent();
  if (world == nullptr || world->Missions == nullptr) return;
  for (const auto& [missionName, save] : *world->Missions) {
    if (save.MissionState != MissionState::ACCEPTED) continue;
    const Mission* mission = FindMission(*world, missionName);
    // A saved mission may no longer have a template; it is logged and the others are still listed.
    if (mission == nullptr) {
      engine::Log::Debug("talk panel: no mission " + missionName);
      continue;
    }
    for (const auto& talk : mission->Talks) {
      if (talk.Step != save.Step || Expanded(talk.Name) != name) continue;
      // The marker names step and person, such as "2-" and the name for step 2, so one mission
      // conversation can serve several people and steps.
      const std::string marker = std::to_string(save.Step) + "-" + name;
      const bool special = mission->MissionType == MissionType::SPECIAL;
      // At step 2 of "使命必达" this is "使命必达2". A special mission without such a conversation falls
      // back to the mission's own, with the marker.
      const std::string stepTalk = missionName + std::to_string(save.Step);
      TalkEntry entry{Colored(mission->GetMissionColor(), talk.Str), nullptr, false};
      if (special && dialog.HaveConversation(stepTalk)) {
        entry.KeepOpen = true;
        // The step talk of a special mission is the same for everyone: it learns whom it is
        // said to from the generic speaker's name.
        entry.Action = [&dialog, stepTalk, name] {
          dialog.SetRandomCName(name);
          dialog.StartConversation(stepTalk, "");
        };
      } else {
        // A structured binding is copied by name: not every compiler captures one.
        entry.Action = [&dialog, title = missionName, marker] {
          dialog.StartConversation(title, marker);
        };
      }
      out.push_back(std::move(entry));
    }
  }
  if (world->MissionTemplates == nullptr) return;
  for (const Mission& mission : *world->MissionTemplates) {
    if (!OffersStart(mission)) continue;
    for (const auto& talk : mission.Talks) {
      // Step −1 in a template marks the talk that offers the mission; other steps belong to the
      // first pass.
      if (talk.Step != -1 || Expanded(talk.Name) != name) continue;
      if (!CheckMissionCondition(mission.Conditions)) continue;
      const std::string start = mission.Name + "-开始";
      out.push_back({Colored(mission.GetMissionColor(), talk.Str),
                     [&dialog, start] { dialog.StartConversation(start, ""); }, false});
    }
  }
}

// Adds what depends on records (food bounties, invitation, trade) for anyone, then the topics tied
// to one particular name.
void SpecialTalk(std::vector<TalkEntry>& out, const NpcData& person, DialogMgr& dialog,
                 const TalkHost& host) {
  const std::string name = person.Name;
  if (const BattleRecords* records = BattleRecords::TryCurrent(); records && records->XuanShangs) {
    for (const XuanShangData& bounty : *records->XuanShangs) {
      // Past its deadline a food bounty takes nothing, so it is not offered either.
      if (bounty.Name != "民以食为天" || bounty.State != MissionState::ACCEPTED ||
          bounty.Data.size() < 2 || bounty.Data[0].Key != name ||
          XuanShangBoard::IsOverdue(bounty)) {
        continue;
      }
      // The first data entry holds the giver, the second the food and its amount, which is why
      // fewer than two entries were turned away above.
      const std::string food = bounty.Data[1].Key;
      const int count = bounty.Data[1].Value;
      // The speaker, food and amount are set before the talk starts. The name stored at the end is
      // what SpecialEvents::XuanShangMin later uses to find the giver's bounties.
      out.push_back({Colored("red", "委托：民以食为天"), [&dialog, name, food, count] {
                       dialog.SetRandomCName(name);
                       dialog.SetChartStr(food);
                       dialog.SetChartInt(count);
                       dialog.StartConversation("民以食为天", "");
                       TalkEntries::MinYiShiNpcName() = name;
                     }});
    }
  }
  if (const PeopleState* people = PeopleState::TryCurrent()) {
    const bool invited = people->CompanionInvite &&
                         std::find(people->CompanionInvite->begin(), people->CompanionInvite->end(),
                                   name) != people->CompanionInvite->end();
    const CompanionData* found = nullptr;
    if (people->CompanionTemplates) {
      for (const CompanionData& c : *people->CompanionTemplates) {
        if (c.Npc.Name == name) {
          found = &c;
          break;
        }
      }
    }
    bool isCompanion = false;
    if (people->Party) {
      for (const CompanionData& c : *people->Party) {
        if (c.Npc.Name == name) isCompanion = true;
      }
    }
    // Offered to someone invited who is not yet in the party; the template is needed for the
    // coloured name.
    if (invited && found != nullptr && !isCompanion) {
      const std::string talk = "邀请入队-" + name;
      out.push_back({"<color=red>邀请" + found->Npc.ColorName() + "加入小队</color>",
                     [&dialog, talk] { dialog.StartConversation(talk, ""); }, false});
    }
  }
  if (const WorldState* world = WorldState::TryCurrent();
      world && world->Trades && person.Id != TalkEntries::ObjectId) {
    for (const TradeData& trade : *world->Trades) {
      if (trade.Name == name) {
        // Copied into the action, since the host need not live until the entry is chosen.
        auto open = host.Open;
        // The window is opened through the host only when the presenter did not open the trade
        // itself.
        out.push_back({Colored("red", "交易"), [open, name] {
                         if (!GamePresenter::Current().OpenTrade(name, 0) && open)
                           open("TradeWindow");
                       }});
      }
    }
  }
  // These two helpers capture by reference, which holds because they are called only inside this
  // function; the action made here copies the conversation name.
  auto talkTo = [&](const char* label, const std::string& conversation) {
    out.push_back({Colored("purple", label),
                   [&dialog, conversation] { dialog.StartConversation(conversation, ""); }, false});
  };
  auto topic = [&](const char* label, std::function<void()> action) {
    out.push_back({Colored("purple", label), std::move(action), false});
  };
  if (name == "书架") {
    // Only the pointer is copied, so the thief must still exist when the topic is chosen.
    BookThief* thief = host.Thief;
    topic("偷书", [&dialog, thief] {
      if (thief != nullptr) thief->StealBook(dialog);
    });
  } else if (name == TalkTopics::Hen) {
    topic("“拿”鸡蛋", [&dialog] { TalkTopics::TakeEgg(dialog); });
  } else if (name == "破旧的游戏本") {
    if (TalkTopics::HasLevelGift()) topic("领取等级礼包", [] { TalkTopics::GetLevelReward(); });
    auto ask = host.AskCode;
    auto open = host.Open;
    const std::string developer = host.DeveloperCode;
    // Two callbacks deep: choosing the topic asks for a code, and the typed code arrives later
    // still, so each level carries its own copies. Of the results, only Developer leads to a
    // further step here.
    topic("兑换码", [ask, open, developer] {
      if (!ask) return;
      ask([open, developer](const std::string& typed) {
        if (RedeemCodes::Redeem(typed, developer) == RedeemCodes::Result::Developer && open) {
          open("CheatWindow");
        }
      });
    });
  } else if (name == TalkTopics::Gossiper) {
    // Rumours need the mission "包打听" completed; the gossip below is offered regardless.
    if (StoryMissions::IsCompleted("包打听")) {
      topic("最近有什么传闻吗？", [] { SpecialEvents::ChuanWen(); });
    }
    topic("关于学校的风言风语……", [&dialog] { TalkTopics::Gossip(dialog); });
  } else if (name == "武术社社长") {
    talkTo("学武功", "武术社学武功");
  } else if (name == "佛光寺住持") {
    talkTo("捐赠香火钱", "捐赠香火钱");
  } else if (name == "吕不奸") {
    auto open = host.Open;
    topic("博弈：侠盗猜拳手", [open] {
      if (open) open("CasinoWindow");
    });
  }
}

// An unknown person counts as 0, which is below both thresholds in OtherTalk, so the guarded talk
// stays hidden.
int FeelingOf(const std::string& name) {
  const PeopleState* people = PeopleState::TryCurrent();
  if (people == nullptr || people->Npcs == nullptr) return 0;
  for (const NpcData& npc : *people->Npcs) {
    if (npc.Name == name) return npc.Feeling;
  }
  return 0;
}

void OtherTalk(std::vector<TalkEntry>& out, const std::string& name, DialogMgr& dialog) {
  for (int i = 0; i < 20; ++i) {
    const std::string block = name + "-其他" + std::to_string(i);
    engine::flow::Flowchart* chart = dialog.Charts().FindBlockOwner(block);
    // The numbering must have no gaps: with blocks 0, 1 and 3, only 0 and 1 are listed.
    if (chart == nullptr) break;
    // Skips block 0 alone; the later blocks of the same person are still offered at low favour.
    if (i == 0 && name == "崔雪儿" && FeelingOf(name) < 5) continue;
    if (i == 0 && name == "沈佳敏" && FeelingOf(name) < 3) continue;
    const auto* found = chart->FindBlock(block);
    // The block's description serves as the entry's text, and its name stands in when there is
    // none.
    const std::string text = found && !found->Description.empty() ? found->Description : block;
    out.push_back({text, [&dialog, block] { dialog.StartConversation(block, ""); }, false});
  }
}

}  // namespace

// Returned by reference so that the bounty entry can write it and SpecialEvents can read it; it is
// empty until a food bounty's talk has been started.
std::string& TalkEntries::MinYiShiNpcName() {
  static std::string name;
  return name;
}

// The order of these calls decides the order on the panel, and through Slots also which entry
// gives way when there are too many.
std::vector<TalkEntry> TalkEntries::Build(const NpcData& person, DialogMgr& dialog,
                                          const TalkHost& host) {
  std::vector<TalkEntry> out;
  AddMissionTalk(out, person.Name, dialog);
  SpecialTalk(out, person, dialog, host);
  if (person.Id != ObjectId) {
    const std::string name = person.Name;
    out.push_back({SmallTalkText, [&dialog, name] { SmallTalk(name, dialog); }, false});
  }
  OtherTalk(out, person.Name, dialog);
  // Keeps the list from being empty. This entry has no action, so whoever runs entries must test
  // for that.
  if (out.empty()) out.push_back({NothingText, nullptr, false});
  return out;
}

std::vector<TalkEntry> TalkEntries::Slots(std::vector<TalkEntry> entries) {
  std::vector<TalkEntry> slots;
  for (TalkEntry& entry : entries) {
    if (slots.size() < SlotCount) {
      slots.push_back(std::move(entry));
    } else {
      // Once the slots are full, each further entry replaces the first one. With two too many, the
      // first slot is overwritten twice and ends up with the last entry, while the other slots
      // keep theirs.
      slots.front() = std::move(entry);
    }
  }
  return slots;
}

void TalkEntries::SmallTalk(const std::string& name, DialogMgr& dialog) {
  const std::string own = name + "-闲聊";
  // A conversation written for this person takes precedence over the random lines.
  if (dialog.HaveConversation(own)) {
    dialog.StartConversation(own, "");
    return;
  }
  std::string line;
  int i = 0;
  const PeopleState* people = PeopleState::TryCurrent();
  const std::vector<std::string>* lines =
      people && people->NormalTalk ? people->NormalTalk->Find(name) : nullptr;
  if (lines != nullptr && !lines->empty()) {
    // The index also picks the voice, so line and sound must come from the same draw.
    i = engine::Random::Range(0, static_cast<int>(lines->size()));
    line = (*lines)[static_cast<std::size_t>(i)];
  } else {
    line = engine::Random::Value() < 0.5f ? "……" : "我不想和你说话";
  }
  // The third line (i is 2) gives "Sounds/NormalTalk/N2" and the name. The stock answers leave i
  // at 0 and so ask for the N0 sound.
  const std::string voice = "Sounds/NormalTalk/N" + std::to_string(i) + name;
  dialog.CreateDialog(name, line, false, voice);
}

}  // namespace tolvarin
