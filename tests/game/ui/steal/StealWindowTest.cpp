/*
 * Checks the steal rate formula with a table of cases, then the window built on it, run against a
 * single NPC. The fixture gives that NPC a known backpack and feeling and sets the player's Good
 * to 0, and the tests read the results of an attempt back from those same objects. Success is
 * forced by a worn title that lifts the rate to 1. Failure is arranged by seeding engine::Random,
 * reading the coming draws, and seeding again with the same number before the attempt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/ui/ListView.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/CompanionMgr.h"
#include "game/characters/NpcMgr.h"
#include "game/characters/TitleData.h"
#include "game/dialogue/DialogMgr.h"
#include "game/session/GameMgr.h"
#include "game/ui/inventory/InteractItem.h"
#include "game/ui/steal/StealChance.h"
#include "game/ui/steal/StealGrid.h"
#include "game/ui/steal/StealWindow.h"
#include "tests/game/ui/inventory/InventoryFixture.h"

namespace tolvarin::test {
namespace {

TEST(StealChance, ByQualitySpeedsAndAgility) {
  using Q = ObjectQuality;
  // badTitleInParty overrides the other inputs: the second and the last row differ in this flag
  // alone, and the expected chance goes from 0.005 to 1.
  struct Case {
    Q quality;
    float playerSpeed;
    int agility;
    float targetSpeed;
    bool badTitleInParty;
    double chance;
    std::string shown;
  };
  // The rate is not clamped to 1, so the third row expects 1.1 and the text 110%. The two rows
  // made by a cast still have to give a rate, and expect the same 0.4 as the GOOD row.
  const Case cases[] = {
      {Q::NORMAL, 200, 10, 100, false, 0.75, "75%"},
      {Q::PERFECT, 0, 0, 300, false, 0.005, "1%"},                  // the floor, never shown as 0%
      {Q::NORMAL, 5000, 500, 0, false, 0.55 + 0.35 + 0.2, "110%"},  // each share capped
      {Q::NORMAL, 0, 0, 5000, false, 0.35, "35%"},
      {Q::GOOD, -300, -50, -100, false, 0.4, "40%"},  // negatives count 0
      {Q::NICE, 0, 0, 0, false, 0.22, "22%"},
      {Q::RARE, 0, 0, 0, false, 0.1, "10%"},
      {Q::EPIC, 0, 0, 0, false, 0.04, "4%"},
      {Q::LEGENDARY, 0, 0, 0, false, 0.01, "1%"},
      {Q::PERFECT, 0, 0, 0, false, 0.005, "1%"},
      {static_cast<Q>(9), 0, 0, 0, false, 0.4, "40%"},
      {static_cast<Q>(-1), 0, 0, 0, false, 0.4, "40%"},
      {Q::PERFECT, 0, 0, 300, true, 1.0, "100%"},
  };
  for (const Case& c : cases) {
    // The quality is part of the label because the shown text repeats: three rows share 1% and
    // three share 40%.
    SCOPED_TRACE(c.shown + " quality " + std::to_string(static_cast<int>(c.quality)));
    const double chance =
        StealChance::Rate(c.quality, c.playerSpeed, c.agility, c.targetSpeed, c.badTitleInParty);
    // The rate is a sum of doubles, so it is compared with a tolerance. The text is then made from
    // the computed rate, which ties the two functions together.
    EXPECT_NEAR(chance, c.chance, 1e-9);
    EXPECT_EQ(StealChance::Text(chance), c.shown);
  }
}

class StealWindowTest : public InventoryFixture {
 protected:
  // The base SetUp has to run first, because the lines after it write into the game data, an NPC
  // and the player.
  void SetUp() override {
    InventoryFixture::SetUp();
    TitleData bad;
    bad.Id = 77;
    bad.Name = "带恶人";
    // InData holds the definition of title 77. Earning it (RtData().Titles) and wearing it
    // (TitleId) are separate steps that the tests take themselves.
    GameMgr::InData().Titles.push_back(bad);
    target = NpcMgr::GetRtNpc("周铁山");
    ASSERT_NE(target, nullptr);
    // Each slot is an item id and a count. The single 903 lets one steal empty a slot, while 900
    // needs two.
    target->Backpack.ItemSlots = {{900, 2}, {903, 1}};
    target->Feeling = 10;
    Player().Good = 0;
    Player().Backpack.ItemSlots.clear();
  }
  StealWindow& Open() {
    StealWindow* w = StealWindow::Show(*target);
    Step();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  NpcData* target = nullptr;
};

TEST_F(StealWindowTest, ACellPerSlotWithNameCountAndChance) {
  target->Backpack.ItemSlots.push_back({12345, 1});  // unknown: not shown
  // Three slots now stand in the backpack, but only the two with known items get a cell. The
  // unknown id goes to the log instead.
  StealWindow& w = Open();
  EXPECT_EQ(w.TitleText(), "暗取:周铁山");
  ASSERT_EQ(w.CellCount(), 2);
  StealGrid* cake = w.Cell(0);
  ASSERT_NE(cake, nullptr);
  // The text is searched rather than compared whole, since the name comes with colour markup
  // around it.
  EXPECT_NE(cake->NameText().find("葱油饼"), std::string::npos);
  EXPECT_NE(cake->NameText().find("<color=#"), std::string::npos);
  EXPECT_NE(cake->CountText().find("2"), std::string::npos);
  // RateFor is asked with the same target the window uses, so the test does not depend on the
  // actual speeds and agility.
  const double expected = StealChance::RateFor(ObjectQuality::NORMAL, *target);
  EXPECT_NE(cake->RateText().find(StealChance::Text(expected)), std::string::npos);
  EXPECT_TRUE(Logged("12345"));
  // Pressing the cell shows the item.
  Click(*cake);
  auto* view = UIMgr::GetWnd<InteractItem>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isOpen());
  EXPECT_EQ(view->ItemId(), 900);
}

TEST_F(StealWindowTest, TheBadTitleCountsWhenWornInThePartyNotWhenMerelyEarned) {
  GameMgr::RtData().Titles.push_back(77);  // earned, not worn
  StealWindow& w = Open();
  // Cell 1 is item 903, whose rate is low without the title, so 100% could only come from the
  // title.
  EXPECT_EQ(w.Cell(1)->RateText().find("100%"), std::string::npos);
  CompanionData* c = CompanionMgr::AddCompanion("林小雨", true, false);
  ASSERT_NE(c, nullptr);
  c->Npc.TitleId = 77;
  // The cells were filled before the companion joined, so they have to be refreshed before the new
  // rate can be read.
  w.UpdateUI();
  Step();
  EXPECT_NE(w.Cell(1)->RateText().find("100%"), std::string::npos);
  EXPECT_FLOAT_EQ(w.Cell(1)->GetSuccessRate(), 1.0f);
}

TEST_F(StealWindowTest, SuccessMovesOneUnitAndTheLastRemovesTheSlotAndCell) {
  CompanionData* c = CompanionMgr::AddCompanion("林小雨", true, false);
  ASSERT_NE(c, nullptr);
  c->Npc.TitleId = 77;  // every attempt succeeds
  StealWindow& w = Open();
  ASSERT_EQ(w.CellCount(), 2);
  Click(*w.Cell(1)->StealButton());
  EXPECT_EQ(InventoryMgr::GetItemNum(903), 1);
  ASSERT_EQ(target->Backpack.ItemSlots.size(), 1u) << "the emptied slot goes";
  EXPECT_EQ(w.CellCount(), 1);
  // Each successful theft takes 2 from Good, so it goes 0, -2, -4 over the first two. Only the
  // player's own TitleId stops this; the companion's title just raises the rate.
  EXPECT_EQ(Player().Good, -2) << "the companion's title does not spare the player";
  EXPECT_EQ(target->Feeling, 10);
  Click(*w.Cell(0)->StealButton());
  EXPECT_EQ(InventoryMgr::GetItemNum(900), 1);
  EXPECT_EQ(target->Backpack.ItemSlots[0].Num, 1);
  EXPECT_NE(w.Cell(0)->CountText().find("1"), std::string::npos);
  EXPECT_EQ(Player().Good, -4);
  // The player's own title spares the conscience.
  Player().TitleId = 77;
  // This takes the last of the two 900s, so both the cell and the slot disappear.
  Click(*w.Cell(0)->StealButton());
  EXPECT_EQ(Player().Good, -4);
  EXPECT_EQ(w.CellCount(), 0);
  EXPECT_TRUE(target->Backpack.ItemSlots.empty());
}

TEST_F(StealWindowTest, FailureAngersTheTargetAndDrawsForTheSceneEveryTime) {
  target->Backpack.ItemSlots = {{903, 3}};  // perfect: 0.005
  StealWindow& w = Open();
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    // Messages left from the previous seed would satisfy the search below, so each pass starts
    // with none.
    MessageHelper::Reset();
    const int feeling = target->Feeling;
    const int good = Player().Good;
    // A rehearsal of the attempt: two values are drawn, and the number after them is kept. If
    // Steal draws once more or once less from the same seed, the next number will not match.
    engine::Random::Seed(seed);
    const float roll = engine::Random::Value();
    engine::Random::Value();  // the scene's draw
    const uint32_t after = engine::Random::Next();
    ASSERT_GT(roll, 0.005f) << "a seed that fails";
    engine::Random::Seed(seed);
    EXPECT_FALSE(w.Cell(0)->Steal());
    EXPECT_EQ(engine::Random::Next(), after) << "two draws: the attempt and the scene";
    // Compared with the values at the start of the pass, because the losses add up: Feeling goes
    // 10, 7, 4, 1 over the three seeds.
    EXPECT_EQ(target->Feeling, feeling - 3);
    EXPECT_EQ(Player().Good, good - 2);
    EXPECT_EQ(target->Backpack.ItemSlots[0].Num, 3);
    EXPECT_EQ(InventoryMgr::GetItemNum(903), 0);
    bool red = false;
    for (const auto& line : MessageHelper::PendingInfo())
      red = red || line.Text.find("暗取失败!") != std::string::npos;
    EXPECT_TRUE(red);
  }
}

TEST_F(StealWindowTest, AFailureMayStartThePersonsScene) {
  target->Backpack.ItemSlots = {{903, 3}};  // perfect: 0.005
  ASSERT_NE(DialogMgr::Instance, nullptr);
  ASSERT_TRUE(DialogMgr::Instance->HaveConversation("暗取失败-周铁山"));
  // Seeds whose attempt fails, one whose scene draw comes up and one whose does not.
  int started = 0;
  int quiet = 0;
  StealWindow& w = Open();
  // Stops as soon as both outcomes have been seen, and gives up after seed 39.
  for (uint64_t seed = 1; seed < 40 && (started == 0 || quiet == 0); ++seed) {
    engine::Random::Seed(seed);
    const float roll = engine::Random::Value();
    const float scene = engine::Random::Value();
    // A roll at or below the rate is a success and would take a unit, so such seeds are passed
    // over before Steal is called.
    if (roll <= 0.005f) continue;
    engine::Random::Seed(seed);
    EXPECT_FALSE(w.Cell(0)->Steal());
    Step(2);
    const bool busy = DialogMgr::Instance->IsBusy();
    // The scene starts on a draw up to and including 0.4: 0.3 starts it, 0.5 does not.
    EXPECT_EQ(busy, scene <= 0.4f) << "seed " << seed;
    (busy ? started : quiet) += 1;
    // The conversation has to end before the next seed, or IsBusy would still be true from this
    // one. The limit of 20 keeps a conversation that does not end from hanging the test.
    for (int i = 0; i < 20 && DialogMgr::Instance->IsBusy(); ++i) {
      ui->GetInput().KeyDown("Return");
      Step(2);
    }
  }
  // Without these two checks the loop could run out of seeds having seen one outcome only, and
  // still pass.
  EXPECT_GT(started, 0);
  EXPECT_GT(quiet, 0);
}

}  // namespace
}  // namespace tolvarin::test
