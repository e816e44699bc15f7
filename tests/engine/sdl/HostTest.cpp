/*
 * Drives the SDL host one frame at a time and checks what reaches the app, the input and the
 * window. SDL events are pushed onto SDL's own queue and take effect in the next Frame call, whose
 * result says whether the loop should go on. The fixture opens its host in SetUp, and tests that
 * need another host, or none, reset it first. The last test stands outside the fixture because it
 * needs an environment without the dummy driver.
 */
#include "engine/sdl/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace {

// The host on SDL's dummy video driver: a real window and event queue without a display.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the variable when its video part starts, so it has to be set before Open.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::sdl::HostOptions options;
    options.Vsync = false;
    host_ = std::make_unique<engine::sdl::Host>(app_, ui_.GetInput(), options);
    const engine::Status s = host_->Open();
    // A skip in SetUp keeps the test body from running, but TearDown still runs.
    if (!s.IsOk()) GTEST_SKIP() << s.Error();
  }
  void TearDown() override {
    host_.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  // The listener holds a reference to the caller's counter, so no frame may deliver clicks after
  // that counter has gone.
  engine::ui::Button& AddButton(const char* name, float x, float y, int& clicks) {
    auto& b = app_.Root().Add<engine::ui::Button>(name, name);
    b.X = x;
    b.Y = y;
    b.Width = 200;
    b.Height = 100;
    b.AddListener([&clicks] { ++clicks; });
    return b;
  }

  // SDL_Event is a union: the coordinates must go into the member that matches the type, motion
  // for moves and button for presses and releases.
  static void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }

  // The modifiers travel inside the event, so no separate press of Shift or Alt is pushed.
  static void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }

  engine::App app_;
  engine::ui::UiSystem ui_{app_};
  // Declared last so that it is destroyed first, while the app and the input it was given still
  // exist.
  std::unique_ptr<engine::sdl::Host> host_;
};

TEST_F(HostTest, ClicksLandOnTheButtonUnderTheMouse) {
  // A 1600x900 window shows the canvas at 0.625: canvas (-640, 360) is pixel (400, 225).
  int upper = 0;
  int lower = 0;
  AddButton("Upper", -640, 360, upper);
  // Its centre is pixel y 450 + 360 * 0.625 = 675, the mirror image of 225 about the middle row.
  AddButton("Lower", -640, -360, lower);  // where a missing y flip would land
  ASSERT_TRUE(host_->Frame(0.016f));
  PushMouse(SDL_MOUSEMOTION, 400, 225);
  PushMouse(SDL_MOUSEBUTTONDOWN, 400, 225);
  PushMouse(SDL_MOUSEBUTTONUP, 400, 225);
  ASSERT_TRUE(host_->Frame(0.016f));
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 0);
}

TEST_F(HostTest, KeysGoToTheInputByNameExceptTheFullscreenToggles) {
  std::vector<std::string> keys;
  ui_.GetInput().SetKeyHandler([&keys](const engine::ui::KeyEvent& k) {
    keys.push_back(k.Name + (k.Shift ? "+Shift" : ""));
    return true;
  });
  PushKey(SDLK_a, KMOD_LSHIFT);
  PushKey(SDLK_F11);
  PushKey(SDLK_RETURN, KMOD_LALT);
  PushKey(SDLK_F11);  // back to windowed
  PushKey(SDLK_RETURN, KMOD_LALT);
  PushKey(SDLK_TAB);
  ASSERT_TRUE(host_->Frame(0.016f));
  // One Frame call drains all six presses in order. The F11 and Alt+Return presses must leave no
  // trace, and the letter arrives as a capital with Shift reported apart from its name.
  EXPECT_EQ(keys, (std::vector<std::string>{"A+Shift", "Tab"}));
}

TEST_F(HostTest, EndsOnCloseOrWhenTheAppQuits) {
  ASSERT_TRUE(host_->Frame(0.016f));
  app_.Quit();
  EXPECT_FALSE(host_->Frame(0.016f));

  engine::App other;
  engine::ui::UiSystem ui(other);
  // The fixture's host goes first, so that the new one opens alone and no other host can take the
  // quit event from the shared queue.
  host_.reset();
  engine::sdl::Host host(other, ui.GetInput());
  ASSERT_TRUE(host.Open().IsOk());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Pushed only after Open, because SDL's event queue does not exist until SDL has been started.
  SDL_PushEvent(&quit);
  EXPECT_FALSE(host.Frame(0.016f));
}

// Frame times are held to 0 to 0.1 seconds: a stall of 5 seconds counts as 0.1, and a clock
// running backwards as 0.
TEST_F(HostTest, ClampsTheFrameTime) {
  host_->Frame(5.0f);
  EXPECT_FLOAT_EQ(app_.DeltaTime(), 0.1f);
  host_->Frame(-1.0f);
  EXPECT_FLOAT_EQ(app_.DeltaTime(), 0.0f);
}

TEST_F(HostTest, DrawsOnlyWhenThePictureWouldChange) {
  auto& label = app_.Root().Add<engine::ui::Label>("Status", "载入中");
  label.Width = 800;
  label.Height = 80;
  ASSERT_TRUE(host_->Frame(0.016f));
  EXPECT_TRUE(host_->Presented()) << "the first frame";
  ASSERT_TRUE(host_->Frame(0.016f));
  EXPECT_FALSE(host_->Presented()) << "nothing changed";
  EXPECT_FALSE(host_->Awake()) << "an idle screen waits for events";

  // A changed text must cause exactly one drawing: the next frame presents it, and the one after
  // has nothing new to show.
  label.SetText("完成");
  ASSERT_TRUE(host_->Frame(0.016f));
  EXPECT_TRUE(host_->Presented());
  EXPECT_TRUE(host_->Awake()) << "it follows the display while things change";
  ASSERT_TRUE(host_->Frame(0.016f));
  EXPECT_FALSE(host_->Presented());

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  // The tree is as it was in the last frame, so only the event can cause this drawing.
  SDL_PushEvent(&exposed);
  ASSERT_TRUE(host_->Frame(0.016f));
  EXPECT_TRUE(host_->Presented()) << "the window lost its contents";
}

TEST_F(HostTest, LabelsMeasureWithTheRealFontWhileTheHostLives) {
  using engine::sdl::TtfMetrics;
  // The pointer form of dynamic_cast gives null for another type, so the same expression tells the
  // font-backed metrics from whatever stands in once the host is gone.
  EXPECT_NE(dynamic_cast<const TtfMetrics*>(&engine::ui::Label::DefaultMetrics()), nullptr);
  host_.reset();
  EXPECT_EQ(dynamic_cast<const TtfMetrics*>(&engine::ui::Label::DefaultMetrics()), nullptr);
}

// No display reachable: opening refuses in one clear line instead of falling back to a driver
// that shows nothing and running unseen.
TEST(HostWithoutDisplay, OpenRefusesWithOneLine) {
  // Clearing WAYLAND_DISPLAY alone is not enough: a Wayland client then tries its default socket
  // in XDG_RUNTIME_DIR.
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"};
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : names) {
    // The value is copied into a string before unsetenv, after which the pointer from getenv may
    // no longer be valid.
    if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    unsetenv(name);
  }
  engine::App app;
  engine::ui::UiSystem ui(app);
  engine::Status s;
  {
    engine::sdl::Host host(app, ui.GetInput());
    s = host.Open();
  }
  // Restored before the skip and the checks below, since a skip returns at once and would leave
  // later tests without these variables.
  for (const auto& [name, value] : saved)
    setenv(name.c_str(), value.c_str(), 1);
  if (s.IsOk()) GTEST_SKIP() << "this machine shows windows without DISPLAY (a console driver)";
  EXPECT_NE(s.Error().find("没有可用的显示"), std::string::npos) << s.Error();
  EXPECT_EQ(s.Error().find('\n'), std::string::npos) << s.Error();
}

}  // namespace
