/*
 * Drives the character introduction frame by frame in the main scene: a timed scroll animation
 * that ignores clicks until it ends, after which a click closes the panel and starts the follow-up
 * conversation, if one was named. The conversation system is replaced by a recorder, so the tests
 * can see which name was asked for. The last test shows the same panel from a Lua script. Times
 * are counted from the showing, and the animation lasts 3.7 seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/LuaState.h"
#include "engine/ui/Button.h"
#include "game/base/ConversationStarter.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/title/CharacterIntroBindings.h"
#include "game/ui/title/UICharacterIntro.h"
#include "tests/game/ui/MainSceneSupport.h"

namespace tolvarin::test {
namespace {

// Takes the place of the real conversation system: it keeps the names in the order asked and
// reports success without running anything.
struct RecordingStarter : ConversationStarter {
  std::vector<std::string> started;
  bool StartConversation(const std::string& name) override {
    started.push_back(name);
    return true;
  }
};

class CharacterIntroTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    LoadMain();
    StepUntilStarted();
    Step(2);
    // Installed after the scene has started, so that the list holds only what the test itself
    // causes.
    ConversationStarter::Install(starter);
  }
  void TearDown() override {
    // Taken out before the scene is torn down and before the member it points to is destroyed.
    ConversationStarter::Remove(starter);
    MainSceneFixture::TearDown();
  }
  // A click on the mask as the player makes it.
  static void ClickMask(UICharacterIntro& intro) {
    auto* mask = dynamic_cast<engine::ui::Button*>(intro.Find("Mask"));
    // A failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_NE(mask, nullptr);
    mask->Invoke();
  }
  // Rounds to the nearest frame. Plain truncation could lose a frame when the division lands just
  // under a whole number.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kSceneFrame + 0.5f)); }

  RecordingStarter starter;
};

TEST_F(CharacterIntroTest, ShowsTheCharacterAndIgnoresClicksForTheWholeAnimation) {
  UICharacterIntro* intro = ShowCharacterIntro("林小雨", "小雨的自我介绍");
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->NameText(), "林小雨");
  EXPECT_EQ(intro->DescriptionText(), "同班同学，热心肠。");
  EXPECT_TRUE(intro->waitAnim);
  EXPECT_TRUE(intro->ScrollShown());
  EXPECT_FALSE(intro->PanelShown());
  EXPECT_FALSE(intro->TitleShown());
  EXPECT_FLOAT_EQ(intro->MaskWidth(), UICharacterIntro::MaskStartWidth);
  EXPECT_FLOAT_EQ(intro->ContentTilt(), 45.0f);
  EXPECT_FLOAT_EQ(intro->ContentScale(), 0.7f);
  EXPECT_FLOAT_EQ(UICharacterIntro::AnimationSeconds(), 3.7f);

  // Every tenth of a second of the animation a click does nothing.
  const int frames = static_cast<int>(3.6f / kSceneFrame);
  // Runs to 3.6 s, just short of the 3.7 s end, so waitAnim must still be set afterwards although
  // the scroll has already given way to the panel. The 0.2 s that follow carry it past the end.
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % 6 == 0) {
      ClickMask(*intro);
      ASSERT_TRUE(intro->ActiveSelf()) << "closed at frame " << frame;
    }
    Step();
  }
  EXPECT_TRUE(starter.started.empty());
  EXPECT_TRUE(intro->waitAnim);
  EXPECT_TRUE(intro->PanelShown());
  EXPECT_FALSE(intro->ScrollShown());

  StepSeconds(0.2f);
  EXPECT_FALSE(intro->waitAnim);
  EXPECT_FLOAT_EQ(intro->MaskWidth(), UICharacterIntro::MaskFinalWidth);
  EXPECT_TRUE(intro->leftFinished && intro->rightFinished);
  ClickMask(*intro);
  EXPECT_FALSE(intro->ActiveSelf());
  EXPECT_EQ(starter.started, std::vector<std::string>{"小雨的自我介绍"});
}

TEST_F(CharacterIntroTest, TheScrollTurnsBackThenUnrolls) {
  UICharacterIntro* intro = ShowCharacterIntro("周铁山", "");
  ASSERT_NE(intro, nullptr);
  // After the three swings the content is full size, still tilted; half way through the turn
  // it leans 22.5°; then the title shows while the mask widens.
  StepSeconds(0.9f);
  // The tolerances here allow for whole frames, which do not fall exactly on the times named.
  EXPECT_NEAR(intro->ContentScale(), 1.0f, 0.02f);
  StepSeconds(0.25f);
  EXPECT_NEAR(intro->ContentTilt(), 22.5f, 1.0f);
  StepSeconds(0.85f);  // 2.0 s: half way through the unrolling
  EXPECT_TRUE(intro->TitleShown());
  // Half way through, the width is the mean of the starting width and 1600.
  EXPECT_NEAR(intro->MaskWidth(), (UICharacterIntro::MaskStartWidth + 1600.0f) / 2, 30.0f);
  EXPECT_FALSE(intro->leftFinished);
  // Brings the total to 4.0 s, past the end of the animation, so the click is accepted.
  StepSeconds(2.0f);
  // No follow-up conversation: a click only closes.
  ClickMask(*intro);
  EXPECT_FALSE(intro->ActiveSelf());
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(CharacterIntroTest, EachShowingRestartsTheAnimation) {
  UICharacterIntro* first = ShowCharacterIntro("林小雨", "甲");
  StepSeconds(4.0f);
  ASSERT_FALSE(first->waitAnim);
  // The first showing was never clicked away, so its conversation 甲 must not start; only 乙 is
  // recorded at the end.
  UICharacterIntro* again = ShowCharacterIntro("周铁山", "乙");
  EXPECT_EQ(again, first) << "one panel, shown again";
  EXPECT_TRUE(again->waitAnim);
  EXPECT_TRUE(again->ScrollShown());
  EXPECT_FALSE(again->PanelShown());
  EXPECT_EQ(again->NameText(), "周铁山");
  // The animation is running again, so this click is ignored even though the panel had already
  // finished once.
  ClickMask(*again);
  EXPECT_TRUE(again->ActiveSelf());
  StepSeconds(4.0f);
  ClickMask(*again);
  EXPECT_EQ(starter.started, std::vector<std::string>{"乙"});
}

TEST_F(CharacterIntroTest, ScriptsShowItThroughEffectMgrBesideOtherEffects) {
  engine::LuaState lua;
  // Another screen effect made the table first; both stay on it.
  ASSERT_TRUE(lua.RunString("EffectMgr = { Shake = function() return 'shaken' end }", "t").IsOk());
  // Registration has to add to an existing EffectMgr table, not replace it, or Shake would be
  // lost.
  RegisterCharacterIntroBindings(lua);
  ASSERT_TRUE(lua.RunString(R"(
    assert(EffectMgr.Shake() == 'shaken')
    assert(EffectMgr.ShowCharacterIntro("林小雨", "来自脚本"))
    assert(EffectMgr.ShowCharacterIntro("林小雨"))
  )",
                            "t")
                  .IsOk());
  auto* intro =
      dynamic_cast<UICharacterIntro*>(UIMgr::PopupTrans()->Find(UICharacterIntro::TemplateName));
  ASSERT_NE(intro, nullptr);
  // The second script call leaves out the conversation, and that must clear the name kept from the
  // first call.
  EXPECT_EQ(intro->callStr, "");
  // Without any other effect the table is made.
  engine::LuaState fresh;
  RegisterCharacterIntroBindings(fresh);
  EXPECT_TRUE(
      fresh.RunString("assert(type(EffectMgr.ShowCharacterIntro) == 'function')", "t").IsOk());
}

}  // namespace
}  // namespace tolvarin::test
