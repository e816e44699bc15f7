/*
 * Checks the battle screen against the live battle engine: its texts, unit panels, log, commands,
 * target picker, auto toggle and the story layer. The text tests call BattleText directly. The
 * others start a battle with weak foes, step until the player's unit may command, then change the
 * engine or give a command and read what the window shows. Engine and window share the one
 * BattleData instance, in which the player is unit 0 and the foes follow from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/LuaBind.h"
#include "engine/script/LuaState.h"
#include "engine/ui/Toggle.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleData.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/battle/BattleTargetWindow.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/battle/BattleWindow.h"
#include "game/ui/battle/UIBattleBuff.h"
#include "game/ui/battle/UIBattleFunction.h"
#include "game/ui/battle/UIBattleUnit.h"
#include "game/ui/effect/EffectMgr.h"
#include "game/ui/effect/RainView.h"
#include "tests/game/ui/MainSceneSupport.h"

namespace tolvarin::test {
namespace {

TEST(BattleTextTest, FloatingNumbersAndCounters) {
  struct Case {
    float Num;
    const char* Text;
  };
  // A dodged hit is a loss of 0: a red minus, never "+0.00".
  for (const Case& c : {Case{0.0f, "-0.00"}, Case{-12.345f, "-12.35"}, Case{30.0f, "+30.00"},
                        Case{0.004f, "+0.00"}, Case{-1e9f, "-1000000000.00"}}) {
    // Two decimals are kept and the sign comes from the value before rounding: 0.004 prints as
    // "+0.00" although nothing is left of it, and -12.345 rounds to "-12.35".
    EXPECT_EQ(BattleText::DemageText(c.Num), c.Text) << c.Num;
  }
  // Not a number reads like a dodged hit instead of printing "nan".
  EXPECT_EQ(BattleText::DemageText(std::nanf("")), "-0.00");
  // The label differs between set-up and update, 回合数 against 回合, so both are pinned.
  EXPECT_EQ(BattleText::TurnAtSetUp(0), "回合数:0");
  EXPECT_EQ(BattleText::TurnOnUpdate(3), "回合:3");
  EXPECT_EQ(BattleText::Speed(10), "速率：x10");
  EXPECT_EQ(BattleText::Time(1.5f), "战斗时间:1.50秒");
  EXPECT_EQ(BattleText::NowAction(""), "当前行动:无");
}

TEST(BattleTextTest, DetailListsHeldStatesOrNone) {
  BattleUnit u;
  u.Unit.Name = "林秋";
  u.Unit.MaxHp = 200;
  // 150.25 is exact in binary and lies halfway between two tenths; it is printed as 150.2, not
  // 150.3.
  u.Unit.SetHp(150.25f);
  u.Unit.MaxMp = 80;
  u.Unit.SetMp(0);
  // The fresh tables hold the states at no layers, and such states are left out of the text; a
  // side with nothing held reads 无.
  u.GoodStates = BattleData::GetUnitStates(true);
  u.BadStates = BattleData::GetUnitStates(false);
  u.GoodStates[BattleData::XuLi].Value = 1;
  EXPECT_EQ(BattleText::UnitDetail(u),
            "林秋\n生命：150.2/200.0\n内力：0.0/80.0\n增益：蓄力(1层)\n负面：无\n");
  // 蓄力 keeps its one layer from above, so the good side now has two entries to join with 、.
  u.GoodStates[BattleData::ShenXing].Value = 2;
  u.BadStates[BattleData::ZhongDu].Value = 40;
  EXPECT_EQ(
      BattleText::UnitDetail(u),
      "林秋\n生命：150.2/200.0\n内力：0.0/80.0\n增益：蓄力(1层)、神行(2层)\n负面：中毒(40层)\n");
}

// Builds a foe with full life and the lowest useful stats, so that hp alone decides how long it
// lasts. Skill 0 is both known and equipped.
NpcData Foe(int id, const std::string& name, float hp) {
  NpcData n;
  n.Id = id;
  n.Name = name;
  n.MaxHp = hp;
  n.SetHp(hp);
  n.MaxMp = 50;
  n.SetMp(50);
  n.Attack = 1;
  n.Defend = 1;
  n.Speed = 1;
  n.Hit = 1;
  n.Skills = {SkillSimple{0, 0}};
  n.SkillEquiped = {0};
  return n;
}

class BattleScreenTest : public MainSceneFixture {
 protected:
  // The settings and the player are changed after the start, once the main scene has been loaded
  // and stepped. Auto battle must be off, or the player's unit would act by itself and never wait
  // for a command.
  void SetUp() override {
    MainSceneFixture::SetUp();
    LoadMain();
    StepUntilStarted();
    GameMgr::sysData().IsAutoBattle = false;
    // The player always acts first here.
    GameMgr::Player().Speed = 100;
    GameMgr::Player().SetHp(GameMgr::Player().MaxHp);
  }
  BattleData& Engine() { return *BattleData::Instance; }
  BattleWindow* Window() { return UIMgr::GetWnd<BattleWindow>(); }
  // Foes take the unit numbers 1, 2 and so on in the order given. The two steps let the window
  // catch up with the new battle.
  void Start(std::vector<NpcData> foes) {
    Engine().BattleInit(std::move(foes), BattleTypeEnum::NULL_);
    Step(2);
  }
  // Steps until the player may command; false when the battle ended first.
  bool UntilPlayerTurn() {
    // Gives up after 1920 steps, 30 seconds of play, so a stuck battle fails the test instead of
    // hanging it.
    for (int i = 0; i < 64 * 30; ++i) {
      // PLAY alone is not enough: the unit on turn must be the player's, and the mask over the
      // commands must be gone.
      if (Engine().battleState() == BattleState::PLAY && Engine().NowUnit == 0 &&
          !Window()->Function().MaskShown())
        return true;
      if (Engine().AwaitingQuit()) return false;
      Step();
    }
    return false;
  }
};

TEST_F(BattleScreenTest, SetUpFillsThePanelsAndCounters) {
  Start({Foe(900, "木桩", 500), Foe(901, "木桩", 500)});
  BattleWindow* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isOpen());
  EXPECT_EQ(w->SpeedText(), "速率：x10");
  ASSERT_TRUE(UntilPlayerTurn());
  EXPECT_EQ(w->TurnText(), "回合:1");
  EXPECT_EQ(w->NowActionText(), "当前行动:" + GameMgr::Player().Name);
  ASSERT_NE(w->PanelOf(0), nullptr);
  ASSERT_NE(w->PanelOf(2), nullptr);
  // One player and two foes fill the units 0 to 2, so 3 has no panel.
  EXPECT_EQ(w->PanelOf(3), nullptr);
  EXPECT_EQ(w->PanelOf(1)->NameText(), "木桩");
  EXPECT_EQ(w->PanelOf(1)->HpText(), "生命 500.00");
  EXPECT_EQ(w->PanelOf(0)->FrameColor(), UIBattleUnit::ActingFrame);
  EXPECT_EQ(w->PanelOf(1)->FrameColor(), UIBattleUnit::IdleFrame);
  EXPECT_FALSE(w->Function().MaskShown());
  EXPECT_EQ(w->Function().NumberedCommands().front(), "攻击");
}

TEST_F(BattleScreenTest, HitsHealsDeathsAndStatesReachThePanels) {
  Start({Foe(900, "木桩", 500)});
  ASSERT_TRUE(UntilPlayerTurn());
  UIBattleUnit* foe = Window()->PanelOf(1);
  // The change is signed, a loss being negative. 500 - 100 leaves 400, and the bar shows 400 / 500
  // = 0.8.
  Engine().ChangeHp(1, -100.0f, true);
  EXPECT_EQ(foe->FloatingTexts().back(), "-100.00");
  EXPECT_FLOAT_EQ(foe->HpValue(), 0.8f);
  EXPECT_EQ(foe->HpText(), "生命 400.00");
  Engine().ChangeHp(1, 30.0f, true);
  EXPECT_EQ(foe->FloatingTexts().back(), "+30.00");
  Engine().AddUnitState(1, "中毒", 3, false);
  EXPECT_TRUE(foe->Buffs().Shows("中毒"));
  EXPECT_FALSE(foe->Buffs().Shows("蓄力"));
  // The layer count is looked for inside the tip, whose other wording is left free.
  EXPECT_NE(foe->Buffs().TipOf("中毒").find("层数:3"), std::string::npos);
  // One second of play is enough for both numbers to vanish.
  Step(64);
  EXPECT_TRUE(foe->FloatingTexts().empty()) << "floating numbers go away";
  EXPECT_FALSE(foe->DeadShown());
  // The foe stands at 430, so this blow would leave -570. It is the last foe, and the battle is
  // over within the same call, without a step.
  Engine().ChangeHp(1, -1000.0f, true);
  EXPECT_TRUE(foe->DeadShown());
  EXPECT_EQ(foe->HpText(), "生命 0.00") << "a blow past the last point shows no negative life";
  EXPECT_TRUE(Engine().AwaitingQuit());
}

TEST_F(BattleScreenTest, LogKeepsTheLastHundredLines) {
  Start({Foe(900, "木桩", 500)});
  ASSERT_TRUE(UntilPlayerTurn());
  for (int i = 0; i < 101; ++i)
    Engine().BattleLog("第" + std::to_string(i) + "行");
  const std::vector<std::string> lines = Window()->LogLines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(BattleWindow::MaxLogNum));
  EXPECT_EQ(lines.front(), "第1行");
  EXPECT_EQ(lines.back(), "第100行");
}

TEST_F(BattleScreenTest, PickerEscGivesTheCommandUpAndKeysPickCommands) {
  Start({Foe(900, "木桩", 5000), Foe(901, "木桩", 5000)});
  ASSERT_TRUE(UntilPlayerTurn());
  BattleWindow* w = Window();
  // Key 1 is the first numbered command, the attack. With two foes alive it has to ask for a
  // target.
  EXPECT_TRUE(w->HandleKey("1"));
  Step();
  auto* picker = UIMgr::GetWnd<BattleTargetWindow>();
  ASSERT_TRUE(picker && picker->isOpen());
  // Both foes have the same name, so the number is what tells them apart.
  EXPECT_EQ(picker->CandidateTexts(), (std::vector<std::string>{"木桩 1", "木桩 2"}));
  // Closes through the window manager rather than the picker, which must still take the pending
  // command back; otherwise the unit would be left waiting for a target.
  EXPECT_TRUE(UIMgr::CloseTopmost());
  Step(2);
  EXPECT_FALSE(picker->isOpen());
  EXPECT_EQ(Engine().Picker(), nullptr);
  EXPECT_EQ(Engine().battleState(), BattleState::PLAY);
  EXPECT_FALSE(w->Function().MaskShown()) << "the unit may command again";
  EXPECT_FALSE(w->HandleKey("A"));
  EXPECT_FALSE(w->HandleKey("9")) << "no ninth command";
  EXPECT_TRUE(w->HandleKey("1"));
  Step();
  // The pointer from the first opening still serves, as the same picker window is opened again.
  // The foe has 5000 life, so the hit can be seen without ending the battle.
  picker->ChooseTarget(2);
  EXPECT_FALSE(Engine().Picker());
  EXPECT_LT(Engine().GetUnit(2).Unit.GetHp(), 5000.0f);
}

TEST_F(BattleScreenTest, SilencedSkillIsRefusedAndAttackStillWorks) {
  Start({Foe(900, "木桩", 5000)});
  ASSERT_TRUE(UntilPlayerTurn());
  Engine().AddUnitState(0, "沉默", 2, false);
  // Cleared after the state is added, so that the message found below comes from the refused
  // skill.
  MessageHelper::Reset();
  EXPECT_FALSE(Window()->Function().ActionSkill(0));
  ASSERT_FALSE(MessageHelper::PendingInfo().empty());
  EXPECT_NE(MessageHelper::PendingInfo().back().Text.find("处于沉默状态，无法使用技能"),
            std::string::npos);
  // The refusal did not use up the turn.
  EXPECT_TRUE(Window()->Function().Action("Attack"));
}

TEST_F(BattleScreenTest, AutoToggleStoresTheSettingAndActsAtOnce) {
  Start({Foe(900, "木桩", 50)});
  ASSERT_TRUE(UntilPlayerTurn());
  // Goes through the widget, as a click would. The setting is stored and the waiting unit acts
  // within this call, with no step in between.
  Window()->Function().AutoToggle().SetIsOn(true);
  EXPECT_TRUE(GameMgr::sysData().IsAutoBattle);
  EXPECT_NE(Engine().battleState(), BattleState::PLAY) << "the waiting unit acts by itself";
  for (int i = 0; i < 64 * 30 && !Engine().AwaitingQuit(); ++i)
    Step();
  EXPECT_TRUE(Engine().AwaitingQuit());
  // The finished battle stays on screen until it is quit.
  Engine().BattleQuit();
  Step(2);
  EXPECT_FALSE(Window()->isOpen());
}

TEST_F(BattleScreenTest, StoryLayerRainAndTheirScriptTable) {
  // Even an empty story text brings up the layer and its cover.
  EffectMgr::ShowStory("", false);
  engine::ui::Widget* story = EffectMgr::storyTrans();
  ASSERT_NE(story, nullptr);
  EXPECT_TRUE(story->ActiveSelf());
  EXPECT_TRUE(story->Find(EffectMgr::CoverName)->ActiveSelf());
  EffectMgr::CloseStory();
  EXPECT_FALSE(story->Find(EffectMgr::CoverName)->ActiveSelf());

  RainView* rain = EffectMgr::Rain();
  ASSERT_NE(rain, nullptr);
  // The last argument is the length of the change in seconds: 0 applies at once, while 1.0 below
  // fades and hides the view when it reaches zero. 70 steps are about 1.09 s.
  EffectMgr::ControlRain(0.5f, true, 0);
  EXPECT_TRUE(rain->ActiveSelf());
  EXPECT_FLOAT_EQ(rain->Intensity(), 0.5f);
  EffectMgr::ControlRain(0, false, 1.0f);
  EXPECT_TRUE(rain->ActiveSelf()) << "fading out";
  Step(70);
  EXPECT_FLOAT_EQ(rain->Intensity(), 0.0f);
  EXPECT_FALSE(rain->ActiveSelf());

  // A second binding file adds to the same table instead of replacing it.
  engine::LuaState lua;
  RegisterEffectBindings(lua);
  lua.Table("EffectMgr").Function("ShowCharacterIntro", [](const std::string&) {});
  // One script calls functions from both registrations, so it would fail if the second had
  // replaced the table. ShowStory is called without its second argument, which the binding must
  // accept.
  ASSERT_TRUE(lua.RunString("EffectMgr.ControlRain(1, false, 0) EffectMgr.CloseStory() "
                            "EffectMgr.ShowCharacterIntro('x') EffectMgr.ShowStory('')",
                            "effects")
                  .IsOk());
  EXPECT_FLOAT_EQ(rain->Intensity(), 1.0f);
}

TEST_F(BattleScreenTest, StoryBattleStandsInTheStoryLayer) {
  Engine().BattleStory = "未知的故事";
  Engine().BattleInit(std::vector<NpcData>{Foe(900, "木桩", 10)}, BattleTypeEnum::STORY);
  Step(2);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->Parent(), EffectMgr::storyTrans());
  ASSERT_TRUE(UntilPlayerTurn());
  MessageHelper::Reset();
  // Action returns true although the escape is refused: the command was handled, and the refusal
  // comes as a message.
  EXPECT_TRUE(Window()->Function().Action("Escape"));
  ASSERT_FALSE(MessageHelper::PendingInfo().empty());
  EXPECT_EQ(MessageHelper::PendingInfo().back().Text, "当前战斗无法逃跑！");
  EXPECT_EQ(Engine().battleState(), BattleState::PLAY) << "the unit may still give a command";
  EXPECT_TRUE(Window()->Function().Action("Quit"));
  Step(2);
  EXPECT_TRUE(Engine().AwaitingQuit());
  // Quitting a story battle counts as a defeat.
  EXPECT_EQ(Engine().Result, BattleResultEnum::Fail);
  Engine().BattleQuit();
  // The same window is used again, so its parent has to be set anew for each battle.
  Engine().BattleInit(std::vector<NpcData>{Foe(900, "木桩", 10)}, BattleTypeEnum::NULL_);
  Step(2);
  EXPECT_EQ(Window()->Parent(), UIMgr::NormalTrans()) << "an ordinary battle goes back";
}

}  // namespace
}  // namespace tolvarin::test
