/*
 * Damages a copy of a small valid content folder and shows that the checker's report names the
 * damage. Tables of cases pair an edit with the text expected in a problem line; parameterized
 * fixtures take a fresh folder per case, apply the edit, run the structural checks and search the
 * report. The tests after them cover what needs several edits or other check groups: required
 * content, counts, parsing of group names, line formatting and loading the game's own fixture.
 * Edits stay on disk for the rest of a test, so its later checks see the earlier changes too.
 */
#include "game/content/ContentChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/content/BrokenContent.h"
#include "tests/support/TestSupport.h"

namespace tolvarin {
namespace {

using namespace contenttest;

// The tables below rest on this test: if the untouched folder reported anything, a case could
// match a line that its own edit did not cause. Loading and checking run apart here, so a failure
// shows which of the two complained.
TEST_F(BrokenContent, TheBaseIsCleanAndReadWhole) {
  CheckReport report;
  ContentSet set = ContentSet::Load(folder_.Path(), report);
  EXPECT_TRUE(report.Clean()) << Lines(report);
  // These sizes also explain the indexes in the expected lines: with four items an appended one is
  // Items[4], and with two people an appended one is #2.
  EXPECT_EQ(set.Data.Items.size(), 4u);
  EXPECT_EQ(set.Data.Npcs.size(), 2u);
  EXPECT_EQ(set.Cooks.size(), 1u);
  EXPECT_TRUE(set.File(ContentFileId::Make).Read);
  // The recipe tables sit in a Data subfolder, and problem lines start with that relative path,
  // not with the bare file name.
  EXPECT_EQ(set.FileName(ContentFileId::Cook), "Data/Cook.json");
  // The checker can be a temporary, because what it finds goes into the report handed to it.
  ContentChecker(set, report).Run(kStructure);
  EXPECT_TRUE(report.Clean()) << Lines(report);
}

// Damage to how a file reads: it is gone, does not parse, has the wrong outer type or holds a
// member of the wrong type. TooDeep nests 5000 brackets that balance, so its expected line depends
// on the depth and not on a syntax error. The table is a function-local static, built on the first
// call, so the suites below cannot meet it before it is constructed.
const std::vector<BreakCase>& FileCases() {
  // A record is labelled by its name and its index counted from 0, as in 林小雨 (#1). Without a name
  // the index stands alone: the number 42 pushed after two people is #2.
  static const std::vector<BreakCase> cases = {
      {"MissingFile", RemoveFile("SkillData.json"), "SkillData.json: the file is missing"},
      {"MissingRecipeTable", RemoveFile("Data/Make.json"), "Data/Make.json: the file is missing"},
      {"NotJson", Text("TradeData.json", "[{\"Name\": \"小卖部\","),
       "TradeData.json: not valid JSON"},
      {"ObjectInsteadOfArray", Text("CompanionData.json", "{}"),
       "CompanionData.json: expected an array, found an object"},
      {"TextInsteadOfArray", Text("TitleData.json", "\"称号\""),
       "TitleData.json: expected an array, found a string"},
      {"EmptyFile", Text("ScheduleData.json", ""), "ScheduleData.json: not valid JSON"},
      {"TooDeep", Text("SpecialEffectData.json", std::string(5000, '[') + std::string(5000, ']')),
       "SpecialEffectData.json: not valid JSON"},
      {"RecordThatIsNoObject", EditFile("NpcData.json", [](Json& j) { j.push_back(42); }),
       "NpcData.json: #2: expected an object, found a number"},
      {"WrongType", EditFile("NpcData.json", [](Json& j) { j[1]["MaxHp"] = "很多"; }),
       "NpcData.json: 林小雨 (#1): MaxHp: expected a number, found a string"},
      {"WrongNestedType",
       EditFile("SceneData.json", [](Json& j) { j[1]["Contents"][0]["Type"] = "物体"; }),
       "SceneData.json: 宿舍 (#1): Contents[0].Type: expected a number"},
      {"WrongItemType",
       EditFile("InternalData.json", [](Json& j) { j["Items"][1]["BuyPrice"] = "便宜"; }),
       "InternalData.json: 鸡蛋 (#1): Items[1].BuyPrice: expected a number"},
      {"WrongMapValue", EditFile("NormalTalk.json", [](Json& j) { j["林小雨"] = "只有一句"; }),
       "NormalTalk.json: 林小雨: expected an array"},
  };
  return cases;
}

// Faults in members and their values: duplicate ids and names, missing members, numbers out of
// range, unknown keys and members written in the wrong order.
const std::vector<BreakCase>& RecordCases() {
  // The expected text may be a fragment of the line. Cases that start at Items[0] or Items[4]
  // leave out the file and the record, so they do not pin those parts.
  static const std::vector<BreakCase> cases = {
      {"DuplicateItemId",
       EditFile("InternalData.json", [](Json& j) { j["Items"][1]["Id"] = 1000; }),
       "InternalData.json: 鸡蛋 (#1): Items[1].Id: duplicate id 1000"},
      {"DuplicatePersonId", EditFile("NpcData.json", [](Json& j) { j[1]["Id"] = 0; }),
       "NpcData.json: 林小雨 (#1): Id: duplicate id 0"},
      {"DuplicatePersonName",
       EditFile("NpcData.json", [](Json& j) { j.push_back(Person(2, "林小雨")); }),
       "NpcData.json: 林小雨 (#2): Name: duplicate name \"林小雨\""},
      {"MissingItemName",
       EditFile("InternalData.json", [](Json& j) { j["Items"][0].erase("Name"); }),
       "InternalData.json: #0: Items[0].Name: the required name is missing"},
      {"MissingSkillId", EditFile("SkillData.json", [](Json& j) { j[0].erase("Id"); }),
       "SkillData.json: 普通攻击 (#0): Id: the required member is missing"},
      {"MissingEntryType",
       EditFile("SceneData.json", [](Json& j) { j[1]["Contents"][0].erase("Type"); }),
       "SceneData.json: 宿舍 (#1): Contents[0].Type: the required member is missing"},
      {"QualityOutOfRange", EditFile("NpcData.json", [](Json& j) { j[1]["Quality"] = 9; }),
       "NpcData.json: 林小雨 (#1): Quality: 9 is not a quality"},
      {"SubTypeOutOfRange",
       EditFile("InternalData.json", [](Json& j) { j["Items"][0]["SubType"] = 5; }),
       "InternalData.json: 矿泉水 (#0): Items[0].SubType: 5 is not an item sub type"},
      {"UnknownEffectKey",
       EditFile("InternalData.json",
                [](Json& j) { j["Items"][0]["Effect"][0]["Key"] = "回复精神"; }),
       "Items[0].Effect[0].Key: unknown effect \"回复精神\""},
      {"EffectNeedsNumber",
       EditFile("InternalData.json", [](Json& j) { j["Items"][0]["Effect"][0]["Value"] = "五"; }),
       "Items[0].Effect[0].Value: \"回复体力\" needs a number, found \"五\""},
      {"ShowTimeOfOneHour",
       EditFile("SceneData.json", [](Json& j) { j[1]["Contents"][2]["ShowTime"] = {8}; }),
       "SceneData.json: 宿舍 (#1): Contents[2].ShowTime: needs exactly 2 hours"},
      {"ShowTimePastMidnight",
       EditFile("SceneData.json",
                [](Json& j) {
                  // 24 is the first value past the range 0-23, and the 8 beside it is valid, so
                  // one bad hour is enough to be reported.
                  j[1]["Contents"][2]["ShowTime"] = {8, 24};
                }),
       "Contents[2].ShowTime: hours must lie in 0-23"},
      {"ShowTimeBetweenAdjacentHours",
       EditFile("SceneData.json",
                [](Json& j) {
                  // Both hours are in range and there are two of them, so the rules of the two
                  // cases above are met. The window is still refused, because neither 8 nor 9
                  // itself counts and no whole hour lies between them.
                  j[1]["Contents"][2]["ShowTime"] = {8, 9};
                }),
       "SceneData.json: 宿舍 (#1): Contents[2].ShowTime: [8, 9] shows the entry at no hour"},
      {"GeneratedSuitName",
       EditFile("EquipData.json",
                [](Json& j) {
                  // The fault is the name: 新手衣 already belongs to a basic piece that is generated.
                  // EquipmentIdOfASuitPiece in the rule table covers the same clash for ids.
                  j.push_back({{"Id", 19}, {"Name", "新手衣"}, {"EquipType", 1}});
                }),
       "EquipData.json: 新手衣 (#1): Name: the name of a generated basic piece"},
      {"HpBeforeMaxHp",
       EditFile("NpcData.json",
                [](Json& j) {
                  // ordered_json keeps members in the order they were inserted, so starting a new
                  // object with Hp is what puts it ahead of MaxHp. Assigning to j[1]["Hp"] would
                  // keep the member's old place or append it at the end.
                  Json person = {{"Hp", 120}};
                  // Hp is skipped in the copy, otherwise a value the record already has would
                  // overwrite the 120 while the member stayed first.
                  for (auto& [key, value] : j[1].items())
                    if (key != "Hp") person[key] = value;
                  // The record is replaced only after the loop, which iterates over j[1] and holds
                  // references into it.
                  j[1] = person;
                }),
       "NpcData.json: 林小雨 (#1): Hp: written before MaxHp"},
      {"CompanionMpBeforeMaxMp",
       EditFile("CompanionData.json",
                [](Json& j) {
                  // The list order becomes the written order, with Mp before MaxMp. The person is
                  // nested inside the companion, so the reported path is Npc.Mp, and keeping the
                  // name 新生 keeps the record's label.
                  j[0]["Npc"] = {{"Name", "新生"}, {"Mp", 5}, {"MaxMp", 50}};
                }),
       "CompanionData.json: 新生 (#0): Npc.Mp: written before MaxMp"},
      {"LevelAbove60", EditFile("NpcData.json", [](Json& j) { j[1]["Level"] = 75; }),
       "NpcData.json: 林小雨 (#1): Level: above 60"},
      {"UnknownObjectProperty",
       EditFile("SceneGridData.json", [](Json& j) { j[0]["Properties"][0]["Name"] = "睡觉"; }),
       "SceneGridData.json: 床 (#0): Properties[0].Name: unknown property \"睡觉\""},
      {"UnknownStateText",
       EditFile("InternalData.json", [](Json& j) { j["BuffDescription"]["头晕"] = "晕。"; }),
       "InternalData.json: BuffDescription: 头晕: not a battle state"},
      {"UnknownStateInSkill",
       EditFile(
           "SkillData.json",
           [](Json& j) {
             // The brace levels matter: the inner pairs form one object and the outer braces make
             // it the single element of an array, hence AddStates[0]. With one level fewer
             // AddStates would itself be an object.
             j[0]["Effects"][0]["AddStates"] = {{{"Name", "中暑"}, {"Rate", 0.5}, {"Layer", 1}}};
           }),
       "SkillData.json: 普通攻击 (#0): Effects[0].AddStates[0].Name: \"中暑\" is not a battle "
       "state"},
      {"UnknownGrowKey",
       EditFile("CompanionData.json", [](Json& j) { j[0]["Grow"][0]["Key"] = "敏捷"; }),
       "CompanionData.json: 新生 (#0): Grow[0].Key: unknown growth key \"敏捷\""},
      {"UnknownArtProperty",
       EditFile("GongFaData.json",
                [](Json& j) {
                  // The base has no arts, so the pushed one is #0. It carries a To list because an
                  // art without levels is a problem of its own, covered by ArtWithoutLevels.
                  j.push_back({{"Id", 1},
                               {"Name", "吐纳法"},
                               {"Add", {{{"From", "灵敏"}, {"To", {1, 2}}}}}});
                }),
       "GongFaData.json: 吐纳法 (#0): Add[0].From: unknown property \"灵敏\""},
      {"ScheduleLimitKey",
       EditFile("ScheduleData.json", [](Json& j) { j[0]["Limit"][0]["Key"] = "金钱"; }),
       "ScheduleData.json: 图书馆自习 (#0): Limit[0].Key: only \"等级\" is evaluated"},
      {"TalkStepPastTheTargets",
       EditFile("MissionData.json", [](Json& j) { j[0]["Talks"][1]["Step"] = 3; }),
       "MissionData.json: 新生报到 (#0): Talks[1].Step: 3 is no step of the mission"},
      {"MissionWithoutTargets",
       EditFile("MissionData.json", [](Json& j) { j[0]["Targets"] = Json::array(); }),
       "MissionData.json: 新生报到 (#0): Targets: a mission needs at least one step target"},
      {"SpotThatDoesNotExist",
       EditFile("SceneGridData.json",
                [](Json& j) {
                  // The bed keeps its first property, so the new one is at index 1. For 采集 the
                  // Level member picks a spot, and 3 names none.
                  j[0]["Properties"].push_back({{"Level", 3}, {"Name", "采集"}});
                }),
       "SceneGridData.json: 床 (#0): Properties[1].Level: spot 3 does not exist"},
      {"TierOutsideItsTable",
       EditFile("InternalData.json",
                [](Json& j) {
                  // The tier is written as text but compared as a number. In the message "-1-2" is
                  // the range from -1 to 2, so 5 lies above it.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "神秘宝箱"},
                                        {"Effect", {{{"Key", "随机装备"}, {"Value", "5"}}}}});
                }),
       "Items[4].Effect[0].Value: \"随机装备\" tier 5 is outside -1-2"},
      {"DescriptionOfNoBasicPiece",
       EditFile("InternalData.json", [](Json& j) { j["EquipDescription"]["新手帽"] = "帽子。"; }),
       "InternalData.json: EquipDescription: 新手帽: neither a tier"},
      {"GrowthThatNeverApplies",
       EditFile("CompanionData.json", [](Json& j) { j[0]["Grow"][0].erase("LevelCount"); }),
       "CompanionData.json: 新生 (#0): Grow[0].LevelCount: 0 (also when left out) never applies"},
      {"SlotGateBelowZero",
       EditFile("TradeData.json", [](Json& j) { j[0]["Slots"][0]["NeedLevel"] = -1; }),
       "TradeData.json: 小卖部 (#0): Slots[0].NeedLevel: below 0"},
      {"SlotQualitiesReversed",
       EditFile("TradeData.json",
                [](Json& j) {
                  // Both bounds are set here, so the case does not depend on what the slot had
                  // before. With 3 and 1 no quality can satisfy both, and the line blames
                  // MaxQuality.
                  j[0]["Slots"][1]["MinQuality"] = 3;
                  j[0]["Slots"][1]["MaxQuality"] = 1;
                }),
       "TradeData.json: 小卖部 (#0): Slots[1].MaxQuality: below MinQuality"},
  };
  return cases;
}

// Names and ids that lead nowhere: a scene, item, person, mission, skill or title that the folder
// does not hold. The level gates of shop slots are here too, since checking them means following
// the slot's name to the record of what it sells.
const std::vector<BreakCase>& ReferenceCases() {
  static const std::vector<BreakCase> cases = {
      {"DanglingPlace",
       EditFile("SceneData.json",
                [](Json& j) {
                  // 宿舍 has three entries, so the appended one is Contents[3]. Type decides where
                  // the name is looked up, as this case and the next two show: 0 among scenes, 1
                  // among scene objects, 2 among people.
                  j[1]["Contents"].push_back({{"Name", "图书馆"}, {"Type", 0}});
                }),
       "SceneData.json: 宿舍 (#1): Contents[3].Name: no scene named \"图书馆\""},
      {"DanglingObject",
       EditFile("SceneData.json",
                [](Json& j) {
                  j[1]["Contents"].push_back({{"Name", "书架"}, {"Type", 1}});
                }),
       "SceneData.json: 宿舍 (#1): Contents[3].Name: no scene object named \"书架\""},
      {"DanglingPerson",
       EditFile("SceneData.json",
                [](Json& j) {
                  j[1]["Contents"].push_back({{"Name", "王大锤"}, {"Type", 2}});
                }),
       "SceneData.json: 宿舍 (#1): Contents[3].Name: no person named \"王大锤\""},
      {"ShopWithoutItsObject",
       EditFile("TradeData.json",
                [](Json& j) {
                  // A shop is tied by name to a person or to a scene object with the property 交易,
                  // and 书店 is neither. The next case breaks the same tie from the other side by
                  // renaming the shop that a counter opens.
                  j.push_back({{"Name", "书店"}});
                }),
       "TradeData.json: 书店 (#1): Name: no person and no scene object with the property \"交易\""},
      {"ObjectWithoutItsShop", EditFile("TradeData.json", [](Json& j) { j[0]["Name"] = "超市"; }),
       "SceneGridData.json: 小卖部 (#1): Properties[0].Name: the property \"交易\" opens the shop"},
      {"SlotOfNoItem",
       EditFile("TradeData.json", [](Json& j) { j[0]["Slots"][0]["Name"] = "可乐"; }),
       "TradeData.json: 小卖部 (#0): Slots[0].Name: no item named \"可乐\""},
      {"SlotOfNoEquipment",
       EditFile("TradeData.json", [](Json& j) { j[0]["Slots"][1]["Name"] = "铁剑"; }),
       "TradeData.json: 小卖部 (#0): Slots[1].Name: no equipment template named \"铁剑\""},
      {"PriceItemMissing",
       EditFile("TradeData.json", [](Json& j) { j[0]["Slots"][0]["PriceType"] = 2; }),
       "Slots[0].PriceItem: an item price needs an existing item"},
      {"RareArtSoldWithoutGate",
       EditFile("InternalData.json",
                [](Json& j) {
                  // Slot 2 of the shop sells this item and has no level gate. Raising the item to
                  // a rare book is therefore enough, and the line blames the slot in
                  // TradeData.json although the edit is in InternalData.json.
                  j["Items"][3]["SubType"] = 30;  // the shop's 食谱：煎蛋 made a book of an art
                  j["Items"][3]["Quality"] = 3;
                }),
       "TradeData.json: 小卖部 (#0): Slots[2].NeedLevel: \"食谱：煎蛋\" is a book, an art or a "
       "title of quality RARE or better; it needs a level gate"},
      {"TitleSoldWithoutGate",
       EditFile("InternalData.json",
                [](Json& j) {
                  // SubType 90 makes the item a title. The expected text still says "is a book",
                  // because one message covers books, arts and titles.
                  j["Items"][3]["SubType"] = 90;
                  j["Items"][3]["Quality"] = 5;
                }),
       "TradeData.json: 小卖部 (#0): Slots[2].NeedLevel: \"食谱：煎蛋\" is a book"},
      {"GearSoldBeforeItsLevel", EditFile("EquipData.json", [](Json& j) { j[0]["Level"] = 12; }),
       "TradeData.json: 小卖部 (#0): Slots[1].NeedLevel: \"木剑\" is worn from level 12; its entry "
       "opens at level 0"},
      {"RewardOfNoItem",
       EditFile("MissionData.json", [](Json& j) { j[0]["Rewards"]["Items"][0]["Key"] = "可乐"; }),
       "MissionData.json: 新生报到 (#0): Rewards.Items[0].Key: no item named \"可乐\""},
      {"RewardOfNoTemplate",
       EditFile("MissionData.json",
                [](Json& j) {
                  // Rewards.Items and Rewards.Equipments are resolved against different tables,
                  // the first by item name and the second by equipment template, so each needs a
                  // case.
                  j[0]["Rewards"]["Equipments"] = {{{"Key", "铁剑"}, {"Value", 1}}};
                }),
       "Rewards.Equipments[0].Key: no equipment template named \"铁剑\""},
      {"TalkToNobody",
       EditFile("MissionData.json", [](Json& j) { j[0]["Talks"][0]["Name"] = "辅导员"; }),
       "MissionData.json: 新生报到 (#0): Talks[0].Name: no person or scene object named "
       "\"辅导员\""},
      {"TalkOnEnteringNoScene",
       EditFile("MissionData.json",
                [](Json& j) {
                  // A talk whose Name is 场景 starts on entering a scene, and its Str then holds the
                  // scene's name. So 操场 is looked up among the scenes, while 场景 is not looked up
                  // as a person.
                  j[0]["Talks"][1] = {{"Step", 0}, {"Name", "场景"}, {"Str", "操场"}};
                }),
       "MissionData.json: 新生报到 (#0): Talks[1].Str: no scene named \"操场\""},
      {"NeedsNoMission",
       EditFile("MissionData.json",
                [](Json& j) {
                  // Conditions is replaced as a whole, so this is the mission's single condition
                  // and its path ends in index 0.
                  j[0]["Conditions"] = {{"NeedMissions", {"入学考试"}}};
                }),
       "Conditions.NeedMissions[0]: no mission named \"入学考试\""},
      {"WaitsOnNoMissionId",
       EditFile(
           "MissionData.json",
           [](Json& j) {
             // The mission id is the tail of the key: 任务完成阶段9 waits on mission 9. The key as text
             // is a known one, so the number has to be split off before the missing mission can
             // show.
             j[0]["Conditions"] = {{"NeedSpecials", {{{"Key", "任务完成阶段9"}, {"Value", 1}}}}};
           }),
       "Conditions.NeedSpecials[0].Key: no mission with id 9"},
      {"CompanionOfNobody",
       EditFile("CompanionData.json",
                [](Json& j) {
                  // The growth entry has LevelCount 1, since 0 would be a problem of its own. What
                  // fails is the name: a companion must also be a person in NpcData.json.
                  j.push_back({{"Npc", {{"Name", "路人甲"}}},
                               {"Grow", {{{"Key", "生命"}, {"Value", 5}, {"LevelCount", 1}}}}});
                }),
       "CompanionData.json: 路人甲 (#1): Npc.Name: no person named \"路人甲\" in NpcData"},
      {"EquipmentSpecialWithoutRecord",
       EditFile("EquipData.json", [](Json& j) { j[0]["Special"] = 204; }),
       "EquipData.json: 木剑 (#0): Special: no special effect with id 204"},
      {"SkillSpecialWithoutRecord",
       EditFile("SkillData.json", [](Json& j) { j[0]["Specials"] = {"点石成金"}; }),
       "SkillData.json: 普通攻击 (#0): Specials[0]: no special effect named \"点石成金\""},
      {"BookOfNoSkill",
       EditFile("InternalData.json",
                [](Json& j) {
                  // ItemType 2 with SubType 30 is a book that teaches, and the effect's Value
                  // names the skill. The item's own name equals that value, so the naming rule of
                  // BookNamedUnlikeItsSkill is met and the missing skill remains.
                  j["Items"].push_back(
                      {{"Id", 1010},
                       {"Name", "翻江十八掌"},
                       {"ItemType", 2},
                       {"SubType", 30},
                       {"Effect", {{{"Key", "学习武功"}, {"Value", "翻江十八掌"}}}}});
                }),
       "\"学习武功\" names \"翻江十八掌\", but there is no skill of that name"},
      {"TitleItemOfNoTitle",
       EditFile("InternalData.json",
                [](Json& j) {
                  // The title is found through the effect's Value, 校草, and not through the item's
                  // name, 称号卡.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "称号卡"},
                                        {"SubType", 90},
                                        {"Effect", {{{"Key", "获得称号"}, {"Value", "校草"}}}}});
                }),
       "InternalData.json: 称号卡 (#4): Items[4].Effect[0].Value: \"获得称号\" names \"校草\""},
      {"ProofOfNoEnemy",
       EditFile("InternalData.json",
                [](Json& j) {
                  // 林小雨 exists as a person but is no enemy, so this shows that a proof is looked
                  // up among enemies alone. SecondBattleCardNeverDrops shows how a person becomes
                  // one, through IsEnemy.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "林小雨证明"},
                                        {"ItemType", 3},
                                        {"SubType", 80},
                                        {"Effect", {{{"Key", "战斗证明"}, {"Value", "林小雨"}}}}});
                }),
       "\"战斗证明\" names \"林小雨\", but there is no enemy of that name"},
      {"ResourceCardOfSpotTwo",
       EditFile("InternalData.json",
                [](Json& j) {
                  // The two values of "2" differ in meaning. Under 挂机 it is the hours to wait,
                  // which is valid; under 挂机收益 it is the spot, and a resource card has only spots
                  // 0 and 1.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "采集卡:后山"},
                                        {"SubType", 10},
                                        {"Effect",
                                         {{{"Key", "挂机"}, {"Value", "2"}},
                                          {{"Key", "挂机收益"}, {"Value", "2"}},
                                          {{"Key", "采集卡"}, {"Value", "1"}}}}});
                }),
       "a resource card yields spot \"0\" or \"1\", found \"2\""},
      {"SmallTalkOfNobody",
       EditFile("NormalTalk.json",
                [](Json& j) {
                  // NormalTalk.json is one object keyed by the speaker's name, so a new key is a
                  // new speaker, and the path in the line is that name without an index.
                  j["王大锤"] = {"嘿。", "哈。", "吼。"};
                }),
       "NormalTalk.json: 王大锤: no person of that name"},
      {"BackpackOfNoItem",
       EditFile("NpcData.json", [](Json& j) { j[1]["Backpack"]["ItemSlots"][0]["Id"] = 4242; }),
       "NpcData.json: 林小雨 (#1): Backpack.ItemSlots[0].Id: no item with id 4242"},
      {"SkillBarOfUnlearnedSkill",
       EditFile("NpcData.json", [](Json& j) { j[1]["SkillEquiped"] = {7}; }),
       "NpcData.json: 林小雨 (#1): SkillEquiped[0]: skill 7 is on the bar but not among Skills"},
      {"TitleIdOfNoTitle", EditFile("NpcData.json", [](Json& j) { j[1]["TitleId"] = 7; }),
       "NpcData.json: 林小雨 (#1): TitleId: no title with id 7"},
      {"PlaceholderOfNothing",
       EditFile("MissionData.json", [](Json& j) { j[0]["Description"] = "向{辅导员}报到。"; }),
       "MissionData.json: 新生报到 (#0): Description: {辅导员} is no item, equipment or person"},
      {"PlaceholderOfNoTrigger",
       EditFile("MissionData.json",
                [](Json& j) { j[0]["Targets"][0]["Description"] = "找到{使命必达4}"; }),
       "Targets[0].Description: {使命必达4} names no trigger of \"使命必达\" (0-2)"},
      {"RecipeOfUnknownMaterial",
       EditFile("Data/Cook.json", [](Json& j) { j[0]["Data"][0]["Key"] = "鸭蛋"; }),
       "Data/Cook.json: 食谱：煎蛋 (#0): Data[0].Key: no item named \"鸭蛋\""},
  };
  return cases;
}

// Rules about how content works together: the scene tree, effects read by position, recipes and
// items that need each other, people who must stand in a scene. Cases that touch more than one
// file use a lambda over the whole folder, because EditFile changes a single file.
const std::vector<BreakCase>& RuleCases() {
  static const std::vector<BreakCase> cases = {
      {"PersonInARootScene",
       EditFile("SceneData.json",
                [](Json& j) {
                  // 校园 is the root and already lists one entry, so the new one is Contents[1]. The
                  // person exists, so the lookup succeeds and only the place is wrong.
                  j[0]["Contents"].push_back({{"Name", "林小雨"}, {"Type", 2}});
                }),
       "SceneData.json: 校园 (#0): Contents[1].Name: \"林小雨\" stands in a root scene"},
      {"PlayerTemplateInAScene",
       EditFile("SceneData.json",
                [](Json& j) {
                  // 新生 resolves as a person, but that record is the player's own template and may
                  // not stand in a scene.
                  j[1]["Contents"].push_back({{"Name", "新生"}, {"Type", 2}});
                }),
       "SceneData.json: 宿舍 (#1): Contents[3].Name: the player's own template"},
      {"SceneWithTwoParents",
       EditFile("SceneData.json",
                [](Json& j) {
                  // 校园 already lists 宿舍, and the new scene 操场 lists it again. The line falls on
                  // the child that has two parents, not on the scene that was added.
                  j.push_back({{"Id", 3},
                               {"Name", "操场"},
                               {"Contents", {{{"Name", "宿舍"}, {"Type", 0}}}}});
                }),
       "SceneData.json: 宿舍 (#1): Name: listed as a place by more than one scene"},
      {"ChildBeforeParent", EditFile("SceneData.json", [](Json& j) { std::swap(j[0], j[1]); }),
       "SceneData.json: 宿舍 (#0): comes before its parent \"校园\""},
      {"SceneTreeLoop",
       EditFile("SceneData.json",
                [](Json& j) {
                  // 校园 lists 宿舍 and now 宿舍 lists 校园, which closes a loop of two: going up from 校园
                  // leads to 宿舍 and back to 校园.
                  j[1]["Contents"].push_back({{"Name", "校园"}, {"Type", 0}});
                }),
       "SceneData.json: 校园 (#0): the scene is its own ancestor"},
      {"ObjectNamedLikeAScene",
       [](BrokenContent& content) {
         // Two files change together, the object's record and the scene entry, so that an object
         // named 宿舍 exists by the time the entry is checked.
         EditFile("SceneGridData.json", [](Json& j) { j[1]["Name"] = "宿舍"; })(content);
         EditFile("SceneData.json", [](Json& j) { j[1]["Contents"][2]["Name"] = "宿舍"; })(content);
       },
       "SceneData.json: 宿舍 (#1): Contents[2].Name: an object or person named like the scene "
       "\"宿舍\" passes for its parent place"},
      {"EquipmentIdOfASuitPiece", EditFile("EquipData.json", [](Json& j) { j[0]["Id"] = 5; }),
       "EquipData.json: 木剑 (#0): Id: 5 is taken by the generated basic pieces"},
      {"InherentOfNoAttribute",
       EditFile("EquipData.json",
                [](Json& j) {
                  // Inherent keys are numeric attribute ids, unlike the text keys in an item's
                  // Effect list, and 9 is not one of them.
                  j[0]["Inherent"] = {{{"Key", 9}, {"Value", 1.0}}};
                }),
       "EquipData.json: 木剑 (#0): Inherent[0].Key: 9 is no attribute id"},
      {"ShovelEffectsSwapped",
       EditFile("InternalData.json",
                [](Json& j) {
                  // A shovel's bonus 增加采集 must come first and its seconds 增加采集时间 second. Both
                  // effects are present with values in range, so their order is the fault.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "小铲子"},
                                        {"Effect",
                                         {{{"Key", "增加采集时间"}, {"Value", "3"}},
                                          {{"Key", "增加采集"}, {"Value", "5"}}}}});
                }),
       "InternalData.json: 小铲子 (#4): Items[4].Effect: a shovel's effects are read by position"},
      {"RodWithoutCatchFirst",
       EditFile("InternalData.json",
                [](Json& j) {
                  // A rod's bonus 增加钓鱼 must be the first effect. Code that reads index 0 here
                  // would take the 1 of 回复体力 instead of the 5.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "神之鱼竿"},
                                        {"Effect",
                                         {{{"Key", "回复体力"}, {"Value", "1"}},
                                          {{"Key", "增加钓鱼"}, {"Value", "5"}}}}});
                }),
       "InternalData.json: 神之鱼竿 (#4): Items[4].Effect: a rod's effects are read by position"},
      {"ShovelBonusAboveAHundred",
       EditFile("InternalData.json",
                [](Json& j) {
                  // The order is right, so the values can be judged: the bonus at index 0 is 130,
                  // above the top of 0 to 100.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "神之铲子"},
                                        {"Effect",
                                         {{{"Key", "增加采集"}, {"Value", "130"}},
                                          {{"Key", "增加采集时间"}, {"Value", "-2"}}}}});
                }),
       "Items[4].Effect[0].Value: a tool's bonus is a percentage from 0 to 100"},
      {"ShovelNegativeSeconds",
       EditFile("InternalData.json",
                [](Json& j) {
                  // The bonus of 5 is in range, which leaves the -2 seconds at index 1 as the
                  // value to report.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "小铲子"},
                                        {"Effect",
                                         {{{"Key", "增加采集"}, {"Value", "5"}},
                                          {{"Key", "增加采集时间"}, {"Value", "-2"}}}}});
                }),
       "Items[4].Effect[1].Value: a shovel's extra seconds cannot be negative"},
      {"RodBonusBelowZero",
       EditFile("InternalData.json",
                [](Json& j) {
                  // Rods share the percentage rule with shovels. This case tests the lower bound
                  // with -5, as ShovelBonusAboveAHundred tests the upper one.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "老旧的鱼竿"},
                                        {"Effect", {{{"Key", "增加钓鱼"}, {"Value", "-5"}}}}});
                }),
       "Items[4].Effect[0].Value: a tool's bonus is a percentage from 0 to 100"},
      {"IdleCardOfNoHours",
       EditFile("InternalData.json",
                [](Json& j) {
                  // Zero is the boundary: the wait must be above 0, so "0" is refused although it
                  // is a number.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "钓鱼卡:湖边"},
                                        {"SubType", 10},
                                        {"Effect",
                                         {{{"Key", "挂机"}, {"Value", "0"}},
                                          {{"Key", "挂机收益"}, {"Value", "0"}},
                                          {{"Key", "钓鱼卡"}, {"Value", "1"}}}}});
                }),
       "Items[4].Effect[0].Value: an idle card waits a number of hours above 0"},
      {"IdleCardOfTextHours",
       EditFile("InternalData.json",
                [](Json& j) {
                  // The same card with hours that do not read as a number. The expected message is
                  // the general one about needing a number, not the one about hours above 0.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "钓鱼卡:湖边"},
                                        {"SubType", 10},
                                        {"Effect",
                                         {{{"Key", "挂机"}, {"Value", "两小时"}},
                                          {{"Key", "挂机收益"}, {"Value", "0"}},
                                          {{"Key", "钓鱼卡"}, {"Value", "1"}}}}});
                }),
       "\"挂机\" needs a number, found \"两小时\""},
      {"ResourceCardOfNegativeMultiplier",
       EditFile("InternalData.json",
                [](Json& j) {
                  // The third effect names the kind of card and carries its multiplier. The wait
                  // of 2 and the spot 0 are valid here, so -1 is the value refused.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "采集卡:后山"},
                                        {"SubType", 10},
                                        {"Effect",
                                         {{{"Key", "挂机"}, {"Value", "2"}},
                                          {{"Key", "挂机收益"}, {"Value", "0"}},
                                          {{"Key", "采集卡"}, {"Value", "-1"}}}}});
                }),
       "Items[4].Effect[2].Value: a resource card's multiplier cannot be negative"},
      {"BattleCardOfNoEnemy",
       EditFile("InternalData.json",
                [](Json& j) {
                  // What 挂机收益 means depends on the kind of card: a spot number for 采集卡, an enemy's
                  // name for 战斗卡. 林小雨 is a person but no enemy, so the lookup fails.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "战斗卡:林小雨"},
                                        {"SubType", 10},
                                        {"Effect",
                                         {{{"Key", "挂机"}, {"Value", "2"}},
                                          {{"Key", "挂机收益"}, {"Value", "林小雨"}},
                                          {{"Key", "战斗卡"}, {"Value", "1"}}}}});
                }),
       "\"挂机收益\" names \"林小雨\", but there is no enemy of that name"},
      {"BookNamedUnlikeItsSkill",
       EditFile("InternalData.json",
                [](Json& j) {
                  // The skill 普通攻击 exists, so the reference holds. The line is about the item's
                  // own name, 拳谱, which must equal the name of the skill it teaches.
                  j["Items"].push_back(
                      {{"Id", 1010},
                       {"Name", "拳谱"},
                       {"ItemType", 2},
                       {"SubType", 30},
                       {"Effect", {{{"Key", "学习武功"}, {"Value", "普通攻击"}}}}});
                }),
       "InternalData.json: 拳谱 (#4): Items[4].Name: a book is named like what it teaches"},
      {"GiftOfFractionalFavour",
       EditFile("InternalData.json",
                [](Json& j) {
                  // "2.5" reads as a number, so a plain number check would let it through; favour
                  // has to be whole.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "明信片"},
                                        {"SubType", 20},
                                        {"Effect", {{{"Key", "送礼"}, {"Value", "2.5"}}}}});
                }),
       "Items[4].Effect[0].Value: a gift's favour is read as a whole number"},
      {"IdleCardWithoutKind",
       EditFile("InternalData.json",
                [](Json& j) {
                  // Hours and yield are given, but there is no third effect such as 钓鱼卡, 采集卡 or
                  // 战斗卡 to say what the card does.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "挂机卡"},
                                        {"SubType", 10},
                                        {"Effect",
                                         {{{"Key", "挂机"}, {"Value", "2"}},
                                          {{"Key", "挂机收益"}, {"Value", "0"}}}}});
                }),
       "InternalData.json: 挂机卡 (#4): Items[4].Effect: an idle card needs its kind"},
      {"ReadableBookWithoutItsText",
       [](BrokenContent& content) {
         // WriteText opens a file but does not create its folder, so Books has to exist before the
         // text is written.
         fs::create_directories(content.Path("Books"));
         content.WriteText("Books/校史.txt", "望川大学创办于……");
         EditFile("InternalData.json", [](Json& j) {
           int id = 1010;
           // The titles get the ids 1010 and 1011 and become Items[4] and Items[5]. 校史 has its
           // text on disk, so the expected line names the second one.
           for (const char* title : {"校史", "水浒传"})
             j["Items"].push_back({{"Id", id++},
                                   {"Name", title},
                                   {"ItemType", 2},
                                   {"SubType", 0},
                                   {"Description", "一本书。"}});
         })(content);
       },
       "InternalData.json: 水浒传 (#5): Items[5].Name: a readable book needs the text "
       "\"Books/水浒传\""},
      {"RecipeItemWithoutRecipe",
       EditFile("Data/Cook.json", [](Json& j) { j[0]["Name"] = "食谱：矿泉水"; }),
       "InternalData.json: 食谱：煎蛋 (#3): Items[3].Effect: teaches \"食谱：煎蛋\", which "
       "Data/Cook.json lacks"},
      {"RecipeWithoutItem",
       EditFile(
           "Data/Cook.json",
           [](Json& j) {
             // The product 矿泉水 and the material 鸡蛋 are both items, so the recipe's own names
             // resolve. What is lacking is an item that teaches it; RecipeItemWithoutRecipe breaks
             // the same link in the other direction.
             j.push_back({{"Name", "食谱：矿泉水"}, {"Data", {{{"Key", "鸡蛋"}, {"Value", 1}}}}});
           }),
       "Data/Cook.json: 食谱：矿泉水 (#1): Name: no recipe item \"食谱：矿泉水\" teaches it"},
      {"RecipeOfNoProduct",
       EditFile(
           "Data/Cook.json",
           [](Json& j) {
             // The product is the part of the name after the prefix: 食谱：炒饭 makes 炒饭, and no item
             // is called that.
             j.push_back({{"Name", "食谱：炒饭"}, {"Data", {{{"Key", "鸡蛋"}, {"Value", 1}}}}});
           }),
       "Data/Cook.json: 食谱：炒饭 (#1): Name: makes \"炒饭\", but there is no item"},
      {"RecipeUnderTheWrongPrefix",
       EditFile("Data/Cook.json", [](Json& j) { j[0]["Name"] = "配方：煎蛋"; }),
       "Data/Cook.json: 配方：煎蛋 (#0): Name: must start with \"食谱：\""},
      {"SuitDrawingWithoutItsPieces",
       EditFile("InternalData.json",
                [](Json& j) {
                  // A suit drawing is not looked up under its own name. It stands for the pieces
                  // of the suit, each with a recipe of its own, and 图纸：江湖鞋 is the one this case
                  // waits for.
                  j["Items"].push_back({{"Id", 1010},
                                        {"Name", "图纸：江湖套装"},
                                        {"ItemType", 2},
                                        {"SubType", 34},
                                        {"Effect", {{{"Key", "学习图纸"}, {"Value", "1"}}}}});
                }),
       "teaches \"图纸：江湖鞋\", which Data/Make.json lacks"},
      {"MaterialNobodyCanGet",
       EditFile("InternalData.json", [](Json& j) { j["Items"][1]["Effect"] = Json::array(); }),
       "Data/Cook.json: 食谱：煎蛋 (#0): Data[0].Key: \"鸡蛋\" cannot be had in play"},
      {"SkillWithoutEffects",
       EditFile("SkillData.json", [](Json& j) { j[0]["Effects"] = Json::array(); }),
       "SkillData.json: 普通攻击 (#0): Effects: a skill needs an effect"},
      {"FixedMultiShortOfTheTopLevel",
       EditFile("SkillData.json",
                [](Json& j) {
                  // Levels count from 0, so MaxLevel 3 means the four levels 0, 1, 2 and 3.
                  // FixedMulti has two values, which gives "covers 2 levels of 4".
                  j[0]["MaxLevel"] = 3;
                  j[0]["Effects"][0]["FixedMulti"] = {1.0, 1.1};
                }),
       "SkillData.json: 普通攻击 (#0): Effects[0].FixedMulti: covers 2 levels of 4"},
      {"PersonAboveTheSkillsTopLevel",
       EditFile("NpcData.json", [](Json& j) { j[1]["Skills"][0]["Level"] = 2; }),
       "NpcData.json: 林小雨 (#1): Skills[0].Level: 2 is above the skill's top level 0"},
      {"SkillSpecialOnAnEquipmentId",
       [](BrokenContent& content) {
         // Both edits are needed. The skill makes 点石成金 a skill special, and without the record its
         // name would dangle as in SkillSpecialWithoutRecord. With both in place, what remains is
         // that the record sits on id 200.
         EditFile("SkillData.json", [](Json& j) { j[0]["Specials"] = {"点石成金"}; })(content);
         EditFile("SpecialEffectData.json", [](Json& j) {
           j.push_back({{"Id", 200}, {"Name", "点石成金"}});
         })(content);
       },
       "SpecialEffectData.json: 点石成金 (#0): Id: describes a skill special, but id 200"},
      {"ArtWithoutLevels",
       EditFile("GongFaData.json",
                [](Json& j) {
                  // The number of levels comes from NeedPoints or else from the To list of the
                  // first Add entry. This art has neither.
                  j.push_back({{"Id", 1}, {"Name", "吐纳法"}});
                }),
       "GongFaData.json: 吐纳法 (#0): Add: without NeedPoints the levels come from Add[0].To"},
      {"UnknownMissionCondition",
       EditFile("MissionData.json",
                [](Json& j) {
                  // The key itself is unknown here, whereas in WaitsOnNoMissionId the key is known
                  // and the mission behind it is missing.
                  j[0]["Conditions"] = {{"NeedSpecials", {{{"Key", "好感"}, {"Value", 1}}}}};
                }),
       "MissionData.json: 新生报到 (#0): Conditions.NeedSpecials[0].Key: unknown condition "
       "\"好感\""},
      {"SceneTalkNotFirstOfItsStep",
       EditFile("MissionData.json",
                [](Json& j) {
                  // The scene 宿舍 exists, so this is not a failed lookup. The talk is appended as
                  // Talks[2], behind an earlier talk of step 0, and a scene-entry talk must be the
                  // first of its step.
                  j[0]["Talks"].push_back({{"Step", 0}, {"Name", "场景"}, {"Str", "宿舍"}});
                }),
       "MissionData.json: 新生报到 (#0): Talks[2].Name: a scene-entry talk works only as the "
       "first"},
      {"SkillLevelWithoutItsSkill",
       EditFile("GongFaData.json",
                [](Json& j) {
                  // An entry 学会技能等级 gives a level for the skill in the entry after it. Here it is
                  // the last entry, so the level 5 belongs to no skill.
                  j.push_back({{"Id", 1},
                               {"Name", "吐纳法"},
                               {"Specials", {{{"Key", "学会技能等级"}, {"Value", "5"}}}},
                               {"Add", {{{"From", "生命"}, {"To", {1, 2}}}}}});
                }),
       "GongFaData.json: 吐纳法 (#0): Specials[0]: a \"学会技能等级\" entry must be followed"},
      {"TalkToSomeoneInNoScene",
       [](BrokenContent& content) {
         // Adding the person first makes the talk's name resolve; without it the report would be
         // the one of TalkToNobody. No scene lists the person, so the player could never reach the
         // talk.
         EditFile("NpcData.json", [](Json& j) { j.push_back(Person(3, "辅导员")); })(content);
         EditFile("MissionData.json",
                  [](Json& j) { j[0]["Talks"][0]["Name"] = "辅导员"; })(content);
       },
       "MissionData.json: 新生报到 (#0): Talks[0].Name: talks to \"辅导员\", who stands in no "
       "scene"},
      {"ObjectPlacedNowhere",
       EditFile("SceneGridData.json",
                [](Json& j) {
                  // Nothing refers to this object, so no lookup fails. It is reported because no
                  // scene's contents place it.
                  j.push_back({{"Id", 3}, {"Name", "书架"}, {"Properties", {{{"Name", "书架"}}}}});
                }),
       "SceneGridData.json: 书架 (#2): stands in no scene"},
      {"ShopKeeperInNoScene",
       [](BrokenContent& content) {
         // The new person gives the shop a valid keeper, unlike in ShopWithoutItsObject. The shop
         // is still reported, because the keeper stands in no scene.
         EditFile("NpcData.json", [](Json& j) { j.push_back(Person(3, "王老板")); })(content);
         EditFile("TradeData.json", [](Json& j) { j.push_back({{"Name", "王老板"}}); })(content);
       },
       "TradeData.json: 王老板 (#1): Name: the shop's keeper or counter stands in no scene"},
      {"CompanionNobodyMeets",
       [](BrokenContent& content) {
         // With this record the name passes the lookup that fails in CompanionOfNobody, and the
         // check moves on to whether the person can be met anywhere.
         EditFile("NpcData.json", [](Json& j) { j.push_back(Person(3, "路人甲")); })(content);
         EditFile("CompanionData.json", [](Json& j) {
           j.push_back({{"Npc", {{"Name", "路人甲"}}},
                        {"Grow", {{{"Key", "生命"}, {"Value", 5}, {"LevelCount", 1}}}}});
         })(content);
       },
       "CompanionData.json: 路人甲 (#1): Npc.Name: \"路人甲\" stands in no scene"},
      {"SecondBattleCardNeverDrops",
       [](BrokenContent& content) {
         // The person must be an enemy, or both cards below would be reported for naming none.
         EditFile("NpcData.json", [](Json& j) {
           Json thug = Person(9, "小混混");
           thug["IsEnemy"] = true;
           j.push_back(thug);
         })(content);
         EditFile("InternalData.json", [](Json& j) {
           // Both cards pay out from the same enemy and differ in id and name, ending in 1010 and
           // 1011. The first one in file order is the one that drops, so the line falls on the
           // second, Items[5].
           for (int id : {1010, 1011}) {
             j["Items"].push_back({{"Id", id},
                                   {"Name", "战斗卡:小混混" + std::to_string(id)},
                                   {"SubType", 10},
                                   {"Effect",
                                    {{{"Key", "挂机"}, {"Value", "2"}},
                                     {{"Key", "挂机收益"}, {"Value", "小混混"}},
                                     {{"Key", "战斗卡"}, {"Value", "0"}}}}});
           }
         })(content);
       },
       "InternalData.json: 战斗卡:小混混1011 (#5): Items[5]: never drops: \"战斗卡:小混混1010\" "
       "comes first"},
      {"TalkAimedAtAColouredName",
       EditFile("MissionData.json", [](Json& j) { j[0]["Talks"][1]["Name"] = "{林小雨}"; }),
       "MissionData.json: 新生报到 (#0): Talks[1].Name: \"{林小雨}\" never expands to a person's "
       "name"},
      {"CompanionTemplateInTheParty",
       EditFile("CompanionData.json", [](Json& j) { j[0]["IsEquiped"] = true; }),
       "CompanionData.json: 新生 (#0): IsEquiped: keep templates false"},
      {"LeaderWhoIsNoEnemy",
       EditFile("NpcData.json", [](Json& j) { j.push_back(Person(5, "野猪王")); }),
       "NpcData.json: 野猪王 (#2): IsEnemy: a leader must be an enemy"},
      {"LeaderWithoutFollowers",
       EditFile("NpcData.json",
                [](Json& j) {
                  // IsEnemy is set so that the rule of LeaderWhoIsNoEnemy is met. Then the
                  // follower is looked for: 野猪王 fights with 野猪, the same name without 王, and no
                  // such person exists.
                  Json boar = Person(5, "野猪王");
                  boar["IsEnemy"] = true;
                  j.push_back(boar);
                }),
       "NpcData.json: 野猪王 (#2): Name: a leader fights with \"野猪\", who is missing"},
  };
  return cases;
}

// Four fixtures with the same body keep the groups apart in test names and filters. GoogleTest
// builds a new fixture object for each case and the base constructor copies the folder, so no case
// sees the damage of another.
class FileProblems : public BreakOne, public ::testing::WithParamInterface<BreakCase> {};
class RecordProblems : public BreakOne, public ::testing::WithParamInterface<BreakCase> {};
class ReferenceProblems : public BreakOne, public ::testing::WithParamInterface<BreakCase> {};
class RuleProblems : public BreakOne, public ::testing::WithParamInterface<BreakCase> {};

// Run asks only that the expected line is there. Further lines caused by the same edit do not fail
// the case.
TEST_P(FileProblems, AreReportedOnTheirLine) {
  Run(GetParam());
}
TEST_P(RecordProblems, AreReportedOnTheirLine) {
  Run(GetParam());
}
TEST_P(ReferenceProblems, AreReportedOnTheirLine) {
  Run(GetParam());
}
TEST_P(RuleProblems, AreReportedOnTheirLine) {
  Run(GetParam());
}

// GoogleTest puts this into the test's name, so each Name must be unique within its table and use
// only ASCII letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<BreakCase>& info) {
  return info.param.Name;
}

// CaseName replaces the default numeric suffix, which gives names such as
// Content/FileProblems.AreReportedOnTheirLine/MissingFile.
INSTANTIATE_TEST_SUITE_P(Content, FileProblems, ::testing::ValuesIn(FileCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Content, RecordProblems, ::testing::ValuesIn(RecordCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Content, ReferenceProblems, ::testing::ValuesIn(ReferenceCases()),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Content, RuleProblems, ::testing::ValuesIn(RuleCases()), CaseName);

// A record the game would reject is reported once, and the other records of its file are still
// read and checked.
TEST_F(BrokenContent, ABadRecordDoesNotHideTheOthers) {
  // The first record is the one damaged, so finding 林小雨, the second, shows that reading goes on
  // after a failure.
  Edit("NpcData.json", [](Json& j) { j[0]["MaxHp"] = "很多"; });
  const CheckReport report = Check();
  // This counts the lines about NpcData.json alone; it does not rule out lines from other files
  // that name the lost person.
  EXPECT_EQ(report.Matching("NpcData.json").size(), 1u) << Lines(report);
  EXPECT_FALSE(HasLine(report, "no person named \"林小雨\"")) << Lines(report);
}

TEST_F(BrokenContent, ABadItemDoesNotHideTheRestOfInternalData) {
  Edit("InternalData.json", [](Json& j) { j["Items"][0]["Weight"] = "轻"; });
  // CheckRequired joins the structural groups so that the absence checks below also cover content
  // a full game must have.
  const CheckReport report = Check(kStructure | CheckRequired);
  EXPECT_TRUE(HasLine(report, "InternalData.json: 矿泉水 (#0): Items[0].Weight: expected a number"))
      << Lines(report);
  // EquipDescription shares the file with the damaged item, so a line about it would mean that the
  // failure had spread beyond Items.
  EXPECT_FALSE(HasLine(report, "EquipDescription")) << Lines(report);
  // The other items were kept: the recipe still finds its dish and its material.
  EXPECT_FALSE(HasLine(report, "Data/Cook.json")) << Lines(report);
}

TEST_F(BrokenContent, AMissingFileIsTheOnlyLineAboutIt) {
  fs::remove(Path("TitleData.json"));
  const CheckReport report = Check();
  // An ASSERT, because the next line reads Problems()[0] and needs an entry there. The count of
  // one also means that checks which depend on titles add no lines of their own when the table is
  // absent.
  ASSERT_EQ(report.Problems().size(), 1u) << Lines(report);
  EXPECT_EQ(report.Problems()[0].File, "TitleData.json");
}

// What a full game needs and the tiny base lacks, and what it already has.
TEST_F(BrokenContent, RequiredContentNamesWhatIsMissing) {
  const CheckReport report = Check(CheckRequired);
  // The numbers in the last lines come from the base: 林小雨 is the one person in a shown child
  // scene, and 木剑, at level 0, is the only equipment.
  const char* missing[] = {
      "InternalData.json: 挂机完成卡: Items: required item is missing",
      "InternalData.json: 神之铲子: Items: required item is missing",
      "NpcData.json: 包打听: required person is missing",
      "MissionData.json: 使命必达: required mission is missing",
      "TradeData.json: 破旧的游戏本: required shop of the computer is missing",
      "TitleData.json: 带恶人: required title is missing",
      "SkillData.json: Id: required skill id 201 is missing",
      "SpecialEffectData.json: Id: required special effect 204 is missing",
      "SceneGridData.json: Properties: no object in a scene has \"钓鱼\" with Level 2",
      "SceneData.json: Contents: 1 distinct people in shown child scenes",
      "EquipData.json: Level: the highest weapon has level 0",
  };
  for (const char* line : missing)
    EXPECT_TRUE(HasLine(report, line)) << line << "\n" << Lines(report);
  // The counterpart of the list above: without it a checker that called everything missing would
  // pass this test.
  const char* present[] = {"木剑", "EquipDescription", "no food or wine", "\"床\"\n",
                           "no object in a scene has the property \"交易\""};
  for (const char* text : present)
    EXPECT_FALSE(HasLine(report, text)) << text << "\n" << Lines(report);
}

// Supplying what is missing removes its line.
TEST_F(BrokenContent, SupplyingARequiredThingClearsItsLine) {
  // An edit and the line it must clear. The line has to be there before the edit and gone after
  // it.
  struct Supply {
    std::function<void(BrokenContent&)> Add;
    std::string Line;
  };
  // The added records are bare, often just an id and a name. That is enough here because only
  // CheckRequired runs, so the structural rules have no say.
  const Supply supplies[] = {
      {EditFile("NpcData.json", [](Json& j) { j.push_back(Person(7, "包打听")); }),
       "NpcData.json: 包打听: required person is missing"},
      {EditFile("TitleData.json",
                [](Json& j) {
                  j.push_back({{"Id", 2}, {"Name", "带恶人"}});
                }),
       "TitleData.json: 带恶人: required title is missing"},
      {EditFile("InternalData.json",
                [](Json& j) {
                  // The id matters as well as the name: RequiredShapesOfFixedNames gives the same
                  // item the id 1709 and expects a problem.
                  j["Items"].push_back({{"Id", 709}, {"Name", "挂机完成卡"}});
                }),
       "InternalData.json: 挂机完成卡: Items: required item is missing"},
      {EditFile("TradeData.json",
                [](Json& j) {
                  j.push_back({{"Name", "破旧的游戏本"}});
                }),
       "TradeData.json: 破旧的游戏本: required shop"},
  };
  for (const Supply& supply : supplies) {
    // An ASSERT, because a line that was never there would make its absence after the edit prove
    // nothing. The edits pile up in one folder from supply to supply, which works as each clears a
    // line of its own.
    ASSERT_TRUE(HasLine(Check(CheckRequired), supply.Line)) << supply.Line;
    supply.Add(*this);
    EXPECT_FALSE(HasLine(Check(CheckRequired), supply.Line)) << supply.Line;
  }
}

// Having the right name is not enough for these records: ids, types, effects and conditions must
// fit too. All edits are made before a single check, and each expected line belongs to one of
// them.
TEST_F(BrokenContent, RequiredShapesOfFixedNames) {
  Edit("InternalData.json", [](Json& j) {
    // The right name under the wrong id, 1709 where 709 is wanted.
    j["Items"].push_back({{"Id", 1709}, {"Name", "挂机完成卡"}, {"SubType", 10}});
    // Types and effect key fit a proof, but the value names 商业街小混混. The wanted value is the item's
    // own name without 证明, which is 火车小混混.
    j["Items"].push_back({{"Id", 1100},
                          {"Name", "火车小混混证明"},
                          {"ItemType", 3},
                          {"SubType", 80},
                          {"Effect", {{{"Key", "战斗证明"}, {"Value", "商业街小混混"}}}}});
  });
  Edit("MissionData.json", [](Json& j) {
    // Two faults in one record, each with its own line: MissionType is 2 instead of 3, and there
    // is no 完成时限 entry among its conditions.
    j.push_back({{"Id", 2},
                 {"Name", "使命必达"},
                 {"MissionType", 2},
                 {"Targets", {{{"Description", "送达"}}}}});
  });
  Edit("InternalData.json", [](Json& j) {
    // Four base items and the two added above come first, so the wallet is #6 and the card after
    // it #7, as the expected lines say.
    j["Items"].push_back({{"Id", 1101}, {"Name", "钱包"}, {"ItemType", 3}});
    // As a resource card this is well formed, with four hours and spot 1. The fixed name 采集卡:雪山
    // asks for spot "0", so the yield is what is wrong.
    j["Items"].push_back({{"Id", 1102},
                          {"Name", "采集卡:雪山"},
                          {"SubType", 10},
                          {"Effect",
                           {{{"Key", "挂机"}, {"Value", "4"}},
                            {{"Key", "挂机收益"}, {"Value", "1"}},
                            {{"Key", "采集卡"}, {"Value", "1"}}}}});
  });
  // With PriceType 1 the first slot no longer sells for money, and no other slot of the base
  // offers food or wine that way.
  Edit("TradeData.json", [](Json& j) { j[0]["Slots"][0]["PriceType"] = 1; });
  // This is the root's only entry, the one for 宿舍. Hiding it takes the people there out of the
  // count, which drops from 1 to 0.
  Edit("SceneData.json", [](Json& j) { j[0]["Contents"][0]["Show"] = false; });
  const CheckReport report = Check(CheckRequired);
  const char* lines[] = {
      "InternalData.json: 挂机完成卡: Items: must have Id 709",
      "InternalData.json: 火车小混混证明: Items: a proof needs SubType 80 and the effect "
      "\"战斗证明\" = \"火车小混混\"",
      "MissionData.json: 使命必达 (#1): MissionType: must be SPECIAL (3)",
      "MissionData.json: 使命必达 (#1): Conditions.NeedSpecials: needs a \"完成时限\" entry",
      "TradeData.json: Slots: no food or wine sold for money",
      "InternalData.json: 钱包 (#6): Effect: needs the effect \"钱包\"",
      "InternalData.json: 采集卡:雪山 (#7): Effect: an idle card of this spot needs SubType 10, "
      "\"挂机\", \"采集卡\" and \"挂机收益\" = \"0\"",
      "SceneData.json: Contents: 0 distinct people in shown child scenes",
  };
  for (const char* line : lines)
    EXPECT_TRUE(HasLine(report, line)) << line << "\n" << Lines(report);
}

// One set of weapon levels to write in place of the base's equipment, with the text the report
// must then contain.
struct WeaponLadder {
  std::vector<int> Levels;
  std::string Expected;  // "" = no weapon-level problem
};

TEST_F(BrokenContent, WeaponLevelsClimbFromZeroToSixtyInSmallSteps) {
  // The passing ladders climb by at most 10 and the failing one jumps from 0 to 25, so the exact
  // limit between those two is not pinned here. The last two rows test the ends, a start above 0
  // and a top below 60.
  const WeaponLadder ladders[] = {
      {{0, 10, 20, 30, 40, 50, 60}, ""},
      {{0, 5, 15, 25, 35, 45, 55, 60}, ""},
      {{0, 25, 30, 40, 50, 60}, "no weapon between levels 0 and 25"},
      {{5, 15, 25, 35, 45, 55, 60}, "the lowest weapon has level 5"},
      {{0, 10, 20, 30, 40, 50}, "the highest weapon has level 50"},
  };
  for (const WeaponLadder& ladder : ladders) {
    Edit("EquipData.json", [&](Json& j) {
      // The array is emptied each round, so neither the base's weapon nor the previous ladder can
      // fill a gap in this one.
      j = Json::array();
      int id = 18;
      // Elements of a braced list are evaluated from left to right, so Id takes the value before
      // the name's id++ raises it: id 18 goes with 剑18.
      for (int level : ladder.Levels)
        j.push_back({{"Id", id}, {"Name", "剑" + std::to_string(id++)}, {"Level", level}});
      // Boxes never draw these two, so they bridge no gap.
      j.push_back({{"Id", 90}, {"Name", "虾米剑"}, {"Level", 33}});
    });
    const CheckReport report = Check(CheckRequired);
    std::string weaponLines;
    // Only the lines about weapon levels are kept. The base lacks much else that CheckRequired
    // asks for, so the whole report would never be empty.
    for (const auto& p : report.Matching("EquipData.json: Level"))
      weaponLines += p.Line() + "\n";
    // An empty expectation needs a branch of its own, because find succeeds for an empty text in
    // any string and the search below would pass whatever was reported.
    if (ladder.Expected.empty()) {
      EXPECT_EQ(weaponLines, "") << ladder.Levels.size();
    } else {
      EXPECT_NE(weaponLines.find(ladder.Expected), std::string::npos) << weaponLines;
    }
  }
}

TEST_F(BrokenContent, CountsAreKeptAndBecomeProblemsOnlyWhenAsked) {
  // Without CheckCounts a shortfall is recorded but is no problem: two scenes are short of the 40
  // wanted, Met() is false, and the report is still clean.
  const CheckReport quiet = Check(kStructure);
  EXPECT_TRUE(quiet.Clean()) << Lines(quiet);
  ASSERT_FALSE(quiet.Counts().empty());
  const auto scenes = std::find_if(quiet.Counts().begin(), quiet.Counts().end(),
                                   [](const ContentCount& c) { return c.Label == "scenes"; });
  // An ASSERT, since the lines below dereference the iterator, which end() does not allow.
  ASSERT_NE(scenes, quiet.Counts().end());
  EXPECT_EQ(scenes->Value, 2);
  EXPECT_FALSE(scenes->Met());

  const CheckReport counted = Check(CheckCounts);
  EXPECT_TRUE(HasLine(counted, "SceneData.json: scenes: 2, at least 40 wanted")) << Lines(counted);
  EXPECT_TRUE(HasLine(counted, "InternalData.json: items: 4, at least 180 wanted"));
  EXPECT_FALSE(HasLine(counted, "ShowTime windows within a day")) << Lines(counted);
  // 林小雨 has three lines of small talk, enough for now. The last part of this test makes her a
  // companion and thereby raises the number wanted.
  EXPECT_FALSE(HasLine(counted, "林小雨")) << "three lines do for an ordinary person";
  // Twelve bands of five levels reach 60. The base fills none of them, because a band counts only
  // with two missions in it.
  EXPECT_TRUE(HasLine(counted,
                      "MissionData.json: level bands of five to 60 with two missions: 0, at least "
                      "12 wanted"));

  // Two missions make a band; a level past 60 counts in the last one.
  Edit("MissionData.json", [](Json& j) {
    // A copy and not a reference: push_back may reallocate the array, which would leave a
    // reference to j[0] dangling.
    const Json first = j[0];
    // Levels 3 and 4 share a band, 57 and 99 share the last one, and 30 does not complete a band.
    // That makes the 2 expected below.
    for (int level : {3, 4, 57, 99, 30}) {
      Json m = first;
      // Each copy gets its own id and name, such as 103 and 任务3, so that it does not duplicate the
      // mission it came from.
      m["Id"] = 100 + level;
      m["Name"] = "任务" + std::to_string(level);
      m["Conditions"]["NeedLevel"] = level;
      j.push_back(m);
    }
  });
  EXPECT_TRUE(HasLine(Check(CheckCounts),
                      "MissionData.json: level bands of five to 60 with two missions: 2, at least "
                      "12 wanted"));

  // Whatever a player reads needs its text.
  Edit("InternalData.json", [](Json& j) { j["Items"][0]["Description"] = ""; });
  EXPECT_TRUE(HasLine(Check(CheckCounts),
                      "InternalData.json: 矿泉水 (#0): Items[0].Description: no description"));

  // A companion is a named character, who has more to say.
  Edit("CompanionData.json", [](Json& j) {
    // NormalTalk.json is not touched: the same three lines that were enough above now fall short
    // of the six a companion needs.
    j.push_back({{"Npc", {{"Name", "林小雨"}}}, {"Grow", {{{"Key", "生命"}, {"Value", 5}}}}});
  });
  EXPECT_TRUE(HasLine(Check(CheckCounts),
                      "NormalTalk.json: 林小雨: 3 lines of small talk, at least 6 wanted"));
}

// Names are separated by commas and their bits combined. One unknown name fails the whole text, as
// "records,bogus" shows, even though its first part is valid.
TEST(CheckGroups, ParseFromTheCommandLine) {
  struct Case {
    const char* Text;
    bool Ok;
    unsigned Groups;
  };
  const Case cases[] = {
      {"records", true, CheckRecords},
      {"references,rules", true, CheckReferences | CheckRules},
      {"required,counts", true, CheckRequired | CheckCounts},
      {"all", true, kAllCheckGroups},
      {"records,bogus", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    unsigned groups = 0;
    EXPECT_EQ(ParseCheckGroups(c.Text, groups), c.Ok) << c.Text;
    // The groups are compared only after success, so the test makes no promise about what a failed
    // parse leaves in the output.
    if (c.Ok) {
      EXPECT_EQ(groups, c.Groups) << c.Text;
    }
  }
}

// A line joins file, record, member path and message with ": ". An empty part drops out together
// with its separator, so a problem of a whole file has just two parts.
TEST(CheckReportLine, LeavesOutEmptyParts) {
  struct Case {
    ContentProblem Problem;
    const char* Line;
  };
  const Case cases[] = {
      {{"NpcData.json", "崔乐 (#3)", "MaxHp", "expected a number"},
       "NpcData.json: 崔乐 (#3): MaxHp: expected a number"},
      {{"SkillData.json", "", "", "the file is missing"}, "SkillData.json: the file is missing"},
      {{"TradeData.json", "", "Slots", "no slot"}, "TradeData.json: Slots: no slot"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.Problem.Line(), c.Line);
}

// The checker reads content the way the game does: the game's own test content loads cleanly.
TEST(ContentSetLoad, ReadsTheGameFixtureWithoutLoadProblems) {
  CheckReport report;
  // Only loading is tested here; no checker runs on this folder. In the loop below rfind with
  // position 0 is a prefix test: it returns 0 only if the file name begins with "Data/".
  const ContentSet set = ContentSet::Load(test::FixturesDir() / "content", report);
  // That fixture predates the recipe tables, which the game reads elsewhere.
  for (const ContentProblem& problem : report.Problems())
    EXPECT_EQ(problem.File.rfind("Data/", 0), 0u) << problem.Line();
  // A load that read nothing could also end without problems, so these two make sure that records
  // arrived.
  EXPECT_FALSE(set.Data.Items.empty());
  EXPECT_FALSE(set.Data.Scenes.empty());
}

}  // namespace
}  // namespace tolvarin
