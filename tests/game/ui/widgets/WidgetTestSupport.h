#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Audio.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "game/ui/widgets/AudioMgr.h"
#include "game/ui/widgets/PointerInput.h"
#include "tests/game/ui/UiTestSupport.h"

namespace tolvarin::test {

// Keeps every clip asked for, in order.
class RecordingAudio : public engine::AudioBackend {
 public:
  void PlayClip(std::string_view path) override { clips.emplace_back(path); }
  void PlayMusic(std::string_view path, bool /*loop*/) override { music.emplace_back(path); }
  void StopMusic() override { music.emplace_back(); }
  void SetVolume(float, float) override {}

  std::vector<std::string> clips;
  std::vector<std::string> music;
};

// The window manager's scene with the pointer known to the widgets and a recording sound
// backend; pointer helpers work in canvas units.
class WidgetFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    PointerInput::Use(&ui.GetInput());
    engine::Audio::SetBackend(&audio);
  }
  void TearDown() override {
    engine::Audio::SetBackend(nullptr);
    PointerInput::Use(nullptr);
    UiFixture::TearDown();
  }

  AudioMgr& AddAudioMgr() { return app.Root().Add<AudioMgr>(); }

  // A widget of the fixed layer at (x, y), 200 x 100.
  template <class T, class... A>
  T& Place(float x, float y, A&&... args) {
    T& node = UIMgr::FixedTrans()->Add<T>(std::forward<A>(args)...);
    node.X = x;
    node.Y = y;
    node.Width = 200.0f;
    node.Height = 100.0f;
    return node;
  }

  engine::ui::Input& Pointer() { return ui.GetInput(); }
  void MoveTo(float x, float y) {
    Pointer().PointerMove(x, y);
    Step();
  }
  void MoveOnto(const engine::Node& node) {
    const engine::ui::Rect r = engine::ui::CanvasRect(node);
    MoveTo(r.CentreX(), r.CentreY());
  }
  // Far from everything the tests place.
  void MoveAway() { MoveTo(-1200.0f, -650.0f); }
  void Press() {
    Pointer().PointerDown(Pointer().PointerX(), Pointer().PointerY());
    Step();
  }
  void Release() {
    Pointer().PointerUp(Pointer().PointerX(), Pointer().PointerY());
    Step();
  }
  // Steps until the frame time has moved on by `seconds` from now.
  void StepFor(double seconds) {
    const double until = app.Time() + seconds;
    while (app.Time() + 1e-9 < until)
      Step();
  }

  RecordingAudio audio;
};

}  // namespace tolvarin::test
