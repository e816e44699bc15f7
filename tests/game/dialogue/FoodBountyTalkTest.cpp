/*
 * Follows the food bounty from the talk menu to its completion. The fixture sets the clock to 10
 * and names the person 王伯; each test puts a bounty in the session data and looks for its entry
 * among those built for that person. The entry's action passes the food, the amount and the giver
 * on to a conversation. The last test runs the real script against an inventory and checks what it
 * leaves behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/activities/ActivityState.h"
#include "game/activities/XuanShangData.h"
#include "game/dialogue/DialogMgr.h"
#include "game/dialogue/TalkEntries.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "tests/game/dialogue/DialogueTestSupport.h"

namespace tolvarin::test {
namespace {

// FoodEntry compares the whole text, colour markup included, so this must match the built entry
// exactly.
constexpr const char* kEntry = "<color=red>委托：民以食为天</color>";

class FoodBountyTalkTest : public DialogueFixture {
 protected:
  void SetUp() override {
    Start({{"Settings", kSettingsChart}});
    GameMgr::RtData().Time = TimeData::Parse(10);
    person.Name = "王伯";
  }
  static XuanShangData Food(const std::string& giver, MissionState state, int endHour) {
    XuanShangData x;
    x.Name = "民以食为天";
    // The first pair names the giver and the second the food with its amount, here three 馒头. Data
    // and Result hold the same list.
    x.Data = x.Result = {{giver, 0}, {"馒头", 3}};
    x.State = state;
    x.EndTime = TimeData::Parse(endHour);
    return x;
  }
  const TalkEntry* FoodEntry() {
    // The list is kept in a member so that the returned pointer outlives this call. The next call
    // replaces the list, and an earlier pointer must not be used after that.
    entries = TalkEntries::Build(person, Mgr(), [](const std::string&) {});
    for (const TalkEntry& e : entries)
      if (e.Text == kEntry) return &e;
    return nullptr;
  }

  NpcData person;
  std::vector<TalkEntry> entries;
};

// Offered only for the giver's accepted bounty before its deadline (the deadline hour has
// passed).
TEST_F(FoodBountyTalkTest, OfferedWhileTheGiversBountyIsOpen) {
  const struct {
    const char* what;
    XuanShangData bounty;
    bool offered;
  } cases[] = {
      {"accepted, in time", Food("王伯", MissionState::ACCEPTED, 11), true},
      {"not accepted", Food("王伯", MissionState::UNACCEPTED, 11), false},
      {"completed", Food("王伯", MissionState::COMPLETED, 11), false},
      {"the deadline hour", Food("王伯", MissionState::ACCEPTED, 10), false},
      {"another giver", Food("李婶", MissionState::ACCEPTED, 11), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameMgr::RtData().XuanShangs = {c.bounty};
    // The clock stands at 10, so a deadline of 11 is still open, while one of 10 already counts as
    // passed.
    EXPECT_EQ(FoodEntry() != nullptr, c.offered);
  }
}

TEST_F(FoodBountyTalkTest, TheEntryHandsTheFoodAndTheGiverToTheConversation) {
  GameMgr::RtData().XuanShangs = {Food("王伯", MissionState::ACCEPTED, 20)};
  const TalkEntry* entry = FoodEntry();
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->Action);
  entry->Action();
  // The action leaves the food's name and amount in the Settings variables String and Int, where a
  // script can read them.
  const auto* settings = Mgr().Charts().Find(DialogMgr::SettingsChart);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetString("String"), "馒头");
  EXPECT_EQ(settings->GetInt("Int"), 3);
  EXPECT_EQ(TalkEntries::MinYiShiNpcName(), "王伯");
}

// The shipped conversation: the giver takes the food, and the bounty completes.
TEST_F(FoodBountyTalkTest, TheShippedConversationTakesTheFood) {
  std::ifstream in(std::string(TOLVARIN_TEST_FIXTURES) + "/../../content/Dialogue/民以食为天.lua",
                   std::ios::binary);
  ASSERT_TRUE(in) << "the shipped conversation";
  std::stringstream text;
  text << in.rdbuf();
  // The manager reads from the temporary content folder, so the script is copied there under its
  // own title.
  Write("Dialogue/民以食为天.lua", text.str());
  ItemBase bun;
  bun.Id = 40;
  bun.Name = "馒头";
  GameMgr::InData().Items.push_back(bun);
  CompanionData player;
  player.Npc.Name = "主角";
  GameMgr::RtData().Companion.push_back(player);
  InventoryMgr::AddItem("馒头", 5, false);
  GameMgr::RtData().XuanShangs = {Food("王伯", MissionState::ACCEPTED, 20)};

  const TalkEntry* entry = FoodEntry();
  ASSERT_NE(entry, nullptr);
  entry->Action();
  // Each pass runs a frame and reads a waiting line until the menu appears. The limit of 20 makes
  // a conversation that never reaches its menu fail at the size check below instead of looping
  // forever.
  for (int i = 0; i < 20 && display.Menus.empty(); ++i) {
    Tick();
    display.Continue();
  }
  ASSERT_EQ(display.Menus.size(), 1u);
  EXPECT_EQ(display.Menus[0][0], "（把吃的交给对方）");
  display.Choose(0);
  for (int i = 0; i < 20; ++i) {
    Tick();
    display.Continue();
  }
  // Five were added and the bounty asks for three, which leaves 5 - 3 = 2.
  EXPECT_EQ(InventoryMgr::GetItemNum("馒头"), 2);
  EXPECT_EQ(GameMgr::RtData().XuanShangs[0].State, MissionState::COMPLETED);
}

}  // namespace
}  // namespace tolvarin::test
