/*
 * Tests for the table that links property ids and names to members of a person's record. One list
 * describes each id with its name, a reader for its member and whether the value is truncated, and
 * both the add test and the name test run over it. The other tests cover what a table walk cannot:
 * adding to values already held, ids with no entry, and sums too large for the member's type. A
 * property added to the game's table needs a line in this list, or its effect goes unchecked.
 */
#include "game/characters/NpcProperty.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/Reflect.h"
#include "game/characters/NpcData.h"

namespace tolvarin {
namespace {

// Every member the table can reach, read as a double so float and int members compare alike.
struct Target {
  // Passed to AddProperty, and expected back from PropertyId for the name below.
  int id;
  const char* name;
  double (*read)(const NpcData&);
  bool whole;  // takes the value truncated toward zero
};

// A macro is needed because a member name cannot be passed as a function argument. The lambda
// captures nothing, so it converts to the plain function pointer that Target holds.
#define TARGET(id, name, member, whole)                                \
  Target {                                                             \
    id, name, [](const NpcData& n) { return double(n.member); }, whole \
  }

// The ids have gaps, 8 to 9, 16 to 39 and 45 to 49, and end at 57. The test for ids outside the
// table probes the edges of these gaps, so a new id there must be taken out of that test.
const std::vector<Target> kTargets = {
    TARGET(0, "生命", MaxHp, false),    TARGET(1, "内力", MaxMp, false),
    TARGET(2, "体力", MaxTp, true),     TARGET(3, "速度", Speed, false),
    TARGET(4, "命中", Hit, false),      TARGET(5, "闪避", Dodge, false),
    TARGET(6, "暴击", Crit, false),     TARGET(7, "暴伤", CritDemage, false),
    TARGET(10, "攻击", Attack, false),  TARGET(11, "防御", Defend, false),
    TARGET(12, "体质", Strength, true), TARGET(13, "力量", Force, true),
    TARGET(14, "敏捷", Agile, true),    TARGET(15, "阴阳", YinYang, true),
    TARGET(40, "悟性", Genius, true),   TARGET(41, "魅力", Charm, true),
    TARGET(42, "幸运", Luck, true),     TARGET(43, "正邪", Good, true),
    TARGET(44, "声望", Fame, true),     TARGET(50, "拳掌", QuanZhang, true),
    TARGET(51, "刀剑", DaoJian, true),  TARGET(52, "远程", YuanCheng, true),
    TARGET(53, "棍棒", GunBang, true),  TARGET(54, "暗器", AnQi, true),
    TARGET(55, "内功", NeiGong, true),  TARGET(56, "医术", YiShu, true),
    TARGET(57, "毒术", DuShu, true),
};

#undef TARGET

// Both signs are tried because truncation and rounding down differ below zero: -2.7 must become
// -2, not -3. Each change starts from a fresh record, and the members that were not addressed must
// still read 0.
TEST(NpcPropertyTest, EachIdChangesExactlyItsOwnMember) {
  for (float value : {2.7f, -2.7f}) {
    for (const Target& changed : kTargets) {
      SCOPED_TRACE(std::string(changed.name) + " by " + std::to_string(value));
      NpcData npc;
      AddProperty(npc, changed.id, value);
      for (const Target& other : kTargets) {
        const double expected =
            &other != &changed ? 0.0 : (changed.whole ? std::trunc(value) : double(value));
        EXPECT_DOUBLE_EQ(other.read(npc), expected) << other.name;
      }
    }
  }
}

// The added value is truncated, not the sum: 7 + 3 = 10, then 10 - 1 = 9. Truncating the sum would
// give 8, from 10 - 1.2 = 8.8.
TEST(NpcPropertyTest, AddsToWhatTheMemberHolds) {
  NpcData npc;
  npc.MaxHp = 100;
  npc.Charm = 7;
  AddProperty(npc, 0, 25.5f);
  AddProperty(npc, 41, 3.9f);
  AddProperty(npc, 41, -1.2f);
  EXPECT_FLOAT_EQ(npc.MaxHp, 125.5f);
  EXPECT_EQ(npc.Charm, 9);
}

// The whole record is compared as JSON, so a stray write to a member that is not in kTargets is
// caught as well.
TEST(NpcPropertyTest, IdsOutsideTheTableChangeNothing) {
  const NpcData fresh;
  const std::string before = engine::json::Write(fresh);
  for (int id : {-1, 8, 9, 16, 39, 45, 49, 58, 100, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(id);
    NpcData npc;
    AddProperty(npc, id, 5);
    EXPECT_EQ(engine::json::Write(npc), before);
  }
}

// An unknown name gives 0, which is also the id of 生命, so a caller cannot tell the two apart and a
// misspelt bonus ends up on life. Names must match exactly, including spaces.
TEST(NpcPropertyTest, NamesGiveTheirIdsAndUnknownNamesGiveLife) {
  for (const Target& target : kTargets) {
    EXPECT_EQ(PropertyId(target.name), target.id) << target.name;
  }
  // Agility is "敏捷" here; the growth table's "灵敏" is not a property name.
  for (const char* unknown : {"", "灵敏", "生命值", "Speed", " 速度"}) {
    EXPECT_EQ(PropertyId(unknown), 0) << unknown;
  }
}

TEST(NpcPropertyTest, SumsSaturateAndNonFiniteValuesAreIgnored) {
  const float big = std::numeric_limits<float>::max();
  NpcData npc;
  AddProperty(npc, 0, big);
  // Adding the largest float to itself would give infinity; the sum has to stop at the largest
  // finite value.
  AddProperty(npc, 0, big);
  EXPECT_TRUE(std::isfinite(npc.MaxHp));
  EXPECT_EQ(npc.MaxHp, big);

  // 3e30 does not fit an int, and converting it directly is undefined in C++, so the value has to
  // be limited before the conversion. One more point afterwards must not wrap round to a negative
  // number.
  AddProperty(npc, 12, 3e30f);
  EXPECT_EQ(npc.Strength, INT_MAX);
  AddProperty(npc, 12, 1);
  EXPECT_EQ(npc.Strength, INT_MAX);
  AddProperty(npc, 13, -3e30f);
  EXPECT_EQ(npc.Force, INT_MIN);
  AddProperty(npc, 2, 1e30f);
  EXPECT_TRUE(std::isfinite(npc.MaxTp));

  // Infinity is dropped, not cut to the largest value as an oversized sum is. NaN must go too,
  // since it would spread through every later calculation with the member.
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    NpcData other;
    AddProperty(other, 3, bad);
    AddProperty(other, 41, bad);
    EXPECT_EQ(other.Speed, 0);
    EXPECT_EQ(other.Charm, 0);
  }
}

}  // namespace
}  // namespace tolvarin
