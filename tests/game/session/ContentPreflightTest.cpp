/*
 * Builds one small world in memory that the content check accepts, then breaks it in one way per
 * case and compares the complete list of problems that comes back. Each case starts from a newly
 * built world, so faults do not add up. Since the whole list is compared, a case also fails when
 * its fault brings a second, follow-on message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/session/ContentPreflight.h"
#include "game/session/InternalData.h"

namespace tolvarin {
namespace {

// A small world the game can start on: the player and one companion who is a person of the
// world, a campus holding a dormitory, a person and an object, and the starter item.
InternalData Sound() {
  InternalData data;
  CompanionData player;
  player.Npc.Name = "主角";
  CompanionData friendOf;
  friendOf.Npc.Name = "林小雨";
  // The player sits at index 0 and has no record in Npcs, yet this world passes. Only the
  // companion at index 1 is matched against a person.
  data.Companions = {player, friendOf};
  NpcData person;
  person.Name = "林小雨";
  data.Npcs = {person};
  SceneData campus;
  campus.Name = "校园";
  // The order is part of the test: the place, person and object become Contents[0], [1] and [2],
  // the indexes that the cases edit and the messages quote.
  for (const auto& [name, type] :
       {std::pair{"宿舍", SceneGridType::Location}, std::pair{"林小雨", SceneGridType::Npc},
        std::pair{"床", SceneGridType::Object}}) {
    SceneGridData entry;
    entry.Name = name;
    entry.Type = type;
    campus.Contents.push_back(entry);
  }
  SceneData dorm;
  dorm.Name = "宿舍";
  data.Scenes = {campus, dorm};
  SceneObjectData bed;
  bed.Name = "床";
  data.SceneGrids = {bed};
  ItemBase gift;
  gift.Name = kStarterItem;
  data.Items = {gift};
  return data;
}

TEST(ContentPreflightTest, ASoundWorldHasNoProblems) {
  EXPECT_TRUE(PreflightContent(Sound()).empty());
}

TEST(ContentPreflightTest, EachFaultThatBreaksPlayIsNamedWhereItIs) {
  // A fault to apply to a sound world, with the one message it must give.
  struct Case {
    const char* what;
    std::function<void(InternalData&)> breakIt;
    const char* expected;
  };
  // Records are counted from 0, so the copy pushed behind the only person is reported as record 1,
  // the later of the two.
  const std::vector<Case> cases = {
      {"no player template", [](InternalData& d) { d.Companions.clear(); },
       "CompanionData: no companion templates: the first one is the player"},
      {"a name twice", [](InternalData& d) { d.Npcs.push_back(d.Npcs[0]); },
       "NpcData: record 1 (林小雨): Name: the name occurs twice"},
      {"a companion who is nobody", [](InternalData& d) { d.Companions[1].Npc.Name = "路人"; },
       "CompanionData: record 1 (路人): Npc.Name: names no person of NpcData"},
      {"a place that is not there", [](InternalData& d) { d.Scenes[0].Contents[0].Name = "操场"; },
       "SceneData: 校园: Contents[0] (操场): names nothing in SceneData"},
      {"a person who is not there",
       [](InternalData& d) { d.Scenes[0].Contents[1].Name = "无名氏"; },
       "SceneData: 校园: Contents[1] (无名氏): names nothing in NpcData"},
      {"an object that is not there", [](InternalData& d) { d.SceneGrids.clear(); },
       "SceneData: 校园: Contents[2] (床): names nothing in SceneGridData"},
      {"no starter item", [](InternalData& d) { d.Items.clear(); },
       "InternalData: 美好的祝福: Items: the item a new game starts with is missing"},
  };
  for (const Case& c : cases) {
    InternalData data = Sound();
    c.breakIt(data);
    EXPECT_EQ(PreflightContent(data), std::vector<std::string>{c.expected}) << c.what;
  }
}

}  // namespace
}  // namespace tolvarin
