/*
 * Runs Lua snippets against a started fixture game to check what scripts can reach through the
 * bindings. The fixture brings the main scene up to a started game, then registers the bindings on
 * one Lua state that lasts for the whole test. Snippets go through Run, and their own assert calls
 * turn a wrong result into a failed status that the C++ side checks. Because the state and the
 * game are shared within a test, globals and game changes from one snippet are still there for the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/LuaState.h"
#include "game/session/GameMgr.h"
#include "game/ui/GameScenes.h"
#include "tests/game/ui/MainSceneSupport.h"

namespace tolvarin::test {
namespace {

// The whole script surface on the small fixture game: every bound name in every argument form
// the game's scripts use is called once and must run.
class ScriptSurfaceTest : public MainSceneFixture {
 protected:
  // The order matters: the base fixture creates the app and registers its scenes, LoadMain needs
  // those scenes, and StepUntilStarted needs the loaded scene. Character creation is answered on
  // the way, as answerCreation keeps its default of true.
  void SetUp() override {
    MainSceneFixture::SetUp();
    LoadMain();
    StepUntilStarted();
    RegisterScriptBindings(lua);
  }
  // A syntax error, a runtime error and a failed Lua assert all come back as a status that is not
  // ok, with the message in Error().
  engine::Status Run(const std::string& code) { return lua.RunString(code, "surface"); }

  // Destroyed after TearDown has already reset the app, so the state outlives the scene its
  // snippets worked on.
  engine::LuaState lua;
};

TEST_F(ScriptSurfaceTest, EveryNameInEveryArgumentFormRuns) {
  // The order is part of the test: the ItemCheck and AddItemToSlot asserts on 矿泉水 come after the
  // AddItem lines that put some in the inventory. Locals end with their snippet, so a line that
  // needs an equip generates its own.
  const std::vector<std::string> calls = {
      // Goods.
      R"(InventoryMgr.AddItem("矿泉水", true))",
      R"(InventoryMgr.AddItem("矿泉水", false, ""))",
      R"(InventoryMgr.AddItem("矿泉水", 3, true, ""))",
      R"(InventoryMgr.AddItem("矿泉水", 3))",
      R"(InventoryMgr.AddItem(InventoryMgr.GetItemNum("矿泉水") >= 0 and 1 or 1, true))",
      R"(InventoryMgr.AddItem(1, 2, false, ""))",
      R"(assert(InventoryMgr.ItemCheck("矿泉水", 1, false)))",
      R"(assert(InventoryMgr.ItemCheck("矿泉水")))",
      R"(InventoryMgr.ItemCheck(1, 1, false))",
      R"(assert(type(InventoryMgr.GetItemsByType(0)) == "table"))",
      R"(assert(InventoryMgr.AddItemToSlot("矿泉水", 1, false)))",
      R"(local e = InventoryMgr.GenerateEquip("木剑", 0, "") assert(e ~= nil)
         InventoryMgr.AddEquip(e, false, -1)
         InventoryMgr.AddEquip(e, false)
         assert(InventoryMgr.EquipInNum(1, e) ~= nil)
         assert(InventoryMgr.EquipInNum(1, e, 2.0) ~= nil)
         assert(InventoryMgr.CalculatePrice(e) >= 0)
         InventoryMgr.RemoveEquip(e, false, -1))",
      R"(assert(InventoryMgr.CalculateScore({}) ~= nil))",
      // People and companions.
      R"(assert(NpcMgr.GetNpc("林小雨").Name == "林小雨"))",
      R"(assert(NpcMgr.GetRtNpc("林小雨").Name == "林小雨"))",
      R"(assert(NpcMgr.RandomNpc("周铁山", 1) ~= nil))",
      R"(assert(NpcMgr.RandomNpc("周铁山", 3, 0, 1) ~= nil))",
      R"(assert(type(NpcMgr.GetEnemy(true)) == "table"))",
      R"(assert(NpcMgr.GetTitle("新生") ~= nil))",
      R"(NpcMgr.AddTitle("新生", GameMgr.Player))",
      R"(NpcMgr.AddTitle("新生"))",
      R"(assert(NpcMgr.GetSexName(0) == "男"))",
      R"(assert(type(NpcMgr.GetNpcEquipments(GameMgr.Player, true)) == "table"))",
      R"(local e = InventoryMgr.GenerateEquip("木剑", 0, "") NpcMgr.CalEquip(GameMgr.Player, e))",
      R"(NpcMgr.CalGF(GameMgr.Player))",
      R"(NpcMgr.CalNum(GameMgr.Player, 1, 0))",
      R"(assert(type(NpcMgr.GetProId("生命")) == "number"))",
      R"(assert(type(NpcMgr.GetAllSceneNpc()) == "table"))",
      R"(assert(type(NpcMgr.GetAllSceneNpc({"林小雨"})) == "table"))",
      R"(CompanionMgr.CompanionEquip("主角", true))",
      R"(CompanionMgr.CompanionEquip("主角", true, true))",
      R"(assert(#CompanionMgr.GetEquipedCompanion() >= 1))",
      R"(assert(CompanionMgr.GetOriginData("林小雨").Npc.Name == "林小雨"))",
      R"(assert(CompanionMgr.GetOriginData("", true) ~= nil))",
      // The world.
      R"(assert(WorldMgr.CurrentScene() ~= nil))",
      R"(WorldMgr.CurrentSceneParent())",
      R"(local s = WorldMgr.CurrentScene() WorldMgr.GetRtSceneParent(s.Contents[1]))",
      R"(assert(WorldMgr.GetInSceneObject("床").Name == "床"))",
      R"(assert(WorldMgr.CheckMissionOnSwitchScene() == false))",
      R"(local t = WorldMgr.Time WorldMgr.Time = t assert(WorldMgr.Time.Hour == t.Hour))",
      R"(WorldMgr.AddHour(1) WorldMgr.AddHour(1, false))",
      // The session and the interface.
      R"(GameMgr.SkipStart = true assert(GameMgr.SkipStart) GameMgr.SkipStart = false)",
      R"(assert(UIMgr.OpenWnd("AlertWindow")))",
      R"(assert(UIMgr.OpenWnd("AlertWindow", function() end)))",
      R"(assert(UIMgr.OpenWnd("AlertWindow", function() end, function() end)))",
      R"(assert(UIMgr.GetWnd("AlertWindow")))",
      R"(assert(#InteractUtility.RandomList({"甲", "乙", "丙"}, 2) == 2))",
      R"(assert(#InteractUtility.RandomList({1, 2, 3}) == 3))",
      R"(SkillManager.RemoveSkill(99, GameMgr.Player))",
  };
  // EXPECT rather than ASSERT, so one failing form does not hide those after it; the snippet is
  // printed with its error.
  for (const std::string& call : calls) {
    const engine::Status status = Run(call);
    EXPECT_TRUE(status.IsOk()) << call << "\n" << status.Error();
  }
}

TEST_F(ScriptSurfaceTest, AWindowWithNoTemplateIsAnErrorThatNamesIt) {
  const engine::Status status = Run(R"(UIMgr.OpenWnd("NoSuchWindow"))");
  ASSERT_FALSE(status.IsOk());
  EXPECT_NE(status.Error().find("NoSuchWindow"), std::string::npos) << status.Error();
}

// A person reached from a script stays that person when the list before it changes, and is
// an error once gone, never another person.
TEST_F(ScriptSurfaceTest, ReferencesFollowTheirRecordAndFailWhenItIsGone) {
  // Without `local`, keep is a global of the Lua state and survives into the later Run calls.
  ASSERT_TRUE(Run(R"(keep = NpcMgr.GetRtNpc("周铁山"))").IsOk());
  auto& npcs = GameMgr::RtData().Npcs;
  // One record to erase and 周铁山 himself: with fewer, the next step would remove the very person
  // being followed.
  ASSERT_GE(npcs.size(), 2u);
  // His position in the list changes here, so a reference that remembered only the position would
  // now miss him.
  npcs.erase(npcs.begin());  // someone before him goes
  EXPECT_TRUE(Run(R"(assert(keep.Name == "周铁山"))").IsOk());
  std::erase_if(npcs, [](const NpcData& n) { return n.Name == "周铁山"; });
  // Reading the field is what must fail; the assignment is there because Lua does not accept a
  // bare expression as a statement.
  const engine::Status gone = Run(R"(local _ = keep.Name)");
  ASSERT_FALSE(gone.IsOk());
  // The text tells this error apart from an ordinary failure such as indexing nil.
  EXPECT_NE(gone.Error().find("no longer exists"), std::string::npos) << gone.Error();
}

}  // namespace
}  // namespace tolvarin::test
