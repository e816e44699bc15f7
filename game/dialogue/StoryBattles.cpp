/*
 * Keeps the table of story battles and starts them by story name. StartStoryBattle looks the story
 * up, hands enemies and factor to the battle engine, or without an engine goes straight to the
 * winning conversation. The lookups read the same table, so a new battle needs just one new row.
 */
#include "game/dialogue/StoryBattles.h"

#include "engine/base/Log.h"
#include "game/base/ConversationStarter.h"
#include "game/battle/BattleData.h"

namespace tolvarin {

namespace {

struct Row {
  const char* Story;
  StoryBattle Battle;
};

// Built on the first call and kept until the program ends, so references to its rows stay valid.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"猴子猴孙鬼祟战斗", {{"鬼祟的猴子"}, 1.5f, "猴子猴孙", 0}},
      {"鬼祟的猴子教训", {{"鬼祟的猴子"}, 2.0f, "猴王的教训", 0}},
      {"书店偷书战斗", {{"书店老板"}, 2.0f, "", 10}},
      {"偷蛋特殊", {{"母鸡"}, 1.5f, "", 5}},
      {"火车情侣的请求",
       {{"商业街流氓", "火车小混混", "火车小混混", "火车小混混"}, 1.5f, "火车情侣的请求", 0}},
      {"游戏开始", {{"火车小混混", "火车小混混"}, 1.0f, "", 0}},
      {"我就是管不住手混混", {{"商业街小混混", "火车小混混"}, 1.0f, "我就是管不住手混混", 0}},
      {"武痴的挑战", {{"商业街小混混", "火车小混混"}, 1.0f, "武痴的挑战", 0}},
      {"新开的宠物店猫", {{"四号楼"}, 1.0f, "新开的宠物店猫", 0}},
      {"樱园的小偷", {{"崔乐"}, 1.0f, "樱园的小偷", 0}},
      {"子时之约", {{"刀疤强", "麻杆"}, 1.0f, "子时之约", 0}},
      {"松林下的铁锹", {{"偷猎者", "偷猎者"}, 1.32f, "松林下的铁锹", 0}},
      {"雪山之约", {{"白狼王", "白狼", "白狼"}, 1.05f, "雪山之约", 0}},
      {"松园的猫笼", {{"猫贩子", "猫贩子"}, 1.0f, "松园的猫笼", 0}},
      {"寄回家的信封", {{"扒手", "扒手", "扒手"}, 1.0f, "寄回家的信封", 0}},
      {"照片上的红圈", {{"夜行打手", "夜行打手", "夜行打手"}, 1.0f, "照片上的红圈", 0}},
      {"放下的剑", {{"寒山门人", "寒山门人", "寒山门人"}, 1.0f, "放下的剑", 0}},
      {"第七年的论文", {{"醉汉", "醉汉", "醉汉"}, 1.0f, "第七年的论文", 0}},
      {"寒山来信", {{"寒山门人", "寒山门人", "寒山门人"}, 1.13f, "寒山来信", 0}},
      {"水鬼帮", {{"水鬼帮打手", "水鬼帮打手", "水鬼帮打手"}, 1.22f, "水鬼帮", 0}},
      {"海匪上岛", {{"鸡鸣岛海匪", "鸡鸣岛海匪", "鸡鸣岛海匪"}, 1.22f, "海匪上岛", 0}},
      {"海匪头子", {{"海匪头子", "鸡鸣岛海匪", "鸡鸣岛海匪"}, 0.93f, "海匪头子", 0}},
      {"雪线之上", {{"雪线冰熊"}, 0.97f, "雪线之上", 0}},
      {"毕业擂台", {{"黑衣蒙面人"}, 0.85f, "毕业擂台", 0}},
      {"野猪王的獠牙", {{"野猪王", "野猪", "野猪"}, 1.25f, "野猪王的獠牙", 0}},
  };
  return rows;
}

}  // namespace

std::vector<std::string> StoryBattleNames() {
  std::vector<std::string> names;
  for (const Row& row : Rows())
    names.push_back(row.Story);
  return names;
}

StoryBattle StoryBattleOf(const std::string& story) {
  for (const Row& row : Rows()) {
    // Compares the text, not the pointer; the first matching row wins and a copy of its battle is
    // returned.
    if (story == row.Story) return row.Battle;
  }
  return {};
}

void StartStoryBattle(const std::string& story) {
  const StoryBattle battle = StoryBattleOf(story);
  if (BattleData* engine = BattleData::Instance) {
    // The story name is set before BattleInit, so it is already there while the battle is set up.
    // A story missing from the table still gets this far, with an empty enemy list.
    engine->BattleStory = story;
    engine->BattleInit(battle.Enemies, battle.Factor, BattleTypeEnum::STORY);
    return;
  }
  engine::Log::Debug("StoryBattle " + story + ": no battle engine; counted as won");
  // With no conversation starter either, the story simply stops after the log line.
  if (ConversationStarter* starter = ConversationStarter::TryCurrent())
    starter->StartConversation(story + "成功");
}

}  // namespace tolvarin
