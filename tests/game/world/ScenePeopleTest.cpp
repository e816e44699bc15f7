/*
 * Checks how the people present in the scenes are gathered, from C++ and from Lua. Scenes and
 * people are separate lists in the running data, and scene entries refer to people by name. The
 * fixture mixes shown, hidden and unlisted scenes, and the tests compare the gathered names
 * including order and repeats. The results point at the running people, so a change made through
 * them reaches the session.
 */
#include "game/world/ScenePeople.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/LuaState.h"
#include "game/characters/NpcData.h"
#include "game/session/GameMgr.h"
#include "game/ui/GameScenes.h"
#include "game/world/SceneData.h"
#include "tests/support/BareSession.h"

namespace tolvarin {
namespace {

NpcData Person(int id, const std::string& name) {
  NpcData npc;
  npc.Id = id;
  npc.Name = name;
  npc.SetLevel(1);
  return npc;
}

// Entries are shown unless told otherwise; a hidden location entry keeps the people of that scene
// out of the results.
SceneGridData Entry(const std::string& name, SceneGridType type, bool show = true) {
  SceneGridData e;
  e.Name = name;
  e.Type = type;
  e.Show = show;
  return e;
}

SceneData Scene(const std::string& name, std::vector<SceneGridData> contents) {
  SceneData s;
  s.Name = name;
  s.Contents = std::move(contents);
  return s;
}

class ScenePeopleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Assigned and not appended, so positions are known: 乙 is at index 1, which the script test
    // relies on.
    GameMgr::RtData().Npcs = {Person(1, "甲"), Person(2, "乙"), Person(3, "丙"), Person(4, "丁")};
    GameMgr::RtData().Scenes = {
        Scene("校园", {Entry("食堂", SceneGridType::Location),
                       Entry("后山", SceneGridType::Location, false)}),
        Scene("食堂", {Entry("甲", SceneGridType::Npc), Entry("乙", SceneGridType::Npc),
                       Entry("桌子", SceneGridType::Object)}),
        Scene("后山", {Entry("丙", SceneGridType::Npc)}),
        // A root: no entry stands for it. The parent is found by the person's name, so 甲 counts
        // here through its listing in 食堂, while 丁 is listed nowhere else.
        Scene("操场", {Entry("甲", SceneGridType::Npc), Entry("丁", SceneGridType::Npc)}),
    };
  }

  // Keeps order and repeats, so a person listed in two scenes appears twice.
  static std::vector<std::string> Names(const std::vector<NpcData*>& people) {
    std::vector<std::string> out;
    for (const NpcData* p : people)
      out.push_back(p->Name);
    return out;
  }

  test::BareSession game;
};

TEST_F(ScenePeopleTest, ComeFromShownScenesOncePerListing) {
  // 食堂 gives 甲 and 乙, and its table is no person. 后山 is hidden, which drops 丙. 操场 gives 甲 a second
  // time but not 丁.
  EXPECT_EQ(Names(ScenePeople::GetAllSceneNpc()), (std::vector<std::string>{"甲", "乙", "甲"}));
  // Leaving out a name removes each of its listings, here both of 甲.
  EXPECT_EQ(Names(ScenePeople::GetAllSceneNpc({"甲"})), std::vector<std::string>{"乙"});
}

TEST_F(ScenePeopleTest, ScriptsFindThemThroughThePeopleManager) {
  engine::LuaState lua;
  // Has to come before the script runs, as it makes NpcMgr known to Lua.
  RegisterScriptBindings(lua);
  // Lua counts from 1, so all[2] is the second result, 乙. Passing nil must act like passing no
  // list. A failed assert ends the script and comes back as the error in `status`.
  const auto status = lua.RunString(R"(
    local all = NpcMgr.GetAllSceneNpc()
    assert(#all == 3, #all)
    assert(all[1].Name == "甲" and all[2].Name == "乙" and all[3].Name == "甲")
    all[2].Feeling = 7
    assert(#NpcMgr.GetAllSceneNpc(nil) == 3)
    local others = NpcMgr.GetAllSceneNpc({"甲"})
    assert(#others == 1 and others[1].Name == "乙")
  )",
                                    "scene_people");
  ASSERT_TRUE(status.IsOk()) << status.Error();
  EXPECT_EQ(GameMgr::RtData().Npcs[1].Feeling, 7) << "the results are the running people";
}

}  // namespace
}  // namespace tolvarin
