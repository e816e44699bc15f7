#pragma once

namespace engine {

// The window the game is shown in. The windowed host installs a backend; without one (headless,
// tests) the choices are only remembered, so what a settings screen shows stays consistent.
class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  virtual void SetFullscreen(bool on) = 0;
  virtual bool IsFullscreen() const = 0;
  // The windowed size in screen units; kept for when full screen is left.
  virtual void SetWindowSize(int width, int height) = 0;
  virtual void WindowSize(int& width, int& height) const = 0;
};

class Display {
 public:
  static constexpr int MinWidth = 320;
  static constexpr int MinHeight = 200;
  static constexpr int MaxSide = 16384;

  static void SetFullscreen(bool on);
  static bool IsFullscreen();
  static void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
  // Sizes outside [MinWidth, MaxSide] x [MinHeight, MaxSide] are clamped.
  static void SetWindowSize(int width, int height);
  static void WindowSize(int& width, int& height);
  // The backend is not owned; pass null before it dies.
  static void SetBackend(DisplayBackend* backend);
  static DisplayBackend* Backend();
};

}  // namespace engine
