/*
 * Opens an SDL window for the app and drives it frame by frame. Each frame takes the queued
 * events, turns pointer positions into canvas coordinates for the input, and steps the app, whose
 * render phase calls back into Render. Drawing and presenting are skipped when nothing visible
 * changed, and the loop then sleeps until an event or the next due work. Open must succeed before
 * Run, as a frame without a render target ends the loop at once.
 */
#include "engine/sdl/Host.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace engine::sdl {

namespace {

// The video drivers that show a window, in SDL's order. Without a display SDL would fall back
// to its offscreen driver and run the game unseen for ever; a driver that shows nothing is used
// only when named in SDL_VIDEODRIVER (the tests' dummy). Wayland is left out when it cannot be
// reached, as libwayland would print its complaint for every attempt.
std::string DisplayDrivers() {
  // With WAYLAND_DISPLAY unset, libwayland tries its default socket in XDG_RUNTIME_DIR, so either
  // variable is enough to keep the driver in the list.
  const bool wayland = std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR");
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
    if (name == "wayland" && !wayland) continue;
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

}  // namespace

Host::Host(engine::App& app, engine::ui::Input& input, HostOptions options)
    : app_(app), input_(input), options_(std::move(options)) {}

// Unhooks the callbacks that hold this object first, then takes things down in reverse order of
// use: the renderer draws through target_ and fonts_, and target_ belongs to window_. SDL's
// subsystems stop last. It also cleans up after an Open that failed halfway.
Host::~Host() {
  // Another backend may have been installed since; that one stays.
  if (engine::Display::Backend() == this) engine::Display::SetBackend(nullptr);
  app_.SetRenderPhase(nullptr);
  renderer_.reset();
  target_.reset();
  window_.reset();
  if (fonts_) engine::ui::Label::SetDefaultMetrics(nullptr);
  fonts_.reset();
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Builds the window, the render target, the fonts and the renderer in that order, and hooks into
// the app only once all of them exist. On failure, what was made so far stays for the destructor
// to release.
engine::Status Host::Open() {
  // SDL_GetHint also sees the SDL_VIDEODRIVER environment variable, so a driver named by the user
  // wins over the list.
  const bool named = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!named) {
    const std::string drivers = DisplayDrivers();
    if (drivers.empty()) return engine::Status::Fail("无法打开窗口：没有能显示窗口的视频驱动");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // Left set, our own list would look like a driver named by the user at a later Open.
  if (!named) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed != 0) {
    if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      return engine::Status::Fail(
          "无法打开窗口：没有可用的显示（DISPLAY 和 WAYLAND_DISPLAY 都未设置）");
    }
    return engine::Status::Fail(std::string("无法打开窗口：没有可用的显示（") + SDL_GetError() +
                                "）");
  }
  sdlStarted_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(options_.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, std::max(options_.Width, 320),
                                 std::max(options_.Height, 200), flags));
  if (!window_) return engine::Status::Fail(std::string("无法打开窗口：") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), 320, 200);

  Uint32 renderFlags = SDL_RENDERER_ACCELERATED;
  if (options_.Vsync) renderFlags |= SDL_RENDERER_PRESENTVSYNC;
  target_.reset(SDL_CreateRenderer(window_.get(), -1, renderFlags));
  // Without an accelerated renderer the software one still gives a picture, though vsync is not
  // requested for it.
  if (!target_) target_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!target_) return engine::Status::Fail(std::string("无法绘制窗口：") + SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target_.get(), &info);
  // Asks what the renderer really got, since the request may not be honoured; the frame pacing
  // depends on it.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

  auto fonts = std::make_shared<TtfMetrics>();
  if (!fonts->HasFont()) engine::Log::Debug("no font could be opened; text is not drawn");
  fonts_ = fonts;
  engine::ui::Label::SetDefaultMetrics(fonts_);
  renderer_ = std::make_unique<Renderer>(target_.get(), *fonts_);
  // A background given before Open was only stored and reaches the renderer here.
  if (background_) renderer_->SetBackground(background_);

  // Text input runs only while a text field has the focus, so the IME stays out of the way.
  SDL_StopTextInput();
  textInputOn_ = false;
  app_.SetRenderPhase([this] { Render(); });
  engine::Display::SetBackend(this);
  return engine::Status::Ok();
}

void Host::SetBackground(Renderer::BackgroundFn background) {
  background_ = std::move(background);
  if (renderer_) renderer_->SetBackground(background_);
}

void Host::ToggleFullscreen() {
  SetFullscreen(!IsFullscreen());
}

// Before the window exists the wish is kept in the options, where Open reads it.
void Host::SetFullscreen(bool on) {
  if (!window_) {
    options_.Fullscreen = on;
    return;
  }
  SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  redraw_.Invalidate();
}

bool Host::IsFullscreen() const {
  if (!window_) return options_.Fullscreen;
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The size is stored even when a window exists, because WindowSize reports the stored one in full
// screen.
void Host::SetWindowSize(int width, int height) {
  options_.Width = width;
  options_.Height = height;
  if (!window_) return;
  // In full screen the size waits for the window to be left.
  SDL_SetWindowSize(window_.get(), width, height);
  if (!IsFullscreen()) {
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  redraw_.Invalidate();
}

// In full screen this gives the size chosen for windowed use, not that of the screen.
void Host::WindowSize(int& width, int& height) const {
  if (!window_ || IsFullscreen()) {
    width = options_.Width;
    height = options_.Height;
    return;
  }
  SDL_GetWindowSize(window_.get(), &width, &height);
}

// Goes from window units to output pixels and then through the letterbox to the canvas. On a
// high-DPI display with a 1280 wide window and 2560 output pixels, x 100 becomes pixel 200 before
// the letterbox. Needs both the window and the render target.
void Host::ToCanvas(float windowX, float windowY, float& x, float& y) const {
  int ww = 0;
  int wh = 0;
  int dw = 0;
  int dh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(target_.get(), &dw, &dh);
  const float kx = ww > 0 ? float(dw) / float(ww) : 1.0f;
  const float ky = wh > 0 ? float(dh) / float(wh) : 1.0f;
  const Letterbox box = Letterbox::Fit(dw, dh);
  x = box.CanvasX(windowX * kx);
  y = box.CanvasY(windowY * ky);
}

void Host::Handle(const SDL_Event& e) {
  float x = 0.0f;
  float y = 0.0f;
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      // The window may have lost what was drawn, or its size changed: draw it anew.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw_.Invalidate();
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      redraw_.Invalidate();
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touch comes as finger events
      ToCanvas(float(e.motion.x), float(e.motion.y), x, y);
      input_.PointerMove(x, y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      ToCanvas(float(e.button.x), float(e.button.y), x, y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        // The position is sent before the press, so the input has the pointer in place when the
        // press arrives.
        input_.PointerMove(x, y);
        input_.PointerDown(x, y);
      } else {
        input_.PointerUp(x, y);
      }
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float notches = e.wheel.preciseY;
      // A flipped direction means the system reversed the scrolling; negating it restores the
      // usual sign.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      int mx = 0;
      int my = 0;
      // The wheel position is taken from the mouse state, in window coordinates like those of the
      // motion events.
      SDL_GetMouseState(&mx, &my);
      ToCanvas(float(mx), float(my), x, y);
      if (notches != 0.0f) input_.Wheel(x, y, notches);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      int ww = 0;
      int wh = 0;
      SDL_GetWindowSize(window_.get(), &ww, &wh);
      // SDL gives finger positions as a share of the window, so 0.5 in a 1280 wide window is 640.
      ToCanvas(e.tfinger.x * float(ww), e.tfinger.y * float(wh), x, y);
      if (e.type == SDL_FINGERDOWN) {
        input_.PointerMove(x, y);
        input_.PointerDown(x, y);
      } else if (e.type == SDL_FINGERUP) {
        input_.PointerUp(x, y);
      } else {
        input_.PointerMove(x, y);
      }
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode sym = e.key.keysym.sym;
      const Uint16 mod = e.key.keysym.mod;
      // F11 and Alt+Enter are taken here and do not reach the input. Repeats are swallowed as
      // well, so holding the key does not flip the window back and forth.
      if (sym == SDLK_F11 ||
          ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT) != 0)) {
        if (!e.key.repeat) ToggleFullscreen();
        break;
      }
      engine::ui::KeyEvent key;
      key.Name = SDL_GetKeyName(sym);
      key.Shift = (mod & KMOD_SHIFT) != 0;
      key.Ctrl = (mod & KMOD_CTRL) != 0;
      if (!key.Name.empty()) input_.KeyDown(std::move(key));
      break;
    }
    case SDL_TEXTINPUT:
      input_.TextInput(e.text.text);
      break;
    case SDL_TEXTEDITING:
      input_.Composition(e.edit.text);
      break;
    default:
      break;
  }
}

void Host::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    Handle(e);
}

// Runs after the step, so the focus and the caret are those the frame ended with. textInputOn_
// remembers the last state, so SDL is told to start or stop only on a change.
void Host::UpdateTextInput() {
  const bool wanted = dynamic_cast<engine::ui::InputField*>(input_.Focused()) != nullptr;
  const bool justStarted = wanted && !textInputOn_;
  if (justStarted) SDL_StartTextInput();
  if (!wanted && textInputOn_) SDL_StopTextInput();
  textInputOn_ = wanted;
  if (!wanted || !renderer_) return;
  if (auto caret = renderer_->TextInputRect()) {
    // The rectangle is in window coordinates; the caret was drawn in output pixels.
    int ww = 0;
    int dw = 0;
    int dh = 0;
    SDL_GetWindowSize(window_.get(), &ww, nullptr);
    SDL_GetRendererOutputSize(target_.get(), &dw, &dh);
    // The reverse of the scaling in ToCanvas: with a 1280 wide window and 2560 output pixels the
    // factor is 0.5, and a caret at pixel 600 is reported at 300.
    const float k = dw > 0 ? float(ww) / float(dw) : 1.0f;
    SDL_Rect r{int(float(caret->x) * k), int(float(caret->y) * k),
               std::max(int(float(caret->w) * k), 1), std::max(int(float(caret->h) * k), 1)};
    // The IME is told across processes on some systems: not every frame, only on a move.
    if (justStarted || !SDL_RectEquals(&r, &inputRect_)) {
      SDL_SetTextInputRect(&r);
      inputRect_ = r;
    }
  }
}

// Called by the app during Step, not by the loop itself. It draws only when the tree, the overlay
// or the context digest calls for it, and sets presented_ so that Frame knows there is something
// to present.
void Host::Render() {
  if (!renderer_) return;
  renderer_->FitOutput();
  // What lies outside the tree: the output's size and the background behind it.
  engine::ui::Digest context;
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(target_.get(), &w, &h);
  // Width fills the upper 32 bits and height the lower, so 800x600 and 600x800 give different
  // values.
  context.Add(std::uint64_t(std::uint32_t(w)) << 32 | std::uint32_t(h));
  const Renderer::Gradient sky = renderer_->Background();
  context.Add(sky.Top);
  context.Add(sky.Bottom);
  if (!redraw_.Changed(app_.Root(), overlay_, renderer_.get(), context.Value())) return;
  renderer_->Draw(app_.Root(), overlay_);
  // Comes after the drawing, so the redraw state is marked as drawn only once Draw has returned.
  redraw_.Drawn();
  presented_ = true;
}

// Returns false when the loop should end. Quitting is checked before the step, so a closed window
// runs no further step, and again after it, since the step itself may ask to quit.
bool Host::Frame(float dt) {
  if (!target_) return false;
  PollEvents();
  if (!running_ || app_.QuitRequested()) return false;
  if (frameHook_) frameHook_();
  // After a long stall, such as 3 seconds, the app moves on by only 0.1 s instead of making one
  // huge step.
  dt = std::clamp(dt, 0.0f, 0.1f);
  // Must be cleared before Step, because Render sets it from inside that call.
  presented_ = false;
  app_.Step(dt);
  if (presented_) SDL_RenderPresent(target_.get());
  UpdateTextInput();
  return running_ && !app_.QuitRequested();
}

bool Host::Awake() const {
  return presented_ || app_.NeedsFrames() || input_.PressActive();
}

// The shortest time a frame should take while awake, in seconds. A 60 Hz display with vsync gives
// 0.95 / 60, about 15.8 ms; otherwise the frame cap decides, and a cap of 0 means no pacing.
double Host::DisplayFrameSeconds() const {
  SDL_DisplayMode mode{};
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : -1;
  if (vsync_ && display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
      mode.refresh_rate > 0) {
    // A hair short of the refresh, so a present that does wait is never delayed past it.
    return 0.95 / double(mode.refresh_rate);
  }
  return options_.FrameCap > 0 ? 1.0 / double(options_.FrameCap) : 0.0;
}

// Sleeps for the idle step less the time already spent, or less if the app has work due sooner.
// With an idle step of 0.1 s, 0.01 s spent and work due in 0.05 s, it waits 40 ms. An arriving
// event ends the wait early.
void Host::WaitForWork(double spent) {
  double wait = double(options_.IdleStep) - spent;
  if (const std::optional<double> due = app_.NextWake()) {
    wait = std::min(wait, *due - app_.Time() - spent);
  }
  if (wait <= 0.0) return;
  // Leaves the event in the queue for the next frame to take.
  SDL_WaitEventTimeout(nullptr, int(std::ceil(wait * 1000.0)));
}

// The first frame gets a dt of 0, as no time has passed yet. Each later dt runs from one reading
// of the clock to the next and so includes the frame's work and the sleep after it.
void Host::Run() {
  const double frequency = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  float dt = 0.0f;
  while (Frame(dt)) {
    const double spent = double(SDL_GetPerformanceCounter() - last) / frequency;
    if (!Awake()) {
      WaitForWork(spent);
    } else {
      // Keep to the display's pace by hand when no present waited for it: nothing was drawn,
      // or vsync is claimed but does not block (a virtual display, some drivers).
      const double budget = DisplayFrameSeconds();
      // The cast drops the fraction of a millisecond, so the requested delay stays within the
      // budget.
      if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000.0));
    }
    // Read after the wait; an earlier reading would leave the sleep out of this dt and count it as
    // spent time in the next frame.
    const Uint64 now = SDL_GetPerformanceCounter();
    dt = float(double(now - last) / frequency);
    last = now;
  }
}

}  // namespace engine::sdl
