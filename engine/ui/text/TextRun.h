#pragma once

#include <optional>
#include <string>

#include "engine/app/Color.h"

namespace engine::ui {

// A stretch of text in one style. An unset colour or size inherits the text widget's own.
struct TextRun {
  std::string Text;  // UTF-8
  std::optional<engine::Color> Color;
  bool Bold = false;
  bool Italic = false;
  std::optional<float> Size;

  bool SameStyle(const TextRun& other) const {
    return Color == other.Color && Bold == other.Bold && Italic == other.Italic &&
           Size == other.Size;
  }
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine::ui
