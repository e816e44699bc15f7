/*
 * Checks how people enter the party and how the battle places are shared out. The fixture fills
 * GameMgr::InData().Companions with seven templates, the player's at index 0, and CompanionMgr
 * turns them into party records in GameMgr::RtData().Companion, which the tests then inspect. The
 * lines queued in MessageHelper are the second result. That queue is shared by successive calls,
 * so tests that check one call's line reset it after their preparation.
 */
#include "game/characters/CompanionMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// A game manager that skips loading: it only makes the records reachable.
CompanionData Template(int id, const std::string& name) {
  CompanionData c;
  c.Npc.Id = id;
  c.Npc.Name = name;
  return c;
}

// Keeps the stored order, so one comparison checks both which skills are there and where they
// stand.
std::vector<int> SkillIds(const NpcData& npc) {
  std::vector<int> ids;
  for (const SkillSimple& s : npc.Skills)
    ids.push_back(s.Id);
  return ids;
}

class CompanionMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageHelper::Reset();
    auto& templates = GameMgr::InData().Companions;
    templates.push_back(Template(0, "林青"));
    // Neither list holds the basic attack (id 0), so finding it later proves that joining added
    // it.
    templates[0].Npc.Skills = {SkillSimple{5, 2}, SkillSimple{7, 1}};
    templates[0].Npc.GongFas = {GFSimple{3, 0}, GFSimple{4, 1}};
    // Six companions can fill the five battle places without the player and still leave one person
    // over.
    for (int i = 1; i <= 6; ++i)
      templates.push_back(Template(i, "伙伴" + std::to_string(i)));
  }
  void TearDown() override { MessageHelper::Reset(); }

  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so the session covers both.
  test::BareSession game;
};

TEST_F(CompanionMgrTest, ThePlayerJoinsFirstInThePartyWithTheBasicAttackFirst) {
  // The last argument marks the player, so the name can stay empty: GetOriginData, tested below,
  // returns template 0 for that flag even with another person's name.
  CompanionData* added = CompanionMgr::AddCompanion("", true, true);
  ASSERT_NE(added, nullptr);
  auto& party = GameMgr::RtData().Companion;
  ASSERT_EQ(party.size(), 1u);
  // The result points at the party's own entry, not at a copy, so it is good only while the
  // container keeps its entries in place.
  EXPECT_EQ(added, &party[0]);
  const NpcData& p = GameMgr::Player();
  EXPECT_EQ(p.Name, "林青");
  EXPECT_TRUE(party[0].IsEquiped);
  // The template has 5 and 7; joining puts 0 in front and fills the battle bar with the same ids
  // in the same order.
  EXPECT_EQ(SkillIds(p), (std::vector<int>{0, 5, 7}));
  EXPECT_EQ(p.Skills[1].Level, 2) << "learned levels are kept";
  EXPECT_EQ(p.SkillEquiped, (std::vector<int>{0, 5, 7}));
  EXPECT_EQ(p.GongFaEquiped, 4) << "the last inner art is put in use";
  EXPECT_TRUE(Lines().empty()) << "the player joins silently";
  EXPECT_EQ(GameMgr::InData().Companions[0].Npc.Skills.size(), 2u) << "the template is a copy";
}

TEST_F(CompanionMgrTest, ACompanionJoinsWithAMessageAndNoInnerArtStaysNone) {
  CompanionMgr::AddCompanion("", true, true);
  MessageHelper::Reset();
  CompanionData* added = CompanionMgr::AddCompanion("伙伴1", false, false);
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(added->IsEquiped);
  EXPECT_EQ(added->Npc.GongFaEquiped, -1);
  EXPECT_EQ(SkillIds(added->Npc), std::vector<int>{0});
  EXPECT_EQ(Lines(), std::vector<std::string>{added->Npc.ColorName() + "加入队伍"});
}

TEST_F(CompanionMgrTest, JoiningTwiceChangesNothing) {
  CompanionMgr::AddCompanion("伙伴1", true, false);
  MessageHelper::Reset();
  // A repeated call returns the entry already there and queues another line. Running the joining
  // steps on it again could list skill 0 twice.
  CompanionData* again = CompanionMgr::AddCompanion("伙伴1", true, false);
  ASSERT_EQ(GameMgr::RtData().Companion.size(), 1u);
  EXPECT_EQ(again, &GameMgr::RtData().Companion[0]);
  EXPECT_EQ(SkillIds(again->Npc), std::vector<int>{0}) << "skills are not rebuilt again";
  EXPECT_EQ(Lines(), std::vector<std::string>{again->Npc.ColorName() + "已经加入队伍了！"});
}

TEST_F(CompanionMgrTest, ASixthBattleMemberIsSilentlyLeftResting) {
  CompanionMgr::AddCompanion("", true, true);
  // The player and these four take all five battle places.
  for (int i = 1; i <= 4; ++i)
    CompanionMgr::AddCompanion("伙伴" + std::to_string(i), true, false);
  MessageHelper::Reset();
  CompanionData* sixth = CompanionMgr::AddCompanion("伙伴5", true, false);
  ASSERT_NE(sixth, nullptr);
  EXPECT_EQ(GameMgr::RtData().Companion.size(), 6u) << "the companion still joins";
  EXPECT_FALSE(sixth->IsEquiped);
  EXPECT_EQ(CompanionMgr::GetEquipedCompanion().size(), 5u);
  EXPECT_EQ(Lines(), std::vector<std::string>{sixth->Npc.ColorName() + "加入队伍"});

  // With five in battle the request has no effect. Once the player rests there are four, and the
  // same call brings the count back to five.
  CompanionMgr::CompanionEquip("伙伴5", true, false);
  EXPECT_FALSE(CompanionMgr::GetCompanion("伙伴5")->IsEquiped);
  CompanionMgr::CompanionEquip("", false, true);  // the player rests
  CompanionMgr::CompanionEquip("伙伴5", true, false);
  EXPECT_TRUE(CompanionMgr::GetCompanion("伙伴5")->IsEquiped);
  EXPECT_FALSE(GameMgr::RtData().Companion[0].IsEquiped);
  EXPECT_EQ(CompanionMgr::GetEquipedCompanion().size(), 5u);
}

TEST_F(CompanionMgrTest, ATemplateMarkedInThePartyCannotMakeASixth) {
  // The party record is made from the template, so a flag set there could come along. The limit
  // must settle the final value, not just the argument.
  GameMgr::InData().Companions[6].IsEquiped = true;
  for (int i = 1; i <= 5; ++i)
    CompanionMgr::AddCompanion("伙伴" + std::to_string(i), true, false);
  CompanionData* extra = CompanionMgr::AddCompanion("伙伴6", true, false);
  ASSERT_NE(extra, nullptr);
  EXPECT_FALSE(extra->IsEquiped);
  EXPECT_EQ(CompanionMgr::GetEquipedCompanion().size(), 5u);
}

TEST_F(CompanionMgrTest, NoTemplateLeavesThePartyAlone) {
  EXPECT_EQ(CompanionMgr::AddCompanion("无名氏", true, false), nullptr);
  EXPECT_TRUE(GameMgr::RtData().Companion.empty());
  // With no templates at all, even the player's entry at index 0 must not be read.
  GameMgr::InData().Companions.clear();
  EXPECT_EQ(CompanionMgr::AddCompanion("", true, true), nullptr);
  EXPECT_TRUE(GameMgr::RtData().Companion.empty());
}

TEST_F(CompanionMgrTest, LookupsByIdAndName) {
  CompanionMgr::AddCompanion("", true, true);
  CompanionMgr::AddCompanion("伙伴3", false, false);
  EXPECT_EQ(CompanionMgr::GetCompanion(3)->Npc.Name, "伙伴3");
  EXPECT_EQ(CompanionMgr::GetCompanion("林青")->Npc.Id, 0);
  // GetCompanion searches the party and GetOriginData the templates, so 伙伴4, who never joined, is
  // found only by the second.
  EXPECT_EQ(CompanionMgr::GetCompanion("伙伴4"), nullptr);
  EXPECT_EQ(CompanionMgr::GetOriginData("伙伴4", false)->Npc.Id, 4);
  EXPECT_EQ(CompanionMgr::GetOriginData("伙伴4", true)->Npc.Id, 0) << "the player's template";
  EXPECT_EQ(CompanionMgr::GetOriginData("无", false), nullptr);
}

}  // namespace
}  // namespace tolvarin
