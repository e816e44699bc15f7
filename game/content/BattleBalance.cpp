#include "game/content/BattleBalance.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/json/Reflect.h"
#include "game/base/ContentNames.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleData.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcMgr.h"
#include "game/content/ContentSet.h"
#include "game/dialogue/Interaction.h"
#include "game/dialogue/StoryBattles.h"
#include "game/items/EquipmentBase.h"
#include "game/items/InventoryMgr.h"
#include "game/items/TradeData.h"
#include "game/session/GameMgr.h"
#include "game/session/GameSession.h"

namespace tolvarin {
namespace {

// A game manager that loads nothing: the balance fights use the content already read.
class QuietGameMgr : public GameMgr {
 public:
  QuietGameMgr() { Singleton<GameMgr>::OnCreated(); }
};

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every call of `function` with a quoted first argument in `text`.
std::vector<std::string> CallsOf(const std::string& text, const std::string& function) {
  std::vector<std::string> names;
  const std::regex call(function + R"re(\(\s*['"]([^'"]+)['"])re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator();
       ++it)
    names.push_back((*it)[1]);
  return names;
}

// Conversation name -> its whole text: the Lua files by file name, the flowchart blocks by
// block name.
std::map<std::string, std::string> Conversations(const std::filesystem::path& folder) {
  std::map<std::string, std::string> all;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder / "Dialogue", ec)) {
    if (e.path().extension() == ".lua") all[e.path().stem().string()] = ReadAll(e.path());
  }
  for (const auto& e : std::filesystem::directory_iterator(folder / "Flowcharts", ec)) {
    if (e.path().extension() != ".json") continue;
    nlohmann::json doc = nlohmann::json::parse(ReadAll(e.path()), nullptr, false);
    if (doc.is_discarded()) continue;
    // Any object with a name whose subtree holds text is a block of that name.
    std::vector<const nlohmann::json*> stack{&doc};
    while (!stack.empty()) {
      const nlohmann::json* j = stack.back();
      stack.pop_back();
      if (j->is_object()) {
        if (j->contains("Name") && (*j)["Name"].is_string() && j->contains("Commands"))
          all[(*j)["Name"].get<std::string>()] += (*j)["Commands"].dump();
        for (const auto& [k, v] : j->items())
          stack.push_back(&v);
      } else if (j->is_array()) {
        for (const auto& v : *j)
          stack.push_back(&v);
      }
    }
  }
  return all;
}

// The mission whose name starts the conversation's name (the longest such), or null.
const Mission* MissionOf(const InternalData& data, const std::string& conversation) {
  const Mission* best = nullptr;
  for (const Mission& m : data.Missions) {
    if (m.Name.empty() || conversation.rfind(m.Name, 0) != 0) continue;
    if (!best || m.Name.size() > best->Name.size()) best = &m;
  }
  return best;
}

// The party's templates as the game prepares them when it loads: the player from the first
// person record, each companion from the person of that name at level 0, at full life.
void PrepareCompanionTemplates(InternalData& data) {
  if (data.Companions.empty() || data.Npcs.empty()) return;
  data.Companions[0].Npc = data.Npcs[0];
  data.Companions[0].Npc.RefreshNumOnInit();
  for (std::size_t i = 1; i < data.Companions.size(); ++i) {
    for (const NpcData& npc : data.Npcs) {
      if (npc.Name != data.Companions[i].Npc.Name) continue;
      data.Companions[i].Npc = npc;
      data.Companions[i].Npc.SetLevel(0);
      data.Companions[i].Npc.RefreshNumOnInit();
      break;
    }
  }
}

// The level a mission can first be played at: its own, or that of a mission it needs first.
int PlayableLevel(const InternalData& data, const Mission& m, int depth = 0) {
  int level = m.Conditions.NeedLevel;
  if (depth > 32) return level;  // a cycle of prerequisites
  for (const std::string& need : m.Conditions.NeedMissions) {
    for (const Mission& other : data.Missions)
      if (other.Name == need) level = std::max(level, PlayableLevel(data, other, depth + 1));
  }
  return level;
}

// The best piece of each kind the shops sell at or below the level, a slot's own gate included
// (the highest template level; the first such in shop order on a tie).
std::vector<const EquipmentBase*> ShopEquipment(const InternalData& data, int level) {
  std::map<int, const EquipmentBase*> best;
  for (const TradeData& shop : data.Trades) {
    for (const TradeSlotData& slot : shop.Slots) {
      if (slot.Type != 1 || !slot.IsOpenAt(level)) continue;
      for (const EquipmentBase& e : data.Equips) {
        if (e.Name != slot.Name || e.Level > level) continue;
        const EquipmentBase*& kept = best[static_cast<int>(e.EquipType)];
        if (!kept || e.Level > kept->Level) kept = &e;
      }
    }
  }
  std::vector<const EquipmentBase*> list;
  for (const auto& [type, e] : best)
    list.push_back(e);
  return list;
}

void RaiseTo(NpcData& n, int level) {
  for (int i = 0; i < 100000 && n.GetLevel() < level; ++i)
    MyHelper::AddExp(10, n, false);
}

// The companions who fight beside the player at `level`: those invited below it, the earliest
// invitations first, as many as the party takes.
std::vector<std::string> PartyAt(const std::map<std::string, int>& inviteLevel, int level) {
  std::vector<std::pair<int, std::string>> invited;
  for (const auto& [who, at] : inviteLevel)
    if (at < level) invited.emplace_back(at, who);
  std::stable_sort(invited.begin(), invited.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> party;
  for (const auto& [at, who] : invited)
    if (static_cast<int>(party.size()) + 1 < CompanionMgr::MaxEquiped) party.push_back(who);
  return party;
}

// The enemy records named in `text`; a name inside a longer one found at the same place (白狼 in
// 白狼王) does not count.
std::vector<std::string> EnemiesIn(const InternalData& data, const std::string& text) {
  std::vector<const NpcData*> enemies;
  for (const NpcData& n : data.Npcs)
    if (n.IsEnemy && !n.Name.empty()) enemies.push_back(&n);
  std::stable_sort(enemies.begin(), enemies.end(), [](const NpcData* a, const NpcData* b) {
    return a->Name.size() > b->Name.size();
  });
  std::vector<bool> taken(text.size(), false);
  std::vector<std::string> found;
  for (const NpcData* n : enemies) {
    bool named = false;
    for (std::size_t at = text.find(n->Name); at != std::string::npos;
         at = text.find(n->Name, at + 1)) {
      if (taken[at]) continue;
      named = true;
      std::fill(taken.begin() + static_cast<std::ptrdiff_t>(at),
                taken.begin() + static_cast<std::ptrdiff_t>(at + n->Name.size()), true);
    }
    if (named && std::find(found.begin(), found.end(), n->Name) == found.end())
      found.push_back(n->Name);
  }
  return found;
}

}  // namespace

std::vector<BalanceCase> MissionEnemyCases(const InternalData& data,
                                           const std::map<std::string, int>& inviteLevel) {
  std::vector<BalanceCase> cases;
  for (const Mission& m : data.Missions) {
    std::string text;
    for (const MissionTarget& t : m.Targets)
      text += t.Description + "\n";
    for (const MissionTalk& t : m.Talks)
      text += t.Name + "\n";
    // The thugs' mission draws the proofs it asks for when it is taken: any of them may be asked.
    if (m.Name == names::kThugsMission) {
      for (std::string_view thug : names::kThugs)
        text += std::string(thug) + std::string(names::kProofSuffix) + "\n";
    }
    for (const std::string& enemy : EnemiesIn(data, text)) {
      // A mission whose story battle fights this person has that battle as its fight with them.
      bool inStory = false;
      for (const std::string& story : StoryBattleNames()) {
        const StoryBattle b = StoryBattleOf(story);
        if (b.Mission == m.Name &&
            std::find(b.Enemies.begin(), b.Enemies.end(), enemy) != b.Enemies.end())
          inStory = true;
      }
      if (inStory) continue;
      BalanceCase c;
      c.Story = "战斗：" + enemy;
      c.Mission = m.Name;
      c.Enemies = {enemy};
      c.IsStory = false;
      c.IsGroup = true;
      c.StartedBy = "交互窗口";
      c.Level = PlayableLevel(data, m);
      c.Companions = PartyAt(inviteLevel, c.Level);
      cases.push_back(std::move(c));
    }
  }
  return cases;
}

std::vector<BalanceCase> ShippedBattleCases(const ContentSet& content,
                                            const std::filesystem::path& folder) {
  const InternalData& data = content.Data;
  const std::map<std::string, std::string> talks = Conversations(folder);
  // Companion -> the level of the mission that invites them.
  std::map<std::string, int> inviteLevel;
  for (const auto& [name, text] : talks) {
    for (const std::string& who : CallsOf(text, "AddCompanionInvite")) {
      const Mission* m = MissionOf(data, name);
      const int level = m ? PlayableLevel(data, *m) : 0;
      auto it = inviteLevel.find(who);
      if (it == inviteLevel.end() || level < it->second) inviteLevel[who] = level;
    }
  }
  std::vector<BalanceCase> cases;
  for (const auto& [name, text] : talks) {
    for (const std::string& story : CallsOf(text, "StoryBattle")) {
      if (std::any_of(cases.begin(), cases.end(),
                      [&](const BalanceCase& c) { return c.Story == story; }))
        continue;
      BalanceCase c;
      c.Story = story;
      c.StartedBy = name;
      const StoryBattle battle = StoryBattleOf(story);
      c.Enemies = battle.Enemies;
      c.Factor = battle.Factor;
      const Mission* m = MissionOf(data, name);
      for (const Mission& each : data.Missions)
        if (!battle.Mission.empty() && each.Name == battle.Mission) m = &each;
      if (m) {
        c.Mission = m->Name;
        c.Level = m->Conditions.NeedLevel;
      } else {
        c.Level = battle.Level;
      }
      if (!c.Mission.empty()) c.Companions = PartyAt(inviteLevel, c.Level);
      cases.push_back(std::move(c));
    }
  }
  // The rest of the table: the stories no shipped conversation starts yet, at the level of their
  // mission, or the level the table gives.
  for (const std::string& story : StoryBattleNames()) {
    if (std::any_of(cases.begin(), cases.end(),
                    [&](const BalanceCase& c) { return c.Story == story; }))
      continue;
    BalanceCase c;
    c.Story = story;
    const StoryBattle battle = StoryBattleOf(story);
    c.Enemies = battle.Enemies;
    c.Factor = battle.Factor;
    const Mission* m = nullptr;
    for (const Mission& each : data.Missions)
      if (!battle.Mission.empty() && each.Name == battle.Mission) m = &each;
    if (!m) m = MissionOf(data, story);
    if (m) {
      c.Mission = m->Name;
      c.Level = m->Conditions.NeedLevel;
    } else {
      c.Level = battle.Level;
    }
    c.Companions = PartyAt(inviteLevel, c.Level);
    cases.push_back(std::move(c));
  }
  // The neighbour woken by a noisy night: an ordinary fight, at the level of his mission.
  {
    BalanceCase c;
    c.Story = "夜里的邻居";
    c.Enemies = {"邻居"};
    c.IsStory = false;
    c.StartedBy = "睡觉";
    for (const Mission& m : data.Missions) {
      if (m.Name != "邻居的噪音") continue;
      c.Mission = m.Name;
      c.Level = m.Conditions.NeedLevel;
    }
    c.Companions = PartyAt(inviteLevel, c.Level);
    cases.push_back(std::move(c));
  }
  for (BalanceCase& c : MissionEnemyCases(data, inviteLevel))
    cases.push_back(std::move(c));
  std::stable_sort(cases.begin(), cases.end(),
                   [](const BalanceCase& a, const BalanceCase& b) { return a.Level < b.Level; });
  return cases;
}

std::vector<BalanceResult> RunBattleBalance(const ContentSet& content,
                                            const std::vector<BalanceCase>& cases, int fights,
                                            unsigned seed) {
  // The fights' own lines (results, refusals) are not the report.
  engine::Log::SetSink([](std::string_view) {});
  GameSession session;
  QuietGameMgr game;
  session.InData() = content.Data;
  PrepareCompanionTemplates(session.InData());
  GameMgr::sysData().IsAutoBattle = true;
  BattleData bd;
  std::vector<BalanceResult> results;
  for (const BalanceCase& c : cases) {
    BalanceResult r;
    r.Case = c;
    long turns = 0;
    long enemies = 0;
    const std::vector<const EquipmentBase*> pieces = ShopEquipment(session.InData(), c.Level);
    for (int i = 0; i < fights; ++i) {
      engine::Random::Seed(seed + static_cast<unsigned>(i) * 7919u);
      GameMgr::RtData().Companion.clear();
      if (CompanionData* player = CompanionMgr::AddCompanion("", true, true))
        RaiseTo(player->Npc, c.Level);
      for (const std::string& who : c.Companions) {
        if (CompanionData* added = CompanionMgr::AddCompanion(who, true, false))
          RaiseTo(added->Npc, c.Level);
      }
      // A new character has bought nothing; later the party wears what the shops sell.
      if (c.Level > 0) {
        NpcData& player = GameMgr::Player();
        for (const CompanionData& member : GameMgr::RtData().Companion) {
          for (const EquipmentBase* piece : pieces) {
            std::optional<EquipmentBase> e =
                InventoryMgr::GenerateEquip(piece->Id, piece->Quality, "");
            if (!e) continue;
            e->EquipNpcId = member.Npc.Id;
            player.Backpack.EquipSlots.push_back(EquipSlot{*e});
          }
        }
      }
      if (c.IsGroup && !c.Enemies.empty()) {
        // The people of the scenes as a new game makes them: a record with its numbers as it
        // stands, one without them rolled at factor 1.
        auto rolled = [&](const std::string& name) -> std::optional<NpcData> {
          const NpcData* tpl = NpcMgr::GetNpc(name);
          if (tpl == nullptr) return std::nullopt;
          std::optional<NpcData> npc;
          if (tpl->MaxHp != 0 || tpl->MaxMp != 0) {
            npc = engine::json::DeepCopy(*tpl);
          } else {
            npc = NpcMgr::RandomNpc(name, 1.0f);
          }
          if (npc) npc->RefreshNumOnInit();
          return npc;
        };
        std::optional<NpcData> person = rolled(c.Enemies[0]);
        const std::string followerName = Interaction::FollowerOf(c.Enemies[0]);
        std::optional<NpcData> follower;
        if (!followerName.empty()) follower = rolled(followerName);
        std::vector<NpcData> side;
        if (person) {
          side = Interaction::FightSide(
              *person,
              [&](const std::string& name) -> const NpcData* {
                return follower && follower->Name == name ? &*follower : nullptr;
              },
              [](int a, int b) { return engine::Random::Range(a, b); });
        }
        enemies += static_cast<long>(side.size());
        bd.BattleInit(std::move(side), BattleTypeEnum::NULL_);
      } else {
        enemies += static_cast<long>(c.Enemies.size());
        bd.BattleInit(c.Enemies, c.Factor,
                      c.IsStory ? BattleTypeEnum::STORY : BattleTypeEnum::NULL_);
      }
      for (int step = 0; step < 100000 && !bd.AwaitingQuit(); ++step)
        bd.Step(1.0f);
      while (bd.HasPendingSteps())
        bd.Step(1.0f);
      ++r.Fights;
      if (bd.AwaitingQuit() && bd.Result == BattleResultEnum::Success) ++r.Wins;
      turns += bd.TurnNum;
      bd.BattleStory.clear();
      bd.BattleQuit();
      MessageHelper::Reset();
    }
    r.MeanTurns = r.Fights > 0 ? static_cast<double>(turns) / r.Fights : 0.0;
    r.MeanEnemies = r.Fights > 0 ? static_cast<double>(enemies) / r.Fights : 0.0;
    results.push_back(std::move(r));
  }
  engine::Log::SetSink({});
  return results;
}

std::string BalanceTable(const std::vector<BalanceResult>& results) {
  std::string out = "battle | mission | level | party | enemies | win rate | mean turns\n";
  char buf[64];
  for (const BalanceResult& r : results) {
    std::string enemies;
    for (const std::string& e : r.Case.Enemies)
      enemies += (enemies.empty() ? "" : "、") + e;
    std::string party = "主角";
    for (const std::string& who : r.Case.Companions)
      party += "、" + who;
    std::snprintf(buf, sizeof buf, " | %.1f%% | %.1f", 100.0 * r.WinRate(), r.MeanTurns);
    std::string side;
    if (r.Case.IsGroup) {
      char mean[48];
      std::snprintf(mean, sizeof mean, " (drawn, mean %.2f)", r.MeanEnemies);
      side = enemies + mean;
    } else {
      side = enemies + " x" + std::to_string(r.Case.Factor).substr(0, 3);
    }
    out += r.Case.Story + " | " + (r.Case.Mission.empty() ? "-" : r.Case.Mission) + " | " +
           std::to_string(r.Case.Level) + " | " + party + " | " + side + buf + "\n";
  }
  return out;
}

}  // namespace tolvarin
