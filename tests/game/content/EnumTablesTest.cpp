// The tables of the record enumerations: the display names the game shows, the tables scripts
// see, and the checker's report of values the tables do not name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/script/LuaState.h"
#include "game/activities/XuanShangData.h"
#include "game/base/ObjectBase.h"
#include "game/characters/NpcData.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/session/ScriptBindings.h"
#include "game/skills/SkillEnums.h"
#include "game/skills/SkillManager.h"
#include "game/world/Mission.h"
#include "game/world/MissionState.h"
#include "game/world/SceneData.h"
#include "game/world/ScheduleData.h"
#include "tests/game/content/BrokenContent.h"

namespace tolvarin {
namespace {

using namespace contenttest;

// Every named value shows its table text through the name function, and a value without a
// name shows `otherwise`.
template <class E>
void ExpectNames(const char* function, const std::function<std::string(E)>& name,
                 const std::string& otherwise) {
  // The entries come from the table itself, so a value added to the table is checked against the
  // function without any change here.
  for (const auto& entry : engine::EnumTableFor<E>()) {
    EXPECT_EQ(name(entry.Value), entry.Text) << function << " of " << entry.Code;
  }
  // 999 and -1 lie above and below the named values, so a function that guards just one end of its
  // range fails on the other.
  EXPECT_EQ(name(static_cast<E>(999)), otherwise) << function << " of 999";
  EXPECT_EQ(name(static_cast<E>(-1)), otherwise) << function << " of -1";
}

// The name functions differ in shape. Free functions are passed as they are, while a name read
// through a member function needs a lambda that sets the field on an object first.
TEST(EnumNames, NameFunctionsShowTheTables) {
  ExpectNames<ObjectQuality>(
      "QualityName",
      [](ObjectQuality q) {
        // A fresh object for each value, so no answer can depend on the value asked before.
        ObjectBase object;
        object.Quality = q;
        return object.QualityName();
      },
      "");
  ExpectNames<ItemType>("ItemTypeName", ItemTypeName, "");
  ExpectNames<ItemSubType>("ItemSubTypeName", ItemSubTypeName, "");
  // An unknown equip or weapon value shows "无", not an empty text. For weapons this also differs
  // from the named value Null, whose table text is "其他".
  ExpectNames<EquipType>("EquipTypeName", EquipTypeName, "无");
  ExpectNames<WeaponType>("WeaponTypeName", WeaponTypeName, "无");
  ExpectNames<SkillType>("SkillTypeName", SkillTypeName, "");
  ExpectNames<SexType>("SexTypeName", SexTypeName, "");
  // GetYinYangStr takes a plain int, hence the cast; an unknown number falls back to "中性".
  ExpectNames<YinYangType>(
      "GetYinYangStr",
      [](YinYangType t) { return SkillManager::GetYinYangStr(static_cast<int>(t)); }, "中性");
  ExpectNames<MissionType>(
      "GetMissionType",
      [](MissionType t) {
        Mission mission;
        mission.MissionType = t;
        return mission.GetMissionType();
      },
      "");
  ExpectNames<SceneGridType>(
      "GetTypeName",
      [](SceneGridType t) {
        SceneGridData entry;
        entry.Type = t;
        return entry.GetTypeName();
      },
      "");
  ExpectNames<XuanShangType>(
      "GetTypeStr",
      [](XuanShangType t) {
        XuanShangData bounty;
        bounty.Type = t;
        return bounty.GetTypeStr();
      },
      "其他");
}

// The texts the game fixes, one per table, so a table edited by mistake shows here.
TEST(EnumNames, TablesHoldTheGamesTexts) {
  // ExpectNames compares a function with the table, so a wrong text that both share would pass
  // there. The literals here do not come from the table and catch that.
  EXPECT_EQ(engine::EnumText(ObjectQuality::PERFECT), "无暇");
  EXPECT_EQ(engine::EnumText(ItemType::OTHER), "杂项");
  EXPECT_EQ(engine::EnumText(ItemSubType::BattleCertificate), "战斗证明");
  EXPECT_EQ(engine::EnumText(EquipType::Body), "衣服");
  EXPECT_EQ(engine::EnumText(WeaponType::Null), "其他");
  EXPECT_EQ(engine::EnumText(SkillType::NeiGong), "内功");
  EXPECT_EQ(engine::EnumText(YinYangType::Yang), "阳");
  EXPECT_EQ(engine::EnumText(SexType::Female), "女");
  EXPECT_EQ(engine::EnumText(MissionType::SPECIAL), "特殊任务");
  EXPECT_EQ(engine::EnumText(SceneGridType::Object), "物体");
  EXPECT_EQ(engine::EnumText(XuanShangType::Adventure), "历练");
  // The count is passed as text and lands inside the phrase: Enemy with "2" and "随机" gives 敌方 + 随机
  // + 2 + 人.
  EXPECT_EQ(TargetGroupText(BattleTargetType::Enemy, "2", "随机"), "敌方随机2人");
  // A target kind that means the whole side drops the count, so the "2" does not appear.
  EXPECT_EQ(TargetGroupText(BattleTargetType::TeamAll, "2"), "我方全体");
  // A kind without a name gives an empty text, not a phrase with just the count in it.
  EXPECT_EQ(TargetGroupText(static_cast<BattleTargetType>(9), "2"), "");
}

// Checks the Lua side of one table: for each entry it runs a script that assigns the field
// Name.Code to the global __value, then reads that global back as JSON and compares it with the
// C++ number.
template <class E>
void ExpectLuaTable(engine::LuaState& lua) {
  const auto table = engine::EnumTableFor<E>();
  for (const auto& entry : table) {
    const std::string expr = std::string(table.Name()) + "." + std::string(entry.Code);
    // A missing Lua table makes the script fail and stops this helper, since __value would still
    // hold the entry before. A missing field gives nil without an error, which the comparison
    // below catches. The stop leaves just this helper, so the caller goes on with its next table.
    ASSERT_TRUE(lua.RunString("__value = " + expr, "enum").IsOk()) << expr;
    EXPECT_EQ(lua.GetGlobalJson("__value"), std::to_string(static_cast<int>(entry.Value))) << expr;
  }
}

// One Lua state serves all the tables, and the bindings must be registered before the first
// lookup. Some enumerations, such as MissionState and ScheduleType, are checked here though the
// name test above has no function for them.
TEST(EnumNames, ScriptsSeeEveryTable) {
  engine::LuaState lua;
  RegisterEnumBindings(lua);
  ExpectLuaTable<ObjectQuality>(lua);
  ExpectLuaTable<ItemType>(lua);
  ExpectLuaTable<ItemSubType>(lua);
  ExpectLuaTable<EquipType>(lua);
  ExpectLuaTable<WeaponType>(lua);
  ExpectLuaTable<SkillType>(lua);
  ExpectLuaTable<YinYangType>(lua);
  ExpectLuaTable<BattleTargetType>(lua);
  ExpectLuaTable<SexType>(lua);
  ExpectLuaTable<SchoolTypeEnum>(lua);
  ExpectLuaTable<MissionType>(lua);
  ExpectLuaTable<MissionState>(lua);
  ExpectLuaTable<ScheduleType>(lua);
  ExpectLuaTable<SceneGridType>(lua);
  ExpectLuaTable<XuanShangType>(lua);
}

// The reader keeps a value without a name; the checker names the file, the record and the
// field, at any depth of the record, with the values the table has.
class UnnamedValues : public BreakOne, public ::testing::WithParamInterface<BreakCase> {};

// The parameter carries the edit and the text the report must hold; the fixture's Run applies the
// one and looks for the other.
TEST_P(UnnamedValues, AreReportedWhereTheyStand) {
  Run(GetParam());
}

// Built at the first call, so the list does not depend on the order of static initialisation.
// Record numbers and indexes count from zero: Items[2] is reported as #2. Where the table has
// gaps, the message joins neighbouring values and lists lone ones, as in "0-4, 8, 10", so 5 and 35
// are tried as the first values past the runs 0-4 and 30-34.
const std::vector<BreakCase>& UnnamedCases() {
  static const std::vector<BreakCase> cases = {
      {"ItemSubTypeWithGaps",
       EditFile("InternalData.json", [](Json& j) { j["Items"][2]["SubType"] = 5; }),
       "InternalData.json: 煎蛋 (#2): Items[2].SubType: 5 is not an item sub type (0-4, 8, "
       "10, 20, 30-34, 40, 50, 70, 80, 90, 100)"},
      {"ItemSubTypeBetweenNames",
       EditFile("InternalData.json", [](Json& j) { j["Items"][2]["SubType"] = 35; }),
       "InternalData.json: 煎蛋 (#2): Items[2].SubType: 35 is not an item sub type"},
      {"NestedPersonOfACompanion",
       EditFile("CompanionData.json", [](Json& j) { j[0]["Npc"]["Sex"] = 5; }),
       "CompanionData.json: 新生 (#0): Npc.Sex: 5 is not a sex (0-2)"},
      {"EntryOfAScene",
       EditFile("SceneData.json", [](Json& j) { j[1]["Contents"][0]["Type"] = -1; }),
       "SceneData.json: 宿舍 (#1): Contents[0].Type: -1 is not an entry type (0-2)"},
      {"TargetOfASkillEffect",
       EditFile("SkillData.json", [](Json& j) { j[0]["Effects"][0]["SkillObject"] = 8; }),
       "SkillData.json: 普通攻击 (#0): Effects[0].SkillObject: 8 is not a target kind (0-4)"},
      {"QualityOfARecipe", EditFile("Data/Cook.json", [](Json& j) { j[0]["MaxQuality"] = 7; }),
       "Data/Cook.json: 食谱：煎蛋 (#0): MaxQuality: 7 is not a quality (0-6)"},
      {"QualityKeptInANumber",
       EditFile("TradeData.json", [](Json& j) { j[0]["Slots"][1]["MaxQuality"] = 9; }),
       "TradeData.json: 小卖部 (#0): Slots[1].MaxQuality: 9 is not a quality (0-6)"},
      {"ScheduleType", EditFile("ScheduleData.json", [](Json& j) { j[0]["Type"] = 4; }),
       "ScheduleData.json: 图书馆自习 (#0): Type: 4 is not a schedule type (0-3)"},
      {"YinYangOfASkill", EditFile("SkillData.json", [](Json& j) { j[0]["YinYang"] = 3; }),
       "SkillData.json: 普通攻击 (#0): YinYang: 3 is not a yin-yang kind (0-2)"},
  };
  return cases;
}

// The name becomes part of the test's name, so it must be unique within the list and hold just
// letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<BreakCase>& info) {
  return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Content, UnnamedValues, ::testing::ValuesIn(UnnamedCases()), CaseName);

// Separates the two stages: loading accepts the number and says nothing, and the complaint comes
// from the checker that runs on the loaded set.
TEST_F(BrokenContent, TheReaderKeepsAnUnnamedValue) {
  Edit("NpcData.json", [](Json& j) { j[1]["Sex"] = 7; });
  CheckReport report;
  const ContentSet set = ContentSet::Load(folder_.Path(), report);
  EXPECT_TRUE(report.Clean()) << Lines(report);
  // The next line indexes the second person, so a shorter list must end the test here.
  ASSERT_EQ(set.Data.Npcs.size(), 2u);
  EXPECT_EQ(static_cast<int>(set.Data.Npcs[1].Sex), 7);
  // The checker adds to the report the reader used. Comparing the whole text afterwards shows that
  // the two stages together wrote this one line.
  ContentChecker(set, report).Run(kStructure);
  EXPECT_EQ(Lines(report), "NpcData.json: 林小雨 (#1): Sex: 7 is not a sex (0-2)\n");
}

}  // namespace
}  // namespace tolvarin
