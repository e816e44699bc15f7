#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/script/LuaState.h"
#include "game/characters/CompanionData.h"
#include "game/session/GameMgr.h"
#include "game/skills/SkillData.h"
#include "tests/game/dialogue/DialogueTestSupport.h"

namespace tolvarin::test {
namespace {

class DialogMgrTest : public DialogueFixture {
 protected:
  void StartStandard() {
    Start(
        {{"Settings", kSettingsChart},
         {"MissA", R"({"Variables": {"Int": {"次数": 4}, "Bool": {"见过": true},
                         "String": {"称呼": "同学"}, "Float": {"倍率": 1.5}},
                         "Blocks": [)" +
                       SayBlock("问路x", "MissA 的问路x") + "," + SayBlock("见面", "MissA 的见面") +
                       R"(,{"Name": "等一下", "Commands": [{"Command": "say", "Text": "一"},
                            {"Command": "say", "Text": "二"}]},
                           {"Name": "选", "Commands": [{"Command": "menu", "Options": [
                            {"Text": "甲", "Block": "甲"}, {"Text": "乙"}]},
                            {"Command": "say", "Text": "选了乙"}]},)" +
                       SayBlock("甲", "选了甲") + R"(,
                           {"Name": "坏脚本", "Commands": [{"Command": "lua", "Code": "error('坏了') "},
                            {"Command": "say", "Text": "脚本之后"}]},
                           {"Name": "从中间", "Commands": [{"Command": "say", "Text": "第零句"},
                            {"Command": "say", "Text": "第一句"}]}]})"},
         {"Other", "{\"Blocks\": [" + SayBlock("问路", "Other 的问路") + "," +
                       SayBlock("见面x", "Other 的见面x") + "]}"}});
  }
};

// Which block a title and a content marker start: the plain title in any chart first, then
// title + marker, then a Lua file; nothing for a title with none of these.
TEST_F(DialogMgrTest, StartConversationPrefersThePlainTitle) {
  Write("Dialogue/只有脚本.lua", "DialogMgr.Say('', '脚本说话')");
  StartStandard();
  struct Case {
    std::string Title, Content, Said;
    bool Starts;
  };
  const std::vector<Case> cases = {
      {"问路", "x", "Other 的问路", true},   // plain title in a later chart beats MissA's 问路x
      {"见面", "x", "MissA 的见面", true},   // plain title in the first chart
      {"问", "路x", "MissA 的问路x", true},  // only title + marker exists
      {"只有脚本", "", "脚本说话", true},    // no block: the Lua file
      {"没有", "", "", false},               // nothing at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title + "+" + c.Content);
    display.Lines.clear();
    EXPECT_EQ(Mgr().StartConversation(c.Title, c.Content), c.Starts);
    if (c.Starts) {
      ASSERT_EQ(display.Lines.size(), 1u);
      EXPECT_EQ(display.Lines[0].Text, c.Said);
      EXPECT_TRUE(display.Continue());
      Tick();
    } else {
      EXPECT_TRUE(display.Lines.empty());
    }
    EXPECT_FALSE(Mgr().IsBusy());
  }
}

TEST_F(DialogMgrTest, HaveConversationIgnoresTitlePlusMarker) {
  Write("Dialogue/只有脚本.lua", "-- 空");
  StartStandard();
  EXPECT_TRUE(Mgr().HaveConversation("见面"));
  EXPECT_TRUE(Mgr().HaveConversation("只有脚本"));
  EXPECT_TRUE(Mgr().HaveConversation("只有脚本", "任何标记"));
  EXPECT_FALSE(Mgr().HaveConversation("问", "路x"));
  EXPECT_FALSE(Mgr().HaveConversation("../Flowcharts/TotalCharts"));
}

TEST_F(DialogMgrTest, ExecuteCommandStartsFromTheIndex) {
  StartStandard();
  Mgr().ExcuteCommand("MissA", "从中间", 1);
  EXPECT_EQ(display.Texts(), std::vector<std::string>{"第一句"});
}

// A second conversation asked for while one waits for the player waits its turn; nothing is
// dropped, and they run in the order asked.
TEST_F(DialogMgrTest, ASecondConversationWaitsItsTurn) {
  Write("Dialogue/第三.lua", "DialogMgr.Say('', '第三个')");
  StartStandard();
  EXPECT_TRUE(Mgr().StartConversation("等一下", ""));
  EXPECT_TRUE(Mgr().StartConversation("见面", ""));
  EXPECT_TRUE(Mgr().StartConversation("第三", ""));
  EXPECT_EQ(Mgr().QueuedCount(), 2u);
  EXPECT_EQ(display.Texts(), std::vector<std::string>{"一"});
  display.Continue();
  Tick(3);
  EXPECT_EQ(display.Texts(), (std::vector<std::string>{"一", "二"}));
  display.Continue();
  Tick();
  EXPECT_EQ(display.Texts(), (std::vector<std::string>{"一", "二", "MissA 的见面"}));
  display.Continue();
  Tick();
  EXPECT_EQ(display.Texts().back(), "第三个");
  display.Continue();
  Tick();
  EXPECT_FALSE(Mgr().IsBusy());
  EXPECT_EQ(Mgr().QueuedCount(), 0u);
}

// A script run by name while a block waits for the player waits its turn as well.
TEST_F(DialogMgrTest, AScriptAskedForWhileABlockWaitsRunsAfterIt) {
  Write("Dialogue/之后.lua", "DialogMgr.Say('', '脚本')");
  StartStandard();
  EXPECT_TRUE(Mgr().StartConversation("等一下", ""));
  EXPECT_TRUE(Mgr().ExecuteLuaScript("之后"));
  EXPECT_EQ(display.Texts(), std::vector<std::string>{"一"});
  display.Continue();
  Tick();
  display.Continue();
  Tick(2);
  EXPECT_EQ(display.Texts(), (std::vector<std::string>{"一", "二", "脚本"}));
}

TEST_F(DialogMgrTest, MenuOptionsBranch) {
  StartStandard();
  struct Case {
    std::size_t Option;
    std::string Said;
  };
  for (const Case& c : {Case{0, "选了甲"}, Case{1, "选了乙"}}) {
    display.Lines.clear();
    Mgr().StartConversation("选", "");
    ASSERT_EQ(display.Menus.back(), (std::vector<std::string>{"甲", "乙"}));
    display.Choose(c.Option);
    EXPECT_EQ(display.Texts(), std::vector<std::string>{c.Said});
    display.Continue();
    Tick();
  }
  // Closing the menu without a choice ends the conversation instead of leaving it waiting.
  display.Lines.clear();
  Mgr().StartConversation("选", "");
  display.Choose(DialogueDisplay::kNoChoice);
  EXPECT_TRUE(display.Lines.empty());
  EXPECT_FALSE(Mgr().IsBusy());
}

// Lua scripts wait for the player at each line and menu, and a menu answers the option.
TEST_F(DialogMgrTest, ScriptsWaitForThePlayer) {
  Write("Dialogue/问答.lua", R"(
DialogMgr.Say('player', '你好')
local pick = DialogMgr.Menu({'左', '右'})
DialogMgr.Say('', '选了' .. pick)
DialogMgr.SetChartInt(pick)
)");
  StartStandard();
  ASSERT_TRUE(Mgr().StartConversation("问答", ""));
  EXPECT_EQ(display.Texts(), std::vector<std::string>{"你好"});
  EXPECT_TRUE(display.Lines[0].IsPlayer);
  EXPECT_TRUE(Mgr().IsBusy());
  display.Continue();
  ASSERT_EQ(display.Menus.size(), 1u);
  display.Choose(1);
  EXPECT_EQ(display.Texts().back(), "选了2");
  display.Continue();
  EXPECT_FALSE(Mgr().IsBusy());
  EXPECT_EQ(Mgr().Charts().Find("Settings")->GetInt("Int"), 2);
}

// One-off lines inside a script go through Settings' blocks and wait there too.
TEST_F(DialogMgrTest, CreateDialogInAScriptWaits) {
  Write("Dialogue/一句.lua",
        "DialogMgr.CreateDialog('路人', '第一句', false)\nDialogMgr.CreateDialog('', '第二句', "
        "true)");
  StartStandard();
  Mgr().StartConversation("一句", "");
  ASSERT_EQ(display.Texts(), std::vector<std::string>{"第一句"});
  EXPECT_EQ(display.Lines[0].Speaker, "路人");
  display.Continue();
  EXPECT_EQ(display.Texts().back(), "第二句");
  EXPECT_TRUE(display.Lines.back().IsPlayer);
  display.Continue();
  Tick();
  EXPECT_FALSE(Mgr().IsBusy());
}

// The marker picks the piece of the file after it, up to its next occurrence.
TEST_F(DialogMgrTest, MarkerPicksAPieceOfTheScript) {
  Write("Dialogue/任务.lua", R"(DialogMgr.Say('', '开头')
-- 0-甲
DialogMgr.Say('', '零甲')
-- 1-甲
DialogMgr.Say('', '一甲')
-- 0-甲
DialogMgr.Say('', '之后')
)");
  StartStandard();
  struct Case {
    std::string Marker;
    std::vector<std::string> Said;
  };
  const std::vector<Case> cases = {
      {"0-甲", {"零甲", "一甲"}},
      {"1-甲", {"一甲", "之后"}},
      {"", {"开头", "零甲", "一甲", "之后"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Marker);
    display.Lines.clear();
    ASSERT_TRUE(Mgr().ExecuteLuaScript("任务", c.Marker));
    while (display.Continue()) {
    }
    EXPECT_EQ(display.Texts(), c.Said);
    Tick();
  }
  EXPECT_FALSE(Mgr().ExecuteLuaScript("任务", "2-甲"));
  EXPECT_FALSE(Mgr().IsBusy());
}

// A script error ends that script only: the log names file and line, the chart's block goes
// on, and the next conversation still runs.
TEST_F(DialogMgrTest, AnErrorEndsOnlyThatScript) {
  Write("Dialogue/出错.lua", "\n\nlocal x = nil\nx.y = 1\nDialogMgr.Say('', '不会说')");
  StartStandard();
  engine::Log::ClearRecent();
  EXPECT_TRUE(Mgr().StartConversation("出错", ""));
  EXPECT_TRUE(Mgr().StartConversation("见面", ""));
  Tick();
  bool named = false;
  for (const std::string& line : engine::Log::Recent()) {
    if (line.find("Dialogue/出错:4:") != std::string::npos) named = true;
  }
  EXPECT_TRUE(named);
  EXPECT_EQ(display.Texts(), std::vector<std::string>{"MissA 的见面"});
  display.Continue();
  Tick();
  display.Lines.clear();
  Mgr().StartConversation("坏脚本", "");
  EXPECT_EQ(display.Texts(), std::vector<std::string>{"脚本之后"});
}

TEST_F(DialogMgrTest, ARunawayLoopIsStopped) {
  Write("Dialogue/死循环.lua", "while true do end");
  StartStandard();
  engine::LuaLimits limits;
  limits.InstructionsPerRun = 100000;
  Mgr().Lua().SetLimits(limits);
  EXPECT_TRUE(Mgr().StartConversation("死循环", ""));
  EXPECT_FALSE(Mgr().IsBusy());
  EXPECT_TRUE(Mgr().StartConversation("见面", ""));
  EXPECT_EQ(display.Texts(), std::vector<std::string>{"MissA 的见面"});
}

TEST_F(DialogMgrTest, WaitResumesAfterItsTime) {
  Write("Dialogue/等.lua", "DialogMgr.Wait(0.5)\nDialogMgr.Say('', '等完了')");
  StartStandard();
  Mgr().StartConversation("等", "");
  Tick(16);
  EXPECT_TRUE(display.Lines.empty());
  Tick(20);
  EXPECT_EQ(display.Texts(), std::vector<std::string>{"等完了"});
}

// Variables of each type of MissMain0 read by name; the Settings values set.
TEST_F(DialogMgrTest, ChartVariablesOfEachType) {
  Start({{"Settings", kSettingsChart},
         {"MissMain0", R"({"Variables": {"Int": {"次数": 4}, "Bool": {"见过": true},
                         "String": {"称呼": "同学"}, "Float": {"倍率": 1.5}}, "Blocks": []})"}});
  EXPECT_EQ(Mgr().ChartInt("次数"), 4);
  EXPECT_TRUE(Mgr().ChartBool("见过"));
  EXPECT_EQ(Mgr().ChartStr("称呼"), "同学");
  EXPECT_FLOAT_EQ(Mgr().ChartFloat("倍率"), 1.5f);
  EXPECT_EQ(Mgr().ChartInt("没有"), 0);
  Mgr().SetChartStr("甲");
  Mgr().SetChartBool(true);
  Mgr().SetChartInt(7);
  auto* settings = Mgr().Charts().Find("Settings");
  EXPECT_EQ(settings->GetString("String"), "甲");
  EXPECT_TRUE(settings->GetBool("Bool"));
  EXPECT_EQ(settings->GetInt("Int"), 7);
}

TEST_F(DialogMgrTest, SpecialTagsCount) {
  StartStandard();
  EXPECT_EQ(DialogMgr::CheckSpeciaTag("偷蛋"), -1);
  DialogMgr::AddSpecialTag("偷蛋", 1);
  DialogMgr::AddSpecialTag("偷蛋", 2);
  EXPECT_EQ(DialogMgr::CheckSpeciaTag("偷蛋"), 3);
}

// The name entry: refusals keep the panel; a good name is taken, reaches the charts and
// starts the opening.
TEST_F(DialogMgrTest, NameEntry) {
  Write("Dialogue/游戏开始.lua", "DialogMgr.Say('player', '我是{$PlayerName}')");
  Write("Dialogue/游戏开始简略.lua", "DialogMgr.Say('', '简略')");
  StartStandard();
  GameMgr::RtData().Companion.emplace_back();
  ASSERT_TRUE(Mgr().EnterName(false));
  ASSERT_TRUE(display.NameEntry);
  struct Case {
    std::string Typed, Refusal;
  };
  for (const Case& c :
       {Case{"", "请输入名字！"}, Case{"   ", "请输入名字！"},
        Case{"一二三四五六七八", "名字不能超过7个字！"}, Case{"<>{}", "请输入名字！"}}) {
    SCOPED_TRACE(c.Typed);
    EXPECT_EQ(display.NameEntry(c.Typed), c.Refusal);
    EXPECT_TRUE(display.Lines.empty());
  }
  EXPECT_EQ(display.NameEntry(" 一二三四五六七 "), "");
  EXPECT_EQ(GameMgr::Player().Name, "一二三四五六七");
  EXPECT_TRUE(Mgr().IsNamed());
  EXPECT_EQ(Mgr().Charts().Find("Settings")->GetString("PlayerName"), "一二三四五六七");
  ASSERT_EQ(display.Lines.size(), 1u);
  EXPECT_EQ(display.Lines[0].Speaker, "一二三四五六七");

  // "秋风" learns "一剑秋风", on the bar.
  SkillData skill;
  skill.Id = 40;
  skill.Name = "一剑秋风";
  GameMgr::InData().Skills.push_back(skill);
  EXPECT_EQ(display.NameEntry("秋风"), "");
  ASSERT_EQ(GameMgr::Player().Skills.size(), 1u);
  EXPECT_EQ(GameMgr::Player().Skills[0].Id, 40);
  EXPECT_EQ(GameMgr::Player().SkillEquiped, std::vector<int>{40});
}

}  // namespace
}  // namespace tolvarin::test
