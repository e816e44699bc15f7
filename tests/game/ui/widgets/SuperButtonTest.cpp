/*
 * Tests the button behaviour that adds long presses, growth on hover and sounds to an ordinary
 * button. Each test places a button, moves a simulated pointer onto it and presses, releases or
 * leaves, with time advanced by hand. Results are read from two counters, the button's scale and
 * the list of clips heard. The counters and the list belong to the fixture, so tests that loop
 * over cases reset what they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/ui/widgets/SuperButton.h"
#include "tests/game/ui/widgets/WidgetTestSupport.h"

namespace tolvarin::test {
namespace {

// MakeButton has to run before button is used, and each call points button at the newest one.
class SuperButtonTest : public WidgetFixture {
 protected:
  // A button with the behaviour; counts long presses and clicks.
  SuperButton& MakeButton(ButtonSoundType type = ButtonSoundType::Normal, int animType = 0) {
    button = &Place<engine::ui::Button>(300.0f, 0.0f, "Btn", "确定");
    button->AddListener([this] { ++clicks; });
    auto& behaviour = button->Add<SuperButton>();
    // The settings are written after Add but before the first frame, so the behaviour has them
    // when that frame runs.
    behaviour.soundType = type;
    behaviour.AnimType = animType;
    behaviour.OnLongPress.push_back([this] { ++longPresses; });
    Step();
    return behaviour;
  }

  engine::ui::Button* button = nullptr;
  int clicks = 0;
  int longPresses = 0;
};

// LongPresses is the count expected both while the button is still held and a second after the
// release.
struct HoldCase {
  const char* Name;
  double HoldSeconds;
  int LongPresses;
};

class SuperButtonHoldTest : public SuperButtonTest,
                            public ::testing::WithParamInterface<HoldCase> {};

// The cases stand on both sides of the half second: 0.4 s gives none and 0.6 s gives one. A hold
// of 3 s also gives one, so the press must not repeat.
TEST_P(SuperButtonHoldTest, LongPressFiresOnceAfterHalfASecondHeld) {
  const HoldCase& c = GetParam();
  MakeButton();
  MoveOnto(*button);
  Press();
  StepFor(c.HoldSeconds);
  EXPECT_EQ(longPresses, c.LongPresses);
  Release();
  StepFor(1.0);
  EXPECT_EQ(longPresses, c.LongPresses);
  // The release still counts as a click.
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SuperButtonHoldTest,
                         ::testing::Values(HoldCase{"Short", 0.4, 0}, HoldCase{"Long", 0.6, 1},
                                           HoldCase{"VeryLong", 3.0, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Together the two holds last 0.8 s, more than the limit, so a timer that went on counting across
// the release would fire here.
TEST_F(SuperButtonTest, TwoShortHoldsDoNotAddUp) {
  MakeButton();
  MoveOnto(*button);
  for (int i = 0; i < 2; ++i) {
    Press();
    StepFor(0.4);
    Release();
  }
  StepFor(1.0);
  EXPECT_EQ(longPresses, 0);
}

TEST_F(SuperButtonTest, LeavingOrDeactivationCancelsTheHold) {
  struct Case {
    const char* Name;
    bool Leave;
  };
  for (const Case c : {Case{"leave", true}, Case{"deactivate", false}}) {
    SCOPED_TRACE(c.Name);
    // The counter is shared by both cases, so it is cleared for each.
    longPresses = 0;
    SuperButton& behaviour = MakeButton();
    MoveOnto(*button);
    Press();
    StepFor(0.25);
    if (c.Leave) {
      MoveAway();
    } else {
      button->SetActive(false);
      Step();
      // Active again with the pointer still down, the button must not take up the old hold: the
      // second that follows would be enough to fire it.
      button->SetActive(true);
    }
    EXPECT_FALSE(behaviour.IsHolding());
    StepFor(1.0);
    Release();
    EXPECT_EQ(longPresses, 0);
    // The next case places its button at the same spot, so this one has to go first. Moving the
    // pointer away makes the next MoveOnto a real enter.
    button->DestroyImmediate();
    MoveAway();
  }
}

TEST_F(SuperButtonTest, GrowsWhileHoveredWithAnimTypeOne) {
  struct Case {
    int AnimType;
    float Hovered;
  };
  // Type 0 is the control case, where hovering must leave the size alone.
  for (const Case c : {Case{1, 1.2f}, Case{0, 1.0f}}) {
    SCOPED_TRACE(c.AnimType);
    MakeButton(ButtonSoundType::Normal, c.AnimType);
    MoveOnto(*button);
    EXPECT_FLOAT_EQ(button->ScaleX, c.Hovered);
    EXPECT_FLOAT_EQ(button->ScaleY, c.Hovered);
    MoveAway();
    EXPECT_FLOAT_EQ(button->ScaleX, 1.0f);

    MoveOnto(*button);
    // The button is switched off while it is grown, with no leave by the pointer first, and the
    // scale still has to return to 1.
    button->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(button->ScaleX, 1.0f);
    button->DestroyImmediate();
    MoveAway();
  }
}

// PressedClip is used only when WithManager is set. Heard lists the clips in order, hover first
// and then press.
struct SoundCase {
  const char* Name;
  ButtonSoundType Type;
  bool WithManager;
  const char* PressedClip;
  std::vector<std::string> Heard;
};

class SuperButtonSoundTest : public SuperButtonTest,
                             public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SuperButtonSoundTest, HoverThenClick) {
  const SoundCase& c = GetParam();
  // The manager is added before the button, so it is in the scene when the button appears.
  if (c.WithManager) AddAudioMgr().pressedSound = c.PressedClip;
  MakeButton(c.Type);
  MoveOnto(*button);
  Press();
  Release();
  EXPECT_EQ(audio.clips, c.Heard);
  // The click counts in every case, including those where nothing is heard.
  EXPECT_EQ(clicks, 1);
}

// Close2 is silent on hover only, None on both events. Without the manager even a Normal button
// makes no sound.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuperButtonSoundTest,
    ::testing::Values(SoundCase{"Normal",
                                ButtonSoundType::Normal,
                                true,
                                "Sounds/Pressed",
                                {"Sounds/Rollover", "Sounds/Pressed"}},
                      SoundCase{"Close1",
                                ButtonSoundType::Close1,
                                true,
                                "Sounds/Pressed",
                                {"Sounds/CloseRollover", "Sounds/Pressed"}},
                      SoundCase{"Close2HasNoHoverSound",
                                ButtonSoundType::Close2,
                                true,
                                "Sounds/Pressed",
                                {"Sounds/Pressed"}},
                      SoundCase{"None", ButtonSoundType::None, true, "Sounds/Pressed", {}},
                      SoundCase{"NoManager", ButtonSoundType::Normal, false, "", {}},
                      SoundCase{"NoPressedClip", ButtonSoundType::Normal, true, "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The silence covers just the one enter after a release, so a button that vanishes and returns
// under the pointer does not sound as if newly hovered.
TEST_F(SuperButtonTest, NoHoverSoundOnTheEnterRightAfterARelease) {
  AddAudioMgr();
  MakeButton();
  MoveOnto(*button);
  Press();
  Release();
  // The button goes away under the still pointer and comes back: the pointer enters again.
  button->SetActive(false);
  Step();
  button->SetActive(true);
  Step();
  // Proves that the pointer really entered again; otherwise the missing sound would show nothing.
  EXPECT_TRUE(button->Hovered());
  EXPECT_EQ(audio.clips, (std::vector<std::string>{"Sounds/Rollover", "Sounds/Pressed"}));

  // A real new hover sounds again.
  MoveAway();
  MoveOnto(*button);
  EXPECT_EQ(audio.clips,
            (std::vector<std::string>{"Sounds/Rollover", "Sounds/Pressed", "Sounds/Rollover"}));
}

// Leaving uses up that silence, so coming back after an ordinary click sounds like a first hover.
TEST_F(SuperButtonTest, LeavingAfterAReleaseKeepsTheNextHoverAudible) {
  AddAudioMgr();
  MakeButton();
  MoveOnto(*button);
  Press();
  Release();
  MoveAway();
  MoveOnto(*button);
  EXPECT_EQ(audio.clips,
            (std::vector<std::string>{"Sounds/Rollover", "Sounds/Pressed", "Sounds/Rollover"}));
}

// With the sound manager in the scene every button clicks once: a plain one with the pressed
// clip, one with the behaviour with the behaviour's own sound only, a disabled one not at all.
TEST_F(SuperButtonTest, EveryButtonClicksOnceWithTheSoundManager) {
  AddAudioMgr();
  auto& plain = Place<engine::ui::Button>(-300.0f, 0.0f, "Plain", "关闭");
  auto& disabled = Place<engine::ui::Button>(-300.0f, 300.0f, "Off", "取消");
  disabled.Interactable = false;
  // With type None the behaviour makes no sound, and the manager must not add its own pressed clip
  // to a button that has the behaviour.
  MakeButton(ButtonSoundType::None);
  struct Case {
    engine::ui::Button* Target;
    std::vector<std::string> Heard;
  };
  for (const Case& c : {Case{&plain, {"Sounds/Pressed"}}, Case{button, {}}, Case{&disabled, {}}}) {
    // The clip list is shared by the three buttons, so each case starts from an empty one.
    audio.clips.clear();
    MoveOnto(*c.Target);
    Press();
    Release();
    EXPECT_EQ(audio.clips, c.Heard) << c.Target->Name();
  }
}

}  // namespace
}  // namespace tolvarin::test
