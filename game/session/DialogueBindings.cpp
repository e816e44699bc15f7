/*
 * Exposes the story's operations to Lua as the tables DialogMgr, OtherMgr and EffectMgr:
 * conversations, missions, items, money, teaching and screen effects. Most entries are thin
 * lambdas that forward to a manager, and they find their target when the script calls, not at
 * registration, so registering needs no running dialogue manager. Entries that need the
 * conversation itself go through Dialog(), which throws without a manager, while those for items,
 * missions or companions call static functions. Teaching a companion takes two stages: the script
 * call opens a menu, and the skill is taught later from the menu's callback.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/base/ObjectQuality.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/PeopleState.h"
#include "game/dialogue/CheckEquip.h"
#include "game/dialogue/DialogMgr.h"
#include "game/dialogue/DialogueDisplay.h"
#include "game/dialogue/SpecialEvents.h"
#include "game/dialogue/StoryBattles.h"
#include "game/dialogue/TalkEntries.h"
#include "game/dialogue/TalkTopics.h"
#include "game/dialogue/Teaching.h"
#include "game/items/InventoryMgr.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/skills/SkillManager.h"
#include "game/world/Mission.h"
#include "game/world/MissionManager.h"
#include "game/world/MissionSave.h"
#include "game/world/MissionState.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {
namespace {

// Looks the manager up anew on each call, so no binding holds a pointer from one call to the next.
// AddSpecialTag and CheckSpeciaTag are static calls that do not pass through here, so this
// exception does not affect them.
DialogMgr& Dialog() {
  if (!DialogMgr::Instance) throw std::runtime_error("no dialogue manager is running");
  return *DialogMgr::Instance;
}

// True when every named entry passes ItemCheck. The first failure ends the loop, so later entries
// are not checked, nor is `show` passed on for them. An item named in two entries is checked
// twice, each time against its own number and not against the sum. A list with no named entry
// passes.
bool CheckItemMulti(const std::vector<std::pair<std::string, int>>& wanted, bool show) {
  for (const auto& [name, num] : wanted) {
    // Scripts have a fixed number of name slots; an empty name marks one they do not use, and its
    // number is ignored.
    if (name.empty()) continue;
    if (!InventoryMgr::ItemCheck(name, num, show)) return false;
  }
  return true;
}

// The person picker of a script's teaching: every companion the test lets through; the pick is
// taught by `teach`.
void PickCompanion(const std::function<bool(const NpcData&)>& eligible,
                   const std::function<void(NpcData&)>& teach) {
  // Names are kept rather than pointers to the companions, because the party is a vector: adding
  // or removing someone while the menu is open could leave a pointer dangling. The loop starts at
  // element 0, so the player is offered too when the test lets them through.
  std::vector<std::string> names;
  for (const CompanionData& c : GameMgr::RtData().Companion) {
    if (eligible(c.Npc)) names.push_back(c.Npc.Name);
  }
  DialogueDisplay* display = DialogueDisplay::TryCurrent();
  // An empty list would open a menu with nothing to choose. Either way `teach` is not called, and
  // the script is not told, since the function returns nothing.
  if (names.empty() || display == nullptr) {
    engine::Log::Debug("DialogMgr: nobody to teach, or no menu to pick from");
    return;
  }
  // The menu may answer after this function has returned, so the callback owns copies of the names
  // and of `teach`; references to the locals would be dead by then.
  display->ShowMenu(names, [names, teach](std::size_t i) {
    // The index must fall inside the list the menu was given; with two names, 0 and 1 are used and
    // anything higher teaches nobody.
    if (i >= names.size()) return;
    // The live party is searched again by name. If the chosen companion has left in the meantime,
    // the loop finds no one and nothing is taught.
    for (CompanionData& c : GameMgr::RtData().Companion) {
      if (c.Npc.Name == names[i]) {
        teach(c.Npc);
        return;
      }
    }
  });
}

}  // namespace

// The strings are the contract with the scripts, which find an operation by its exact name.
// Spellings such as ExcuteCommand and CheckSpeciaTag therefore have to stay as they are, or
// scripts calling them fail. A name registered several times offers one form for each argument
// list.
void RegisterDialogueBindings(engine::LuaState& lua) {
  // CheckMoney and CheckMoneyReturn make the same test but answer differently: the first stores
  // the result through SetChartBool for the conversation to read, the second returns it to the
  // script. Narrate is Say with an empty speaker, and UpdateMiss without a step passes -1.
  lua.Table("DialogMgr")
      .Function("StartConversation",
                [](const std::string& title) { return Dialog().StartConversation(title, ""); })
      .Function("StartConversation",
                [](const std::string& title, const std::string& content) {
                  // The short form above passes an empty content, whereas the short form of
                  // HaveConversation calls the manager with the title alone.
                  return Dialog().StartConversation(title, content);
                })
      .Function("HaveConversation",
                [](const std::string& title) { return Dialog().HaveConversation(title); })
      .Function("HaveConversation",
                [](const std::string& title, const std::string& content) {
                  return Dialog().HaveConversation(title, content);
                })
      .Function("ExecuteLuaScript",
                [](const std::string& file, const std::string& content) {
                  return Dialog().ExecuteLuaScript(file, content);
                })
      .Function("CreateDialog", [](const std::string& npc, const std::string& text,
                                   bool isPlayer) { Dialog().CreateDialog(npc, text, isPlayer); })
      .Function("CreateDialog",
                [](const std::string& npc, const std::string& text, bool isPlayer,
                   const std::string& voice) { Dialog().CreateDialog(npc, text, isPlayer, voice); })
      .Function("CreateDialog",
                [](const std::string& npc, const std::string& text, bool isPlayer,
                   const std::string& voice, const std::string& kind) {
                  // Each form of CreateDialog forwards just the arguments the script gave, so what
                  // happens without a voice or kind is decided in DialogMgr and not here.
                  Dialog().CreateDialog(npc, text, isPlayer, voice, kind);
                })
      .Function("Say",
                [](const std::string& who, const std::string& text) { Dialog().Say(who, text); })
      .Function("Say", [](const std::string& who, const std::string& text,
                          const std::string& portrait) { Dialog().Say(who, text, portrait); })
      .Function("Narrate", [](const std::string& text) { Dialog().Say("", text); })
      .Function("Menu",
                [](const std::vector<std::string>& options) { return Dialog().Menu(options); })
      .Function("Wait", [](float seconds) { Dialog().Wait(seconds); })
      .Function("IsBusy", [] { return Dialog().IsBusy(); })
      .Function("QueuedCount", [] { return static_cast<int>(Dialog().QueuedCount()); })
      .Function("HaveDialog", [] { return Dialog().HaveDialog(); })
      .Function("SetRandomCName", [](const std::string& name) { Dialog().SetRandomCName(name); })
      .Function("RandomCName", [] { return Dialog().RandomCName(); })
      .Function("SetPlayerName", [](bool force) { Dialog().SetPlayerName(force); })
      .Function("SetChartStr", [](const std::string& a) { Dialog().SetChartStr(a); })
      .Function("SetChartInt", [](int a) { Dialog().SetChartInt(a); })
      .Function("SetChartBool", [](bool a) { Dialog().SetChartBool(a); })
      // The Settings values the game hands a conversation (the food, the book found, ...).
      .Function("SettingsStr", [] { return Dialog().SettingsStr(); })
      .Function("SettingsInt", [] { return Dialog().SettingsInt(); })
      .Function("SettingsBool", [] { return Dialog().SettingsBool(); })
      .Function("ChartBool", [](const std::string& a) { return Dialog().ChartBool(a); })
      .Function("ChartInt", [](const std::string& a) { return Dialog().ChartInt(a); })
      .Function("ChartStr", [](const std::string& a) { return Dialog().ChartStr(a); })
      .Function("ChartFloat", [](const std::string& a) { return Dialog().ChartFloat(a); })
      .Function("AddSpecialTag",
                [](const std::string& name, int value) { DialogMgr::AddSpecialTag(name, value); })
      .Function("CheckSpeciaTag",
                [](const std::string& name) { return DialogMgr::CheckSpeciaTag(name); })
      .Function("BlockSayDialogClick", [](float t) { Dialog().BlockSayDialogClick(t); })
      .Function("ExcuteCommand", [](const std::string& chart, const std::string& block,
                                    int command) { Dialog().ExcuteCommand(chart, block, command); })
      .Function("EnterName",
                [] {
                  // SkipStart is read at the moment the script asks for the name. Without a
                  // GameMgr the answer is false, so the name entry is not skipped.
                  const bool skip = GameMgr::Instance != nullptr && GameMgr::Instance->SkipStart;
                  return Dialog().EnterName(skip);
                })
      .Function("SwitchScene",
                [](const std::string& scene) { WorldMgr::SwitchScene(scene, false, false); })
      .Function("AcceptMission",
                [](const std::string& name) { MissionManager::AcceptMission(name, true); })
      .Function("UpdateMiss",
                [](const std::string& name) { MissionManager::UpdateMission(name, -1); })
      .Function("UpdateMiss", [](const std::string& name,
                                 int step) { MissionManager::UpdateMission(name, step); })
      .Function("CompleteMission",
                [](const std::string& name) { MissionManager::CompleteMission(name); })
      .Function(
          "ShowItemSelect",
          [](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
             const std::string& e, const std::string& f, const std::string& callName,
             const std::string& title, bool canRemove, bool autoUse) {
            // The six names become one list with empty ones left in; unlike CheckItemMulti,
            // nothing is filtered here.
            Dialog().ShowItemSelect({a, b, c, d, e, f}, callName, title, canRemove, autoUse);
          })
      .Function("SetGamePuzzle", [](const std::string& miss, const std::string& name,
                                    int size) { return Dialog().SetGamePuzzle(miss, name, size); })
      .Function("AddItem",
                [](const std::string& name, int num) { InventoryMgr::AddItem(name, num, true); })
      .Function("AddMoney", [](float num) { MyHelper::AddMoney(num, true); })
      .Function("AddGood", [](int num) { MyHelper::AddGood(num, true); })
      .Function("AddFame", [](int num) { MyHelper::AddFame(num, true); })
      .Function("AddFeeling",
                [](const std::string& name, int num) { MyHelper::AddFeeling(name, num, true); })
      .Function(
          "CheckMoney",
          [](float num, bool show) { Dialog().SetChartBool(MyHelper::CheckMoney(num, show)); })
      .Function("CheckMoneyReturn",
                [](float num, bool show) { return MyHelper::CheckMoney(num, show); })
      .Function("CheckItem", [](const std::string& name, int num,
                                bool show) { return InventoryMgr::ItemCheck(name, num, show); })
      .Function("CheckItemMulti",
                [](const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d, int na, int nb, int nc, int nd, bool show) {
                  // Names and numbers are paired by position. A script that wants two of one item
                  // passes its name first, three empty names, then 2, 0, 0, 0, and just one
                  // ItemCheck is made.
                  return CheckItemMulti({{a, na}, {b, nb}, {c, nc}, {d, nd}}, show);
                })
      .Function("CheckCompanion",
                [](const std::string& name) { return CompanionMgr::GetCompanion(name) != nullptr; })
      .Function("StoryBattle", [](const std::string& story) { StartStoryBattle(story); })
      .Function("AddSkill",
                [](const std::string& name, int money, const std::string& npc) {
                  // The script gets a plain bool: each result other than Taught becomes false, so
                  // it cannot tell one reason for failure from another.
                  return Teaching::AddSkill(name, money, npc) == Teaching::Result::Taught;
                })
      .Function("AddSkillToNpc",
                [](const std::string& name, int money) {
                  // Returns to the script before anyone has learned anything. `name` and `money`
                  // are captured by value because the teaching lambda lives on in the menu's
                  // callback, and the price is handed over only once somebody is picked.
                  PickCompanion(
                      [name](const NpcData& n) { return !Teaching::KnowsSkill(n, name); },
                      [name, money](NpcData& n) { Teaching::TeachSkill(name, money, n, false); });
                })
      .Function("AddGongFaToNpc",
                [](const std::string& name, int money) {
                  // The same two stages as AddSkillToNpc. Companions who already know `name` are
                  // left out of the menu, and when nobody is left PickCompanion just logs.
                  PickCompanion(
                      [name](const NpcData& n) { return !Teaching::KnowsGongFa(n, name); },
                      [name, money](NpcData& n) { Teaching::TeachGongFa(name, money, n); });
                })
      .Function("CheckEquip",
                [](const std::string& equip, bool isPlayer, const std::string& name) {
                  return CheckEquip(equip, isPlayer, name);
                })
      .Function("AddEquip",
                [](const std::string& name, int quality, const std::string& maker) {
                  // The script's number is cast straight to the enum, so it has to be one of the
                  // values of ObjectQuality, which EnumBindings.cpp also binds to Lua.
                  auto equip =
                      InventoryMgr::GenerateEquip(name, static_cast<ObjectQuality>(quality), maker);
                  // The result is empty when no equipment could be made for the name. The script
                  // gets no return value, so the log line is the only sign of it.
                  if (!equip) {
                    engine::Log::Debug("DialogMgr.AddEquip: no equipment " + name);
                    return;
                  }
                  InventoryMgr::AddEquip(std::move(*equip), true, -1);
                })
      .Function("AddCompanionInvite", [](const std::string& name) {
        auto& invites = GameMgr::RtData().CompanionInvite;
        invites.push_back(name);
        std::string shown = name;
        // The lookup affects only how the message shows the name. The invitation is already
        // recorded, and without a template the plain name is shown.
        if (const CompanionData* c = CompanionMgr::GetOriginData(name, false)) {
          shown = c->Npc.ColorName();
        }
        MessageHelper::ShowInfo(shown + "可邀请入队", 2.0f);
      });

  // The weighted picks are bound with the battle; these are the story's operations.
  lua.Table("OtherMgr")
      .Function("ChuanWen", [] { return SpecialEvents::ChuanWen(); })
      .Function("StartSpecial", [](const std::string& name) { SpecialEvents::StartSpecial(name); })
      .Function("CheckSpecial",
                [](const std::string& name) { return SpecialEvents::CheckSpecial(name); })
      .Function("AddGoodToPositive", [](int num) { SpecialEvents::AddGoodToPositive(num); })
      .Function("XuanShangMin", [](const std::string& item,
                                   int num) { return SpecialEvents::XuanShangMin(item, num); })
      // ReadBook and HaveBook are bound with the book shelf (LeisureBindings.cpp).
      .Function("GetLevelReward", [] { return TalkTopics::GetLevelReward(); })
      .Property("MinYiShiNpcName", [] { return TalkEntries::MinYiShiNpcName(); });

  // The screen effects go to whatever screen is installed; without one they only log.
  lua.Table("EffectMgr")
      .Function("ControlRain",
                [](float intensity, bool windOn, float actionTime) {
                  // The presenter is asked for on each call, so a screen installed after
                  // registration still receives the effects.
                  GamePresenter::Current().ControlRain(intensity, windOn, actionTime);
                })
      .Function("ShowStory",
                [](const std::string& name) { GamePresenter::Current().ShowStory(name, false); })
      .Function("ShowStory", [](const std::string& name,
                                bool girl) { GamePresenter::Current().ShowStory(name, girl); })
      .Function("CloseStory", [] { GamePresenter::Current().CloseStory(); })
      .Function(
          "ShowCharacterIntro",
          [](const std::string& name, const std::string& call) {
            // The presenter's answer goes back to the script. The default given below stands in
            // for `call`, so a script may pass the name alone.
            return GamePresenter::Current().ShowCharacterIntro(name, call);
          },
          engine::LuaDefaults(std::string()));
}

}  // namespace tolvarin
