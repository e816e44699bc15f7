/*
 * Checks that lessons are refused or paid for correctly, and that an equipment check goes by who
 * wears an item. Both tests work on the shared GameMgr data, which the fixture fills with one
 * skill, one art, the player and a companion. Calls within a test build on each other: money
 * spent, lessons learnt and items added stay in place for the next call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/CompanionData.h"
#include "game/dialogue/CheckEquip.h"
#include "game/dialogue/Teaching.h"
#include "game/session/GameMgr.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// The player goes into the companion list first and the friend second; the tests reach the friend
// as entry 1. Money is set last, once the player's entry exists.
class TeachingTest : public ::testing::Test {
 protected:
  TeachingTest() {
    SkillData skill;
    skill.Id = 7;
    skill.Name = "扫堂腿";
    GameMgr::InData().Skills.push_back(skill);
    GongFaData gf;
    gf.Id = 3;
    gf.Name = "潮汐功";
    GameMgr::InData().GongFas.push_back(gf);
    CompanionData player;
    player.Npc.Id = 1;
    player.Npc.Name = "主角";
    GameMgr::RtData().Companion.push_back(player);
    CompanionData friendOne;
    friendOne.Npc.Id = 2;
    friendOne.Npc.Name = "陈秋风";
    GameMgr::RtData().Companion.push_back(friendOne);
    GameMgr::Player().SetMoney(500);
  }

  // Being a member, it is constructed before the constructor body runs, so the session exists when
  // GameMgr is filled.
  test::BareSession game;
};

// Everything is checked before anything is paid: only a lesson that is given costs money.
TEST_F(TeachingTest, ARefusalChargesNothing) {
  using R = Teaching::Result;
  struct Case {
    std::string Skill;
    int Money;
    std::string Person;
    R Result;
    float MoneyAfter;
  };
  // The balance runs through the rows: three refusals leave 500, a lesson for 200 leaves 300, and
  // repeating it costs nothing. An empty person means the player, and a price of 0 is still a
  // valid lesson.
  const std::vector<Case> cases = {
      {"没有这门", 100, "", R::NoSuchSkill, 500},
      {"扫堂腿", 100, "不认识的人", R::NoSuchPerson, 500},
      {"扫堂腿", 900, "", R::NotEnoughMoney, 500},
      {"扫堂腿", 200, "", R::Taught, 300},
      {"扫堂腿", 200, "", R::AlreadyKnown, 300},  // known: not charged again
      {"扫堂腿", 0, "陈秋风", R::Taught, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Skill + " " + std::to_string(c.Money) + " " + c.Person);
    EXPECT_EQ(Teaching::AddSkill(c.Skill, c.Money, c.Person), c.Result);
    EXPECT_FLOAT_EQ(GameMgr::Player().GetMoney(), c.MoneyAfter);
  }
  EXPECT_TRUE(Teaching::KnowsSkill(GameMgr::Player(), "扫堂腿"));
  EXPECT_TRUE(Teaching::KnowsSkill(GameMgr::RtData().Companion[1].Npc, "扫堂腿"));

  NpcData& player = GameMgr::Player();
  // 600 is more than the remaining 300, so nothing is taken; the lesson for 100 then leaves 200.
  EXPECT_EQ(Teaching::TeachGongFa("潮汐功", 600, player), R::NotEnoughMoney);
  EXPECT_EQ(Teaching::TeachGongFa("潮汐功", 100, player), R::Taught);
  EXPECT_EQ(Teaching::TeachGongFa("潮汐功", 100, player), R::AlreadyKnown);
  EXPECT_FLOAT_EQ(player.GetMoney(), 200);
}

// The first worn copy decides; unworn copies are passed over.
TEST_F(TeachingTest, CheckEquipDecidesOnTheFirstWornCopy) {
  // Adds another copy to the player's backpack, so the order of calls is the order of the search.
  // A wearer of -1 means nobody; otherwise it is the Id of the person wearing it.
  auto put = [](int wearer) {
    EquipSlot slot;
    slot.Equip.Name = "木剑";
    slot.Equip.EquipNpcId = wearer;
    GameMgr::Player().Backpack.EquipSlots.push_back(slot);
  };
  EXPECT_FALSE(CheckEquip("木剑", true, ""));
  put(-1);
  EXPECT_FALSE(CheckEquip("木剑", true, ""));
  put(2);  // worn by the companion
  put(1);  // a later copy worn by the player does not count
  EXPECT_FALSE(CheckEquip("木剑", true, ""));
  EXPECT_TRUE(CheckEquip("木剑", false, "陈秋风"));
  EXPECT_FALSE(CheckEquip("木剑", false, "别人"));
}

}  // namespace
}  // namespace tolvarin
