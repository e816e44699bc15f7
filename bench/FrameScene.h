#pragma once

#include <filesystem>
#include <memory>

#include "engine/app/App.h"
#include "engine/base/Status.h"
#include "engine/sdl/TtfMetrics.h"
#include "engine/ui/UiSystem.h"

namespace tolvarin::bench {

// The busiest screen the interface has: a window with a grid of 200 painted icons of every
// kind and quality under rich-text names, beside 15 message lines. Real font metrics are
// installed for its labels while it lives.
class FrameScene {
 public:
  FrameScene();
  ~FrameScene();
  FrameScene(const FrameScene&) = delete;
  FrameScene& operator=(const FrameScene&) = delete;

  // One frame of 1/60 s: input, updates, routines, tweens and layout.
  void Step();
  const engine::Node& Root() { return app_.Root(); }
  const engine::sdl::TtfMetrics& Fonts() const { return *fonts_; }
  // Cells the grid has made (all 200 are on screen).
  int CellCount();

 private:
  std::shared_ptr<engine::sdl::TtfMetrics> fonts_;
  engine::App app_;
  std::unique_ptr<engine::ui::UiSystem> ui_;
};

// Writes one frame of the scene as a PNG of width x height pixels.
engine::Status WriteFrameShot(const std::filesystem::path& file, int width = 1600,
                              int height = 900);

}  // namespace tolvarin::bench
