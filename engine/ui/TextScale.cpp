/*
 * Keeps one text scale for the whole program and weakens it for larger fonts.
 */
#include "engine/ui/TextScale.h"

#include <algorithm>

#include "engine/ui/Theme.h"

namespace engine::ui {
namespace {

float scale = 1.0f;

}  // namespace

float TextScale::Get() {
  return scale;
}

float TextScale::For(float fontSize) {
  const float full = Theme::BodySize;
  const float none = Theme::TitleSize;
  // Size 44 gives (56 - 44) / 24 = 0.5, so scale 2 becomes 1.5.
  const float share = std::clamp((none - fontSize) / (none - full), 0.0f, 1.0f);
  return 1.0f + (scale - 1.0f) * share;
}

void TextScale::Set(float s) {
  // NaN fails s == s.
  scale = (s == s) ? std::clamp(s, Min, Max) : 1.0f;
}

}  // namespace engine::ui
