/*
 * Checks which activities ScheduleMgr offers for a level and a type, and how it words their
 * effects. The free-standing tests hand the catalogue, level or activity straight to the static
 * methods and so need no session. The fixture at the end runs the overload that takes the level
 * from the player and the list from the loaded contents. Both routes use the same catalogue, and
 * the expected name lists follow its order.
 */
#include "game/world/ScheduleMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/Pairs.h"
#include "game/characters/CompanionData.h"
#include "game/session/GameMgr.h"
#include "game/world/ScheduleData.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

ScheduleData Activity(std::string name, ScheduleType type, std::vector<StringToString> limit = {},
                      std::vector<StringToInt> effect = {}) {
  ScheduleData s;
  s.Name = std::move(name);
  s.Type = type;
  s.Limit = std::move(limit);
  s.Effect = std::move(effect);
  return s;
}

std::vector<std::string> Names(const std::vector<const ScheduleData*>& list) {
  std::vector<std::string> names;
  for (const ScheduleData* s : list)
    names.push_back(s->Name);
  return names;
}

// The list is static because the filter hands back pointers to ScheduleData; entries of a
// temporary list would be gone before Names reads them.
const std::vector<ScheduleData>& Catalogue() {
  static const std::vector<ScheduleData> all = {
      Activity("打工", ScheduleType::Work),
      Activity("家教", ScheduleType::Work, {{"等级", "10"}}),
      Activity("自习", ScheduleType::Study),
      Activity("晨跑", ScheduleType::Sport),
      Activity("擂台", ScheduleType::Sport, {{"等级", "10"}, {"金钱", "9999"}}),
      Activity("游戏", ScheduleType::Entertainment, {{"魅力", "500"}}),
  };
  return all;
}

TEST(ScheduleMgrTest, LevelRequirementHidesUntilReached) {
  struct Case {
    int Level;
    ScheduleType Type;
    bool All;
    std::vector<std::string> Expected;
  };
  // With All set the type is ignored, so asking for Work also returns study and sport entries. 家教
  // and 擂台 ask for level 10: at 9 both are hidden, at 10 both appear, so the limit itself is
  // enough.
  const Case cases[] = {
      {9, ScheduleType::Work, true, {"打工", "自习", "晨跑", "游戏"}},
      {10, ScheduleType::Work, true, {"打工", "家教", "自习", "晨跑", "擂台", "游戏"}},
      {9, ScheduleType::Sport, false, {"晨跑"}},
      // Only the level is a requirement; money and charm are not looked at.
      {10, ScheduleType::Sport, false, {"晨跑", "擂台"}},
      {60, ScheduleType::Entertainment, false, {"游戏"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(ScheduleMgr::GetAvailableSchedules(Catalogue(), c.Level, c.Type, c.All)),
              c.Expected)
        << "level " << c.Level << " type " << static_cast<int>(c.Type);
  }
}

TEST(ScheduleMgrTest, LevelThatIsNoNumberHidesTheActivity) {
  // Level 60 would satisfy a 10, so the refusal of 10级 shows that the whole text has to be a
  // number, not just its leading digits.
  for (const char* value : {"十", "", "10级", "nan"}) {
    EXPECT_FALSE(
        ScheduleMgr::IsScheduleAvailable(Activity("x", ScheduleType::Work, {{"等级", value}}), 60))
        << value;
  }
  // Fractions are accepted: 6 is above 5.5. A whole-number parse would hide this activity.
  EXPECT_TRUE(
      ScheduleMgr::IsScheduleAvailable(Activity("x", ScheduleType::Work, {{"等级", "5.5"}}), 6));
}

TEST(ScheduleMgrTest, EffectsReadGreenWithPlusThenRedWithout) {
  const ScheduleData s = Activity("晨跑", ScheduleType::Sport, {}, {{"体质", 3}, {"魅力", -1}});
  EXPECT_EQ(ScheduleMgr::EffectText(s), "<color=green>体质</color>+3 <color=red>魅力</color>-1 ");
  EXPECT_EQ(ScheduleMgr::EffectText(Activity("空", ScheduleType::Work)), "");
  // Zero counts as a gain: green, with a plus sign. The space after the last effect is part of the
  // text.
  EXPECT_EQ(ScheduleMgr::EffectText(Activity("零", ScheduleType::Work, {}, {{"体力", 0}})),
            "<color=green>体力</color>+0 ");
}

class ScheduleOnSession : public ::testing::Test {
 protected:
  test::BareSession game;
};

TEST_F(ScheduleOnSession, ThePlayersLevelAndTheContentsList) {
  GameMgr::InData().Schedules = Catalogue();
  // Player() is served from the companion list, so a record has to be there before SetLevel.
  GameMgr::RtData().Companion.push_back(CompanionData{});
  GameMgr::Player().SetLevel(3);
  EXPECT_EQ(Names(ScheduleMgr::GetAvailableSchedules(ScheduleType::Work, false)),
            std::vector<std::string>{"打工"});
  GameMgr::Player().SetLevel(10);
  EXPECT_EQ(Names(ScheduleMgr::GetAvailableSchedules(ScheduleType::Work, false)),
            (std::vector<std::string>{"打工", "家教"}));
  ASSERT_NE(ScheduleMgr::GetSchedule("自习"), nullptr);
  EXPECT_EQ(ScheduleMgr::GetSchedule("自习")->Type, ScheduleType::Study);
  EXPECT_EQ(ScheduleMgr::GetSchedule("没有"), nullptr);
}

}  // namespace
}  // namespace tolvarin
