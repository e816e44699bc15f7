#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/Display.h"
#include "engine/base/Status.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TtfMetrics.h"
#include "engine/ui/Input.h"
#include "engine/ui/RedrawCheck.h"

namespace engine::sdl {

struct HostOptions {
  std::string Title = "Tolvarin";
  int Width = 1600;  // window size in screen units (a high-density display has more pixels)
  int Height = 900;
  bool Fullscreen = false;
  bool Vsync = true;
  int FrameCap = 60;  // frames per second when there is no vsync
  // While nothing moves, the App is stepped this often (its per-frame hooks still run: play
  // time, timers) and the window sleeps in between until an event or a timed routine is due.
  float IdleStep = 0.05f;
};

// The game in a window: real frames drive the App. Each frame polls SDL's events into the ui
// Input queue (pointer positions through the letterbox into canvas units), steps the App by
// the frame time (at most 0.1 s, so a stall never fast-forwards the game) and, in the App's
// render phase, draws and presents only when the picture would change (engine::ui::RedrawCheck)
// or the window lost its contents. F11 and Alt+Enter toggle fullscreen. Runs until the window
// is closed or the App asks to quit.
//
// The loop runs at the display's pace (vsync, or FrameCap) while anything moves: a frame was
// drawn last time, a tween or a frame-waiting routine runs, a press is held (see
// App::NeedsFrames). Otherwise it waits for an event, for the next timed routine or for
// IdleStep, whichever comes first, so an idle screen costs next to nothing.
class Host : public engine::DisplayBackend {
 public:
  Host(engine::App& app, engine::ui::Input& input, HostOptions options = {});
  ~Host() override;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Opens the window and the renderer and installs the real font metrics for every Label.
  engine::Status Open();
  // The frame loop; returns when the game ends. Open must have succeeded.
  void Run();
  // One frame of `dt` seconds (clamped to [0, 0.1]); false once the game should end.
  bool Frame(float dt);
  // Whether the last Frame drew and presented a picture.
  bool Presented() const { return presented_; }
  // Whether the next frame should follow at the display's pace rather than after a wait.
  bool Awake() const;

  void SetBackground(Renderer::BackgroundFn background);
  // A tree drawn above the scene, outside it: it survives scene loads and takes no input.
  void SetOverlay(const engine::Node* overlay) { overlay_ = overlay; }
  // Runs at the start of every frame, before the App steps (say, to refresh an overlay).
  void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

  void ToggleFullscreen();
  // The window as engine::Display sees it (installed by Open, removed when the host goes).
  void SetFullscreen(bool on) override;
  bool IsFullscreen() const override;
  void SetWindowSize(int width, int height) override;
  void WindowSize(int& width, int& height) const override;
  Renderer* GetRenderer() { return renderer_.get(); }
  const std::shared_ptr<const TtfMetrics>& Fonts() const { return fonts_; }

 private:
  void PollEvents();
  void Handle(const SDL_Event& e);
  // Window coordinates to canvas units, through the drawable size and the letterbox.
  void ToCanvas(float windowX, float windowY, float& x, float& y) const;
  void UpdateTextInput();
  void Render();
  // Sleeps until an event comes, the next timed routine is due or IdleStep has passed, less
  // the `spent` seconds since the last frame began.
  void WaitForWork(double spent);
  double DisplayFrameSeconds() const;

  engine::App& app_;
  engine::ui::Input& input_;
  HostOptions options_;
  bool sdlStarted_ = false;
  bool running_ = true;
  bool vsync_ = false;
  bool textInputOn_ = false;
  bool presented_ = false;
  engine::ui::RedrawCheck redraw_;
  SDL_Rect inputRect_{};  // last told to the IME; told again only when the caret moves
  std::shared_ptr<const TtfMetrics> fonts_;
  WindowPtr window_;
  RendererPtr target_;
  std::unique_ptr<Renderer> renderer_;  // declared after target_: its textures go first
  const engine::Node* overlay_ = nullptr;
  Renderer::BackgroundFn background_;
  std::function<void()> frameHook_;
};

}  // namespace engine::sdl
