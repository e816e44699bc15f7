/*
 * Tests what using an object of a scene does: its property names decide whether a question is
 * asked, a conversation starts or a missing window is logged. Sleeping is tested mostly by calling
 * OnSleepConfirm directly, which skips the question, and once through the dialog with a real
 * click. Results are read from the shared game state, the message queues and the recent log, so
 * tests that look for a log line clear the log before they act.
 */
#include "game/world/UseSceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "game/base/Templates.h"
#include "game/characters/CompanionData.h"
#include "game/items/EquipmentBase.h"
#include "game/world/SceneObjectData.h"
#include "tests/game/ui/main/MainScreenFixture.h"
#include "tests/support/RecordedConversations.h"

namespace tolvarin::test {
namespace {

// Builds an object with the named properties at level 1, in the order given. That order matters,
// since questions and conversations are expected in the same order.
SceneObjectData Object(const std::string& name, std::vector<std::string> properties) {
  SceneObjectData obj;
  obj.Name = name;
  for (const std::string& p : properties) {
    SceneObjectProperty property;
    property.Name = p;
    property.Level = 1;
    obj.Properties.push_back(property);
  }
  return obj;
}

class UseSceneObjectTest : public MainScreenFixture {
 protected:
  void SetUp() override {
    // The base fixture sets up the game and the player, so it has to run before the values below
    // are changed.
    MainScreenFixture::SetUp();
    GameMgr::sysData().IsAutoSave = false;
    // The cap that the expected stamina values in this file are worked out with.
    Player().MaxTp = 100;
  }

  std::vector<std::string> ConfirmTexts() const {
    std::vector<std::string> texts;
    for (const auto& c : MessageHelper::PendingConfirms())
      texts.push_back(c.Text);
    return texts;
  }
  std::vector<std::string> InfoTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : MessageHelper::PendingInfo())
      texts.push_back(line.Text);
    return texts;
  }
};

// The first two values are the state before sleeping on day 3, the other three the state after it.
struct SleepCase {
  int Hour;
  float Tp;
  int EndDay;
  int EndHour;
  float EndTp;
};

class SleepTest : public UseSceneObjectTest, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(SleepTest, EightHoursPassAndStaminaRecovers) {
  const SleepCase& c = GetParam();
  GameMgr::RtData().Time.Set(3, c.Hour);
  Player().SetTp(c.Tp);
  UseSceneObject::OnSleepConfirm(1);
  EXPECT_EQ(WorldMgr::Time().Day, c.EndDay);
  EXPECT_EQ(WorldMgr::Time().Hour, c.EndHour);
  EXPECT_FLOAT_EQ(Player().GetTp(), c.EndTp);
  const std::vector<std::string> info = InfoTexts();
  // Searched for and not compared by position, because a night can put other messages in the same
  // queue.
  EXPECT_NE(std::find(info.begin(), info.end(), "你睡了一觉，时间过了8个小时"), info.end());
  EXPECT_NE(std::find(info.begin(), info.end(), "你的生命和体力都恢复了些……"), info.end());
}

// Hour 20 plus 8 is 28, which is 4 on the next day, and 50 + 20 + 10 gives 80. From 75 the sum is
// 105 and is cut to 100. Hour 15 ends at 23, the last hour that still brings no new day.
INSTANTIATE_TEST_SUITE_P(Hours, SleepTest,
                         ::testing::Values(
                             // Over midnight: +20 for the new day, +10 for the sleep.
                             SleepCase{20, 50.0f, 4, 4, 80.0f},
                             // Both gains capped at the maximum.
                             SleepCase{20, 75.0f, 4, 4, 100.0f}, SleepCase{20, 95.0f, 4, 4, 100.0f},
                             // Within one day only the sleep's +10.
                             SleepCase{10, 50.0f, 3, 18, 60.0f},
                             SleepCase{15, 95.0f, 3, 23, 100.0f}));

TEST_F(UseSceneObjectTest, SleepHealsTheActivePartyByAQuarter) {
  auto& party = GameMgr::RtData().Companion;
  party[0].Npc.MaxHp = 200;
  party[0].Npc.MaxMp = 80;
  party[0].Npc.SetHp(100);
  // A quarter of 80 is 20, so 70 would become 90 without the cap. Health has room: 100 plus a
  // quarter of 200 is 150.
  party[0].Npc.SetMp(70);  // capped at the maximum
  CompanionData resting;
  resting.Npc.Name = "不在队伍的人";
  resting.Npc.Id = 77;
  resting.Npc.MaxHp = 100;
  resting.Npc.SetHp(10);
  // This flag keeps the companion out of the active party, so the 10 health points must stay as
  // they are.
  resting.IsEquiped = false;
  party.push_back(resting);

  UseSceneObject::OnSleepConfirm(1);
  EXPECT_FLOAT_EQ(party[0].Npc.GetHp(), 150.0f);
  EXPECT_FLOAT_EQ(party[0].Npc.GetMp(), 80.0f);
  EXPECT_FLOAT_EQ(party[1].Npc.GetHp(), 10.0f);
}

TEST_F(UseSceneObjectTest, NeighbourBattleEndsTheNightAtMostOnce) {
  auto& party = GameMgr::RtData().Companion;
  party[0].Npc.Id = 1;
  party[0].Npc.MaxHp = 100;
  CompanionData second;
  second.Npc.Name = "吵醒的室友";
  second.Npc.Id = 2;
  second.Npc.MaxHp = 100;
  second.IsEquiped = true;
  party.push_back(second);
  for (int wearer : {1, 2}) {
    EquipSlot slot;
    slot.Equip.Name = "响铃手环";
    slot.Equip.Special = UseSceneObject::NeighbourSpecial;
    // Both pieces lie in the first member's backpack; EquipNpcId alone says who wears them. The
    // draw therefore has to go by wearer and not by the backpack it finds a piece in.
    slot.Equip.EquipNpcId = wearer;
    party[0].Npc.Backpack.EquipSlots.push_back(slot);
  }

  int endedEarly = 0;
  // Fixed seeds make the 60 nights the same on every run, so a failure can be repeated from the
  // seed in its message.
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    engine::Random::Seed(seed);
    engine::Log::ClearRecent();
    // Health goes back to 10 before each night. A healed member then stands at 35 and one who was
    // never reached at exactly 10, which is how the checks below tell them apart.
    party[0].Npc.SetHp(10);
    party[1].Npc.SetHp(10);
    UseSceneObject::OnSleepConfirm(1);
    int battles = 0;
    for (const std::string& line : engine::Log::Recent())
      battles += line.find("邻居") != std::string::npos;
    EXPECT_LE(battles, 1) << "seed " << seed;
    EXPECT_FLOAT_EQ(party[0].Npc.GetHp(), 35.0f) << "the first member is healed before the draw";
    if (party[1].Npc.GetHp() == 10.0f) {
      // The battle came from the first member's piece, so the second was never reached.
      EXPECT_EQ(battles, 1) << "seed " << seed;
      ++endedEarly;
    }
  }
  // With a chance of one in five, 60 misses in a row have a probability of about 0.0000015, so a
  // zero here points to the draw and not to bad luck.
  EXPECT_GT(endedEarly, 0) << "a one-in-five draw never succeeded in 60 nights";
}

TEST_F(UseSceneObjectTest, BedAndFishingAskBothQuestionsAndTheAnswerRunsTheSleep) {
  GameMgr::RtData().Time.Set(0, 20);
  Player().SetTp(50);
  // One object with two properties puts two questions in the queue, the sleep question first
  // because its property comes first.
  UseSceneObject::Use(Object("吊床", {"床", "钓鱼"}));
  Step();
  EXPECT_EQ(ConfirmTexts(), (std::vector<std::string>{UseSceneObject::SleepQuestion,
                                                      UseSceneObject::FishQuestion}));
  // Nothing happens before an answer.
  EXPECT_EQ(WorldMgr::Time().Hour, 20);

  engine::ui::Button* ok = engine::ui::FindButtonByText(app->Root(), "确定");
  ASSERT_NE(ok, nullptr) << "the confirmation dialog asks";
  EXPECT_TRUE(Showing(UseSceneObject::SleepQuestion));
  // Confirming runs the same sleep as the table above: 20 becomes 4 on the next day and stamina
  // goes from 50 to 80.
  Click(*ok);
  Step(2);
  EXPECT_EQ(WorldMgr::Time().Day, 1);
  EXPECT_EQ(WorldMgr::Time().Hour, 4);
  EXPECT_FLOAT_EQ(Player().GetTp(), 80.0f);
  // The second question comes in its turn.
  EXPECT_TRUE(Showing(UseSceneObject::FishQuestion));
}

TEST_F(UseSceneObjectTest, PropertiesWithoutTheirWindowAreLoggedNotFaked) {
  struct Case {
    const char* Property;
    const char* Logged;
  };
  const Case cases[] = {
      {"委托板", "XuanShangWindow"}, {"电脑", "ComputerWindow"}, {"烹饪", "CookWindow"},
      {"合成", "MedicineWindow"},    {"打造", "MakeWindow"},     {"斑驳的黑板", "GuaJiWindow"},
  };
  for (const Case& c : cases) {
    if (Templates::Has(std::string("Prefabs/") + c.Logged)) continue;  // built meanwhile
    // Cleared for each property, so that a line from an earlier one cannot satisfy the check.
    engine::Log::ClearRecent();
    UseSceneObject::Use(Object("某物", {c.Property}));
    EXPECT_TRUE(Logged(c.Logged)) << c.Property;
    EXPECT_EQ(UIMgr::GetWnd(c.Logged), nullptr) << c.Property;
  }
  EXPECT_TRUE(MessageHelper::PendingConfirms().empty());
}

TEST_F(UseSceneObjectTest, LibraryObjectsStartTheirConversations) {
  // Has to exist before Use is called, since it collects the names of the conversations started
  // from then on.
  RecordedConversations conversations;
  UseSceneObject::Use(Object("图书馆柜台", {"书架", "借阅台", "没有这种功能"}));
  // The third property is unknown and is passed over without stopping the two before it or asking
  // anything.
  EXPECT_EQ(conversations.Started, (std::vector<std::string>{"书架", "借阅台"}));
  EXPECT_TRUE(MessageHelper::PendingConfirms().empty());
}

TEST_F(UseSceneObjectTest, TradeWithoutAShopOfThatNameDoesNothing) {
  // With no trades left, no shop can match the object's name, and the use must end without a
  // question or a log line about it.
  GameMgr::RtData().Trades.clear();
  engine::Log::ClearRecent();
  UseSceneObject::Use(Object("空柜台", {"交易"}));
  EXPECT_FALSE(Logged("trade"));
  EXPECT_TRUE(MessageHelper::PendingConfirms().empty());
}

}  // namespace
}  // namespace tolvarin::test
