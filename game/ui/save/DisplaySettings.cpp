/*
 * Offers the window and text sizes a player can choose and carries choices to the engine. The
 * setters change the engine and the SystemData record together, while Apply pushes an existing
 * record to the engine without altering it.
 */
#include "game/ui/save/DisplaySettings.h"

#include <cstdlib>

#include "engine/app/Display.h"
#include "engine/ui/TextScale.h"
#include "game/session/SystemData.h"

namespace tolvarin {

const std::vector<DisplaySettings::Size>& DisplaySettings::WindowSizes() {
  static const std::vector<Size> sizes = {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}};
  return sizes;
}

const std::vector<int>& DisplaySettings::TextSizes() {
  static const std::vector<int> sizes = {100, 125, 150};
  return sizes;
}

// Snaps to the closest offered size: 112 gives 100, 113 gives 125, and anything above 150 gives
// 150.
int DisplaySettings::NearestTextSize(int percent) {
  int best = TextSizes().front();
  for (int size : TextSizes()) {
    if (std::abs(size - percent) < std::abs(best - percent)) best = size;
  }
  return best;
}

std::string DisplaySettings::SizeText(int width, int height) {
  return std::to_string(width) + "×" + std::to_string(height);
}

DisplaySettings::Size DisplaySettings::NextWindowSize(int width, int height) {
  const std::vector<Size>& sizes = WindowSizes();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // The modulo wraps round, so 2560×1440 is followed by 1280×720.
    if (sizes[i].Width == width && sizes[i].Height == height) return sizes[(i + 1) % sizes.size()];
  }
  // A size the player dragged the window to goes on to the first offered one wider than it.
  for (const Size& size : sizes) {
    // The list must stay sorted by width for this: 1700 wide goes on to 1920×1080.
    if (size.Width > width) return size;
  }
  return sizes.front();
}

void DisplaySettings::SetTextSize(SystemData& data, int percent) {
  data.TextSize = NearestTextSize(percent);
  engine::ui::TextScale::Set(static_cast<float>(data.TextSize) / 100.0f);
}

void DisplaySettings::SetFullscreen(SystemData& data, bool on) {
  data.IsFullscreen = on;
  engine::Display::SetFullscreen(on);
}

void DisplaySettings::SetWindowSize(SystemData& data, int width, int height) {
  engine::Display::SetWindowSize(width, height);
  // Stores the size the display reports back, which may differ from the one requested.
  engine::Display::WindowSize(data.WindowWidth, data.WindowHeight);
}

void DisplaySettings::Apply(const SystemData& data) {
  // Rounded here as well, since a stored percentage need not be an offered one.
  engine::ui::TextScale::Set(static_cast<float>(NearestTextSize(data.TextSize)) / 100.0f);
  engine::Display::SetWindowSize(data.WindowWidth, data.WindowHeight);
  engine::Display::SetFullscreen(data.IsFullscreen);
}

}  // namespace tolvarin
