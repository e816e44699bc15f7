/*
 * Tests for the balance report, which lists battles from the content, fights each several times
 * and prints the results as a table. The first fixture loads the shipped content and checks that
 * its story battles can be run and repeated. The second loads the fixture content, swaps its
 * missions for small ones written in the tests and checks which enemies become rows, at what level
 * and with which companions. In both, a list of cases goes into RunBattleBalance, and its results
 * go into BalanceTable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/characters/NpcData.h"
#include "game/content/BattleBalance.h"
#include "game/content/CheckReport.h"
#include "game/content/ContentSet.h"
#include "game/world/Mission.h"
#include "tests/support/TestSupport.h"

namespace tolvarin::test {
namespace {

// Depends on the real content, so a change to its opening story or to the numbers in its battles
// can fail these tests without any change in code.
class ShippedBalanceTest : public ::testing::Test {
 protected:
  static std::filesystem::path Shipped() { return FixturesDir() / ".." / ".." / "content"; }
  // The report is only handed to the loader. The tests look at the loaded content, so a problem
  // noted in the report does not fail them by itself.
  void SetUp() override { content = ContentSet::Load(Shipped(), report); }
  CheckReport report;
  ContentSet content;
};

TEST_F(ShippedBalanceTest, EveryStoryBattleIsFoughtAndRunsRepeat) {
  const std::vector<BalanceCase> cases = ShippedBattleCases(content, Shipped());
  ASSERT_FALSE(cases.empty());
  auto opening = std::find_if(cases.begin(), cases.end(),
                              [](const BalanceCase& c) { return c.Story == "游戏开始"; });
  // Must stop the test here, because the next lines read through the iterator.
  ASSERT_NE(opening, cases.end());
  EXPECT_EQ(opening->Level, 0) << "a new character fights it";
  EXPECT_FALSE(opening->StartedBy.empty()) << "the opening's conversation starts it";
  // Two runs with the same arguments have to agree battle by battle, or a changed table could not
  // be put down to changed content.
  const auto a = RunBattleBalance(content, cases, 5, 3);
  const auto b = RunBattleBalance(content, cases, 5, 3);
  ASSERT_EQ(a.size(), cases.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Wins, b[i].Wins) << a[i].Case.Story;
    EXPECT_DOUBLE_EQ(a[i].MeanTurns, b[i].MeanTurns) << a[i].Case.Story;
    EXPECT_EQ(a[i].Fights, 5);
    EXPECT_GT(a[i].MeanTurns, 0) << a[i].Case.Story;
  }
  const auto openingResult = std::find_if(
      a.begin(), a.end(), [](const BalanceResult& r) { return r.Case.Story == "游戏开始"; });
  EXPECT_GT(openingResult->Wins, 0) << "the opening fight is winnable";
  // The columns are story, mission, level and party; a dash stands in the mission column for this
  // battle.
  EXPECT_NE(BalanceTable(a).find("游戏开始 | - | 0 | 主角"), std::string::npos);
}

// Small missions and enemies of our own over the fixture content's party.
class MissionEnemyRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content = ContentSet::Load(FixturesDir() / "content", report);
    // The fixture content's own missions would add rows and break the exact row counts below. Its
    // people stay, since the party is taken from them.
    content.Data.Missions.clear();
    AddEnemy("山狼", 3, 1.0f);
    AddEnemy("山狼王", 5, 1.0f);
    AddEnemy("野猪王", 6, 1.0f);
    AddEnemy("野猪", 4, 1.0f);
  }
  // Strength scales life, attack and defence but not speed or inner force. The id grows with the
  // list, so enemies added here differ from one another. The returned reference points into the
  // list and is no longer valid once another person is added.
  NpcData& AddEnemy(const std::string& name, int level, float strength) {
    NpcData n;
    n.Id = 900 + static_cast<int>(content.Data.Npcs.size());
    n.Name = name;
    n.IsEnemy = true;
    n.SetLevel(level);
    n.MaxHp = 40 * strength;
    n.SetHp(n.MaxHp);
    n.MaxMp = 20;
    n.SetMp(20);
    n.Attack = 5 * strength;
    n.Defend = 2 * strength;
    n.Speed = 5;
    content.Data.Npcs.push_back(n);
    return content.Data.Npcs.back();
  }
  // Targets are free text that may name an enemy, with or without braces; talks are given as names
  // of speakers. The returned reference is lost when the next mission is added.
  Mission& AddMission(const std::string& name, int level, std::vector<std::string> needs,
                      std::vector<std::string> targets, std::vector<std::string> talks = {}) {
    Mission m;
    m.Id = static_cast<int>(content.Data.Missions.size()) + 1;
    m.Name = name;
    m.Conditions.NeedLevel = level;
    m.Conditions.NeedMissions = std::move(needs);
    for (std::string& t : targets)
      m.Targets.push_back(MissionTarget{std::move(t), ""});
    for (std::string& t : talks)
      m.Talks.push_back(MissionTalk{0, std::move(t), "……"});
    content.Data.Missions.push_back(std::move(m));
    return content.Data.Missions.back();
  }
  // Finds a row whose enemy list is exactly this one name. The pointer leads into the caller's
  // list, so that list must outlive it; null means there is no such row.
  static const BalanceCase* Row(const std::vector<BalanceCase>& rows, const std::string& mission,
                                const std::string& enemy) {
    for (const BalanceCase& c : rows)
      if (c.Mission == mission && c.Enemies == std::vector<std::string>{enemy}) return &c;
    return nullptr;
  }
  CheckReport report;
  ContentSet content;
};

TEST_F(MissionEnemyRowsTest, EveryEnemyAMissionNamesIsARowAtTheLevelItCanBePlayed) {
  AddMission("进山", 4, {}, {"去山里看看"});
  // Playable only after 进山 and at 9: the higher of its own level and its prerequisite's.
  AddMission("狼群", 2, {"进山"}, {"赶走{山狼王}，再收拾几只山狼"});
  AddMission("狼王", 9, {}, {"找{山狼王}算账"});
  // The target names nobody here. The enemy is found only because he speaks in one of the
  // mission's talks.
  AddMission("猪", 1, {}, {"随便走走"}, {"野猪王"});
  AddMission("平安", 0, {}, {"给{主角}带路"});
  // The mission of the story table's row for 鬼祟的猴子 meets the monkey in that battle.
  AddEnemy("鬼祟的猴子", 11, 1.0f);
  AddMission("猴子猴孙", 10, {}, {"教训一下{鬼祟的猴子}"});
  const std::map<std::string, int> invites{{"林小雨", 3}, {"周铁山", 4}};

  const std::vector<BalanceCase> rows = MissionEnemyCases(content.Data, invites);
  struct Want {
    const char* Mission;
    const char* Enemy;
    int Level;
    std::vector<std::string> Companions;
  };
  // 狼群 asks for level 2 but needs 进山, which asks for 4, so its rows are at 4. A companion joins
  // only if the number in invites is below the row's level: at 4 that is 林小雨 with 3 but not 周铁山
  // with 4, at 9 both, and at 1 nobody.
  const std::vector<Want> wants = {
      {"狼群", "山狼王", 4, {"林小雨"}},
      {"狼群", "山狼", 4, {"林小雨"}},
      {"狼王", "山狼王", 9, {"周铁山", "林小雨"}},
      {"猪", "野猪王", 1, {}},
  };
  for (const Want& w : wants) {
    const BalanceCase* c = Row(rows, w.Mission, w.Enemy);
    ASSERT_NE(c, nullptr) << w.Mission << " / " << w.Enemy;
    EXPECT_EQ(c->Level, w.Level) << w.Mission;
    std::vector<std::string> got = c->Companions;
    std::vector<std::string> want = w.Companions;
    // Both lists are sorted because the order of companions is not part of the rule.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << w.Mission;
    EXPECT_TRUE(c->IsGroup);
    EXPECT_FALSE(c->IsStory);
  }
  EXPECT_EQ(Row(rows, "狼王", "山狼"), nullptr) << "山狼 inside 山狼王 is not a second name";
  EXPECT_EQ(Row(rows, "平安", "主角"), nullptr) << "only enemies";
  EXPECT_EQ(Row(rows, "猴子猴孙", "鬼祟的猴子"), nullptr) << "met in its story battle";
  // Every wanted row was found above, so an equal count rules out extra rows and duplicates.
  EXPECT_EQ(rows.size(), wants.size());
}

TEST_F(MissionEnemyRowsTest,
       GroupsAreDrawnAsTheInteractionWindowDrawsThemAndMeetTheRecordsNumbers) {
  // These cases are written by hand instead of being collected from missions, so only the fighting
  // and the table are tested.
  BalanceCase leader;
  leader.Story = "战斗：野猪王";
  leader.Mission = "猪";
  leader.Enemies = {"野猪王"};
  leader.IsStory = false;
  leader.IsGroup = true;
  leader.Level = 1;
  BalanceCase pack = leader;
  pack.Story = "战斗：山狼";
  pack.Enemies = {"山狼"};
  // The same person with numbers no party of level 1 beats: the record's own numbers are met,
  // not numbers rolled from its level.
  BalanceCase strong = pack;
  strong.Story = "战斗：山狼王";
  strong.Enemies = {"山狼王"};
  // The record has to be changed before the fights run. With a million life it should win all
  // twenty; numbers rolled from its level 5 would not show whether the record had been used.
  for (NpcData& n : content.Data.Npcs) {
    if (n.Name != "山狼王") continue;
    n.MaxHp = 1e6f;
    n.SetHp(n.MaxHp);
    n.Attack = 1e5f;
  }
  const auto results = RunBattleBalance(content, {leader, pack, strong}, 20, 5);
  ASSERT_EQ(results.size(), 3u);
  // A leader's side is always filled with followers to four; others are two to four copies.
  EXPECT_DOUBLE_EQ(results[0].MeanEnemies, 4.0);
  EXPECT_GE(results[1].MeanEnemies, 2.0);
  EXPECT_LE(results[1].MeanEnemies, 4.0);
  EXPECT_GT(results[1].Wins, 0) << "weak wolves are beaten";
  EXPECT_EQ(results[2].Wins, 0);
  for (const BalanceResult& r : results)
    EXPECT_EQ(r.Fights, 20) << r.Case.Story;
  // The leader's group size is fixed, so its mean can be matched as 4.00. The size of the last
  // group is drawn, so the text searched for stops before the number.
  const std::string table = BalanceTable(results);
  EXPECT_NE(table.find("战斗：野猪王 | 猪 | 1 | 主角 | 野猪王 (drawn, mean 4.00) | "),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("战斗：山狼王 | 猪 | 1 | 主角 | 山狼王 (drawn, mean "), std::string::npos)
      << table;
}

TEST_F(MissionEnemyRowsTest, TheThugsMissionMeetsEveryThugWhoseProofItMayAskFor) {
  // Its targets name no one: the proofs are drawn when it is taken.
  AddMission("小混混的末日", 6, {}, {"把证明交给{孙不群}"});
  AddEnemy("火车小混混", 1, 1.0f);
  AddEnemy("澡堂小混混", 2, 1.0f);  // 商业街小混混 and 图书馆小混混 are not in this content
  const std::vector<BalanceCase> rows = MissionEnemyCases(content.Data, {});
  // Only the two thugs added above have a record to fight, so the other two give no row instead of
  // an empty one.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(Row(rows, "小混混的末日", "火车小混混"), nullptr);
  EXPECT_NE(Row(rows, "小混混的末日", "澡堂小混混"), nullptr);
  for (const BalanceCase& c : rows)
    EXPECT_EQ(c.Level, 6);
}

}  // namespace
}  // namespace tolvarin::test
