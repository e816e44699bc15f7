/*
 * Checks how skills and inner arts are looked up, learned, put in use, raised and forgotten
 * through SkillManager. The fixture fills the GameMgr records with a small content set and one
 * player; a test then sets that player's lists, calls the static manager methods and reads back
 * levels, points, the battle bar and the queued messages. Records and messages are reached through
 * static calls, so SetUp has to prepare them before a test body runs, and tests that loop over
 * cases clear the queue on every round. Two tests go through the Lua bindings to show that scripts
 * arrive at the same records.
 */
#include "game/skills/SkillManager.h"
#include "game/ui/GameScenes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/script/LuaState.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/characters/CompanionData.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "game/session/ScriptBindings.h"
#include "game/skills/GFSimple.h"
#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillSimple.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

// A game manager that skips loading: it only makes the records reachable.
SkillData MakeSkill(int id, const std::string& name, ObjectQuality quality, int maxLevel,
                    std::vector<int> needPoints = {}) {
  SkillData s;
  s.Id = id;
  s.Name = name;
  s.Quality = quality;
  // With -1 the cost list sets the top: four costs let a skill reach level 4, and a skill without
  // costs counts as full at level 0.
  s.MaxLevel = maxLevel;
  // Indexed by the current level: {10, 20, 30} asks 10 points at level 0 and 30 at level 2.
  s.NeedPoints = std::move(needPoints);
  return s;
}

// Ids of the fixture content.
constexpr int kAttack = 0;  // 普通攻击, never raised
constexpr int kSword = 1;   // 太极剑: its own costs, four levels of 50
constexpr int kPalm = 2;    // 裂风掌: costs 10, 20, 30 and no common list after them
constexpr int kFist = 3;    // 破风拳: costs 10, 20, 30, then five common costs of 50
constexpr int kArt = 1;     // 烈阳功: six levels of 80, rewards at level 3 and at the maximum

class SkillManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The queue is static, so lines left by an earlier test would otherwise turn up in Lines().
    MessageHelper::Reset();
    auto& content = GameMgr::InData();
    // The -1 entries stop where their own costs stop; kFist has a maximum of 5 and goes on with
    // common costs after its three.
    content.Skills = {MakeSkill(kAttack, "普通攻击", ObjectQuality::NORMAL, -1),
                      MakeSkill(kSword, "太极剑", ObjectQuality::RARE, -1, {50, 50, 50, 50}),
                      MakeSkill(kPalm, "裂风掌", ObjectQuality::NORMAL, -1, {10, 20, 30}),
                      MakeSkill(kFist, "破风拳", ObjectQuality::NORMAL, 5, {10, 20, 30})};
    // Six fillers, ids 4 to 9, can fill the bar to its limit without kSword, which the bar tests
    // then try to add.
    for (int id = 4; id <= 9; ++id) {
      content.Skills.push_back(
          MakeSkill(id, "招式" + std::to_string(id), ObjectQuality::NORMAL, 3));
    }
    GongFaData art;
    art.Id = kArt;
    art.Name = "烈阳功";
    art.Quality = ObjectQuality::NORMAL;
    // Levels count from 0, so six values make level 5 the top: five raises of 80 points lead
    // there.
    art.Add = {StringToFloatArray{"速度", {1, 2, 3, 4, 5, 6}}};
    // The 3 belongs to the sword that follows it. The palm has no level of its own and is taught
    // at the maximum, level 5.
    art.Specials = {{"学会技能等级", "3"}, {"学会技能", "太极剑"}, {"学会技能", "裂风掌"}};
    GongFaData small;
    small.Id = 2;
    small.Name = "无形功";
    small.Quality = ObjectQuality::GOOD;
    small.Add = {StringToFloatArray{"暴伤", {1, 2, 3}}};
    content.GongFas = {art, small};
    CompanionData player;
    player.Npc.Name = "林青";
    // This entry is the person GameMgr::Player() returns; the expected lines below carry its name.
    GameMgr::RtData().Companion.push_back(player);
  }
  void TearDown() override { MessageHelper::Reset(); }

  static NpcData& Player() { return GameMgr::Player(); }
  // Copies the queued texts in order, so a test can compare the whole queue and catch an extra
  // line as well as a lacking one.
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MessageHelper::PendingInfo())
      out.push_back(line.Text);
    return out;
  }
  // The id must be in the content, because the lookup gives null for an unknown one and the result
  // is used directly. Taking ColorName here spares the expected lines from spelling out the
  // colouring.
  static std::string SkillName(int id) { return SkillManager::GetSkillById(id)->ColorName(); }
  static std::string ArtName(int id) { return SkillManager::GetGFById(id)->ColorName(); }
  // Writes the entry straight into the list, without AddSkill's duplicate check and message, so a
  // test can begin at a chosen level with an empty queue.
  static void Learn(int id, int level) { Player().Skills.push_back(SkillSimple{id, level}); }

  // As a member it is built before SetUp and destroyed after TearDown, so the session exists
  // whenever the fixture touches GameMgr.
  test::BareSession game;
};

// An unknown id or skill name gives null, and a skill the person lacks reads as level 0. Since a
// freshly learned skill also has level 0, GetSkillLevel cannot tell the two apart.
TEST_F(SkillManagerTest, LookupsAndLevels) {
  EXPECT_EQ(SkillManager::GetSkillById(kPalm)->Name, "裂风掌");
  EXPECT_EQ(SkillManager::GetSkillByName("太极剑")->Id, kSword);
  EXPECT_EQ(SkillManager::GetSkillById(99), nullptr);
  EXPECT_EQ(SkillManager::GetSkillByName("无名剑"), nullptr);
  EXPECT_EQ(SkillManager::GetGFByName("无形功")->Id, 2);
  EXPECT_EQ(SkillManager::GetGFById(kArt)->Name, "烈阳功");
  EXPECT_EQ(SkillManager::GetGFById(99), nullptr);
  Learn(kSword, 3);
  EXPECT_EQ(SkillManager::GetSkillLevel(kSword, Player()), 3);
  EXPECT_EQ(SkillManager::GetSkillLevel(kPalm, Player()), 0);
  EXPECT_EQ(SkillManager::GetYinYangStr(1), "阴");
  EXPECT_EQ(SkillManager::GetYinYangStr(2), "阳");
  // Values other than 1 and 2 fall to the neutral name; 0 and 7 probe both sides of the named
  // pair.
  EXPECT_EQ(SkillManager::GetYinYangStr(0), "中性");
  EXPECT_EQ(SkillManager::GetYinYangStr(7), "中性");
}

// The flags after the name mean put on the bar and announce. The sword comes with false, true:
// learned with a line, not equipped. The palm comes with true, false: equipped in silence. The
// repeated sword call asks for the bar too, but a known skill gets its refusal line and nothing
// else, so the bar holds just the palm.
TEST_F(SkillManagerTest, LearningSkills) {
  SkillManager::AddSkill("太极剑", false, true, Player());
  SkillManager::AddSkill("裂风掌", true, false, Player());
  SkillManager::AddSkill("太极剑", true, true, Player());  // already known
  // An unknown name leaves no entry and no line, even with the message flag set.
  SkillManager::AddSkill("无名剑", true, true, Player());  // not in the content
  ASSERT_EQ(Player().Skills.size(), 2u);
  EXPECT_EQ(Player().Skills[0].Id, kSword);
  // Learning starts at level 0, so the first raise is paid from the first entry of the cost list.
  EXPECT_EQ(Player().Skills[0].Level, 0);
  EXPECT_EQ(Player().Skills[1].Id, kPalm);
  EXPECT_EQ(Player().SkillEquiped, (std::vector<int>{kPalm}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "林青学会技能:" + SkillName(kSword),
                         "林青已学会技能:" + SkillName(kSword) + ",不需要再学习！",
                     }));
}

// AddSkill appends without the check for six that ToggleSkill makes, so a full bar grows to seven
// ids. Code reading SkillEquiped must not take six as an upper bound.
TEST_F(SkillManagerTest, LearningWithEquipIgnoresTheBarLimit) {
  Player().SkillEquiped = {4, 5, 6, 7, 8, 9};
  SkillManager::AddSkill("太极剑", true, false, Player());
  EXPECT_EQ(Player().SkillEquiped.size(), 7u);
  EXPECT_EQ(Player().SkillEquiped.back(), kSword);
}

// AddGF takes a name or an id and one flag, for the message. Art 2 is learned with the flag off
// and leaves no line. The repeat of kArt goes by id and still matches the entry learned by name.
TEST_F(SkillManagerTest, LearningInnerArts) {
  SkillManager::AddGF("烈阳功", true, Player());
  SkillManager::AddGF(2, false, Player());
  SkillManager::AddGF(kArt, true, Player());      // already known
  SkillManager::AddGF("无名功", true, Player());  // not in the content
  ASSERT_EQ(Player().GongFas.size(), 2u);
  EXPECT_EQ(Player().GongFas[0].Id, kArt);
  EXPECT_EQ(Player().GongFas[1].Id, 2);
  EXPECT_EQ(Player().GongFaEquiped, -1);  // never put in use by learning
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "林青学会功法:" + ArtName(kArt),
                         "林青已经学会了" + ArtName(kArt) + "，不需要再学习！",
                     }));
}

// ToggleSkill returns whether the bar changed. With five ids on the bar a sixth is appended at the
// end; with six, a new one is refused with a line and the bar keeps its content and order.
TEST_F(SkillManagerTest, BattleBarHoldsAtMostSix) {
  struct Case {
    std::vector<int> bar;
    int toggled;
    bool changed;
    std::vector<int> after;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {{}, kSword, true, {kSword}, {}},
      {{4, 5, 6, 7, 8}, kSword, true, {4, 5, 6, 7, 8, kSword}, {}},
      {{4, 5, 6, 7, 8, 9}, kSword, false, {4, 5, 6, 7, 8, 9}, {"最多同时装备6个技能！"}},
      // The normal attack takes a place like any other.
      {{kAttack, 4, 5, 6, 7, 8},
       kSword,
       false,
       {kAttack, 4, 5, 6, 7, 8},
       {"最多同时装备6个技能！"}},
      // Taking off always works, also from a full bar.
      {{4, 5, 6, 7, 8, 9}, 6, true, {4, 5, 7, 8, 9}, {}},
      {{kSword}, kSword, true, {}, {}},
  };
  for (const Case& c : cases) {
    // A refusal line from the row before would otherwise count as this row's.
    MessageHelper::Reset();
    // Player().Skills stays empty here: toggling goes by the bar alone, not by what has been
    // learned.
    Player().SkillEquiped = c.bar;
    EXPECT_EQ(SkillManager::ToggleSkill(c.toggled, Player()), c.changed);
    EXPECT_EQ(Player().SkillEquiped, c.after) << testing::PrintToString(c.bar);
    EXPECT_EQ(Lines(), c.lines) << testing::PrintToString(c.bar);
  }
}

// The flag names the wanted state, unlike a toggle, so a repeated call changes nothing: the second
// true for the sword leaves one entry, still in first place.
TEST_F(SkillManagerTest, EquipSkillAddsOnceAndRemoves) {
  SkillManager::EquipSkill(kSword, Player(), true);
  SkillManager::EquipSkill(kPalm, Player(), true);
  SkillManager::EquipSkill(kSword, Player(), true);
  EXPECT_EQ(Player().SkillEquiped, (std::vector<int>{kSword, kPalm}));
  SkillManager::EquipSkill(kSword, Player(), false);
  SkillManager::EquipSkill(kFist, Player(), false);  // not there: nothing
  EXPECT_EQ(Player().SkillEquiped, (std::vector<int>{kPalm}));
}

// One slot holds the art in use. Choosing another art replaces it, and choosing the current one
// again empties the slot to -1.
TEST_F(SkillManagerTest, InnerArtInUseToggles) {
  SkillManager::ToggleGF(kArt, Player());
  EXPECT_EQ(Player().GongFaEquiped, kArt);
  SkillManager::ToggleGF(2, Player());
  EXPECT_EQ(Player().GongFaEquiped, 2);
  SkillManager::ToggleGF(2, Player());
  EXPECT_EQ(Player().GongFaEquiped, -1);
}

// A raise costs the list entry of the current level: the sword at level 3 with 75 points pays 50,
// reaches level 4 and keeps 25. One point short, as with 49 or 29, is refused and leaves level and
// points alone.
TEST_F(SkillManagerTest, RaisingSkills) {
  struct Case {
    int id;
    int level;
    int points;
    bool raised;
    int levelAfter;
    int pointsAfter;
    std::string line;  // without the colored name in front or after
  };
  const std::vector<Case> cases = {
      {kSword, 0, 49, false, 0, 49, "升级所需技能点不足！"},
      {kSword, 0, 50, true, 1, 0, "已升级！"},
      {kSword, 3, 75, true, 4, 25, "已升级！"},
      {kSword, 4, 1000, false, 4, 1000, "已满级！"},
      {kAttack, 0, 1000, false, 0, 1000, "已满级！"},
      {kPalm, 2, 29, false, 2, 29, "升级所需技能点不足！"},
      {kPalm, 2, 30, true, 3, 0, "已升级！"},
      {kPalm, 3, 1000, false, 3, 1000, "已满级！"},  // its own list ran out, no common one
      {kFist, 3, 50, true, 4, 0, "已升级！"},        // the common list carries on
  };
  for (const Case& c : cases) {
    MessageHelper::Reset();
    // The first entry is another skill at level 1, so raising the wrong entry would show. When the
    // case is the fist itself, the sword takes that place to keep the two ids distinct.
    Player().Skills = {SkillSimple{kFist == c.id ? kSword : kFist, 1}, SkillSimple{c.id, c.level}};
    Player().SkillPoint = c.points;
    EXPECT_EQ(SkillManager::TryUpgradeSkill(c.id, Player()), c.raised) << c.id << "/" << c.level;
    EXPECT_EQ(Player().Skills[1].Level, c.levelAfter) << c.id << "/" << c.level;
    EXPECT_EQ(Player().Skills[0].Level, 1);
    EXPECT_EQ(Player().SkillPoint, c.pointsAfter) << c.id << "/" << c.level;
    // The success line starts with a prefix before the name; both refusals start with the name
    // itself.
    const std::string expected =
        c.raised ? "技能:" + SkillName(c.id) + c.line : SkillName(c.id) + c.line;
    EXPECT_EQ(Lines(), (std::vector<std::string>{expected})) << c.id << "/" << c.level;
  }
}

// UpgradeSkill stays silent when it can do nothing, while TryUpgradeSkill answers the same palm at
// level 3 with the full-level line. A caller that wants the player told has to use the Try
// variant.
TEST_F(SkillManagerTest, UpgradeSkillWithoutACostOrAnEntryChangesNothing) {
  Learn(kPalm, 3);
  Player().SkillPoint = 100;
  SkillManager::UpgradeSkill(kPalm, 3, Player());   // no cost at level 3
  SkillManager::UpgradeSkill(kSword, 0, Player());  // not learned
  EXPECT_EQ(Player().Skills[0].Level, 3);
  EXPECT_EQ(Player().SkillPoint, 100);
  EXPECT_TRUE(Lines().empty());
}

// The refund is the sum over the levels bought: the sword at level 2 gives 50 + 50 = 100, the palm
// at level 3 gives 10 + 20 + 30 = 60. The level at the time of forgetting decides which list is
// used, so the fist at level 4 is priced from the common one, 4 × 50 = 200.
TEST_F(SkillManagerTest, ForgettingRefundsWhatTheLevelsCost) {
  struct Case {
    int id;
    int level;
    int refund;
  };
  const std::vector<Case> cases = {
      {kSword, 0, 0},
      {kSword, 2, 100},
      {kSword, 4, 200},
      {kPalm, 1, 10},
      // At level 3 the current list is empty: the three levels bought refund what they cost.
      {kPalm, 3, 60},
      // At level 4 the common list of five 50s is the current one.
      {kFist, 4, 200},
  };
  for (const Case& c : cases) {
    MessageHelper::Reset();
    Player().Skills = {SkillSimple{kAttack, 0}, SkillSimple{c.id, c.level}};
    Player().SkillEquiped = {kAttack, c.id};
    // Starting from 7 shows that the refund is added to the points and does not replace them.
    Player().SkillPoint = 7;
    SkillManager::RemoveSkill(c.id);
    ASSERT_EQ(Player().Skills.size(), 1u);
    EXPECT_EQ(Player().Skills[0].Id, kAttack);
    EXPECT_EQ(Player().SkillPoint, 7 + c.refund) << c.id << "/" << c.level;
    // The bar keeps the id; it shows learned skills only.
    EXPECT_EQ(Player().SkillEquiped, (std::vector<int>{kAttack, c.id}));
    // Of the two ids on the bar just the attack is still learned, so one skill comes back.
    EXPECT_EQ(Player().GetEquipedSkillList().size(), 1u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"技能:" + SkillName(c.id) + "已遗忘！返还" +
                                                 std::to_string(c.refund) + "技能点！"}));
  }
}

// The skill screen shows companions too: what they forget is theirs, refunded to them.
TEST_F(SkillManagerTest, ForgettingActsOnThePersonGiven) {
  NpcData companion;
  companion.Name = "苏白";
  companion.Skills = {SkillSimple{kAttack, 0}, SkillSimple{kSword, 2}};
  companion.GongFas = {GFSimple{kArt, 4}};
  // The player knows the same skill and art at other levels, so a call that fell back to the
  // player would change these lists and points.
  Player().Skills = {SkillSimple{kSword, 1}};
  Player().GongFas = {GFSimple{kArt, 1}};
  Player().SkillPoint = 3;
  SkillManager::RemoveSkill(kSword, companion);
  SkillManager::RemoveGF(kArt, companion);
  ASSERT_EQ(companion.Skills.size(), 1u);
  EXPECT_EQ(companion.Skills[0].Id, kAttack);
  EXPECT_TRUE(companion.GongFas.empty());
  // Two sword levels at 50 and four art levels at 80.
  EXPECT_EQ(companion.SkillPoint, 100 + 320);
  EXPECT_EQ(Player().Skills.size(), 1u);
  EXPECT_EQ(Player().GongFas.size(), 1u);
  EXPECT_EQ(Player().SkillPoint, 3);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"技能:" + SkillName(kSword) + "已遗忘！返还100技能点！",
                                      "功法:" + ArtName(kArt) + "已遗忘！返还320技能点！"}));

  engine::LuaState lua;
  RegisterScriptBindings(lua);
  companion.Skills = {SkillSimple{kPalm, 1}};
  // The list takes a copy of the companion, so the result is read from Npcs[0] and not from the
  // local record.
  GameMgr::RtData().Npcs = {companion};
  Player().Skills = {SkillSimple{kPalm, 1}};
  // Id 2 is the palm, which both people know here. With a person the call acts on that record;
  // without one it acts on the player.
  const auto status = lua.RunString(R"(
    SkillManager.RemoveSkill(2, NpcMgr.GetRtNpc("苏白"))
    SkillManager.RemoveSkill(2)
  )",
                                    "forget");
  ASSERT_TRUE(status.IsOk()) << status.Error();
  EXPECT_TRUE(GameMgr::RtData().Npcs[0].Skills.empty());
  EXPECT_TRUE(Player().Skills.empty());
}

// A level read from a save may be anything: the refund counts only the levels that have a cost,
// and the points cannot wrap.
TEST_F(SkillManagerTest, ForgettingAnAbsurdLevelRefundsWhatTheCostsAllow) {
  // The sword has four costs, so its refund ends at 4 × 50 = 200. With room for just 100 more
  // points, the sum stops at INT_MAX instead of overflowing.
  Player().Skills = {SkillSimple{kSword, INT_MAX}};
  Player().GongFas = {GFSimple{kArt, INT_MAX}};
  Player().SkillPoint = INT_MAX - 100;
  SkillManager::RemoveSkill(kSword);
  EXPECT_EQ(Player().SkillPoint, INT_MAX);
  Player().SkillPoint = 0;
  SkillManager::RemoveGF(kArt);
  // Six costs of 80, however high the stored level is.
  EXPECT_EQ(Player().SkillPoint, 480);
  // At this level the common list is the current one: 5 × 50 = 250.
  EXPECT_EQ(SkillManager::SkillRefund(*SkillManager::GetSkillById(kFist), INT_MAX), 250);
}

// Both ids exist in the content, so it is the missing entry in the player's lists that stops the
// calls. No level means nothing to price and no line.
TEST_F(SkillManagerTest, ForgettingWhatIsNotLearnedDoesNothing) {
  Player().SkillPoint = 5;
  SkillManager::RemoveSkill(kSword);
  SkillManager::RemoveGF(kArt);
  EXPECT_EQ(Player().SkillPoint, 5);
  EXPECT_TRUE(Lines().empty());
}

// The forgotten art stands second, so removal has to go by id and not by position. Its four levels
// give back 4 × 80 = 320.
TEST_F(SkillManagerTest, ForgettingAnInnerArt) {
  Player().GongFas = {GFSimple{2, 1}, GFSimple{kArt, 4}};
  SkillManager::RemoveGF(kArt);
  ASSERT_EQ(Player().GongFas.size(), 1u);
  EXPECT_EQ(Player().GongFas[0].Id, 2);
  EXPECT_EQ(Player().SkillPoint, 320);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"功法:" + ArtName(kArt) + "已遗忘！返还320技能点！"}));
}

// UpgradeGF checks the points itself and names the price in its line: 80 needed, 40 at hand. Level
// and points stay as they were.
TEST_F(SkillManagerTest, RaisingAnInnerArtWithTooFewPoints) {
  Player().GongFas = {GFSimple{kArt, 2}};
  Player().SkillPoint = 40;
  EXPECT_FALSE(SkillManager::UpgradeGF(Player().GongFas[0], Player()));
  EXPECT_EQ(Player().GongFas[0].Level, 2);
  EXPECT_EQ(Player().SkillPoint, 40);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"武学点不足！需要80点！"}));
}

// Of the 403 points five raises take 400 and leave 3. In the table, lines are those of one step,
// while skills lists what has been learned up to then; the line for the raise comes before the one
// for the skill it teaches.
TEST_F(SkillManagerTest, RaisingAnInnerArtTeachesItsSkills) {
  Player().GongFas = {GFSimple{kArt, 0}};
  Player().SkillPoint = 80 * 5 + 3;
  const std::string raised = "功法:" + ArtName(kArt) + "已升级！[林青]";
  struct Step {
    std::vector<std::string> lines;
    std::vector<int> skills;
  };
  const std::vector<Step> steps = {
      {{raised}, {}},                                                   // level 1
      {{raised}, {}},                                                   // level 2
      {{raised, "林青学会技能:" + SkillName(kSword)}, {kSword}},        // level 3
      {{raised}, {kSword}},                                             // level 4
      {{raised, "林青学会技能:" + SkillName(kPalm)}, {kSword, kPalm}},  // level 5, the maximum
  };
  // Step i takes the art from level i to i + 1. Comparing the skills after each step catches one
  // that is taught a level too early or too late.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    MessageHelper::Reset();
    EXPECT_TRUE(SkillManager::TryUpgradeGF(Player().GongFas[0], Player()));
    EXPECT_EQ(Player().GongFas[0].Level, static_cast<int>(i) + 1);
    EXPECT_EQ(Lines(), steps[i].lines) << "to level " << i + 1;
    std::vector<int> learned;
    for (const SkillSimple& sk : Player().Skills)
      learned.push_back(sk.Id);
    EXPECT_EQ(learned, steps[i].skills) << "to level " << i + 1;
  }
  EXPECT_EQ(Player().SkillPoint, 3);
  EXPECT_TRUE(Player().SkillEquiped.empty());  // taught skills are not put on the bar
  MessageHelper::Reset();
  // The 3 points left would not pay for a raise either, but the line names the full level, so the
  // maximum takes precedence over the shortage.
  EXPECT_FALSE(SkillManager::TryUpgradeGF(Player().GongFas[0], Player()));
  EXPECT_EQ(Lines(), (std::vector<std::string>{ArtName(kArt) + "已满级！"}));
  EXPECT_EQ(Player().GongFas[0].Level, 5);
}

// Counts the refreshes of the skill list window; installed for its lifetime.
class RefreshCounter : public GamePresenter {
 public:
  // Tied to the object's lifetime: without the removal in the destructor, a presenter local to a
  // test would stay registered after the test has ended.
  RefreshCounter() { GamePresenter::Install(*this); }
  ~RefreshCounter() override { GamePresenter::Remove(*this); }
  void RefreshWindow(const std::string& name) override {
    // Refreshes of other windows are left out, so the count follows the skill list alone.
    if (name == "SkillWindow") ++count;
  }
  int count = 0;
};

TEST_F(SkillManagerTest, SkillListIsRefreshedAfterRaisingAndForgetting) {
  RefreshCounter presenter;
  // A reference, so each check below reads the current count.
  const int& refreshed = presenter.count;
  Learn(kSword, 0);
  Player().SkillPoint = 100;
  SkillManager::TryUpgradeSkill(kSword, Player());
  EXPECT_EQ(refreshed, 1);
  // The first raise left 50 points, enough for a second one; setting them to 0 forces the refusal,
  // which must not refresh the list.
  Player().SkillPoint = 0;
  SkillManager::TryUpgradeSkill(kSword, Player());  // refused
  EXPECT_EQ(refreshed, 1);
  SkillManager::RemoveSkill(kSword);
  EXPECT_EQ(refreshed, 2);
}

TEST_F(SkillManagerTest, ScriptsReachTheManager) {
  engine::LuaState lua;
  RegisterScriptBindings(lua);
  // A failing assert in the chunk ends it with an error status, which the check below reports. The
  // second AddSkill leaves out the person and the player learns the palm; its false flag keeps it
  // off the bar.
  const auto status = lua.RunString(R"(
    SkillManager.AddSkill("太极剑", true, true, GameMgr.Player)
    SkillManager.AddSkill("裂风掌", false, false)
    SkillManager.AddGF("烈阳功", false, GameMgr.Player)
    assert(SkillManager.GetSkillByName("太极剑").Id == 1)
    assert(SkillManager.GetSkillById(42) == nil)
    assert(SkillManager.GetGFById(1).Name == "烈阳功")
    assert(SkillManager.GetSkillLevel(2, GameMgr.Player) == 0)
    assert(SkillManager.GetYinYangStr(2) == "阳")
  )",
                                    "skills");
  ASSERT_TRUE(status.IsOk()) << status.Error();
  ASSERT_EQ(Player().Skills.size(), 2u);
  EXPECT_EQ(Player().SkillEquiped, (std::vector<int>{kSword}));
  ASSERT_EQ(Player().GongFas.size(), 1u);
}

}  // namespace
}  // namespace tolvarin
