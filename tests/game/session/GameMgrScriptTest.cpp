/*
 * Runs the operations that game scripts call on GameMgr: expanding placeholders in text, testing
 * the player's attributes, adding a companion, and switching transient messages. The fixture tests
 * work on a started game, because names are looked up in its items, equipment, people and
 * missions. The last test uses no fixture and shows what remains when there is no manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "game/world/MissionSave.h"
#include "tests/game/session/GameMgrTestSupport.h"

namespace tolvarin {
namespace {

using test::GameFixture;

class ScriptOpsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadMain();
    StepUntilStarted();
  }
};

TEST_F(ScriptOpsTest, ParseGameString) {
  MissionSave mission;
  mission.Name = "使命必达";
  // A mission placeholder is the mission's name followed by an index into this list, so {使命必达1}
  // gives the text of the second trigger, 取包裹.
  mission.Triggers = {{"送快递", 0}, {"取包裹", 1}};
  GameMgr::RtData().Missions.Set("使命必达", mission);
  mission.Name = "小混混的末日";
  mission.Triggers = {{"黄毛", 0}};
  GameMgr::RtData().Missions.Set("小混混的末日", mission);

  // Expected names come from ColorName, so the test does not depend on how a coloured name is
  // written. The three cover an item, a piece of equipment and a person.
  const std::string water = InventoryMgr::GetItem("矿泉水")->ColorName();
  const std::string sword = InventoryMgr::GetOriEquip("木剑")->ColorName();
  const std::string boss = GameMgr::RtData().Npcs[2].ColorName();
  // Guards the index used just above: if the fixture's people were reordered, the case for 周铁山
  // would compare against someone else.
  ASSERT_EQ(GameMgr::RtData().Npcs[2].Name, "周铁山");

  struct Case {
    std::string text;
    std::string expected;
  };
  // Braces that do not form a pair in the right order stay in the text. A proper pair always
  // disappears, and leaves nothing behind if its name is unknown.
  const std::vector<Case> cases = {
      {"没有占位符", "没有占位符"},
      {"只有{左括号", "只有{左括号"},
      {"只有右括号}", "只有右括号}"},
      {"顺序颠倒}了{", "顺序颠倒}了{"},
      {"买一瓶{矿泉水}", "买一瓶" + water},
      {"{矿泉水}和{矿泉水}", water + "和" + water},
      {"拿起{木剑}", "拿起" + sword},
      {"去找{周铁山}", "去找" + boss},
      {"查无此人{路人甲}。", "查无此人。"},
      {"{使命必达1}", "取包裹"},
      {"{使命必达0}和{小混混的末日0}", "送快递和黄毛"},
      {"{使命必达5}", ""},      // no such trigger
      {"{小混混的末日x}", ""},  // not a number: a content fault, left empty
      {"{矿\n泉水}", ""},       // a line break belongs to the name
      {"{{矿泉水}", ""},        // the run is "{矿泉水", which names nothing
      {"{}", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameMgr::ParseGameString(c.text), c.expected) << c.text;
  }
}

// One pass over the text, however many placeholders (the time is in bench/, BM_ParseGameString);
// an expansion is not read again for placeholders.
TEST_F(ScriptOpsTest, ParseGameStringOfTwentyThousandPlaceholders) {
  const std::string water = InventoryMgr::GetItem("矿泉水")->ColorName();
  std::string text;
  std::string expected;
  // Each round adds one known and one unknown placeholder. Round 7 adds {矿泉水}第7{路人7}。 and expects
  // the coloured name followed by 第7。
  for (int i = 0; i < 10000; ++i) {
    text += "{矿泉水}第" + std::to_string(i) + "{路人" + std::to_string(i) + "}。";
    expected += water + "第" + std::to_string(i) + "。";
  }
  // Compared inside EXPECT_TRUE so that a failure does not print both huge strings.
  EXPECT_TRUE(GameMgr::ParseGameString(text) == expected);
  MissionSave mission;
  mission.Name = "使命必达";
  // The trigger's own text looks like a placeholder. It must come out with its braces, while the
  // same text written directly in the input is expanded.
  mission.Triggers = {{"{矿泉水}", 0}};
  GameMgr::RtData().Missions.Set("使命必达", mission);
  EXPECT_EQ(GameMgr::ParseGameString("{使命必达0}与{矿泉水}"), "{矿泉水}与" + water);
}

TEST_F(ScriptOpsTest, CheckBasicPro) {
  // The fixture player: 体质 10, 力量 12, 灵敏 8, 魅力 15, 悟性 10.
  struct Case {
    std::string name;
    int num;
    bool expected;
  };
  // The limit is inclusive: 体质 10 passes a check for 10 and fails one for 11. An unknown name
  // fails even for 0 or -5, so it is not treated as an attribute of value 0.
  const std::vector<Case> cases = {
      {"体质", 10, true},  {"体质", 11, false}, {"力量", 12, true}, {"力量", 13, false},
      {"灵敏", 8, true},   {"灵敏", 9, false},  {"魅力", 15, true}, {"魅力", 16, false},
      {"悟性", 10, true},  {"悟性", 11, false}, {"敏捷", 0, false}, {"", 0, false},
      {"幸运", -5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameMgr::CheckBasicPro(c.name, c.num), c.expected) << c.name << " " << c.num;
  }
}

TEST_F(ScriptOpsTest, AddCompanionJoinsWithoutThePlayerFlag) {
  GameMgr::Instance->AddCompanion("林小雨", true);
  ASSERT_EQ(GameMgr::Companions().size(), 2u);
  EXPECT_EQ(GameMgr::Companions()[1].Npc.Name, "林小雨");
  EXPECT_TRUE(GameMgr::Companions()[1].IsEquiped);
  // The newcomer goes behind the player, who must still be the one that Player returns.
  EXPECT_EQ(GameMgr::Player().Name, "主角");
}

TEST_F(ScriptOpsTest, ShowHideInfoUISwitchesTransientLines) {
  MessageHelper::PendingInfo().clear();
  GameMgr::Instance->ShowHideInfoUI(false);
  MessageHelper::ShowInfo("看不见");
  EXPECT_TRUE(MessageHelper::PendingInfo().empty());
  GameMgr::Instance->ShowHideInfoUI(true);
  MessageHelper::ShowInfo("看得见");
  // Exactly one line is expected: the one sent while the display was off is dropped, not kept for
  // later.
  ASSERT_EQ(MessageHelper::PendingInfo().size(), 1u);
  EXPECT_EQ(MessageHelper::PendingInfo().front().Text, "看得见");
}

TEST_F(ScriptOpsTest, DailyMissionWithAnUnknownNameDoesNothing) {
  // Loading may have logged lines of its own, so the log is emptied to make any new line count.
  engine::Log::ClearRecent();
  GameMgr::Instance->DailyMission("扫地");
  EXPECT_TRUE(engine::Log::Recent().empty());
  EXPECT_TRUE(GameMgr::RtData().Missions.Empty());
}

// Without the fixture nothing creates a manager here. The test also relies on fixture tests run
// earlier in the same process to leave Instance null.
TEST(GameMgrStatics, VersionAndPathsWithoutAGame) {
  EXPECT_FLOAT_EQ(GameMgr::Version, 0.11f);
  // Without a game manager nothing can be looked up, so every placeholder goes.
  ASSERT_EQ(GameMgr::Instance, nullptr);
  EXPECT_EQ(GameMgr::ParseGameString("买{矿泉水}"), "买");
}

}  // namespace
}  // namespace tolvarin
