#pragma once

#include <string>
#include <vector>

namespace tolvarin {

struct SystemData;

// The display choices of the settings entry and how they reach the window: full screen or a
// window of one of the offered sizes, and the text size.
struct DisplaySettings {
  struct Size {
    int Width = 0;
    int Height = 0;
  };
  // The window sizes offered, smallest first.
  static const std::vector<Size>& WindowSizes();
  // The text sizes offered, in percent.
  static const std::vector<int>& TextSizes();

  // A stored text size that is not offered (an edited entry) reads as the nearest one offered.
  static int NearestTextSize(int percent);
  // "1600×900".
  static std::string SizeText(int width, int height);
  // The offered size after (or, when none is, nearest to) width x height, wrapping round.
  static Size NextWindowSize(int width, int height);

  // Sets the reader's text size everywhere (and in `data`).
  static void SetTextSize(SystemData& data, int percent);
  // Switches full screen and keeps the choice in `data`.
  static void SetFullscreen(SystemData& data, bool on);
  static void SetWindowSize(SystemData& data, int width, int height);
  // All three choices of `data` applied to the window and the text.
  static void Apply(const SystemData& data);
};

}  // namespace tolvarin
